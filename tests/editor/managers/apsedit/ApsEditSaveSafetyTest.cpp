// Saves that must not lose or misstate anything: the version and date of every save in one
// editing, a set that arrived in the folder while the editor runs, a backup folder that cannot
// take the older version, a newer file put in place by another program, versions at the edge
// of their range, and outside names on their way into the editor log.

#include "ApsEditFilesFixture.h"

#include "tests/support/BackupFolderObstacle.h"
#include "tests/support/CSmallFileSystem.h"
#include "tests/support/FilesAtSaveName.h"
#include "tests/support/HostileNames.h"
#include "tests/support/OtherFileSystemFolder.h"

#include <QDate>
#include <QFile>

#include <climits>

namespace
{
using namespace ApsEditFiles;

QString TodayAsStored()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

class ApsEditSaveSafetyTest : public CApsEditFilesTest
{
protected:
    // The folder with version 1 of "My Set" as the instrument writes it, opened and changed.
    void OpenVersion1()
    {
        WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 1);
        OpenFolder();
        CProcEvent event;
        ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_My_Set.xml")), event))
            << event.GetCode();
        m_manager->SetComment(QStringLiteral("mine"));
    }
    // Every log line since the test began: each a single printable line, without a C0 or C1
    // control (the log is Latin-1: U+009B would be the 8-bit CSI).
    void ExpectPrintableLines(const QStringList& lines) const
    {
        for (const QString& line : lines) {
            EXPECT_EQ(line.count(QLatin1Char('\n')), 1) << qPrintable(line);
            EXPECT_TRUE(line.endsWith(QLatin1Char('\n')));
            EXPECT_TRUE(HoldsNoControl(line.chopped(1))) << qPrintable(line);
        }
    }
};

// ---- Several saves in one editing ----

class ApsEditRepeatedSaveTest : public ApsEditSaveSafetyTest, public ::testing::WithParamInterface<int>
{};

TEST_P(ApsEditRepeatedSaveTest, EverySaveWritesTheVersionAndDateItGivesTheFile)
{
    const int saves = GetParam();
    OpenFolder();
    NewEditedSet(QStringLiteral("My Set"));
    const QString path = SetPath(QStringLiteral("APS_My_Set.xml"));
    // What the file information page shows while the editing goes on: the time it began.
    const QDateTime editStart(QDate(2020, 1, 2), QTime(3, 4, 5));
    for (int save = 1; save <= saves; ++save) {
        m_manager->SetComment(QStringLiteral("change %1").arg(save));
        m_manager->SetChangeDate(editStart);
        const qint64 before = QDateTime::currentSecsSinceEpoch() - 1;

        ASSERT_TRUE(m_manager->SaveAssayParameterSet(false)) << save;

        const qint64 after = QDateTime::currentSecsSinceEpoch() + 1;
        const CAssayParameterSet written = ReadSet(path);
        EXPECT_EQ(written.GetVersion(), QString::number(save));
        const QList<CHistoryItem> history = written.GetHistoryItems();
        ASSERT_EQ(history.size(), save);
        for (int i = 0; i < save; ++i)
            EXPECT_EQ(history[i].GetVersion(), i + 1);
        EXPECT_EQ(history.last().GetModificationDate(), TodayAsStored());
        EXPECT_GE(written.GetChangeDate().toSecsSinceEpoch(), before);
        EXPECT_LE(written.GetChangeDate().toSecsSinceEpoch(), after);
        // The pages go on with the version the file got.
        EXPECT_EQ(m_manager->GetEditedAssayParameterSet()->GetVersion(), QString::number(save));
        EXPECT_EQ(m_manager->GetNewVersionText(), QString::number(save + 1));
    }
    QStringList backups;
    for (int version = 1; version < saves; ++version)
        backups << QStringLiteral("APS_My_Set_%1_V%2.xml").arg(TodayAsStored()).arg(version);
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::Files, QDir::Name), backups);
}

INSTANTIATE_TEST_SUITE_P(Saves, ApsEditRepeatedSaveTest, ::testing::Values(2, 3));

// ---- A set that arrived while the editor runs ----

TEST_F(ApsEditSaveSafetyTest, SetCopiedIntoTheFolderIsOpenedAndSavedAsItsNextVersion)
{
    OpenFolder();
    NewEditedSet(QStringLiteral("Mine"));
    CAssayParameterSet arrived = StoredSet(QStringLiteral("Arrived"));
    arrived.SetGUICategory(QStringLiteral("Virology"));
    WriteSet(QStringLiteral("APS_Arrived.xml"), arrived, 1);
    const QByteArray first = ReadAll(SetPath(QStringLiteral("APS_Arrived.xml")));

    CProcEvent event;
    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Arrived.xml")), event)) << event.GetCode();
    EXPECT_TRUE(m_manager->GetCategoryList().contains(QStringLiteral("Virology")));
    EXPECT_TRUE(m_manager->ValidateFileName()) << qPrintable(m_manager->GetFileNameWarning());
    m_manager->SetComment(QStringLiteral("next"));

    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));

    const CAssayParameterSet written = ReadSet(SetPath(QStringLiteral("APS_Arrived.xml")));
    EXPECT_EQ(written.GetLastHistoryVersion(), 2);
    EXPECT_EQ(written.GetVersion(), QStringLiteral("2"));
    EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/APS_Arrived_01.02.2024_V1.xml")), first);

    // A new set is checked against the folder as it is when it starts.
    WriteSet(QStringLiteral("APS_Second.xml"), StoredSet(QStringLiteral("Second")), 1);
    m_manager->CreateNewAssayParameterSet();
    m_manager->SetNameAndFileName(QStringLiteral("Second"), QString());
    EXPECT_EQ(m_manager->ValidateAssayParameterSetName(), 7);
}

// ---- The backup folder cannot take the older version ----

class ApsEditBackupFolderTest : public ApsEditSaveSafetyTest, public ::testing::WithParamInterface<const char*>
{};

TEST_P(ApsEditBackupFolderTest, NothingIsReplacedAndTheReasonIsGiven)
{
    const QString obstacle = QLatin1String(GetParam());
    OpenVersion1();
    ASSERT_TRUE(BackupFolderObstacle::Place(obstacle, Root(), BackupDir()));
    const auto before = FolderState(Root());
    const int historyBefore = m_manager->GetEditedAssayParameterSet()->GetHistoryItems().size();
    m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();

    const std::optional<bool> saved = BackupFolderObstacle::Save(
        obstacle, BackupDir(), [this] { return m_manager->SaveAssayParameterSet(false); });
    if (!saved)
        GTEST_SKIP() << "this process writes into folders without write permission";

    EXPECT_FALSE(*saved);
    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(m_manager->GetEditedAssayParameterSet()->GetHistoryItems().size(), historyBefore);
    // The box and the log name the cause.
    const QString reason = m_manager->GetSaveFailureText();
    EXPECT_TRUE(
        reason.startsWith(BackupFolderObstacle::ReasonStart(obstacle, QStringLiteral("APS_My_Set.xml"), BackupDir())))
        << qPrintable(reason);
    EXPECT_TRUE(reason.contains(BackupFolderObstacle::Cause(obstacle, Root()))) << qPrintable(reason);
    EXPECT_EQ(NewLogLines(), QStringList{"ERROR APSEditor: Cannot save AssayParameterSet "
                                         + SetPath(QStringLiteral("APS_My_Set.xml")) + ": " + reason + "\n"});
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ApsEditBackupFolderTest, ::testing::ValuesIn(BackupFolderObstacle::kKinds));

// A lab keeps each user's set folder in a shared sticky folder (1777): another account makes the
// backup folder's name first, as its own folder or as its link to its folder. The save is refused
// with the cause and its code; no older version goes there (neither the one at another name nor
// the one at the set's name), and every file of the set folder stays where it was.
class ApsEditForeignBackupFolderTest : public ApsEditSaveSafetyTest, public ::testing::WithParamInterface<const char*>
{};

TEST_P(ApsEditForeignBackupFolderTest, TakesNoOlderVersionAndTheSaveNamesTheCause)
{
    const QString kind = QLatin1String(GetParam());
    if (!BackupFolderObstacle::ForeignUnavailable().isEmpty())
        GTEST_SKIP() << qPrintable(BackupFolderObstacle::ForeignUnavailable());
    WriteSet(QStringLiteral("APS_My_Set_old.xml"), StoredSet(QStringLiteral("My Set")), 1);
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 2);
    ASSERT_TRUE(BackupFolderObstacle::PlaceForeign(kind, Root(), BackupDir()));
    OpenFolder();
    CProcEvent event;
    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_My_Set.xml")), event)) << event.GetCode();
    m_manager->SetComment(QStringLiteral("mine"));
    const auto before = FolderState(Root());
    m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();

    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    const QString reason = m_manager->GetSaveFailureText();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("The backup folder %1 cannot be used: ").arg(BackupDir())))
        << qPrintable(reason);
    EXPECT_TRUE(reason.contains(BackupFolderObstacle::ForeignCause(kind, BackupDir()))) << qPrintable(reason);
    EXPECT_TRUE(reason.endsWith(QStringLiteral("(200315)"))) << qPrintable(reason);
    EXPECT_EQ(NewLogLines(), QStringList{"ERROR APSEditor: Cannot save AssayParameterSet "
                                         + SetPath(QStringLiteral("APS_My_Set.xml")) + ": " + reason + "\n"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ApsEditForeignBackupFolderTest,
                         ::testing::ValuesIn(BackupFolderObstacle::kForeignKinds));

// A set folder on a disk that is full or mounted read-only: the save is refused, nothing changes,
// and the box and the log name the disk's cause.
class ApsEditDiskTest : public ApsEditSaveSafetyTest, public ::testing::WithParamInterface<const char*>
{};

TEST_P(ApsEditDiskTest, TheSaveIsRefusedWithTheDisksCause)
{
    const bool full = QLatin1String(GetParam()) == QLatin1String("full disk");
    CSmallFileSystem disk(SetDir(), 256 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "this process cannot mount a file system";
    OpenVersion1();
    ASSERT_TRUE(full ? disk.Fill() : disk.MakeReadOnly());
    const auto before = FolderState(Root());
    m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();

    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    const QString reason =
        QStringLiteral("The Assay Parameter Set could not be written and signed as APS_My_Set.xml: %1.")
            .arg(full ? QStringLiteral("no space left on the disk") : QStringLiteral("the file system is read-only"));
    EXPECT_EQ(m_manager->GetSaveFailureText(), reason);
    // (The filler is in the set folder too, and is logged as a file that holds no set.)
    EXPECT_EQ(NewLogLines().count("ERROR APSEditor: Cannot save AssayParameterSet "
                                  + SetPath(QStringLiteral("APS_My_Set.xml")) + ": " + reason + "\n"),
              1);
}

INSTANTIATE_TEST_SUITE_P(Disks, ApsEditDiskTest, ::testing::Values("full disk", "read-only file system"));

// A backup folder that is a link to a folder is used as that folder: the older version goes
// there, the link stays a link, no earlier backup is replaced.
TEST_F(ApsEditSaveSafetyTest, ABackupFolderThatIsALinkToAFolderIsUsedAsThatFolder)
{
    OpenVersion1();
    const QString elsewhere = Root() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, BackupDir()));
    const QString backupName = QStringLiteral("/APS_My_Set_01.02.2024_V1.xml");
    ASSERT_TRUE(WriteAll(elsewhere + backupName, "an earlier backup"));
    const QByteArray version1 = ReadAll(SetPath(QStringLiteral("APS_My_Set.xml")));

    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false)) << qPrintable(m_manager->GetSaveFailureText());

    EXPECT_EQ(ReadSet(SetPath(QStringLiteral("APS_My_Set.xml"))).GetVersion(), QStringLiteral("2"));
    EXPECT_TRUE(QFileInfo(BackupDir()).isSymLink());
    EXPECT_EQ(ReadAll(elsewhere + backupName), "an earlier backup");
    EXPECT_EQ(ReadAll(elsewhere + QStringLiteral("/APS_My_Set_01.02.2024_V1_2.xml")), version1);
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A backup folder on another file system (a small file system mounted at its name, a link to
// one, a link to a folder of /dev/shm): every save writes its version, and each older version
// arrives there whole under the first free name, with no copy left under another name.
class ApsEditBackupOnOtherFileSystemTest : public ApsEditSaveSafetyTest,
                                           public ::testing::WithParamInterface<const char*>
{};

TEST_P(ApsEditBackupOnOtherFileSystemTest, EverySaveTakesTheOlderVersionThereWhole)
{
    COtherFileSystemFolder other(QLatin1String(GetParam()), Root(), QStringLiteral("sets_backup"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    ASSERT_NE(COtherFileSystemFolder::Device(other.Folder()), COtherFileSystemFolder::Device(SetDir()));
    OpenVersion1();
    const QString earlier = QStringLiteral("APS_My_Set_01.02.2024_V1.xml");
    ASSERT_TRUE(WriteAll(other.Folder() + QLatin1Char('/') + earlier, "an earlier backup"));
    const QString path = SetPath(QStringLiteral("APS_My_Set.xml"));
    const QByteArray version1 = ReadAll(path);

    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false)) << qPrintable(m_manager->GetSaveFailureText());
    const QByteArray version2 = ReadAll(path);
    m_manager->SetComment(QStringLiteral("again"));
    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false)) << qPrintable(m_manager->GetSaveFailureText());

    EXPECT_EQ(ReadSet(path).GetVersion(), QStringLiteral("3"));
    const QString second = QStringLiteral("APS_My_Set_01.02.2024_V1_2.xml");
    const QString third = QStringLiteral("APS_My_Set_%1_V2.xml").arg(TodayAsStored());
    EXPECT_EQ(ReadAll(other.Folder() + QLatin1Char('/') + earlier), "an earlier backup");
    EXPECT_EQ(ReadAll(other.Folder() + QLatin1Char('/') + second), version1);
    EXPECT_EQ(ReadAll(other.Folder() + QLatin1Char('/') + third), version2);
    EXPECT_EQ(other.Entries(), (QStringList{earlier, second, third}));
    EXPECT_EQ(QDir(SetDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("APS_My_Set.xml")});
}

INSTANTIATE_TEST_SUITE_P(Folders, ApsEditBackupOnOtherFileSystemTest,
                         ::testing::ValuesIn(COtherFileSystemFolder::kKinds),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return COtherFileSystemFolder::TestName(info.param);
                         });

// A backup folder on another disk that is full or mounted read-only: the save is refused,
// nothing changes on either disk, and the box and the log name the backup disk's cause.
class ApsEditBackupDiskTest : public ApsEditSaveSafetyTest, public ::testing::WithParamInterface<const char*>
{};

TEST_P(ApsEditBackupDiskTest, TheSaveIsRefusedWithTheBackupDisksCause)
{
    const bool full = QLatin1String(GetParam()) == QLatin1String("full disk");
    COtherFileSystemFolder other(QStringLiteral("link to a mount"), Root(), QStringLiteral("sets_backup"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    OpenVersion1();
    ASSERT_TRUE(full ? other.Fill() : other.MakeReadOnly());
    const auto before = FolderState(Root());
    const int historyBefore = m_manager->GetEditedAssayParameterSet()->GetHistoryItems().size();
    m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();

    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(m_manager->GetEditedAssayParameterSet()->GetHistoryItems().size(), historyBefore);
    const QString reason =
        QStringLiteral("The file APS_My_Set.xml could not be moved to the backup folder %1: the copy on the other "
                       "file system %2.")
            .arg(BackupDir(), full ? QStringLiteral("cannot be written: no space left on the disk")
                                   : QStringLiteral("cannot be made: the file system is read-only"));
    EXPECT_EQ(m_manager->GetSaveFailureText(), reason);
    EXPECT_EQ(NewLogLines(), QStringList{"ERROR APSEditor: Cannot save AssayParameterSet "
                                         + SetPath(QStringLiteral("APS_My_Set.xml")) + ": " + reason + "\n"});
}

INSTANTIATE_TEST_SUITE_P(Disks, ApsEditBackupDiskTest, ::testing::Values("full disk", "read-only file system"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return COtherFileSystemFolder::TestName(info.param);
                         });

// Two older versions and room on the backup disk for one of them: the other file of the set is
// copied there and removed first, the file at the set's own name (moved last, so that a save cut
// off on its way leaves it in place) does not fit, and the save that fails takes the first back
// whole, with its time, leaving nothing on the backup disk.
TEST_F(ApsEditSaveSafetyTest, AFailureAfterTheFirstCopyTakesItBackWhole)
{
    COtherFileSystemFolder other(QStringLiteral("link to a mount"), Root(), QStringLiteral("sets_backup"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    WriteSet(QStringLiteral("APS_My_Set_old.xml"), StoredSet(QStringLiteral("My Set")), 1);
    OpenVersion1();
    const QString path = SetPath(QStringLiteral("APS_My_Set.xml"));
    const QDateTime written = QFileInfo(path).lastModified();
    ASSERT_TRUE(other.Fill());
    ASSERT_TRUE(other.LeaveRoomFor({path, SetPath(QStringLiteral("APS_My_Set_old.xml"))}));
    const auto before = FolderState(Root());

    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    EXPECT_EQ(m_manager->GetSaveFailureText(),
              QStringLiteral("The file APS_My_Set.xml could not be moved to the backup folder %1: the copy on the "
                             "other file system cannot be written: no space left on the disk.")
                  .arg(BackupDir()));
}

// With every backup name of the older version taken, the save is refused, nothing moves, and
// the reason says so.
TEST_F(ApsEditSaveSafetyTest, EveryBackupNameTakenRefusesTheSaveWithItsReason)
{
    OpenVersion1();
    // The version in the folder dates from 01.02.2024.
    const QString stem = QStringLiteral("APS_My_Set_01.02.2024_V1");
    ASSERT_EQ(FilesAtSaveName::WriteEarlierBackups(BackupDir(), stem, 10000).size(), 10000);
    const auto before = FolderState(Root());

    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(m_manager->GetSaveFailureText(),
              QStringLiteral("The file APS_My_Set.xml could not be moved to the backup folder %1: no free backup name "
                             "is left (%2.xml to %2_10000.xml are taken).")
                  .arg(BackupDir(), stem));
}

// ---- A newer file put in place by another program ----

class ApsEditReplacedFileTest : public ApsEditSaveSafetyTest, public ::testing::WithParamInterface<bool>
{};

TEST_P(ApsEditReplacedFileTest, SaveIsRefusedAndBothVersionsStay)
{
    OpenVersion1();
    // Another program writes version 5 under the same name.
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 5);
    const auto before = FolderState(Root());

    EXPECT_FALSE(m_manager->SaveAssayParameterSet(GetParam()));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(ReadSet(SetPath(QStringLiteral("APS_My_Set.xml"))).GetLastHistoryVersion(), 5);
    EXPECT_EQ(m_manager->GetSaveFailureText(), QStringLiteral("File with higher version is available"));
    EXPECT_EQ(m_manager->GetEditedAssayParameterSet()->GetLastHistoryVersion(), 1);
}

INSTANTIATE_TEST_SUITE_P(Overwrite, ApsEditReplacedFileTest, ::testing::Bool());

// ---- Versions at the edge ----

class ApsEditEdgeVersionTest : public ApsEditSaveSafetyTest, public ::testing::WithParamInterface<int>
{};

TEST_P(ApsEditEdgeVersionTest, VersionOutsideTheRangeIsRefusedWhenRead)
{
    const int version = GetParam();
    WriteSet(QStringLiteral("APS_Edge.xml"), StoredSet(QStringLiteral("Edge")), version);
    OpenFolder();
    ASSERT_EQ(m_manager->GetFileEntries().size(), 1);
    EXPECT_EQ(m_manager->GetFileEntries().front().name, QString());
    const auto before = FolderState(Root());

    CProcEvent event;
    EXPECT_FALSE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Edge.xml")), event));
    EXPECT_NE(event.GetCode(), 0);
    EXPECT_EQ(FolderState(Root()), before);
}

INSTANTIATE_TEST_SUITE_P(Versions, ApsEditEdgeVersionTest, ::testing::Values(INT_MAX, 0, -1));

TEST_F(ApsEditSaveSafetyTest, NextVersionAtTheEndOfTheRangeIsComputedAndRefusedBySave)
{
    for (const int last : {INT_MAX, CHistoryItem::MAX_VERSION}) {
        CAssayParameterSetEDT set;
        CHistoryItem item;
        item.SetVersion(last);
        set.SetHistoryItems({item});
        EXPECT_EQ(set.GetNextVersion(), CHistoryItem::MAX_VERSION + 1) << last;
    }

    WriteSet(QStringLiteral("APS_Last.xml"), StoredSet(QStringLiteral("Last")), CHistoryItem::MAX_VERSION);
    OpenFolder();
    CProcEvent event;
    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Last.xml")), event));
    m_manager->SetComment(QStringLiteral("one more"));
    const auto before = FolderState(Root());

    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_TRUE(m_manager->GetSaveFailureText().contains(QString::number(CHistoryItem::MAX_VERSION)));
}

// ---- Outside names in the editor log ----

TEST_F(ApsEditSaveSafetyTest, FileNameWithALineBreakMakesOnePrintableLogLine)
{
    const QStringList names = HostileNames(
        QStringLiteral("01.01.2024 10:00:00 INFO  APSEditor: Assay Parameter Set: Forged Version 9 saved"),
        QStringLiteral(".xml"));
    QStringList expected;
    for (const QString& name : names) {
        ASSERT_TRUE(WriteAll(SetPath(name), "not a set")) << qPrintable(name);
        expected << "ERROR APSEditor: Could not load assay ParameterSet from file "
                        + CEditorLog::Printable(SetPath(name)) + "\n";
    }
    // A name that is no UTF-8 is in no listing: it is named in its printable form, with the reason.
    const CUndecodableFile undecodable(SetDir(), "not a set");
    ASSERT_TRUE(undecodable.IsWritten());
    expected << "ERROR APSEditor: Could not load assay ParameterSet from file "
                    + CEditorLog::Printable(SetPath(QString())) + kUndecodablePrintable
                    + ": the name is no UTF-8 text\n";

    OpenFolder();

    QStringList lines = NewLogLines();
    ExpectPrintableLines(lines);
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines, expected);
    // Once: the folder read again writes nothing more.
    const qsizetype written = NewLogLines().size();
    m_manager->LoadExistingAPSInfo();
    EXPECT_EQ(NewLogLines().size(), written);
}

TEST_F(ApsEditSaveSafetyTest, SetNamedWithALineBreakIsNotSaved)
{
    OpenFolder();
    CAssayParameterSetEDT& set = NewEditedSet(QStringLiteral("My Set"));
    set.SetAssayParameterSetName(QStringLiteral("My\nSet"));
    set.SetFileName(QStringLiteral("APS_My_Set.xml"));

    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));

    EXPECT_EQ(QDir(SetDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(NewLogLines(),
              QStringList{"ERROR APSEditor: Cannot save AssayParameterSet " + SetPath(QStringLiteral("APS_My_Set.xml"))
                          + ": The name of the Assay Parameter Set is not valid.\n"});
}

TEST_F(ApsEditSaveSafetyTest, AuthorWithControlCharactersIsLoggedPrintable)
{
    OpenFolder();
    NewEditedSet(QStringLiteral("My Set"));
    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));
    const QString author = QString::fromUtf16(u"Tes\n01.01.2024 10:00:00 INFO  APSEditor: ter\t\u009b31m");
    m_manager->GetEditedAssayParameterSet()->SetAuthor(author);
    m_manager->SetComment(QStringLiteral("second"));

    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));

    const QStringList lines = NewLogLines();
    ASSERT_EQ(lines.size(), 2) << qPrintable(lines.join(QString()));
    EXPECT_TRUE(lines[1].contains(
        QStringLiteral("changed by user Tes\\n01.01.2024 10:00:00 INFO  APSEditor: ter\\t\\u009b31m")))
        << qPrintable(lines[1]);
    ExpectPrintableLines(lines);
}
// A text of the set that a document cannot carry (an escape character typed or pasted into
// the author) makes the save fail before anything is replaced; the file saved before stays.
TEST_F(ApsEditSaveSafetyTest, TextXMLCannotCarryIsRefusedAndTheSavedFileStays)
{
    OpenFolder();
    NewEditedSet(QStringLiteral("My Set"));
    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));
    const QString path = SetPath(QStringLiteral("APS_My_Set.xml"));
    const QByteArray saved = ReadAll(path);
    const QStringList files = QDir(SetDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    const QString nextVersion = m_manager->GetNewVersionText();

    const QString authors[] = {QStringLiteral("Te\x1Bster"), QStringLiteral("Tester") + QChar(0xFFFF)};
    for (const QString& author : authors) {
        m_manager->GetEditedAssayParameterSet()->SetAuthor(author);
        m_manager->SetComment(QStringLiteral("second"));
        EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));
        EXPECT_EQ(ReadAll(path), saved);
        EXPECT_EQ(QDir(SetDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
        EXPECT_EQ(m_manager->GetNewVersionText(), nextVersion);
        EXPECT_EQ(m_manager->GetSaveFailureText(),
                  QStringLiteral("The Assay Parameter Set could not be written and signed as APS_My_Set.xml: the XML "
                                 "writer could not write the document."));
        EXPECT_EQ(NewLogLines().last(), "ERROR APSEditor: Cannot save AssayParameterSet " + path + ": "
                                            + m_manager->GetSaveFailureText() + "\n");
    }

    // The same set with an ordinary author is saved as its next version.
    m_manager->GetEditedAssayParameterSet()->SetAuthor(QStringLiteral("Tester"));
    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));
    EXPECT_EQ(ReadSet(path).GetVersion(), QStringLiteral("2"));
}
} // namespace
