// Saves of assay parameter sets cut off at each step of the move of the set's file into a backup
// folder on another disk, by a kill of their process for real: while such a save runs, another
// console's folder reading lists only the sets and leaves its files alone; once it was killed,
// the folder's next opening removes what it left on both disks, and the next save succeeds with
// one backup of each older version and nothing hidden left anywhere.

#include "ApsEditFilesFixture.h"

#include "tests/support/ChildStoppedAtStep.h"
#include "tests/support/OtherFileSystemFolder.h"

namespace ApsCutOffSaveTests
{
using namespace ApsEditFiles;
using platform::EMoveStep;

class ApsEditCutOffSaveTest : public CApsEditFilesTest, public ::testing::WithParamInterface<EMoveStep>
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

TEST_P(ApsEditCutOffSaveTest, TheNextReadListsOnlyTheSetsAndTheNextSaveLeavesNothingBehind)
{
    COtherFileSystemFolder other(QStringLiteral("link to a mount"), Root(), QStringLiteral("sets_backup"), 1024 * 1024);
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    WriteSet(QStringLiteral("APS_My_Set_old.xml"), StoredSet(QStringLiteral("My Set")), 1);
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 2);
    WriteSet(QStringLiteral("APS_Other.xml"), StoredSet(QStringLiteral("Other")), 1);
    const QByteArray version1 = ReadAll(SetPath(QStringLiteral("APS_My_Set_old.xml")));
    const QByteArray version2 = ReadAll(SetPath(QStringLiteral("APS_My_Set.xml")));

    // The save of version 3 in another console, stopped at the step of the move of the set's
    // file (the second move, after the older file's).
    CChildStoppedAtStep child(GetParam(), 2, [this] {
        OpenFolder();
        SaveVersion3();
    });
    ASSERT_TRUE(child.Stopped());
    const QStringList waiting = CChildStoppedAtStep::HiddenNames(SetDir());
    ASSERT_EQ(waiting.size(), 1);
    const QStringList copying = CChildStoppedAtStep::HiddenNames(other.Folder());
    EXPECT_EQ(copying.size(), GetParam() == EMoveStep::Flushing ? 1 : 0);

    // While it runs, the folder opened here lists only the sets, and its files stay.
    OpenFolder();
    EXPECT_EQ(ListedFiles(), VisibleFiles(SetDir()));
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(SetDir()), waiting);
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(other.Folder()), copying);

    // Killed there: the folder opened again loses what it left on both disks.
    child.Kill();
    std::list<CProcEvent> events;
    ASSERT_TRUE(m_manager->SetAssayParameterSetDir(Root(), events));
    OpenFolder();
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(SetDir()), QStringList());
    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(other.Folder()), QStringList());
    EXPECT_EQ(ListedFiles(), (QStringList{QStringLiteral("APS_My_Set.xml"), QStringLiteral("APS_Other.xml")}));

    // The next save: one backup of each older version, nothing hidden on either disk.
    ASSERT_TRUE(SaveVersion3()) << qPrintable(m_manager->GetSaveFailureText());

    EXPECT_EQ(ReadSet(SetPath(QStringLiteral("APS_My_Set.xml"))).GetVersion(), QStringLiteral("3"));
    EXPECT_EQ(QDir(SetDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("APS_My_Set.xml"), QStringLiteral("APS_Other.xml")}));
    const QString backup2 = QStringLiteral("APS_My_Set_01.02.2024_V2.xml");
    const QString backup1 = QStringLiteral("APS_My_Set_old_01.02.2024_V1.xml");
    EXPECT_EQ(other.Entries(), (QStringList{backup2, backup1}));
    EXPECT_EQ(ReadAll(other.Folder() + QLatin1Char('/') + backup2), version2);
    EXPECT_EQ(ReadAll(other.Folder() + QLatin1Char('/') + backup1), version1);
}

std::string StepName(const ::testing::TestParamInfo<EMoveStep>& info)
{
    switch (info.param) {
    case EMoveStep::BeforeCopy: return "before_the_copy";
    case EMoveStep::Flushing: return "during_its_flush";
    case EMoveStep::Named: return "after_its_name";
    case EMoveStep::BeforeRemoval: return "before_the_removal";
    }
    return "step";
}

INSTANTIATE_TEST_SUITE_P(Steps, ApsEditCutOffSaveTest,
                         ::testing::Values(EMoveStep::BeforeCopy, EMoveStep::Flushing, EMoveStep::Named,
                                           EMoveStep::BeforeRemoval),
                         StepName);
} // namespace ApsCutOffSaveTests
