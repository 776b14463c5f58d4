// Saves of assay parameter sets cut off at every step, by a kill of their process for real: of
// the move of an older version into the backup folder, of the keeping of the set's own file there
// (a copy on another disk, a hard link on the same one) and just before the new file replaces it.
// While such a save runs, another console's folder reading lists only the sets and leaves its
// files alone; once it was killed, the set's name holds its version and the folder's next opening
// lists it and removes what the save left on both disks; the next save succeeds with one backup
// of each older version and nothing hidden left anywhere. A new set's save cut off before it took
// its name is put in place by the next opening, never removed; a set deleted after a save of it
// was cut off stays deleted, and a save under a new file name cut off leaves the set in the folder
// once. A set folder or backup folder swapped for a link while a save runs changes nothing of
// where it reads and moves files.

#include "ApsEditFilesFixture.h"

#include "tests/support/ChildStoppedAtStep.h"
#include "tests/support/CutOffSaves.h"
#include "tests/support/OtherFileSystemFolder.h"
#include "tests/support/SwappedFolders.h"

#include <memory>

namespace ApsCutOffSaveTests
{
using namespace ApsEditFiles;
using platform::EMoveStep;
using namespace CutOffSaves;

class ApsEditCutOffSaves : public CApsEditFilesTest
{
protected:
    // The files of the set folder the manager lists as entries.
    QStringList ListedFiles() const
    {
        QStringList names;
        for (const auto& entry : m_manager->GetFileEntries())
            names << QFileInfo(entry.path).fileName();
        names.sort();
        return names;
    }
    static QStringList VisibleFiles(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // Every name of a folder, hidden ones included.
    static QStringList SortedEntries(const QString& folder) { return SwappedFolders::SortedEntries(folder); }

    // Version 2 of "My Set" opened from its file, changed and saved as version 3.
    bool SaveVersion3()
    {
        CProcEvent event;
        if (!m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_My_Set.xml")), event))
            return false;
        m_manager->SetComment(QStringLiteral("mine"));
        return m_manager->SaveAssayParameterSet(false);
    }
};

class ApsEditCutOffSaveTest : public ApsEditCutOffSaves, public ::testing::WithParamInterface<SCutOffSave>
{};

TEST_P(ApsEditCutOffSaveTest, TheSetKeepsItsNameAndTheNextSaveLeavesNothingBehind)
{
    const SCutOffSave& c = GetParam();
    std::unique_ptr<COtherFileSystemFolder> other;
    QString backup = BackupDir();
    if (*c.disk) {
        other = std::make_unique<COtherFileSystemFolder>(QString::fromLatin1(c.disk), Root(),
                                                         QStringLiteral("sets_backup"), 1024 * 1024);
        if (!other->Unavailable().isEmpty())
            GTEST_SKIP() << qPrintable(other->Unavailable());
        backup = other->Folder();
    } else {
        ASSERT_TRUE(QDir().mkdir(backup));
    }
    WriteSet(QStringLiteral("APS_My_Set_old.xml"), StoredSet(QStringLiteral("My Set")), 1);
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 2);
    WriteSet(QStringLiteral("APS_Other.xml"), StoredSet(QStringLiteral("Other")), 1);
    const QByteArray version1 = ReadAll(SetPath(QStringLiteral("APS_My_Set_old.xml")));
    const QByteArray version2 = ReadAll(SetPath(QStringLiteral("APS_My_Set.xml")));

    // The save of version 3 in another console, stopped at the step.
    CChildStoppedAtStep child(c.step, c.occurrence, [this] {
        OpenFolder();
        SaveVersion3();
    });
    ASSERT_TRUE(child.Stopped());
    const QStringList waiting = CChildStoppedAtStep::HiddenNames(SetDir());
    ASSERT_EQ(waiting.size(), 1);
    const QStringList copying = CChildStoppedAtStep::HiddenNames(backup);
    EXPECT_EQ(copying.size(), c.step == EMoveStep::Flushing ? 1 : 0);
    EXPECT_EQ(ReadAll(SetPath(QStringLiteral("APS_My_Set.xml"))), version2);

    // While it runs, the folder opened here lists only the sets, and its files stay.
    OpenFolder();
    EXPECT_EQ(ListedFiles(), VisibleFiles(SetDir()));
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(SetDir()), waiting);
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(backup), copying);

    // Killed there: the set's name holds version 2, the folder opened again lists it and loses
    // what the save left on both disks.
    child.Kill();
    std::list<CProcEvent> events;
    ASSERT_TRUE(m_manager->SetAssayParameterSetDir(Root(), events));
    OpenFolder();
    EXPECT_EQ(ReadAll(SetPath(QStringLiteral("APS_My_Set.xml"))), version2);
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(SetDir()), QStringList());
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(backup), QStringList());
    EXPECT_EQ(ListedFiles(), VisibleFiles(SetDir()));
    EXPECT_TRUE(ListedFiles().contains(QStringLiteral("APS_My_Set.xml")));
    // Nothing complete is gone: version 1 is in the set folder or the backup folder.
    EXPECT_TRUE(ReadAll(SetPath(QStringLiteral("APS_My_Set_old.xml"))) == version1
                || ReadAll(backup + QStringLiteral("/APS_My_Set_old_01.02.2024_V1.xml")) == version1);

    // The next save: one backup of each older version, nothing hidden on either disk.
    ASSERT_TRUE(SaveVersion3()) << qPrintable(m_manager->GetSaveFailureText());

    EXPECT_EQ(ReadSet(SetPath(QStringLiteral("APS_My_Set.xml"))).GetVersion(), QStringLiteral("3"));
    EXPECT_EQ(QDir(SetDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("APS_My_Set.xml"), QStringLiteral("APS_Other.xml")}));
    const QString backup2 = QStringLiteral("APS_My_Set_01.02.2024_V2.xml");
    const QString backup1 = QStringLiteral("APS_My_Set_old_01.02.2024_V1.xml");
    EXPECT_EQ(QDir(backup).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{backup2, backup1}));
    EXPECT_EQ(ReadAll(backup + QLatin1Char('/') + backup2), version2);
    EXPECT_EQ(ReadAll(backup + QLatin1Char('/') + backup1), version1);
}

INSTANTIATE_TEST_SUITE_P(Steps, ApsEditCutOffSaveTest, ::testing::ValuesIn(Steps()), StepName);

// A new set whose save was killed once its whole, signed file waited for its name: the set's
// name is free, and the folder's next opening puts the file in place and lists the set.
TEST_F(ApsEditCutOffSaves, ANewSetCutOffBeforeItsNameIsPutInPlaceByTheNextOpening)
{
    OpenFolder();
    CChildStoppedAtStep child(EMoveStep::Placing, 1, [this] {
        NewEditedSet(QStringLiteral("Fresh"));
        m_manager->SaveAssayParameterSet(false);
    });
    ASSERT_TRUE(child.Stopped());
    ASSERT_EQ(CChildStoppedAtStep::HiddenNames(SetDir()).size(), 1);
    EXPECT_EQ(VisibleFiles(SetDir()), QStringList());
    child.Kill();

    std::list<CProcEvent> events;
    ASSERT_TRUE(m_manager->SetAssayParameterSetDir(Root(), events));
    OpenFolder();

    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(SetDir()), QStringList());
    EXPECT_EQ(ListedFiles(), QStringList{QStringLiteral("APS_Fresh.xml")});
    EXPECT_EQ(ReadSet(SetPath(QStringLiteral("APS_Fresh.xml"))).GetAssayParameterSetName(), QStringLiteral("Fresh"));
}

// A set the user deletes (on the file transfer page, say) after a save of it was cut off just
// before its new file took the set's name: the next opening of the folder removes what the save
// left instead of putting it in place, and the set stays deleted. Its older version kept in the
// backup folder stays there.
TEST_F(ApsEditCutOffSaves, ASetDeletedAfterACutOffSaveStaysDeleted)
{
    ASSERT_TRUE(QDir().mkdir(BackupDir()));
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 2);
    const QByteArray version2 = ReadAll(SetPath(QStringLiteral("APS_My_Set.xml")));
    CChildStoppedAtStep child(EMoveStep::Placing, 1, [this] {
        OpenFolder();
        SaveVersion3();
    });
    ASSERT_TRUE(child.Stopped());
    ASSERT_EQ(CChildStoppedAtStep::HiddenNames(SetDir()).size(), 1);
    child.Kill();
    ASSERT_TRUE(QFile::remove(SetPath(QStringLiteral("APS_My_Set.xml"))));

    std::list<CProcEvent> events;
    ASSERT_TRUE(m_manager->SetAssayParameterSetDir(Root(), events));
    OpenFolder();

    EXPECT_EQ(SortedEntries(SetDir()), QStringList());
    EXPECT_EQ(ListedFiles(), QStringList());
    EXPECT_EQ(SortedEntries(BackupDir()), QStringList{QStringLiteral("APS_My_Set_01.02.2024_V2.xml")});
    EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/APS_My_Set_01.02.2024_V2.xml")), version2);
}

// A save of version 3 under a new file name, cut off before it moved the older version aside or
// after: the next opening lists the set once, at its old name with its old version where the older
// version was still in the folder, and at its new name with the new version where it was moved.
struct SRenamedCase
{
    const char* what;
    EMoveStep step;
    bool newFileStays;
};

class ApsEditRenamedCutOffSaveTest : public ApsEditCutOffSaves, public ::testing::WithParamInterface<SRenamedCase>
{};

TEST_P(ApsEditRenamedCutOffSaveTest, TheSetIsInTheFolderOnce)
{
    const SRenamedCase& c = GetParam();
    ASSERT_TRUE(QDir().mkdir(BackupDir()));
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 2);
    const QByteArray version2 = ReadAll(SetPath(QStringLiteral("APS_My_Set.xml")));
    CChildStoppedAtStep child(c.step, 1, [this] {
        OpenFolder();
        CProcEvent event;
        if (!m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_My_Set.xml")), event))
            return;
        m_manager->SetComment(QStringLiteral("mine"));
        m_manager->SetNameAndFileName(QStringLiteral("My Set"), QStringLiteral("APS_My_Set_new.xml"));
        m_manager->SaveAssayParameterSet(false);
    });
    ASSERT_TRUE(child.Stopped());
    child.Kill();

    std::list<CProcEvent> events;
    ASSERT_TRUE(m_manager->SetAssayParameterSetDir(Root(), events));
    OpenFolder();

    const QString stays = c.newFileStays ? QStringLiteral("APS_My_Set_new.xml") : QStringLiteral("APS_My_Set.xml");
    EXPECT_EQ(SortedEntries(SetDir()), QStringList{stays});
    EXPECT_EQ(ListedFiles(), QStringList{stays});
    if (c.newFileStays) {
        EXPECT_EQ(ReadSet(SetPath(stays)).GetLastHistoryVersion(), 3);
        EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/APS_My_Set_01.02.2024_V2.xml")), version2);
    } else {
        EXPECT_EQ(ReadAll(SetPath(stays)), version2);
        EXPECT_EQ(SortedEntries(BackupDir()), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, ApsEditRenamedCutOffSaveTest,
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
TEST_F(ApsEditCutOffSaves, TheSweepTakesOnlyTheLeftoversOfThisAccountsSavesThatNoLongerRun)
{
    ASSERT_TRUE(QDir().mkdir(BackupDir()));
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 2);
    const QStringList stayInSets = PlaceLookAlikes(SetDir(), QStringLiteral("APS_My_Set.xml"));
    const QStringList stayInBackup = PlaceLookAlikes(BackupDir(), QStringLiteral("APS_My_Set.xml"));
    ASSERT_FALSE(stayInSets.isEmpty());
    ASSERT_EQ(stayInBackup, stayInSets);
    // A save of version 3 that runs in another console, its signed file waiting for its name.
    CChildStoppedAtStep running(EMoveStep::Placing, 1, [this] {
        OpenFolder();
        SaveVersion3();
    });
    ASSERT_TRUE(running.Stopped());
    QStringList ofRunning = CChildStoppedAtStep::HiddenNames(SetDir());
    for (const QString& name : CChildStoppedAtStep::HiddenNames(BackupDir()))
        ofRunning.removeAll(name);
    ASSERT_EQ(ofRunning.size(), 1);

    OpenFolder();

    QStringList keptInSets = stayInSets + ofRunning;
    keptInSets.sort();
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(SetDir()), keptInSets);
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(BackupDir()), stayInBackup);
    EXPECT_EQ(ReadAll(SetDir() + QStringLiteral("/.notes.saving-draft")), "mine");
}
// A set folder or a backup folder swapped for a link to another folder after the save opened it:
// the save reads back the very file it wrote; when another file takes the set's name first, so
// that the save fails, the older version moves back from the backup folder the save moved it to
// into the set folder it opened (unless its name was taken meanwhile: it then stays a backup).
// The folder the link leads to gets nothing and loses nothing.
class ApsEditSwappedFolderTest : public ApsEditCutOffSaves, public ::testing::WithParamInterface<SwappedFolders::SCase>
{};

TEST_P(ApsEditSwappedFolderTest, TheSaveReadsAndMovesOnlyInTheFoldersItOpened)
{
    const SwappedFolders::SCase& c = GetParam();
    QString skip;
    const auto other = SwappedFolders::PlaceBackupFolder(c, Root(), BackupDir(), skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << qPrintable(skip);
    WriteSet(QStringLiteral("APS_My_Set_old.xml"), StoredSet(QStringLiteral("My Set")), 1);
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 2);
    const QByteArray version1 = ReadAll(SetPath(QStringLiteral("APS_My_Set_old.xml")));
    const QByteArray version2 = ReadAll(SetPath(QStringLiteral("APS_My_Set.xml")));
    const SwappedFolders::SSetFiles files{QStringLiteral("APS_My_Set.xml"), QStringLiteral("APS_My_Set_old.xml"),
                                          QStringLiteral("APS_My_Set_old_01.02.2024_V1.xml"),
                                          QStringLiteral("APS_My_Set_01.02.2024_V2.xml")};
    OpenFolder();

    SwappedFolders::CSwapDuringSave swap(c, Root(), SetDir(), BackupDir(), files);
    const bool saved = SaveVersion3();
    ASSERT_EQ(swap.Failure(), QString());

    SwappedFolders::ExpectWhatTheSaveLeft(
        c, swap, files, version1, version2, saved, m_manager->GetSaveFailureText(),
        [this](const QString& path) { return ReadSet(path).GetVersion() == QStringLiteral("3"); });
}

INSTANTIATE_TEST_SUITE_P(Cases, ApsEditSwappedFolderTest, ::testing::ValuesIn(SwappedFolders::Cases()),
                         SwappedFolders::CaseName);
} // namespace ApsCutOffSaveTests
