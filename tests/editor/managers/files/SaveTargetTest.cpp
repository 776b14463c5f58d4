// What has the name a definition set is saved under.

#include "tests/checksum/TestKey.h"
#include "tests/support/DefinitionFolder.h"
#include "tests/support/TestPaths.h"

#include "editor/managers/files/SaveTarget.h"
#include "editor/managers/files/SignedDefinitionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>

namespace
{
using AcsEditor::ESaveTarget;

// One row pairs what lies on the disk with what the listing is said to have read from it. The two
// are set apart on purpose: the signed rows all write the same text, so a row's listed name and
// version decide between older, higher, other set and unreadable.
struct STargetCase
{
    // Also the source of the test's name, so it must differ from row to row and hold only letters,
    // digits and spaces.
    const char* what;
    // "signed", "unsigned", "link", "folder" or "" (nothing) at the name
    const char* file;
    // The set the listing read from it ("" for none) and its version.
    const char* listedName;
    int listedVersion;
    ESaveTarget target;
    // The answer expected without leave to overwrite; the next field is the answer with it. They
    // differ only for a file of another set, the one case where the user's consent changes the
    // outcome.
    bool replaceable;
    bool replaceableOnOverwrite;
};

class SaveTargetCases : public ::testing::TestWithParam<STargetCase>
{};

// The save is of the set "Kit" as version 3.
TEST_P(SaveTargetCases, NameWhatHasTheName)
{
    const STargetCase& c = GetParam();
    CDefinitionFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QString path = folder.FilePath(QStringLiteral("ACS_Kit.xml"));
    const QString file = QLatin1String(c.file);
    const QString text = CDefinitionFolder::Document(QStringLiteral("Set"), QString());
    if (file == QLatin1String("signed")) {
        ASSERT_TRUE(folder.WriteSigned(QStringLiteral("ACS_Kit.xml"), text));
    } else if (file == QLatin1String("unsigned")) {
        ASSERT_TRUE(folder.WriteText(QStringLiteral("ACS_Kit.xml"), text));
    } else if (file == QLatin1String("link")) {
        // The link leads to a properly signed file and the row lists "Kit" version 2, which as a
        // plain file would be an older version and replaceable. The expected NotAFile shows that
        // being a link outweighs both.
        ASSERT_TRUE(folder.WriteSigned(QStringLiteral("far.xml"), text));
        ASSERT_TRUE(QFile::link(folder.FilePath(QStringLiteral("far.xml")), path));
    } else if (file == QLatin1String("folder")) {
        ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("ACS_Kit.xml")));
    }
    // Read after the file is placed and before the check, so that the comparison below shows that
    // finding the target leaves the content as it was.
    const QByteArray before = folder.Content(QStringLiteral("ACS_Kit.xml"));

    CXMLChecksumSignature tool;
    // With version 3 being saved, a listed "Kit" 2 gives OlderVersion, while 3 and 7 both give
    // HigherVersion: an equal version counts as higher and is not replaced, even on overwrite.
    // "Other" 1 gives OtherSet, whatever its version.
    const ESaveTarget target = AcsEditor::FindSaveTarget(
        path, AcsEditor::SListedSet{QLatin1String(c.listedName), c.listedVersion}, QStringLiteral("Kit"), 3, tool);

    EXPECT_EQ(target, c.target);
    EXPECT_EQ(AcsEditor::IsReplaceable(target, false), c.replaceable);
    EXPECT_EQ(AcsEditor::IsReplaceable(target, true), c.replaceableOnOverwrite);
    EXPECT_EQ(folder.Content(QStringLiteral("ACS_Kit.xml")), before);
    const QString reason = AcsEditor::SaveTargetRefusal(target, path, QStringLiteral("Assay Control Set"),
                                                        QLatin1String(c.listedName));
    // Every file that is not an older version of the set has a reason of its own; the caller
    // words a higher version.
    if (target != ESaveTarget::Free && target != ESaveTarget::OlderVersion && target != ESaveTarget::HigherVersion) {
        EXPECT_TRUE(reason.contains(QStringLiteral("ACS_Kit.xml"))) << qPrintable(reason);
        if (target == ESaveTarget::OtherSet) {
            EXPECT_TRUE(reason.contains(QLatin1String(c.listedName))) << qPrintable(reason);
        }
    } else {
        // A higher version gets an empty reason here although it is refused, so a caller cannot
        // take an empty reason as leave to replace the file.
        EXPECT_EQ(reason, QString());
    }
}

// NotChecked has no row, since it needs a key that cannot be used; the test below sets one up.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveTargetCases,
    ::testing::Values(STargetCase{"nothing", "", "", 0, ESaveTarget::Free, true, true},
                      STargetCase{"older version", "signed", "Kit", 2, ESaveTarget::OlderVersion, true, true},
                      STargetCase{"same version", "signed", "Kit", 3, ESaveTarget::HigherVersion, false, false},
                      STargetCase{"higher version", "signed", "Kit", 7, ESaveTarget::HigherVersion, false, false},
                      STargetCase{"another set", "signed", "Other", 1, ESaveTarget::OtherSet, false, true},
                      STargetCase{"unsigned file", "unsigned", "", 0, ESaveTarget::Unsigned, false, false},
                      STargetCase{"signed file of no set", "signed", "", 0, ESaveTarget::Unreadable, false, false},
                      STargetCase{"link", "link", "Kit", 2, ESaveTarget::NotAFile, false, false},
                      STargetCase{"folder", "folder", "", 0, ESaveTarget::NotAFile, false, false}),
    [](const ::testing::TestParamInfo<STargetCase>& info) {
        // GoogleTest takes only letters, digits and underscores in these names: "signed file of no
        // set" becomes "signed_file_of_no_set".
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

// A key file that holds no key, as a missing cipher module: the installation cannot check the
// signature of what has the name, and says so rather than calling the file unsigned.
TEST(SaveTargetWithoutCipher, ASignedFileThatCannotBeCheckedIsNotCalledUnsignedAndTheFaultIsNamed)
{
    // The sentences below are compared word for word, so the English texts must be installed
    // before the first of them is asked for.
    QTranslator codes;
    ASSERT_TRUE(codes.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&codes));
    CDefinitionFolder folder;
    // Both files are written before the key is made unusable, because signing needs a working key.
    ASSERT_TRUE(folder.WriteSigned(QStringLiteral("ACS_Kit.xml"),
                                   CDefinitionFolder::Document(QStringLiteral("Set"), QString())));
    ASSERT_TRUE(folder.WriteText(QStringLiteral("ACS_Plain.xml"),
                                 CDefinitionFolder::Document(QStringLiteral("Set"), QString())));
    // The counterpart of the last check: while the key works, the message comes back unchanged.
    EXPECT_EQ(AcsEditor::WithSigningFault(QStringLiteral("Not saved.")), QStringLiteral("Not saved."));

    // From here on the key file holds text that is no key. The signature tool is created after it,
    // so it meets only this key.
    CTestKey unusable(QByteArray("not a key"));
    CXMLChecksumSignature tool;
    const QString path = folder.FilePath(QStringLiteral("ACS_Kit.xml"));
    // No listed set is given. With a working key the same signed file would be Unreadable, as in
    // the table; NotChecked shows that the failed check is reported first.
    const ESaveTarget target = AcsEditor::FindSaveTarget(path, AcsEditor::SListedSet{}, QStringLiteral("Kit"), 3, tool);
    EXPECT_EQ(target, ESaveTarget::NotChecked);
    EXPECT_FALSE(AcsEditor::IsReplaceable(target, true));
    const QString reason = AcsEditor::SaveTargetRefusal(target, path, QStringLiteral("Assay Control Set"), QString());
    // Only the start is compared, as the sentence goes on with the path of the key file, which is
    // checked separately.
    EXPECT_TRUE(reason.startsWith(QStringLiteral("The signature of the file ACS_Kit.xml cannot be checked; it is not "
                                                 "replaced. The signature cannot be computed or checked: the cipher "
                                                 "key file ")))
        << qPrintable(reason);
    EXPECT_TRUE(reason.contains(unusable.Path())) << qPrintable(reason);
    // What carries no signature is unsigned all the same.
    EXPECT_EQ(AcsEditor::FindSaveTarget(folder.FilePath(QStringLiteral("ACS_Plain.xml")), AcsEditor::SListedSet{},
                                        QStringLiteral("Kit"), 3, tool),
              ESaveTarget::Unsigned);
    EXPECT_TRUE(AcsEditor::WithSigningFault(QStringLiteral("Not saved.")).startsWith(QStringLiteral("Not saved. ")));
    // The translator is a local object and must not stay installed for later tests. Where an
    // ASSERT returns early, the destructor of QTranslator removes it.
    QCoreApplication::removeTranslator(&codes);
}
} // namespace
