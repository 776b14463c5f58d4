// A set folder and its backup folder as the editors' saves use them: backups that never replace a
// file, on the same disk and on another, moved back where a save fails; the backup folder made and
// used only under the owner rule, refused with its cause where another account may change it.

#include "tests/support/CSmallFileSystem.h"
#include "tests/support/DefinitionFolder.h"
#include "tests/support/OtherFileSystemFolder.h"
#include "tests/support/TestPaths.h"

#include "editor/managers/files/CSetFolder.h"
#include "editor/managers/files/SignedDefinitionFile.h"
#include "platform/sys/FileStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
using AcsEditor::BackupMoves;
using AcsEditor::CSetFolder;
using AcsEditor::EBackup;

constexpr uid_t kOtherAccount = 65534;

// The set folder "sets" of the folder, opened.
CSetFolder OpenSets(const CDefinitionFolder& folder)
{
    QString why;
    CSetFolder sets = CSetFolder::Open(folder.FilePath(QStringLiteral("sets")), &why);
    EXPECT_TRUE(sets.IsOpen()) << qPrintable(why);
    return sets;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Whether the folder opened is the folder at path (the same file of the same file system).
bool IsFolder(const platform::CFolder& folder, const QString& path)
{
    platform::SFileStatus opened;
    platform::SFileStatus at;
    return folder.ReadStatus(opened) && platform::ReadFileStatus(path, at, platform::ELinks::Followed)
           && platform::SameFile(opened, at);
}

// However many backups of the same version and date are there already, each stays as it was and
// the file takes the next free number.
class FreeBackupName : public ::testing::TestWithParam<int>
{};

TEST_P(FreeBackupName, AnEarlierBackupOfTheNameIsNeverReplaced)
{
    const int taken = GetParam();
    CDefinitionFolder folder;
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("sets/APS_X.xml"), "version 3"));
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("sets_backup")));
    QStringList earlier;
    for (int number = 1; number <= taken; ++number) {
        const QString name = number == 1 ? QStringLiteral("sets_backup/APS_X_01.02.2024_V3.xml")
                                         : QStringLiteral("sets_backup/APS_X_01.02.2024_V3_%1.xml").arg(number);
        ASSERT_TRUE(folder.WriteBytes(name, "earlier " + QByteArray::number(number)));
        earlier << name;
    }
    CSetFolder sets = OpenSets(folder);
    BackupMoves moved;

    const QString backup = AcsEditor::BackUpFile(EBackup::Move, sets, QStringLiteral("APS_X.xml"),
                                                 QStringLiteral("01.02.2024"), 3, moved);

    const QString expected = taken == 0 ? QStringLiteral("sets_backup/APS_X_01.02.2024_V3.xml")
                                        : QStringLiteral("sets_backup/APS_X_01.02.2024_V3_%1.xml").arg(taken + 1);
    EXPECT_EQ(backup, QFileInfo(folder.FilePath(expected)).absoluteFilePath());
    EXPECT_EQ(folder.Content(expected), QByteArray("version 3"));
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath(QStringLiteral("sets/APS_X.xml"))));
    for (int number = 1; number <= taken; ++number)
        EXPECT_EQ(folder.Content(earlier[number - 1]), "earlier " + QByteArray::number(number));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved.front().setName, QStringLiteral("APS_X.xml"));
    EXPECT_EQ(moved.front().backupName, QFileInfo(expected).fileName());
}

INSTANTIATE_TEST_SUITE_P(Taken, FreeBackupName, ::testing::Values(0, 1, 2, 5));

// Only a plain file is backed up: a link or a missing file is neither moved nor kept, and a
// dangling link at the backup name takes the name like a file.
TEST(BackUpFile, ALinkOrAMissingFileIsNotBackedUpAndALinkInTheWayStays)
{
    CDefinitionFolder folder;
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("far.xml"), "far"));
    ASSERT_TRUE(QDir(folder.Path()).mkpath(QStringLiteral("sets_backup")));
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("sets/set.xml"), "set"));
    ASSERT_TRUE(
        QFile::link(folder.FilePath(QStringLiteral("far.xml")), folder.FilePath(QStringLiteral("sets/link.xml"))));
    const QString backupName = QStringLiteral("sets_backup/set_d_V1.xml");
    CSetFolder sets = OpenSets(folder);
    BackupMoves moved;

    for (const EBackup how : {EBackup::Move, EBackup::Keep}) {
        QString why;
        EXPECT_EQ(AcsEditor::BackUpFile(how, sets, QStringLiteral("link.xml"), QStringLiteral("d"), 1, moved, &why),
                  QString());
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(AcsEditor::BackUpFile(how, sets, QStringLiteral("none.xml"), QStringLiteral("d"), 1, moved),
                  QString());
    }
    EXPECT_TRUE(QFileInfo(folder.FilePath(QStringLiteral("sets/link.xml"))).isSymLink());
    EXPECT_EQ(Entries(folder.FilePath(QStringLiteral("sets_backup"))), QStringList());
    EXPECT_TRUE(moved.empty());

    ASSERT_TRUE(QFile::link(folder.FilePath(QStringLiteral("gone.xml")), folder.FilePath(backupName)));
    EXPECT_EQ(AcsEditor::BackUpFile(EBackup::Move, sets, QStringLiteral("set.xml"), QStringLiteral("d"), 1, moved),
              QFileInfo(folder.FilePath(QStringLiteral("sets_backup/set_d_V1_2.xml"))).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(folder.FilePath(backupName)).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath(QStringLiteral("gone.xml"))));
}

// A backup folder on another file system (a link to a folder of another disk) takes the file as
// a copy under the first free name; the file leaves its folder only once the copy is whole, and
// it goes back the same way. A full disk there leaves the file where it was and says why.
TEST(BackUpFile, OnAnotherFileSystemTheFileIsCopiedWholeAndGoesBackTheSameWay)
{
    CDefinitionFolder folder;
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("other")));
    CSmallFileSystem disk(folder.FilePath(QStringLiteral("other")), 64 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "this process cannot mount a file system";
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("sets/set.xml"), "set"));
    ASSERT_TRUE(QFile::link(folder.FilePath(QStringLiteral("other")), folder.FilePath(QStringLiteral("sets_backup"))));
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("other/set_d_V1.xml"), "earlier"));
    const QString used = folder.FilePath(QStringLiteral("other"));
    CSetFolder sets = OpenSets(folder);
    BackupMoves moved;
    QString why;

    const QString backup = AcsEditor::BackUpFile(EBackup::Move, sets, QStringLiteral("set.xml"), QStringLiteral("d"), 1,
                                                 moved, &why);

    EXPECT_EQ(QFileInfo(backup).fileName(), QStringLiteral("set_d_V1_2.xml")) << qPrintable(why);
    EXPECT_EQ(folder.Content(QStringLiteral("other/set_d_V1_2.xml")), "set");
    EXPECT_EQ(folder.Content(QStringLiteral("other/set_d_V1.xml")), "earlier");
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath(QStringLiteral("sets/set.xml"))));
    EXPECT_EQ(Entries(used).size(), 2);

    // A save that fails after the move takes the file back.
    AcsEditor::MoveBack(sets, moved);
    EXPECT_EQ(folder.Content(QStringLiteral("sets/set.xml")), "set");
    EXPECT_EQ(Entries(used), QStringList{QStringLiteral("set_d_V1.xml")});

    ASSERT_TRUE(disk.Fill());
    moved.clear();
    EXPECT_EQ(
        AcsEditor::BackUpFile(EBackup::Move, sets, QStringLiteral("set.xml"), QStringLiteral("d"), 1, moved, &why),
        QString());
    EXPECT_EQ(why, QStringLiteral("the copy on the other file system cannot be written: no space left on the disk"));
    EXPECT_EQ(folder.Content(QStringLiteral("sets/set.xml")), "set");
    EXPECT_EQ(Entries(used), (QStringList{QStringLiteral("filler"), QStringLiteral("set_d_V1.xml")}));
}

// A file moved back from the backup folder takes its name only while nothing has it; a name taken
// meanwhile leaves the file in the backup folder, and what has the name stays as it is.
TEST(MoveBack, WhatHasTheNameStays)
{
    CDefinitionFolder folder;
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("sets/old.xml"), "old"));
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("sets/other.xml"), "other"));
    CSetFolder sets = OpenSets(folder);
    BackupMoves moved;
    ASSERT_FALSE(
        AcsEditor::BackUpFile(EBackup::Move, sets, QStringLiteral("old.xml"), QStringLiteral("d"), 1, moved).isEmpty());
    ASSERT_FALSE(AcsEditor::BackUpFile(EBackup::Move, sets, QStringLiteral("other.xml"), QStringLiteral("d"), 1, moved)
                     .isEmpty());
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("sets/old.xml"), "taken meanwhile"));

    AcsEditor::MoveBack(sets, moved);

    EXPECT_EQ(folder.Content(QStringLiteral("sets/old.xml")), "taken meanwhile");
    EXPECT_EQ(folder.Content(QStringLiteral("sets_backup/old_d_V1.xml")), "old");
    EXPECT_EQ(folder.Content(QStringLiteral("sets/other.xml")), "other");
    EXPECT_EQ(Entries(folder.FilePath(QStringLiteral("sets_backup"))), QStringList{QStringLiteral("old_d_V1.xml")});
}

// The backup folder as the saves use it: made when missing, a link of this account to a folder
// taken as that folder, everything else refused with the reason for the user. What is refused
// is neither made nor changed.
struct SBackupFolderCase
{
    const char* what;
    // How "sets_backup" is placed under the root ("" for nothing): "folder", "plain file", or the
    // name under the root a link of this account leads to.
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
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("sets")));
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
    CSetFolder sets = CSetFolder::Open(root + QStringLiteral("/sets"));
    const platform::CFolder* used = sets.Backup(CSetFolder::EBackupUse::MakeWhenMissing, &why);

    if (*c.used) {
        ASSERT_NE(used, nullptr) << qPrintable(why);
        EXPECT_TRUE(IsFolder(*used, root + QLatin1Char('/') + QLatin1String(c.used)));
        EXPECT_EQ(why, QString());
    } else {
        EXPECT_EQ(used, nullptr);
        const QString reason = QString::fromLatin1(c.reason);
        EXPECT_EQ(why, reason.contains(QStringLiteral("%1")) ? reason.arg(root) : reason);
    }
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
        return COtherFileSystemFolder::TestName(info.param.what);
    });

// The backup folder the editors make themselves: no other account may write it, whatever the
// umask, and a sweep does not make it.
TEST(BackupFolder, IsMadeOnlyForASaveAndWritableByThisAccountAlone)
{
    CDefinitionFolder folder;
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("sets")));
    const mode_t mask = ::umask(0);
    CSetFolder sets = OpenSets(folder);
    QString why = QStringLiteral("not asked");
    EXPECT_EQ(sets.Backup(CSetFolder::EBackupUse::OnlyWhereItIs, &why), nullptr);
    EXPECT_EQ(why, QString());
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath(QStringLiteral("sets_backup"))));

    const platform::CFolder* made = sets.Backup(CSetFolder::EBackupUse::MakeWhenMissing, &why);
    ::umask(mask);

    ASSERT_NE(made, nullptr) << qPrintable(why);
    platform::SFileStatus status;
    ASSERT_TRUE(made->ReadStatus(status));
    EXPECT_EQ(status.owner, ::geteuid());
    EXPECT_EQ(status.permissions, 0755u);
    // Once opened, the same folder serves the object, whatever its name leads to since.
    ASSERT_TRUE(QDir(folder.Path()).rename(QStringLiteral("sets_backup"), QStringLiteral("moved")));
    EXPECT_EQ(sets.Backup(CSetFolder::EBackupUse::MakeWhenMissing), made);
    EXPECT_TRUE(IsFolder(*made, folder.FilePath(QStringLiteral("moved"))));
}

// A set folder that cannot be opened has no backup folder, and nothing is made for it.
TEST(BackupFolder, OfASetFolderThatCannotBeOpenedIsNeitherUsedNorMade)
{
    CDefinitionFolder folder;
    QString why;
    CSetFolder sets = CSetFolder::Open(folder.FilePath(QStringLiteral("missing/sets")), &why);
    EXPECT_FALSE(sets.IsOpen());
    EXPECT_TRUE(why.endsWith(QStringLiteral("no such file or folder"))) << qPrintable(why);
    EXPECT_EQ(sets.Backup(CSetFolder::EBackupUse::MakeWhenMissing, &why), nullptr);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(Entries(folder.Path()), QStringList());
}

// A lab keeps each user's set folder in a shared sticky folder (1777), where any account may make
// a name first. A backup folder that another account made, as its folder or as its link, or one
// that others may write (sticky or not), is refused with its cause, and nothing goes into it; a
// link of this account there leads to its folder as before.
struct SSharedCase
{
    const char* what;
    // "foreign folder", "foreign link", "own folder 0777", "own folder 1777", "own folder 0775",
    // "own link"
    const char* place;
    // The reason of a refusal, after the path of the backup folder; empty where it is used.
    const char* reason;
};

class BackupFolderInASharedFolder : public ::testing::TestWithParam<SSharedCase>
{};

TEST_P(BackupFolderInASharedFolder, IsUsedOnlyWhereNoOtherAccountCanChangeIt)
{
    const SSharedCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as another account";
    CDefinitionFolder folder;
    const QString root = QFileInfo(folder.Path()).canonicalFilePath();
    const QString shared = root + QStringLiteral("/shared");
    const QString backup = shared + QStringLiteral("/alice-sets_backup");
    const QString elsewhere = root + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("shared")));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    ASSERT_TRUE(folder.WriteBytes(QStringLiteral("shared/alice-sets/ACS_Kit.xml"), "version 2"));
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("elsewhere")));
    const QString place = QLatin1String(c.place);
    const QByteArray nativeBackup = QFile::encodeName(backup);
    if (place == QLatin1String("foreign folder")) {
        ASSERT_TRUE(QDir(shared).mkdir(QStringLiteral("alice-sets_backup")));
        ASSERT_EQ(::chmod(nativeBackup.constData(), 0777), 0);
        ASSERT_EQ(::chown(nativeBackup.constData(), kOtherAccount, kOtherAccount), 0);
    } else if (place == QLatin1String("foreign link") || place == QLatin1String("own link")) {
        ASSERT_TRUE(QFile::link(elsewhere, backup));
        if (place == QLatin1String("foreign link")) {
            ASSERT_EQ(::chown(QFile::encodeName(elsewhere).constData(), kOtherAccount, kOtherAccount), 0);
            ASSERT_EQ(::lchown(nativeBackup.constData(), kOtherAccount, kOtherAccount), 0);
        }
    } else {
        ASSERT_TRUE(QDir(shared).mkdir(QStringLiteral("alice-sets_backup")));
        ASSERT_EQ(::chmod(nativeBackup.constData(), place.right(4).toUInt(nullptr, 8)), 0);
    }

    CSetFolder sets = CSetFolder::Open(shared + QStringLiteral("/alice-sets"));
    BackupMoves moved;
    QString why;
    bool refused = false;
    const QString kept = AcsEditor::BackUpFile(EBackup::Move, sets, QStringLiteral("ACS_Kit.xml"),
                                               QStringLiteral("01.01.2024"), 2, moved, &why, &refused);

    if (!*c.reason) {
        EXPECT_EQ(QFileInfo(kept).fileName(), QStringLiteral("ACS_Kit_01.01.2024_V2.xml")) << qPrintable(why);
        EXPECT_EQ(folder.Content(QStringLiteral("elsewhere/ACS_Kit_01.01.2024_V2.xml")), "version 2");
        return;
    }
    EXPECT_EQ(kept, QString());
    EXPECT_TRUE(refused);
    EXPECT_EQ(why, backup + QLatin1Char(' ') + QLatin1String(c.reason));
    // Nothing went there, and nothing was lost.
    EXPECT_EQ(folder.Content(QStringLiteral("shared/alice-sets/ACS_Kit.xml")), "version 2");
    EXPECT_EQ(Entries(backup), QStringList());
    EXPECT_EQ(Entries(elsewhere), QStringList());
    EXPECT_TRUE(moved.empty());
    // The words the save's box shows: the backup folder, its cause and the code.
    QTranslator codes;
    ASSERT_TRUE(codes.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&codes));
    const QString refusal = AcsEditor::BackupFolderRefusal(sets, why);
    QCoreApplication::removeTranslator(&codes);
    EXPECT_TRUE(refusal.contains(backup)) << qPrintable(refusal);
    EXPECT_TRUE(refusal.contains(why)) << qPrintable(refusal);
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("The backup folder "))) << qPrintable(refusal);
    EXPECT_TRUE(refusal.endsWith(QStringLiteral("(200315)"))) << qPrintable(refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupFolderInASharedFolder,
    ::testing::Values(
        SSharedCase{"another account's folder", "foreign folder",
                    "is a folder of mode 0777 that neither this program's account nor root owns (it belongs to the "
                    "user id 65534)"},
        SSharedCase{"another account's link", "foreign link",
                    "is a symbolic link of mode 0777 that neither this program's account nor root made (it belongs "
                    "to the user id 65534)"},
        SSharedCase{"this account's folder others may write", "own folder 0777",
                    "is a folder of mode 0777 that another account may write (it belongs to the user id 0)"},
        SSharedCase{"this account's sticky folder", "own folder 1777",
                    "is a folder of mode 1777 that another account may write (it belongs to the user id 0)"},
        SSharedCase{"this account's folder its group may write", "own folder 0775",
                    "is a folder of mode 0775 that another account may write (it belongs to the user id 0)"},
        SSharedCase{"this account's link to its folder", "own link", ""}),
    [](const ::testing::TestParamInfo<SSharedCase>& info) {
        return COtherFileSystemFolder::TestName(info.param.what);
    });
} // namespace
