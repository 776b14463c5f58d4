/*
 * Checks how a text or file is classed as signed, legacy signed, unsigned or not checked. The
 * class depends on the signature form, on the software version written in a result file and on
 * whether the key can be used. The texts are built in memory and passed to CheckSignatureOfText,
 * with an optional event that receives the reason when a check was not possible.
 */
#include "checksum/validator/ChecksumStatus.h"
#include "ValidatorTestFiles.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "checksum/signature/SignatureCodes.h"
#include "core/procevent/CProcEvent.h"
#include "tests/checksum/TestKey.h"

#include <gtest/gtest.h>

namespace
{
using namespace ValidatorTestFiles;

// Builds a small XML result file with the given version as its one SoftwareVersion element.
QString TrackingXml(const QString& version)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<FullPlateTrack Type=\"Object\" Class =\"FullPlateTrack\">\n"
                          " <SoftwareVersion Type=\"String\">%1</SoftwareVersion>\n</FullPlateTrack>\n")
        .arg(version);
}
}

// Versions up to and including 1.5.0 are old. The parts are compared as numbers, so 1.4.99 comes
// before 1.5.0. A version that is unreadable, has a fourth part or appears twice makes the file
// not old, and so shuts out the MD5 form.
TEST(ChecksumStatus, OldSoftwareIsRecognisedByTheVersionOfTheResultFile)
{
    struct Case
    {
        const char* name;
        QString text;
        bool old;
    };
    const Case cases[] = {
        {"html 1.5.0", TrackingHtml(QStringLiteral("1.5.0")), true},
        {"html 1.5.1", TrackingHtml(QStringLiteral("1.5.1")), false},
        {"html 1.4.99", TrackingHtml(QStringLiteral("1.4.99")), true},
        {"html 0.9.3", TrackingHtml(QStringLiteral("0.9.3")), true},
        {"html 2.0.0", TrackingHtml(QStringLiteral("2.0.0")), false},
        {"html 1.6.0", TrackingHtml(QStringLiteral("1.6.0")), false},
        {"html version with build", TrackingHtml(QStringLiteral("1.3.0.7")), false},
        {"html no version", TrackingHtml(QStringLiteral("unknown")), false},
        {"xml 1.3.2", TrackingXml(QStringLiteral("1.3.2")), true},
        {"xml 1.5.0", TrackingXml(QStringLiteral("1.5.0")), true},
        {"xml 3.1.0", TrackingXml(QStringLiteral("3.1.0")), false},
        {"two version elements", TrackingXml(QStringLiteral("1.2.0")) + QStringLiteral("<SoftwareVersion>1.2.0<"),
         false},
        {"two version cells", TrackingHtml(QStringLiteral("1.2.0")) + TrackingHtml(QStringLiteral("1.2.0")), false},
        {"no result file",
         QStringLiteral("<html><td class=\"bold\">Software Version</td><td class=\"normal\">1.0.0</td>"), false},
        {"title at the very start", TrackingHtml(QStringLiteral("1.0.0")).mid(12), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsOldSampleTrackingFile(c.text), c.old);
    }
}

// The same kind of MD5 line counts in a 1.5.0 result file but not in one from 1.5.1, nor in a text
// that is no result file. There it is treated as no signature at all.
TEST(ChecksumStatus, TheMd5FormCountsOnlyForOldResultFiles)
{
    EXPECT_EQ(CheckSignatureOfText(SignedWithMd5(TrackingHtml(QStringLiteral("1.5.0"))), QStringLiteral("r.htm")),
              EChecksumStatus::LegacySigned);
    EXPECT_EQ(CheckSignatureOfText(SignedWithMd5(TrackingHtml(QStringLiteral("1.5.1"))), QStringLiteral("r.htm")),
              EChecksumStatus::Unsigned);
    EXPECT_EQ(CheckSignatureOfText(SignedWithMd5(QStringLiteral("<Root/>\n")), QStringLiteral("r.xml")),
              EChecksumStatus::Unsigned);

    // New signatures of old result files are simply signed.
    QString text = TrackingXml(QStringLiteral("1.2.0"));
    CXMLChecksumSignature tool;
    CProcEvent event;
    ASSERT_TRUE(tool.Sign(event, text));
    EXPECT_EQ(CheckSignatureOfText(text, QStringLiteral("r.xml")), EChecksumStatus::Signed);
}

TEST(ChecksumStatus, AFileThatCannotBeReadIsUnsigned)
{
    EXPECT_EQ(CheckSignature(QStringLiteral("/nonexistent/folder/file.xml")), EChecksumStatus::Unsigned);
}

TEST(ChecksumStatus, ASignatureTheInstallationCannotCheckIsNotCheckedRatherThanUnsigned)
{
    QString text = QStringLiteral("<Root/>\n");
    CXMLChecksumSignature tool;
    CProcEvent signEvent;
    // Has to come before the unusable key below is set, since Sign fails under that key.
    ASSERT_TRUE(tool.Sign(signEvent, text));
    const QString legacy = SignedWithMd5(TrackingHtml(QStringLiteral("1.5.0")));

    // A key file that holds no key: no signature can be checked, none is wrong for that.
    CTestKey unusable(QByteArray("not a key"));
    CProcEvent why;
    // The signature was valid when made, so calling it unsigned would blame the file for a fault
    // of the key.
    EXPECT_EQ(CheckSignatureOfText(text, QStringLiteral("r.xml"), &why), EChecksumStatus::NotChecked);
    EXPECT_EQ(why.GetCode(), SignatureCodes::SIGNATURE_NOT_COMPUTED);
    EXPECT_EQ(why.GetParameter(0).toString(), unusable.Path());
    // A text without a signature is unsigned all the same, and the old form needs no key.
    CProcEvent none;
    EXPECT_EQ(CheckSignatureOfText(QStringLiteral("<Root/>\n"), QStringLiteral("r.xml"), &none),
              EChecksumStatus::Unsigned);
    // A plain unsigned text leaves the event unset, although the tool's own Verify reports a
    // missing signature as an error.
    EXPECT_EQ(none.GetCode(), 0);
    // An unusable key must not end the check early: the MD5 form of an old result file still has
    // to be tried.
    EXPECT_EQ(CheckSignatureOfText(legacy, QStringLiteral("r.htm")), EChecksumStatus::LegacySigned);
}
