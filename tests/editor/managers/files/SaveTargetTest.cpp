// What has the name a definition set is saved under, and backups that never replace a file.

#include "tests/checksum/TestKey.h"
#include "tests/support/CSmallFileSystem.h"
#include "tests/support/DefinitionFolder.h"
#include "tests/support/TestPaths.h"

#include "editor/managers/files/SaveTarget.h"
#include "editor/managers/files/SignedDefinitionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace
{
using AcsEditor::ESaveTarget;

struct STargetCase
{
    const char* what;
    // "signed", "unsigned", "link", "folder" or "" (nothing) at the name
    const char* file;
    // The set the listing read from it ("" for none) and its version.
    const char* listedName;
    int listedVersion;
    ESaveTarget target;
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
        ASSERT_TRUE(folder.WriteSigned(QStringLiteral("far.xml"), text));
        ASSERT_TRUE(QFile::link(folder.FilePath(QStringLiteral("far.xml")), path));
    } else if (file == QLatin1String("folder")) {
        ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("ACS_Kit.xml")));
    }
    const QByteArray before = folder.Content(QStringLiteral("ACS_Kit.xml"));

    CXMLChecksumSignature tool;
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
        EXPECT_EQ(reason, QString());
    }
}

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
    QTranslator codes;
    ASSERT_TRUE(codes.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&codes));
    CDefinitionFolder folder;
    ASSERT_TRUE(folder.WriteSigned(QStringLiteral("ACS_Kit.xml"),
                                   CDefinitionFolder::Document(QStringLiteral("Set"), QString())));
    ASSERT_TRUE(folder.WriteText(QStringLiteral("ACS_Plain.xml"),
                                 CDefinitionFolder::Document(QStringLiteral("Set"), QString())));
    EXPECT_EQ(AcsEditor::WithSigningFault(QStringLiteral("Not saved.")), QStringLiteral("Not saved."));

    CTestKey unusable(QByteArray("not a key"));
    CXMLChecksumSignature tool;
    const QString path = folder.FilePath(QStringLiteral("ACS_Kit.xml"));
    const ESaveTarget target = AcsEditor::FindSaveTarget(path, AcsEditor::SListedSet{}, QStringLiteral("Kit"), 3, tool);
    EXPECT_EQ(target, ESaveTarget::NotChecked);
    EXPECT_FALSE(AcsEditor::IsReplaceable(target, true));
    const QString reason = AcsEditor::SaveTargetRefusal(target, path, QStringLiteral("Assay Control Set"), QString());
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
    QCoreApplication::removeTranslator(&codes);
}

// ---- Backups ----

class FreeBackupPath : public ::testing::TestWithParam<int>
{};

// However many backups of the same version and date are there already, each stays as it was and
// the file takes the next free number.
TEST_P(FreeBackupPath, AnEarlierBackupOfTheNameIsNeverReplaced)
{
    const int taken = GetParam();
    CDefinitionFolder folder;
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("sets/APS_X.xml"), "version 3"));
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("backup")));
    const QString backup = folder.FilePath(QStringLiteral("backup/APS_X_01.02.2024_V3.xml"));
    QStringList earlier;
    for (int number = 1; number <= taken; ++number) {
        const QString name = number == 1 ? QStringLiteral("backup/APS_X_01.02.2024_V3.xml")
                                         : QStringLiteral("backup/APS_X_01.02.2024_V3_%1.xml").arg(number);
        ASSERT_TRUE(folder.WriteBytes(name, "earlier " + QByteArray::number(number)));
        earlier << name;
    }

    const QString moved = AcsEditor::MoveToFreeBackupPath(folder.FilePath(QStringLiteral("sets/APS_X.xml")), backup);

    const QString expected = taken == 0
                                 ? backup
                                 : folder.FilePath(QStringLiteral("backup/APS_X_01.02.2024_V3_%1.xml").arg(taken + 1));
    EXPECT_EQ(moved, expected);
    EXPECT_EQ(folder.Content(QDir(folder.Path()).relativeFilePath(expected)), QByteArray("version 3"));
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath(QStringLiteral("sets/APS_X.xml"))));
    for (int number = 1; number <= taken; ++number)
        EXPECT_EQ(folder.Content(earlier[number - 1]), "earlier " + QByteArray::number(number));
}

INSTANTIATE_TEST_SUITE_P(Taken, FreeBackupPath, ::testing::Values(0, 1, 2, 5));

TEST(FreeBackupPathRefusals, ALinkOrAMissingFileIsNotMovedAndALinkInTheWayStays)
{
    CDefinitionFolder folder;
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("far.xml"), "far"));
    ASSERT_TRUE(QFile::link(folder.FilePath(QStringLiteral("far.xml")), folder.FilePath(QStringLiteral("link.xml"))));
    const QString backup = folder.FilePath(QStringLiteral("b_V1.xml"));

    EXPECT_EQ(AcsEditor::MoveToFreeBackupPath(folder.FilePath(QStringLiteral("link.xml")), backup), QString());
    EXPECT_EQ(AcsEditor::MoveToFreeBackupPath(folder.FilePath(QStringLiteral("none.xml")), backup), QString());
    EXPECT_TRUE(QFileInfo(folder.FilePath(QStringLiteral("link.xml"))).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(backup));

    // A dangling link at the backup name takes the name like a file.
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("set.xml"), "set"));
    ASSERT_TRUE(QFile::link(folder.FilePath(QStringLiteral("gone.xml")), backup));
    EXPECT_EQ(AcsEditor::MoveToFreeBackupPath(folder.FilePath(QStringLiteral("set.xml")), backup),
              folder.FilePath(QStringLiteral("b_V1_2.xml")));
    EXPECT_TRUE(QFileInfo(backup).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath(QStringLiteral("gone.xml"))));
}

// A backup folder on another file system (a link to a folder of another disk) takes the file as
// a copy under the first free name; the file leaves its folder only once the copy is whole, and
// it goes back the same way. A full disk there leaves the file where it was and says why.
TEST(FreeBackupPathOnAnotherFileSystem, TheFileIsCopiedWholeAndGoesBackTheSameWay)
{
    CDefinitionFolder folder;
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("other")));
    CSmallFileSystem disk(folder.FilePath(QStringLiteral("other")), 64 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "this process cannot mount a file system";
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("set.xml"), "set"));
    ASSERT_TRUE(QFile::link(folder.FilePath(QStringLiteral("other")), folder.FilePath(QStringLiteral("sets_backup"))));
    QString why;
    const QString used = AcsEditor::ResolveBackupDirectory(folder.FilePath(QStringLiteral("sets_backup")), &why);
    ASSERT_FALSE(used.isEmpty()) << qPrintable(why);
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("other/set_V1.xml"), "earlier"));

    const QString moved = AcsEditor::MoveToFreeBackupPath(folder.FilePath(QStringLiteral("set.xml")),
                                                          used + QStringLiteral("/set_V1.xml"), &why);

    EXPECT_EQ(moved, used + QStringLiteral("/set_V1_2.xml")) << qPrintable(why);
    EXPECT_EQ(folder.Content(QStringLiteral("other/set_V1_2.xml")), "set");
    EXPECT_EQ(folder.Content(QStringLiteral("other/set_V1.xml")), "earlier");
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath(QStringLiteral("set.xml"))));
    EXPECT_EQ(QDir(used).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);

    // A save that fails after the move takes the file back.
    EXPECT_TRUE(AcsEditor::MoveWithoutReplacing(moved, folder.FilePath(QStringLiteral("set.xml")), &why))
        << qPrintable(why);
    EXPECT_EQ(folder.Content(QStringLiteral("set.xml")), "set");
    EXPECT_EQ(QDir(used).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("set_V1.xml")});

    ASSERT_TRUE(disk.Fill());
    EXPECT_EQ(AcsEditor::MoveToFreeBackupPath(folder.FilePath(QStringLiteral("set.xml")),
                                              used + QStringLiteral("/set_V1.xml"), &why),
              QString());
    EXPECT_EQ(why, QStringLiteral("the copy on the other file system cannot be written: no space left on the disk"));
    EXPECT_EQ(folder.Content(QStringLiteral("set.xml")), "set");
    EXPECT_EQ(QDir(used).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("filler"), QStringLiteral("set_V1.xml")}));
}

// The backup folder as the moves use it: made when missing, a link to a folder taken as that
// folder, everything else refused with the reason for the user.
struct SBackupFolderCase
{
    const char* what;
    // How "sets_backup" is placed under the root ("" for nothing).
    const char* place;
    // The folder used, under the root; empty when refused.
    const char* used;
    // The reason of a refusal; %1 stands for the root.
    const char* reason;
};

class BackupFolderCases : public ::testing::TestWithParam<SBackupFolderCase>
{};

TEST_P(BackupFolderCases, AreUsedOrRefusedWithTheirReason)
{
    const SBackupFolderCase& c = GetParam();
    CDefinitionFolder folder;
    const QString root = QFileInfo(folder.Path()).canonicalFilePath();
    const QString backup = root + QStringLiteral("/sets_backup");
    const QString place = QLatin1String(c.place);
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("real")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/real"), root + QStringLiteral("/real_link")));
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("file.xml"), "a file"));
    bool placed = true;
    if (place == QLatin1String("folder"))
        placed = QDir(root).mkdir(QStringLiteral("sets_backup"));
    else if (place == QLatin1String("plain file"))
        placed = folder.WriteBytes(QStringLiteral("sets_backup"), "x");
    else if (!place.isEmpty())
        placed = QFile::link(root + QLatin1Char('/') + place, backup);
    ASSERT_TRUE(placed);

    QString why;
    const QString used = AcsEditor::ResolveBackupDirectory(backup, &why);

    EXPECT_EQ(used, *c.used ? root + QLatin1Char('/') + QLatin1String(c.used) : QString());
    EXPECT_EQ(why, QString::fromLatin1(c.reason).arg(root));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupFolderCases,
    ::testing::Values(SBackupFolderCase{"missing, made", "", "sets_backup", ""},
                      SBackupFolderCase{"a folder", "folder", "sets_backup", ""},
                      SBackupFolderCase{"a link to a folder", "real", "real", ""},
                      SBackupFolderCase{"a link to a link to a folder", "real_link", "real", ""},
                      SBackupFolderCase{"a dangling link", "gone", "",
                                        "the backup folder is a link to %1/gone, which does not exist"},
                      SBackupFolderCase{"a link to a file", "file.xml", "",
                                        "the backup folder is a link to %1/file.xml, which is not a folder"},
                      SBackupFolderCase{"a plain file", "plain file", "", "the backup folder is not a folder"}),
    [](const ::testing::TestParamInfo<SBackupFolderCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// A backup folder whose parent is missing is not made (one level only), and says why.
TEST(BackupFolder, IsMadeOneLevelOnly)
{
    CDefinitionFolder folder;
    QString why;
    EXPECT_EQ(AcsEditor::ResolveBackupDirectory(folder.FilePath(QStringLiteral("missing/sets_backup")), &why),
              QString());
    EXPECT_EQ(why, QStringLiteral("the backup folder cannot be made: no such file or folder"));
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath(QStringLiteral("missing"))));
}

TEST(MoveWithoutReplacing, WhatHasTheNameStays)
{
    CDefinitionFolder folder;
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("new.xml"), "new"));
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("old.xml"), "old"));

    QString error;
    EXPECT_FALSE(AcsEditor::MoveWithoutReplacing(folder.FilePath(QStringLiteral("new.xml")),
                                                 folder.FilePath(QStringLiteral("old.xml")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(folder.Content(QStringLiteral("old.xml")), "old");
    EXPECT_EQ(folder.Content(QStringLiteral("new.xml")), "new");

    EXPECT_TRUE(AcsEditor::MoveWithoutReplacing(folder.FilePath(QStringLiteral("new.xml")),
                                                folder.FilePath(QStringLiteral("free.xml"))));
    EXPECT_EQ(folder.Content(QStringLiteral("free.xml")), "new");
}
} // namespace
