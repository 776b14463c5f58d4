// The README's two walks of a new assay control set, one after the other on the same run data as
// a user takes them: the guided tour keeps the name the protocol proposes, so the quick page
// (which proposes the same) is given a name of its own, and both sets are written.

#include "RunDataWalkInConsole.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace
{
using namespace RunDataWalk;

// A suite of its own: fresh run data, as the README's reader starts with.
class RunDataReadmeWalks : public RunDataWalkInConsole
{
protected:
    static QStringList ControlSets()
    {
        QStringList sets = QDir(Local(QStringLiteral("data/AssayControlSets"))).entryList({QStringLiteral("*.xml")});
        sets.sort();
        return sets;
    }
};

TEST_F(RunDataReadmeWalks, TheGuidedAndTheQuickControlSetWalksBothFinish)
{
    const QStringList before = ControlSets();
    // The guided tour as the README walks it.
    ASSERT_NO_FATAL_FAILURE(StartEditor(true));
    ASSERT_NO_FATAL_FAILURE(Press("btnACSProcess"));
    ASSERT_NO_FATAL_FAILURE(Press("NewPackageRadio"));
    ASSERT_NO_FATAL_FAILURE(Enter("NewPackageLineEdit", QStringLiteral("Routine")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_TRUE(ClickRow(OnPage<QAbstractItemView>("ProtocolTableView"), QStringLiteral("Viral_Protocol")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_TRUE(ClickRow(OnPage<QAbstractItemView>("ElutionVolumeTableView"), QStringLiteral("100")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICName", QStringLiteral("IC-Routine")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICID", QStringLiteral("IC0200")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    const QString guidedName = OnPage<QLineEdit>("ACSNameEdit")->text();
    EXPECT_EQ(guidedName, QStringLiteral("Viral Protocol"));
    ASSERT_NO_FATAL_FAILURE(FinishControlSet(QStringLiteral("Routine"), 100.0, QStringLiteral("IC-Routine")));

    // The quick page as the README fills it.
    ASSERT_NO_FATAL_FAILURE(StartEditor(false));
    ASSERT_NO_FATAL_FAILURE(Press("btnACSProcess"));
    ASSERT_EQ(Now(), "AcsEditor::CQuickDialog") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("m_cmApplication", QStringLiteral("New")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfApplicationName", QStringLiteral("Quick Routine")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("m_cmProtocol", QStringLiteral("Viral_Protocol")));
    ASSERT_TRUE(Choose(OnPage<QComboBox>("m_cmEluate"), QStringLiteral("60")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICName", QStringLiteral("IC-Quick")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICID", QStringLiteral("IC0201")));
    ASSERT_NO_FATAL_FAILURE(Enter("AuthorEdit", QStringLiteral("admin")));
    // The name proposed from the protocol is the guided set's by now: Finish waits for another.
    EXPECT_EQ(OnPage<QLineEdit>("ACSNameEdit")->text(), guidedName);
    EXPECT_FALSE(IsOffered("FinishButton"));
    ASSERT_NO_FATAL_FAILURE(Enter("ACSNameEdit", QStringLiteral("Quick Routine")));
    ASSERT_NO_FATAL_FAILURE(FinishControlSet(QStringLiteral("Quick Routine"), 60.0, QStringLiteral("IC-Quick")));

    QStringList expected = before;
    expected << QStringLiteral("ACS_Quick_Routine.xml") << QStringLiteral("ACS_Viral_Protocol.xml");
    expected.sort();
    EXPECT_EQ(ControlSets(), expected);
}
}
