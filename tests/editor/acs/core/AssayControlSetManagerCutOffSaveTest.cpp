// Saves of assay control sets cut off at each step of the move of an older version into a backup
// folder on another disk, by a kill of their process for real: while such a save runs, another
// console's folder reading lists only the sets and leaves its files alone; once it was killed,
// the folder's next opening removes what it left on both disks, and the next save succeeds with
// one backup of each older version and nothing hidden left anywhere.

#include "AcsManagerFixture.h"

#include "tests/support/ChildStoppedAtStep.h"
#include "tests/support/OtherFileSystemFolder.h"

namespace AcsCutOffSaveTests
{
using namespace AcsManagerTesting;
using platform::EMoveStep;

struct SCutOffSave
{
    const char* what;
    EMoveStep step;
    // The move cut off: 1 the older file of the set, 2 the file at the set's own name (moved last).
    int move;
};

class AcsCutOffSaveTest : public CAcsManagerTest, public ::testing::WithParamInterface<SCutOffSave>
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

TEST_P(AcsCutOffSaveTest, TheNextReadListsOnlyTheSetsAndTheNextSaveLeavesNothingBehind)
{
    const SCutOffSave& c = GetParam();
    COtherFileSystemFolder other(QStringLiteral("link to a mount"), Root(), QStringLiteral("acs_backup"), 1024 * 1024);
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    WriteSet(QStringLiteral("ACS_Kit_old.xml"),
             SSetFile(QStringLiteral("Kit"), 2).WithDate(QStringLiteral("01.01.2024")));
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 3));
    WriteSet(QStringLiteral("ACS_Other.xml"), SSetFile(QStringLiteral("Other"), 1));
    const QString earlier = QStringLiteral("ACS_Kit_01.01.2023_V1.xml");
    ASSERT_TRUE(WriteAll(other.Folder() + QLatin1Char('/') + earlier, "an earlier backup"));
    const QByteArray version2 = ReadAll(AcsPath(QStringLiteral("ACS_Kit_old.xml")));
    const QByteArray version3 = ReadAll(AcsPath(QStringLiteral("ACS_Kit.xml")));

    // The save of version 4 in another console, stopped at the step.
    CChildStoppedAtStep child(c.step, c.move, [this] {
        OpenFolder();
        SaveVersion4();
    });
    ASSERT_TRUE(child.Stopped());
    // Its signed file waits in the set folder, its copy at that step on the backup disk.
    const QStringList waiting = CChildStoppedAtStep::HiddenNames(AcsDir());
    ASSERT_EQ(waiting.size(), 1);
    const QStringList copying = CChildStoppedAtStep::HiddenNames(other.Folder());
    EXPECT_EQ(copying.size(), c.step == EMoveStep::Flushing ? 1 : 0);

    // While it runs, the folder opened here lists only the sets, and its files stay.
    OpenFolder();
    EXPECT_EQ(ListedFiles(), VisibleFiles(AcsDir()));
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(AcsDir()), waiting);
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(other.Folder()), copying);

    // Killed there: the folder opened again loses what it left on both disks, and lists the
    // sets, the set's own file among them.
    child.Kill();
    ASSERT_TRUE(m_manager->SetAssayControlSetDirectory(Root()));
    OpenFolder();
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(AcsDir()), QStringList());
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(other.Folder()), QStringList());
    EXPECT_EQ(ListedFiles(), VisibleFiles(AcsDir()));
    EXPECT_TRUE(ListedFiles().contains(QStringLiteral("ACS_Kit.xml")));

    // The next save: one backup of each older version, nothing hidden on either disk.
    ASSERT_TRUE(SaveVersion4()) << qPrintable(m_manager->GetSaveFailureText());

    EXPECT_EQ(ReadSet(AcsPath(QStringLiteral("ACS_Kit.xml"))).GetLastHistoryItem().GetVersion(), 4);
    EXPECT_EQ(Entries(AcsDir()), (QStringList{QStringLiteral("ACS_Kit.xml"), QStringLiteral("ACS_Other.xml")}));
    const QString backup3 = QStringLiteral("ACS_Kit_01.02.2024_V3.xml");
    const QString backup2 = QStringLiteral("ACS_Kit_old_01.01.2024_V2.xml");
    EXPECT_EQ(other.Entries(), (QStringList{earlier, backup3, backup2}));
    EXPECT_EQ(ReadAll(other.Folder() + QLatin1Char('/') + backup3), version3);
    EXPECT_EQ(ReadAll(other.Folder() + QLatin1Char('/') + backup2), version2);
    EXPECT_EQ(ReadAll(other.Folder() + QLatin1Char('/') + earlier), "an earlier backup");
}

INSTANTIATE_TEST_SUITE_P(Steps, AcsCutOffSaveTest,
                         ::testing::Values(SCutOffSave{"older file before the copy", EMoveStep::BeforeCopy, 1},
                                           SCutOffSave{"older file during its flush", EMoveStep::Flushing, 1},
                                           SCutOffSave{"older file after its name", EMoveStep::Named, 1},
                                           SCutOffSave{"older file before the removal", EMoveStep::BeforeRemoval, 1},
                                           SCutOffSave{"set's file before the copy", EMoveStep::BeforeCopy, 2},
                                           SCutOffSave{"set's file during its flush", EMoveStep::Flushing, 2},
                                           SCutOffSave{"set's file after its name", EMoveStep::Named, 2},
                                           SCutOffSave{"set's file before the removal", EMoveStep::BeforeRemoval, 2}),
                         [](const ::testing::TestParamInfo<SCutOffSave>& info) {
                             return COtherFileSystemFolder::TestName(info.param.what);
                         });
} // namespace AcsCutOffSaveTests
