// Saves of assay control sets cut off at every step, by a kill of their process for real: of the
// move of an older version into the backup folder, of the keeping of the set's own file there (a
// copy on another disk, a hard link on the same one) and just before the new file replaces it.
// While such a save runs, another console's folder reading lists only the sets and leaves its
// files alone; once it was killed, the set's name holds its version and the folder's next
// opening lists it and removes what the save left on both disks; the next save succeeds with one
// backup of each older version and nothing hidden left anywhere. A new set's save cut off before
// it took its name is put in place by the next opening, never removed; a set deleted after a save
// of it was cut off stays deleted, and a save under a new file name cut off leaves the set in the
// folder once. A set folder or backup folder swapped for a link while a save runs changes nothing
// of where it reads and moves files.

#include "AcsManagerFixture.h"

#include "tests/support/ChildStoppedAtStep.h"
#include "tests/support/CutOffSaves.h"
#include "tests/support/OtherFileSystemFolder.h"
#include "tests/support/SwappedFolders.h"

#include <memory>

namespace AcsCutOffSaveTests
{
using namespace AcsManagerTesting;
using platform::EMoveStep;
using namespace CutOffSaves;

class AcsCutOffSaves : public CAcsManagerTest
{
protected:
    // The files of the set folder the manager lists.
    QStringList ListedFiles()
    {
        QStringList names;
        for (const AcsEditor::ExistingACSInfo& info : m_manager->GetExistingACSInfo())
            names << QFileInfo(info.filePath).fileName();
        names.sort();
        return names;
    }
    // The plain files of a folder that are not hidden, and all of its names.
    static QStringList VisibleFiles(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    static QStringList Entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // Version 3 of "Kit" opened from its file, changed and saved as version 4.
    bool SaveVersion4()
    {
        const QString path = AcsPath(QStringLiteral("ACS_Kit.xml"));
        if (!m_manager->LoadAssayControlSet(path))
            return false;
        m_manager->SetLoadedFileName(path);
        m_manager->GetAssayControlSetEDT()->SetElutionVolume(100.0);
        return m_manager->SaveAssayControlSet(false);
    }
};

class AcsCutOffSaveTest : public AcsCutOffSaves, public ::testing::WithParamInterface<SCutOffSave>
{};

TEST_P(AcsCutOffSaveTest, TheSetKeepsItsNameAndTheNextSaveLeavesNothingBehind)
{
    const SCutOffSave& c = GetParam();
    std::unique_ptr<COtherFileSystemFolder> other;
    QString backup = BackupDir();
    if (*c.disk) {
        other = std::make_unique<COtherFileSystemFolder>(QString::fromLatin1(c.disk), Root(),
                                                         QStringLiteral("acs_backup"), 1024 * 1024);
        if (!other->Unavailable().isEmpty())
            GTEST_SKIP() << qPrintable(other->Unavailable());
        backup = other->Folder();
    } else {
        ASSERT_TRUE(QDir().mkdir(backup));
    }
    WriteSet(QStringLiteral("ACS_Kit_old.xml"),
             SSetFile(QStringLiteral("Kit"), 2).WithDate(QStringLiteral("01.01.2024")));
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 3));
    WriteSet(QStringLiteral("ACS_Other.xml"), SSetFile(QStringLiteral("Other"), 1));
    const QString earlier = QStringLiteral("ACS_Kit_01.01.2023_V1.xml");
    ASSERT_TRUE(WriteAll(backup + QLatin1Char('/') + earlier, "an earlier backup"));
    const QByteArray version2 = ReadAll(AcsPath(QStringLiteral("ACS_Kit_old.xml")));
    const QByteArray version3 = ReadAll(AcsPath(QStringLiteral("ACS_Kit.xml")));

    // The save of version 4 in another console, stopped at the step.
    CChildStoppedAtStep child(c.step, c.occurrence, [this] {
        OpenFolder();
        SaveVersion4();
    });
    ASSERT_TRUE(child.Stopped());
    // Its signed file waits in the set folder, its copy at that step on the backup disk; the
    // set's name holds its file all along.
    const QStringList waiting = CChildStoppedAtStep::HiddenNames(AcsDir());
    ASSERT_EQ(waiting.size(), 1);
    const QStringList copying = CChildStoppedAtStep::HiddenNames(backup);
    EXPECT_EQ(copying.size(), c.step == EMoveStep::Flushing ? 1 : 0);
    EXPECT_EQ(ReadAll(AcsPath(QStringLiteral("ACS_Kit.xml"))), version3);

    // While it runs, the folder opened here lists only the sets, and its files stay.
    OpenFolder();
    EXPECT_EQ(ListedFiles(), VisibleFiles(AcsDir()));
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(AcsDir()), waiting);
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(backup), copying);

    // Killed there: the set's name holds version 3, the folder opened again lists it and loses
    // what the save left on both disks.
    child.Kill();
    ASSERT_TRUE(m_manager->SetAssayControlSetDirectory(Root()));
    OpenFolder();
    EXPECT_EQ(ReadAll(AcsPath(QStringLiteral("ACS_Kit.xml"))), version3);
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(AcsDir()), QStringList());
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(backup), QStringList());
    EXPECT_EQ(ListedFiles(), VisibleFiles(AcsDir()));
    EXPECT_TRUE(ListedFiles().contains(QStringLiteral("ACS_Kit.xml")));
    // Nothing complete is gone: version 2 is in the set folder or the backup folder.
    EXPECT_TRUE(ReadAll(AcsPath(QStringLiteral("ACS_Kit_old.xml"))) == version2
                || ReadAll(backup + QStringLiteral("/ACS_Kit_old_01.01.2024_V2.xml")) == version2);

    // The next save: one backup of each older version, nothing hidden on either disk.
    ASSERT_TRUE(SaveVersion4()) << qPrintable(m_manager->GetSaveFailureText());

    EXPECT_EQ(ReadSet(AcsPath(QStringLiteral("ACS_Kit.xml"))).GetLastHistoryItem().GetVersion(), 4);
    EXPECT_EQ(Entries(AcsDir()), (QStringList{QStringLiteral("ACS_Kit.xml"), QStringLiteral("ACS_Other.xml")}));
    const QString backup3 = QStringLiteral("ACS_Kit_01.02.2024_V3.xml");
    const QString backup2 = QStringLiteral("ACS_Kit_old_01.01.2024_V2.xml");
    EXPECT_EQ(Entries(backup), (QStringList{earlier, backup3, backup2}));
    EXPECT_EQ(ReadAll(backup + QLatin1Char('/') + backup3), version3);
    EXPECT_EQ(ReadAll(backup + QLatin1Char('/') + backup2), version2);
    EXPECT_EQ(ReadAll(backup + QLatin1Char('/') + earlier), "an earlier backup");
}

INSTANTIATE_TEST_SUITE_P(Steps, AcsCutOffSaveTest, ::testing::ValuesIn(Steps()), StepName);

// A new set whose save was killed once its whole, signed file waited for its name: the set's
// name is free, and the folder's next opening puts the file in place and lists the set.
TEST_F(AcsCutOffSaves, ANewSetCutOffBeforeItsNameIsPutInPlaceByTheNextOpening)
{
    OpenFolder();
    CChildStoppedAtStep child(EMoveStep::Placing, 1, [this] {
        CAssayControlSetEDT* edited = m_manager->NewAssayControlSet();
        m_manager->SetProtocol(QStringLiteral("Viral_Protocol"));
        edited->SetNameAndFileName(QStringLiteral("Kit"), QString());
        edited->SetElutionVolume(50.0);
        m_manager->SaveAssayControlSet(false);
    });
    ASSERT_TRUE(child.Stopped());
    ASSERT_EQ(CChildStoppedAtStep::HiddenNames(AcsDir()).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(AcsPath(QStringLiteral("ACS_Kit.xml"))));
    child.Kill();

    ASSERT_TRUE(m_manager->SetAssayControlSetDirectory(Root()));
    OpenFolder();

    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(AcsDir()), QStringList());
    EXPECT_EQ(ListedFiles(), QStringList{QStringLiteral("ACS_Kit.xml")});
    EXPECT_EQ(ReadSet(AcsPath(QStringLiteral("ACS_Kit.xml"))).GetAssayControlSetName(), QStringLiteral("Kit"));
    EXPECT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
}

// A set the user deletes (on the file transfer page, say) after a save of it was cut off just
// before its new file took the set's name: the next opening of the folder removes what the save
// left instead of putting it in place, and the set stays deleted. Its older version kept in the
// backup folder stays there.
TEST_F(AcsCutOffSaves, ASetDeletedAfterACutOffSaveStaysDeleted)
{
    ASSERT_TRUE(QDir().mkdir(BackupDir()));
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 3));
    const QByteArray version3 = ReadAll(AcsPath(QStringLiteral("ACS_Kit.xml")));
    CChildStoppedAtStep child(EMoveStep::Placing, 1, [this] {
        OpenFolder();
        SaveVersion4();
    });
    ASSERT_TRUE(child.Stopped());
    ASSERT_EQ(CChildStoppedAtStep::HiddenNames(AcsDir()).size(), 1);
    child.Kill();
    ASSERT_TRUE(QFile::remove(AcsPath(QStringLiteral("ACS_Kit.xml"))));

    ASSERT_TRUE(m_manager->SetAssayControlSetDirectory(Root()));
    OpenFolder();

    EXPECT_EQ(Entries(AcsDir()), QStringList());
    EXPECT_EQ(ListedFiles(), QStringList());
    EXPECT_EQ(Entries(BackupDir()), QStringList{QStringLiteral("ACS_Kit_01.02.2024_V3.xml")});
    EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/ACS_Kit_01.02.2024_V3.xml")), version3);
}

// A save of version 4 under a new file name, cut off before it moved the older version aside or
// after: the next opening lists the set once, at its old name with its old version where the older
// version was still in the folder, and at its new name with the new version where it was moved.
struct SRenamedCase
{
    const char* what;
    EMoveStep step;
    bool newFileStays;
};

class AcsRenamedCutOffSaveTest : public AcsCutOffSaves, public ::testing::WithParamInterface<SRenamedCase>
{};

TEST_P(AcsRenamedCutOffSaveTest, TheSetIsInTheFolderOnce)
{
    const SRenamedCase& c = GetParam();
    ASSERT_TRUE(QDir().mkdir(BackupDir()));
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 3));
    const QByteArray version3 = ReadAll(AcsPath(QStringLiteral("ACS_Kit.xml")));
    CChildStoppedAtStep child(c.step, 1, [this] {
        OpenFolder();
        const QString path = AcsPath(QStringLiteral("ACS_Kit.xml"));
        if (!m_manager->LoadAssayControlSet(path))
            return;
        m_manager->SetLoadedFileName(path);
        m_manager->GetAssayControlSetEDT()->SetElutionVolume(100.0);
        m_manager->GetAssayControlSetEDT()->SetFileName(QStringLiteral("ACS_Kit_new.xml"));
        m_manager->SaveAssayControlSet(false);
    });
    ASSERT_TRUE(child.Stopped());
    child.Kill();

    ASSERT_TRUE(m_manager->SetAssayControlSetDirectory(Root()));
    OpenFolder();

    const QString stays = c.newFileStays ? QStringLiteral("ACS_Kit_new.xml") : QStringLiteral("ACS_Kit.xml");
    EXPECT_EQ(Entries(AcsDir()), QStringList{stays});
    EXPECT_EQ(ListedFiles(), QStringList{stays});
    if (c.newFileStays) {
        EXPECT_EQ(ReadSet(AcsPath(stays)).GetLastHistoryItem().GetVersion(), 4);
        EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/ACS_Kit_01.02.2024_V3.xml")), version3);
    } else {
        EXPECT_EQ(ReadAll(AcsPath(stays)), version3);
        EXPECT_EQ(Entries(BackupDir()), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, AcsRenamedCutOffSaveTest,
                         ::testing::Values(SRenamedCase{"before the older version moved", EMoveStep::ReadingBack,
                                                        false},
                                           SRenamedCase{"once the older version moved", EMoveStep::InBackup, true},
                                           SRenamedCase{"before the new file took its name", EMoveStep::Placing, true}),
                         [](const ::testing::TestParamInfo<SRenamedCase>& info) {
                             return COtherFileSystemFolder::TestName(info.param.what);
                         });

// What only looks like the leftover of a save stays wherever the sweep looks, in the set folder
// and in the backup folder: a user's hidden files of other forms, another account's file of the
// very form and the file of a save that runs in another console. The leftover of a killed save of
// this account goes.
TEST_F(AcsCutOffSaves, TheSweepTakesOnlyTheLeftoversOfThisAccountsSavesThatNoLongerRun)
{
    ASSERT_TRUE(QDir().mkdir(BackupDir()));
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 3));
    const QStringList stayInSets = PlaceLookAlikes(AcsDir(), QStringLiteral("ACS_Kit.xml"));
    const QStringList stayInBackup = PlaceLookAlikes(BackupDir(), QStringLiteral("ACS_Kit.xml"));
    ASSERT_FALSE(stayInSets.isEmpty());
    ASSERT_EQ(stayInBackup, stayInSets);
    // A save of version 4 that runs in another console, its signed file waiting for its name.
    CChildStoppedAtStep running(EMoveStep::Placing, 1, [this] {
        OpenFolder();
        SaveVersion4();
    });
    ASSERT_TRUE(running.Stopped());
    QStringList ofRunning = CChildStoppedAtStep::HiddenNames(AcsDir());
    for (const QString& name : CChildStoppedAtStep::HiddenNames(BackupDir()))
        ofRunning.removeAll(name);
    ASSERT_EQ(ofRunning.size(), 1);

    ASSERT_TRUE(m_manager->SetAssayControlSetDirectory(Root()));
    OpenFolder();

    QStringList keptInSets = stayInSets + ofRunning;
    keptInSets.sort();
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(AcsDir()), keptInSets);
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(BackupDir()), stayInBackup);
    EXPECT_EQ(ReadAll(AcsDir() + QStringLiteral("/.notes.saving-draft")), "mine");
}
// A set folder or a backup folder swapped for a link to another folder after the save opened it:
// the save reads back the very file it wrote; when another file takes the set's name first, so
// that the save fails, the older version moves back from the backup folder the save moved it to
// into the set folder it opened (unless its name was taken meanwhile: it then stays a backup).
// The folder the link leads to gets nothing and loses nothing.
class AcsSwappedFolderTest : public AcsCutOffSaves, public ::testing::WithParamInterface<SwappedFolders::SCase>
{};

TEST_P(AcsSwappedFolderTest, TheSaveReadsAndMovesOnlyInTheFoldersItOpened)
{
    const SwappedFolders::SCase& c = GetParam();
    QString skip;
    const auto other = SwappedFolders::PlaceBackupFolder(c, Root(), BackupDir(), skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << qPrintable(skip);
    WriteSet(QStringLiteral("ACS_Kit_old.xml"),
             SSetFile(QStringLiteral("Kit"), 2).WithDate(QStringLiteral("01.01.2024")));
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 3));
    const QByteArray version2 = ReadAll(AcsPath(QStringLiteral("ACS_Kit_old.xml")));
    const QByteArray version3 = ReadAll(AcsPath(QStringLiteral("ACS_Kit.xml")));
    const SwappedFolders::SSetFiles files{QStringLiteral("ACS_Kit.xml"), QStringLiteral("ACS_Kit_old.xml"),
                                          QStringLiteral("ACS_Kit_old_01.01.2024_V2.xml"),
                                          QStringLiteral("ACS_Kit_01.02.2024_V3.xml")};
    OpenFolder();

    SwappedFolders::CSwapDuringSave swap(c, Root(), AcsDir(), BackupDir(), files);
    const bool saved = SaveVersion4();
    ASSERT_EQ(swap.Failure(), QString());

    SwappedFolders::ExpectWhatTheSaveLeft(
        c, swap, files, version2, version3, saved, m_manager->GetSaveFailureText(),
        [this](const QString& path) { return ReadSet(path).GetLastHistoryItem().GetVersion() == 4; });
}

INSTANTIATE_TEST_SUITE_P(Cases, AcsSwappedFolderTest, ::testing::ValuesIn(SwappedFolders::Cases()),
                         SwappedFolders::CaseName);
} // namespace AcsCutOffSaveTests
