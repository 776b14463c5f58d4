// Saves of assay control sets that must not lose or misstate anything: several saves in one
// editing, a set that arrived in the folder while the editor runs, a backup folder that cannot
// take the older version, a newer file put in place by another program, versions at the edge of
// their range, and outside names on their way into the editor log.

#include "AcsManagerFixture.h"

#include "tests/support/BackupFolderObstacle.h"
#include "tests/support/CSmallFileSystem.h"
#include "tests/support/FilesAtSaveName.h"
#include "tests/support/HostileNames.h"
#include "tests/support/OtherFileSystemFolder.h"
#include "tests/support/TraceCapture.h"

#include <QDate>

#include <climits>

namespace
{
using namespace AcsManagerTesting;

QString TodayAsStored()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

class AssayControlSetManagerSafetyTest : public CAcsManagerTest
{
protected:
    // Version 1 of "Kit" in the folder, opened as the controller opens a file, and changed.
    void OpenVersion1()
    {
        WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 1));
        OpenFolder();
        ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
        m_manager->SetLoadedFileName(AcsPath(QStringLiteral("ACS_Kit.xml")));
        m_manager->GetAssayControlSetEDT()->SetElutionVolume(100.0);
    }
    // Each line with its own stamp and without a C0 or C1 control (the log is Latin-1: U+009B
    // would be the 8-bit CSI).
    static void ExpectPrintableLines(const QStringList& lines)
    {
        for (const QString& line : lines) {
            EXPECT_FALSE(line.startsWith(QLatin1Char('?'))) << "a line without its own stamp: " << qPrintable(line);
            EXPECT_TRUE(HoldsNoControl(line.chopped(1))) << qPrintable(line);
        }
    }
};

TEST_F(AssayControlSetManagerSafetyTest, EverySaveInOneEditingWritesTheNextVersion)
{
    OpenVersion1();
    for (int version = 2; version <= 3; ++version) {
        m_manager->GetAssayControlSetEDT()->SetComment(QStringLiteral("change %1").arg(version));
        ASSERT_TRUE(m_manager->SaveAssayControlSet(false)) << version;
        const CAssayControlSet saved = ReadSet(AcsPath(QStringLiteral("ACS_Kit.xml")));
        ASSERT_EQ(saved.GetHistoryItems().size(), version);
        EXPECT_EQ(saved.GetLastHistoryItem().GetVersion(), version);
        EXPECT_EQ(saved.GetLastHistoryItem().GetModificationDate(), TodayAsStored());
    }
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::Files, QDir::Name),
              (QStringList{"ACS_Kit_01.02.2024_V1.xml", QStringLiteral("ACS_Kit_%1_V2.xml").arg(TodayAsStored())}));
}

// A text the file cannot carry (an escape character in the comment) makes the save fail before
// anything is moved or replaced; the same set with an ordinary text is saved.
TEST_F(AssayControlSetManagerSafetyTest, TextXMLCannotCarryIsRefusedAndTheFileStays)
{
    OpenVersion1();
    const QString path = AcsPath(QStringLiteral("ACS_Kit.xml"));
    const QByteArray first = ReadAll(path);
    const QStringList files = QDir(AcsDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    m_manager->GetAssayControlSetEDT()->SetComment(QStringLiteral("warm \x1B[1mup"));

    EXPECT_FALSE(m_manager->SaveAssayControlSet(false));

    EXPECT_EQ(ReadAll(path), first);
    EXPECT_EQ(QDir(AcsDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::Files), QStringList());

    m_manager->GetAssayControlSetEDT()->SetComment(QStringLiteral("warm up"));
    ASSERT_TRUE(m_manager->SaveAssayControlSet(false));
    EXPECT_EQ(ReadSet(path).GetLastHistoryItem().GetVersion(), 2);
    EXPECT_EQ(ReadSet(path).GetLastHistoryItem().GetComment(), QStringLiteral("warm up"));
}

TEST_F(AssayControlSetManagerSafetyTest, SetCopiedIntoTheFolderIsOpenedAndSavedAsItsNextVersion)
{
    OpenFolder();
    WriteSet(QStringLiteral("ACS_Arrived.xml"),
             SSetFile(QStringLiteral("Arrived")).WithCategory(QStringLiteral("Virology")));
    const QByteArray first = ReadAll(AcsPath(QStringLiteral("ACS_Arrived.xml")));

    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Arrived.xml"))));
    m_manager->SetLoadedFileName(AcsPath(QStringLiteral("ACS_Arrived.xml")));
    EXPECT_TRUE(m_manager->GetCategoryList().contains(QStringLiteral("Virology")));
    EXPECT_TRUE(m_manager->IsFileNameUsable());
    EXPECT_FALSE(m_manager->IsHigherVersionAvailable());
    m_manager->GetAssayControlSetEDT()->SetElutionVolume(100.0);

    ASSERT_TRUE(m_manager->SaveAssayControlSet(false));

    EXPECT_EQ(ReadSet(AcsPath(QStringLiteral("ACS_Arrived.xml"))).GetLastHistoryItem().GetVersion(), 2);
    EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/ACS_Arrived_01.02.2024_V1.xml")), first);

    // A new set is checked against the folder as it is when it starts.
    WriteSet(QStringLiteral("ACS_Second.xml"), SSetFile(QStringLiteral("Second")));
    m_manager->NewAssayControlSet()->SetNameAndFileName(QStringLiteral("Second"), QString());
    EXPECT_TRUE(m_manager->IsNameInUse());
    EXPECT_EQ(m_manager->CheckName(), 7);
}

class AcsBackupFolderTest : public AssayControlSetManagerSafetyTest, public ::testing::WithParamInterface<const char*>
{};

TEST_P(AcsBackupFolderTest, NothingIsReplacedAndTheReasonIsGiven)
{
    const QString obstacle = QLatin1String(GetParam());
    OpenVersion1();
    ASSERT_TRUE(BackupFolderObstacle::Place(obstacle, Root(), BackupDir()));
    const auto before = FolderState(Root());
    const QList<CHistoryItem> historyBefore =
        m_manager->GetAssayControlSetEDT()->GetAssayControlSet().GetHistoryItems();
    const QString path = m_manager->GetFilePath();
    MarkLog();

    const std::optional<bool> saved = BackupFolderObstacle::Save(
        obstacle, BackupDir(), [this] { return m_manager->SaveAssayControlSet(false); });
    if (!saved)
        GTEST_SKIP() << "this process writes into folders without write permission";

    EXPECT_FALSE(*saved);
    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetAssayControlSet().GetHistoryItems(), historyBefore);
    // The box and the log name the cause.
    const QString reason = m_manager->GetSaveFailureText();
    EXPECT_TRUE(
        reason.startsWith(BackupFolderObstacle::ReasonStart(obstacle, QStringLiteral("ACS_Kit.xml"), BackupDir())))
        << qPrintable(reason);
    EXPECT_TRUE(reason.contains(BackupFolderObstacle::Cause(obstacle, Root()))) << qPrintable(reason);
    EXPECT_EQ(NewLogLines(),
              QStringList{"ERROR ACSEditor: Could not save AssayControlSet to file " + path + ": " + reason + "\n"});
}

INSTANTIATE_TEST_SUITE_P(Obstacles, AcsBackupFolderTest, ::testing::ValuesIn(BackupFolderObstacle::kKinds));

// A lab keeps each user's set folder in a shared sticky folder (1777): another account makes the
// backup folder's name first, as its own folder or as its link to its folder. The save is refused
// with the cause and its code; no older version goes there (neither the one at another name nor
// the one at the set's name), and every file of the set folder stays where it was.
class AcsForeignBackupFolderTest : public AssayControlSetManagerSafetyTest,
                                   public ::testing::WithParamInterface<const char*>
{};

TEST_P(AcsForeignBackupFolderTest, TakesNoOlderVersionAndTheSaveNamesTheCause)
{
    const QString kind = QLatin1String(GetParam());
    if (!BackupFolderObstacle::ForeignUnavailable().isEmpty())
        GTEST_SKIP() << qPrintable(BackupFolderObstacle::ForeignUnavailable());
    WriteSet(QStringLiteral("ACS_Kit_old.xml"),
             SSetFile(QStringLiteral("Kit"), 1).WithDate(QStringLiteral("01.01.2024")));
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 2));
    ASSERT_TRUE(BackupFolderObstacle::PlaceForeign(kind, Root(), BackupDir()));
    OpenFolder();
    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
    m_manager->SetLoadedFileName(AcsPath(QStringLiteral("ACS_Kit.xml")));
    m_manager->GetAssayControlSetEDT()->SetElutionVolume(100.0);
    const auto before = FolderState(Root());
    MarkLog();

    EXPECT_FALSE(m_manager->SaveAssayControlSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    const QString reason = m_manager->GetSaveFailureText();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("The backup folder %1 cannot be used: ").arg(BackupDir())))
        << qPrintable(reason);
    EXPECT_TRUE(reason.contains(BackupFolderObstacle::ForeignCause(kind, BackupDir()))) << qPrintable(reason);
    EXPECT_TRUE(reason.endsWith(QStringLiteral("(200315)"))) << qPrintable(reason);
    EXPECT_EQ(NewLogLines(), QStringList{"ERROR ACSEditor: Could not save AssayControlSet to file "
                                         + AcsPath(QStringLiteral("ACS_Kit.xml")) + ": " + reason + "\n"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, AcsForeignBackupFolderTest, ::testing::ValuesIn(BackupFolderObstacle::kForeignKinds));

// A set folder on a disk that is full or mounted read-only: the save is refused, nothing changes,
// and the box and the log name the disk's cause.
class AcsDiskTest : public AssayControlSetManagerSafetyTest, public ::testing::WithParamInterface<const char*>
{};

TEST_P(AcsDiskTest, TheSaveIsRefusedWithTheDisksCause)
{
    const bool full = QLatin1String(GetParam()) == QLatin1String("full disk");
    CSmallFileSystem disk(AcsDir(), 256 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "this process cannot mount a file system";
    OpenVersion1();
    ASSERT_TRUE(full ? disk.Fill() : disk.MakeReadOnly());
    const auto before = FolderState(Root());
    MarkLog();

    EXPECT_FALSE(m_manager->SaveAssayControlSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    const QString reason = QStringLiteral("The Assay Control Set could not be written and signed as ACS_Kit.xml: %1.")
                               .arg(full ? QStringLiteral("no space left on the disk")
                                         : QStringLiteral("the file system is read-only"));
    EXPECT_EQ(m_manager->GetSaveFailureText(), reason);
    // (The filler is in the set folder too, and is logged as a file that holds no set.)
    EXPECT_EQ(NewLogLines().count("ERROR ACSEditor: Could not save AssayControlSet to file "
                                  + AcsPath(QStringLiteral("ACS_Kit.xml")) + ": " + reason + "\n"),
              1);
}

INSTANTIATE_TEST_SUITE_P(Disks, AcsDiskTest, ::testing::Values("full disk", "read-only file system"));

// A backup folder that is a link to a folder is used as that folder: the older version goes
// there, the link stays a link, no earlier backup is replaced.
TEST_F(AssayControlSetManagerSafetyTest, ABackupFolderThatIsALinkToAFolderIsUsedAsThatFolder)
{
    OpenVersion1();
    const QString elsewhere = Root() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, BackupDir()));
    const QString backupName = QStringLiteral("/ACS_Kit_01.02.2024_V1.xml");
    ASSERT_TRUE(WriteAll(elsewhere + backupName, "an earlier backup"));
    const QByteArray version1 = ReadAll(AcsPath(QStringLiteral("ACS_Kit.xml")));

    ASSERT_TRUE(m_manager->SaveAssayControlSet(false)) << qPrintable(m_manager->GetSaveFailureText());

    EXPECT_EQ(ReadSet(AcsPath(QStringLiteral("ACS_Kit.xml"))).GetLastHistoryItem().GetVersion(), 2);
    EXPECT_TRUE(QFileInfo(BackupDir()).isSymLink());
    EXPECT_EQ(ReadAll(elsewhere + backupName), "an earlier backup");
    EXPECT_EQ(ReadAll(elsewhere + QStringLiteral("/ACS_Kit_01.02.2024_V1_2.xml")), version1);
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A backup folder on another file system (a small file system mounted at its name, a link to
// one, a link to a folder of /dev/shm): every save writes its version, and each older version
// arrives there whole under the first free name, with no copy left under another name.
class AcsBackupOnOtherFileSystemTest : public AssayControlSetManagerSafetyTest,
                                       public ::testing::WithParamInterface<const char*>
{};

TEST_P(AcsBackupOnOtherFileSystemTest, EverySaveTakesTheOlderVersionThereWhole)
{
    COtherFileSystemFolder other(QLatin1String(GetParam()), Root(), QStringLiteral("acs_backup"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    ASSERT_NE(COtherFileSystemFolder::Device(other.Folder()), COtherFileSystemFolder::Device(AcsDir()));
    OpenVersion1();
    const QString earlier = QStringLiteral("ACS_Kit_01.02.2024_V1.xml");
    ASSERT_TRUE(WriteAll(other.Folder() + QLatin1Char('/') + earlier, "an earlier backup"));
    const QString path = AcsPath(QStringLiteral("ACS_Kit.xml"));
    const QByteArray version1 = ReadAll(path);

    ASSERT_TRUE(m_manager->SaveAssayControlSet(false)) << qPrintable(m_manager->GetSaveFailureText());
    const QByteArray version2 = ReadAll(path);
    m_manager->GetAssayControlSetEDT()->SetComment(QStringLiteral("again"));
    ASSERT_TRUE(m_manager->SaveAssayControlSet(false)) << qPrintable(m_manager->GetSaveFailureText());

    EXPECT_EQ(ReadSet(path).GetLastHistoryItem().GetVersion(), 3);
    const QString second = QStringLiteral("ACS_Kit_01.02.2024_V1_2.xml");
    const QString third = QStringLiteral("ACS_Kit_%1_V2.xml").arg(TodayAsStored());
    EXPECT_EQ(ReadAll(other.Folder() + QLatin1Char('/') + earlier), "an earlier backup");
    EXPECT_EQ(ReadAll(other.Folder() + QLatin1Char('/') + second), version1);
    EXPECT_EQ(ReadAll(other.Folder() + QLatin1Char('/') + third), version2);
    EXPECT_EQ(other.Entries(), (QStringList{earlier, second, third}));
    EXPECT_EQ(QDir(AcsDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("ACS_Kit.xml")});
}

INSTANTIATE_TEST_SUITE_P(Folders, AcsBackupOnOtherFileSystemTest, ::testing::ValuesIn(COtherFileSystemFolder::kKinds),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return COtherFileSystemFolder::TestName(info.param);
                         });

// A backup folder on another disk that is full or mounted read-only: the save is refused,
// nothing changes on either disk, and the box and the log name the backup disk's cause.
class AcsBackupDiskTest : public AssayControlSetManagerSafetyTest, public ::testing::WithParamInterface<const char*>
{};

TEST_P(AcsBackupDiskTest, TheSaveIsRefusedWithTheBackupDisksCause)
{
    const bool full = QLatin1String(GetParam()) == QLatin1String("full disk");
    COtherFileSystemFolder other(QStringLiteral("link to a mount"), Root(), QStringLiteral("acs_backup"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    OpenVersion1();
    ASSERT_TRUE(full ? other.Fill() : other.MakeReadOnly());
    const auto before = FolderState(Root());
    const QList<CHistoryItem> historyBefore =
        m_manager->GetAssayControlSetEDT()->GetAssayControlSet().GetHistoryItems();
    const QString path = m_manager->GetFilePath();
    MarkLog();

    EXPECT_FALSE(m_manager->SaveAssayControlSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetAssayControlSet().GetHistoryItems(), historyBefore);
    const QString reason =
        QStringLiteral("The file ACS_Kit.xml could not be moved to the backup folder %1: the copy on the other file "
                       "system %2.")
            .arg(BackupDir(), full ? QStringLiteral("cannot be written: no space left on the disk")
                                   : QStringLiteral("cannot be made: the file system is read-only"));
    EXPECT_EQ(m_manager->GetSaveFailureText(), reason);
    EXPECT_EQ(NewLogLines(),
              QStringList{"ERROR ACSEditor: Could not save AssayControlSet to file " + path + ": " + reason + "\n"});
}

INSTANTIATE_TEST_SUITE_P(Disks, AcsBackupDiskTest, ::testing::Values("full disk", "read-only file system"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return COtherFileSystemFolder::TestName(info.param);
                         });

// Two older versions and room on the backup disk for one of them: the other file of the set is
// copied there and removed first, the file at the set's own name (moved last, so that a save cut
// off on its way leaves it in place) does not fit, and the save that fails takes the first back
// whole, with its time, leaving nothing on the backup disk.
TEST_F(AssayControlSetManagerSafetyTest, AFailureAfterTheFirstCopyTakesItBackWhole)
{
    COtherFileSystemFolder other(QStringLiteral("link to a mount"), Root(), QStringLiteral("acs_backup"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    WriteSet(QStringLiteral("ACS_Kit_old.xml"), SSetFile(QStringLiteral("Kit"), 1));
    OpenVersion1();
    const QString path = AcsPath(QStringLiteral("ACS_Kit.xml"));
    const QDateTime written = QFileInfo(path).lastModified();
    ASSERT_TRUE(other.Fill());
    ASSERT_TRUE(other.LeaveRoomFor({path, AcsPath(QStringLiteral("ACS_Kit_old.xml"))}));
    const auto before = FolderState(Root());

    EXPECT_FALSE(m_manager->SaveAssayControlSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    EXPECT_EQ(m_manager->GetSaveFailureText(),
              QStringLiteral("The file ACS_Kit.xml could not be moved to the backup folder %1: the copy on the other "
                             "file system cannot be written: no space left on the disk.")
                  .arg(BackupDir()));
}

// With every backup name of the older version taken, the save is refused, nothing moves, and
// the reason says so.
TEST_F(AssayControlSetManagerSafetyTest, EveryBackupNameTakenRefusesTheSaveWithItsReason)
{
    OpenVersion1();
    // The version in the folder dates from 01.02.2024.
    const QString stem = QStringLiteral("ACS_Kit_01.02.2024_V1");
    ASSERT_EQ(FilesAtSaveName::WriteEarlierBackups(BackupDir(), stem, 10000).size(), 10000);
    const auto before = FolderState(Root());

    EXPECT_FALSE(m_manager->SaveAssayControlSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(m_manager->GetSaveFailureText(),
              QStringLiteral("The file ACS_Kit.xml could not be moved to the backup folder %1: no free backup name is "
                             "left (%2.xml to %2_10000.xml are taken).")
                  .arg(BackupDir(), stem));
}

class AcsReplacedFileTest : public AssayControlSetManagerSafetyTest, public ::testing::WithParamInterface<bool>
{};

TEST_P(AcsReplacedFileTest, SaveIsRefusedAndBothVersionsStay)
{
    OpenVersion1();
    // Another program writes version 5 under the same name.
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 5));
    const auto before = FolderState(Root());

    EXPECT_FALSE(m_manager->SaveAssayControlSet(GetParam()));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(ReadSet(AcsPath(QStringLiteral("ACS_Kit.xml"))).GetLastHistoryItem().GetVersion(), 5);
    EXPECT_EQ(m_manager->GetSaveFailureText(),
              QStringLiteral("A higher version of this Assay Control Set is available."));
    EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetVersion(), 1);
}

INSTANTIATE_TEST_SUITE_P(Force, AcsReplacedFileTest, ::testing::Bool());

class AcsEdgeVersionTest : public AssayControlSetManagerSafetyTest, public ::testing::WithParamInterface<int>
{};

TEST_P(AcsEdgeVersionTest, VersionOutsideTheRangeIsRefusedWhenRead)
{
    const int version = GetParam();
    // A history of one entry of that version.
    CAssayControlSet set(QStringLiteral("Edge"));
    set.SetAssayControlSetName(QStringLiteral("Edge"));
    set.SetScriptName(QStringLiteral("Viral_Protocol"));
    CHistoryItem item;
    item.SetVersion(version);
    item.SetModificationDate(QStringLiteral("01.02.2024"));
    set.AddHistoryItem(item);
    QString text = m_libraries.Write(&set, "AssayControlSet");
    ASSERT_TRUE(m_libraries.LastWriteOk());
    CXMLChecksumSignature signature;
    CProcEvent event;
    ASSERT_TRUE(signature.Sign(event, text));
    ASSERT_TRUE(WriteAll(AcsPath(QStringLiteral("ACS_Edge.xml")), text.toUtf8()));
    OpenFolder();
    EXPECT_TRUE(m_manager->GetExistingACSInfo().isEmpty());
    const auto before = FolderState(Root());

    EXPECT_FALSE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Edge.xml"))));
    EXPECT_EQ(FolderState(Root()), before);
}

INSTANTIATE_TEST_SUITE_P(Versions, AcsEdgeVersionTest, ::testing::Values(INT_MAX, 0, -1));

TEST_F(AssayControlSetManagerSafetyTest, NextVersionAtTheEndOfTheRangeIsComputedAndRefusedBySave)
{
    CAssayControlSetEDT edited;
    CHistoryItem item;
    item.SetVersion(INT_MAX);
    edited.GetAssayControlSet().AddHistoryItem(item);
    EXPECT_EQ(edited.GetNewVersion(), CHistoryItem::MAX_VERSION + 1);

    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 3));
    OpenFolder();
    // The last version in range: the set opens, but it has no next version to be saved as.
    CAssayControlSet last = ReadSet(AcsPath(QStringLiteral("ACS_Kit.xml")));
    QList<CHistoryItem> history = last.GetHistoryItems();
    history.last().SetVersion(CHistoryItem::MAX_VERSION);
    last.ClearHistory();
    for (const CHistoryItem& entry : std::as_const(history))
        last.AddHistoryItem(entry);
    QString text = m_libraries.Write(&last, "AssayControlSet");
    CXMLChecksumSignature signature;
    CProcEvent event;
    ASSERT_TRUE(signature.Sign(event, text));
    ASSERT_TRUE(WriteAll(AcsPath(QStringLiteral("ACS_Kit.xml")), text.toUtf8()));
    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
    m_manager->GetAssayControlSetEDT()->SetElutionVolume(100.0);
    const auto before = FolderState(Root());

    EXPECT_FALSE(m_manager->SaveAssayControlSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_TRUE(m_manager->GetSaveFailureText().contains(QString::number(CHistoryItem::MAX_VERSION)));
}

TEST_F(AssayControlSetManagerSafetyTest, FileNameWithALineBreakMakesOnePrintableLogLine)
{
    const QStringList names = HostileNames(
        QStringLiteral("2024-01-01 10:00:00 INFO  ACSEditor: Assay Control Set: Forged Version 9 saved by user admin"),
        QStringLiteral(".xml"));
    QStringList expected;
    for (const QString& name : names) {
        ASSERT_TRUE(WriteAll(AcsPath(name), "not a set")) << qPrintable(name);
        expected << "ERROR ACSEditor: Could not load assay control set from file "
                        + CEditorLog::Printable(AcsPath(name)) + "\n";
    }
    // A name that is no UTF-8 is in no listing: it is named in its printable form, with the reason.
    const CUndecodableFile undecodable(AcsDir(), "not a set");
    ASSERT_TRUE(undecodable.IsWritten());
    expected << "ERROR ACSEditor: Could not load assay control set from file "
                    + CEditorLog::Printable(AcsPath(QString())) + kUndecodablePrintable
                    + ": the name is no UTF-8 text\n";
    MarkLog();

    OpenFolder();

    QStringList lines = NewLogLines();
    ExpectPrintableLines(lines);
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines, expected);
    // Once: the folder read again writes nothing more.
    MarkLog();
    m_manager->LoadExistingACSInfo();
    EXPECT_EQ(NewLogLines(), QStringList());
}

// The same junk in the console's trace: the loader's line and the reader's, printable, once per file
// however often the folder is read, and once more for a file that changed.
TEST_F(AssayControlSetManagerSafetyTest, AnUnreadableFileIsTracedOnceUntilItChanges)
{
    const QStringList names = HostileNames(QStringLiteral("WARN|FileLoader|Reading file ACS_Forged.xml -> ok"),
                                           QStringLiteral(".xml"));
    for (const QString& name : names)
        ASSERT_TRUE(WriteAll(AcsPath(name), "not a set")) << qPrintable(name);
    CTraceCapture traces({"FileLoader", "Serializer.Loader"});
    ASSERT_TRUE(traces.IsReady());

    OpenFolder();
    const qsizetype firstRead = traces.Lines().size();
    for (int read = 0; read < 3; ++read)
        m_manager->LoadExistingACSInfo();
    EXPECT_EQ(traces.Lines().size(), firstRead);
    ASSERT_TRUE(WriteAll(AcsPath(names[0]), "still not a set"));
    m_manager->LoadExistingACSInfo();
    m_manager->LoadExistingACSInfo();

    const QStringList lines = traces.Lines();
    EXPECT_EQ(lines.size(), firstRead + 2);
    for (const QString& name : names)
        EXPECT_EQ(traces.Count(QStringLiteral("WARN"),
                               QStringLiteral("Reading file %1 -> failed").arg(CEditorLog::Printable(AcsPath(name)))),
                  name == names[0] ? 2 : 1)
            << qPrintable(name);
    EXPECT_FALSE(traces.Has(QStringLiteral("WARN|FileLoader|Reading file ACS_Forged.xml -> ok")));
    for (const QString& line : lines)
        EXPECT_TRUE(HoldsNoControl(line)) << qPrintable(line);
}

TEST_F(AssayControlSetManagerSafetyTest, SetNamedWithALineBreakIsNotSaved)
{
    OpenFolder();
    CAssayControlSetEDT* edited = m_manager->NewAssayControlSet();
    m_manager->SetProtocol(QStringLiteral("Viral_Protocol"));
    edited->SetNameAndFileName(QStringLiteral("Viral\nKit"), QString());
    edited->SetFileName(QStringLiteral("ACS_Viral_Kit.xml"));
    edited->SetElutionVolume(50.0);
    const QString path = m_manager->GetFilePath();
    MarkLog();

    EXPECT_FALSE(m_manager->SaveAssayControlSet(false));

    EXPECT_EQ(QDir(AcsDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(NewLogLines(), QStringList{"ERROR ACSEditor: Could not save AssayControlSet to file " + path
                                         + ": The name of the Assay Control Set is not valid.\n"});
}

TEST_F(AssayControlSetManagerSafetyTest, CopiedNameWithControlCharactersIsLoggedPrintable)
{
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit\n2024-01-01 10:00:00 INFO  ACSEditor: x"), 1));
    OpenFolder();
    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
    m_manager->GetAssayControlSetEDT()->SetNameAndFileName(QStringLiteral("Kit copy"), QString());
    m_manager->GetAssayControlSetEDT()->SetAuthor(QString::fromUtf16(u"Ma\tker\u009b31m"));
    MarkLog();

    ASSERT_TRUE(m_manager->SaveAssayControlSet(false));

    const QStringList lines = NewLogLines();
    ASSERT_EQ(lines.size(), 1) << qPrintable(lines.join(QLatin1Char('|')));
    EXPECT_EQ(lines[0], QStringLiteral("INFO  ACSEditor: Assay Control Set: Kit copy Version 1 copied by user "
                                       "Ma\\tker\\u009b31m  Copied from: Kit\\n2024-01-01 10:00:00 INFO  ACSEditor: x "
                                       "Version: 1\n"));
    ExpectPrintableLines(lines);
}
} // namespace
