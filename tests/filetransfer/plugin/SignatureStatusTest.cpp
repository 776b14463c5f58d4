// The status column of the local list where the installation cannot check signatures: a key file
// that holds no key, as a missing cipher module, leaves signed files not checked rather than
// unsigned, and the cell tells why.

#include "TransferTestSupport.h"
#include "tests/checksum/TestKey.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "checksum/signature/CLUAChecksumSignature.h"
#include "core/procevent/CProcEvent.h"

#include <QCoreApplication>
#include <QTranslator>

using namespace FileTransferTest;

namespace SignatureStatusTests
{
// Adds nothing to the transfer window fixture; it gives the test a suite name of its own.
class SignatureStatus : public CTransferWindowFixture
{};

TEST_F(SignatureStatus, ASignatureTheInstallationCannotCheckIsShownAsNotChecked)
{
    // The reason in the tool tip is compared in English, so the translation is installed before
    // anything produces it.
    QTranslator codes;
    ASSERT_TRUE(codes.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&codes));
    QString text = QStringLiteral("-- script\nlocal volume = 200\n");
    CProcEvent signEvent;
    // Has to come before the unusable key below, as signing needs a working one. Sign changes the
    // text in place, so the file written next holds the script with its signature.
    ASSERT_TRUE(CLUAChecksumSignature().Sign(signEvent, text));
    WriteFile(Local("data/BioScripts", "signed.lua"), text.toUtf8());
    WriteFile(Local("data/BioScripts", "plain.lua"), "-- script\n");
    m_plugin.SetOption(QStringLiteral("ShowStatus"), true);
    // From here to the end of the test the key file holds no key. It is in place before LogIn, so
    // the list is filled without a usable key.
    CTestKey unusable(QByteArray("not a key"));
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    // Fixes the rows for the checks below: 0 is the unsigned file, 1 the signed one.
    ASSERT_EQ(Names(LocalList()), (QStringList{"plain.lua", "signed.lua"}));
    // Makes sure that column 5 is the status column before its cells are read.
    ASSERT_EQ(LocalList()->horizontalHeaderItem(5)->text(), QStringLiteral("Status"));
    EXPECT_EQ(LocalList()->item(0, 5)->text(), QStringLiteral("unsigned"));
    // An unsigned file is recognised without a key, so it keeps its plain status and needs no
    // reason.
    EXPECT_EQ(LocalList()->item(0, 5)->toolTip(), QString());
    EXPECT_EQ(LocalList()->item(1, 5)->text(), QStringLiteral("not checked"));
    const QString why = LocalList()->item(1, 5)->toolTip();
    EXPECT_TRUE(why.startsWith(QStringLiteral("The signature cannot be computed or checked: the cipher key file ")))
        << qPrintable(why);
    // The reason names the very file in use, so that whoever reads it knows which one to replace.
    EXPECT_TRUE(why.contains(unusable.Path())) << qPrintable(why);
    {
        CConsoleHost console;
        console.Show(m_pWindow);
        EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("filetransfer_page_not_checked.png")));
        // The longer status must not squeeze other widgets; on failure the message lists those
        // that are cut off.
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    }
    QCoreApplication::removeTranslator(&codes);
}
}
