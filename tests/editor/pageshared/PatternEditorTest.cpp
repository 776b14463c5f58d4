// The output pattern editor in a small host over the editing manager's assay positions of an
// edited set.
#include "PatternEditorHost.h"

#include "editor/pageshared/CPatternParameterItem.h"
#include "tests/support/CMessageBoxRecorder.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

namespace
{
using AcsEditor::CPatternParameterEditorWidget;
using AcsEditor::CPatternParameterItem;
using PatternEditorHost::CEditedSet;
using PatternEditorHost::CHost;

// The values 0 to 3 serve as row numbers of the groups in the tree, so they have to keep the order
// in which the four lists are gathered below.
enum EGroup
{
    Initial,
    Before,
    After,
    Final,
};

// The four lists of a pattern as "name(type),..." joined by "|".
QString Lists(const CPatternParameters& pattern)
{
    // The type is printed as a number because the name alone is not enough: both forms of the
    // negative control are stored as NC and differ only as NC(3) and NC(4). Four empty lists give
    // "|||".
    QStringList groups;
    for (const CAssayPositionPattern* pList : {&pattern.InitialPattern(), &pattern.BeforeEluatePattern(),
                                               &pattern.AfterEluatePattern(), &pattern.FinalPattern()}) {
        QStringList entries;
        for (const CAssayPosition& position : pList->GetPositions())
            entries << QStringLiteral("%1(%2)").arg(position.GetLiquidName()).arg(position.GetAssayPositionType());
        groups << entries.join(QLatin1Char(','));
    }
    return groups.join(QLatin1Char('|'));
}

// The tests work the editor through its child widgets, found by object name, and read the outcome
// from the pattern that the host holds and the editor is bound to.
class PatternEditorTest : public ::testing::Test
{
protected:
    // Kept apart from the fixture's setup because the host copies the edited set's pattern when it
    // is constructed. A test that needs another starting pattern puts it into the set first and
    // calls this afterwards.
    void Make()
    {
        m_pHost = std::make_unique<CHost>();
        // Connected only after the host has filled the editor, so the count starts at zero
        // whatever was signalled while it was set up.
        m_pSpy = std::make_unique<QSignalSpy>(Editor(), &CPatternParameterEditorWidget::DataChanged);
    }
    CPatternParameterEditorWidget* Editor() const { return m_pHost->Editor(); }
    template<class TWidget>
    TWidget* Child(const char* name) const
    {
        auto* pChild = Editor()->findChild<TWidget*>(QLatin1String(name));
        // A fatal assertion is not possible in a function that returns a value, so a missing
        // widget is reported by its name and null is returned.
        EXPECT_NE(pChild, nullptr) << name;
        return pChild;
    }
    QTreeView* Tree() const { return Child<QTreeView>("treePatternParamView"); }
    QStandardItemModel* Model() const { return qobject_cast<QStandardItemModel*>(Tree()->model()); }
    QModelIndex GroupIndex(int group) const { return Model()->index(group, 0); }
    QModelIndex EntryIndex(int group, int row) const { return Model()->index(row, 0, GroupIndex(group)); }
    // A click on a row, as the tree reports it.
    void Click(const QModelIndex& index)
    {
        // Setting the current index does not emit clicked, so both are done. The row is made
        // current first, so that a handler of the signal already finds it.
        Tree()->setCurrentIndex(index);
        emit Tree()->clicked(index);
    }
    void ChooseLiquid(const QString& text)
    {
        auto* pCombo = Child<CZELComboBox>("cmbLiquidNames");
        const int index = pCombo->findText(text);
        // A text that is not offered ends only this helper, not the test that called it.
        ASSERT_GE(index, 0) << qPrintable(text);
        pCombo->setCurrentIndex(index);
    }
    void Add(int group, const QString& liquid)
    {
        // Both the group row and the liquid have to be set before the button is pressed, as
        // click() does nothing on a disabled button.
        Click(GroupIndex(group));
        ChooseLiquid(liquid);
        Child<QPushButton>("btnAdd")->click();
    }
    void Press(int group, int row, const char* button)
    {
        Click(EntryIndex(group, row));
        Child<QPushButton>(button)->click();
    }
    // The text is set in one go, so a value of two digits is one change and not two, on which the
    // count of announcements in the range test relies.
    void TypeLength(const QString& text) { Child<CZELLineEdit>("txtLengthOfEluateBlock")->setText(text); }
    QString Range() const { return Child<QLabel>("lblRangeEluateBlock")->text(); }
    // isHidden reports only whether the button itself was hidden. The host is never shown, so
    // isVisible would be false in either case.
    bool LengthWarningShown() const { return !Child<CErrorButton>("btnWarnLengthOfEluateBlock")->isHidden(); }
    bool PatternWarningShown() const { return !Child<CErrorButton>("btnWarnPatternParam")->isHidden(); }

    // The tree shows the pattern: per group one row per named position, in list order, with its
    // text and liquid name.
    void ExpectTreeEqualsPattern() const
    {
        const CPatternParameters& pattern = m_pHost->Pattern();
        const CAssayPositionPattern* lists[] = {&pattern.InitialPattern(), &pattern.BeforeEluatePattern(),
                                                &pattern.AfterEluatePattern(), &pattern.FinalPattern()};
        ASSERT_EQ(Model()->rowCount(), 4);
        for (int group = 0; group < 4; ++group) {
            QStringList expected;
            QStringList shown;
            for (const CAssayPosition& position : lists[group]->GetPositions()) {
                // Positions without a name get no row in the tree and are left out here, so with
                // such positions a row number is not the index in the list.
                if (!position.GetLiquidName().isEmpty())
                    expected << CPatternParameterItem::DisplayText(position.GetLiquidName(),
                                                                   position.GetAssayPositionType())
                                    + QLatin1Char('/') + position.GetLiquidName();
            }
            QStandardItem* pGroup = Model()->item(group);
            EXPECT_EQ(pGroup->type(), CPatternParameterItem::GroupItem);
            for (int row = 0; row < pGroup->rowCount(); ++row) {
                const auto* pEntry = static_cast<const CPatternParameterItem*>(pGroup->child(row));
                EXPECT_EQ(pEntry->type(), CPatternParameterItem::EntryItem);
                // Text and stored name are compared together, for example "NC+IC/NC", because the
                // row shows the form with its suffix while the position holds the bare name.
                shown << pEntry->text() + QLatin1Char('/') + pEntry->GetLiquidName();
            }
            EXPECT_EQ(shown, expected) << "group " << group;
        }
    }

    // Declared first so that it is destroyed last: the host uses the editing manager that this
    // member sets up, and the destructor shuts that manager down.
    CEditedSet m_set;
    std::unique_ptr<CHost> m_pHost;
    std::unique_ptr<QSignalSpy> m_pSpy;
};

TEST_F(PatternEditorTest, OffersTheEditingManagersAssayPositions)
{
    Make();
    auto* pCombo = Child<CZELComboBox>("cmbLiquidNames");
    QStringList texts;
    for (int i = 0; i < pCombo->count(); ++i)
        texts << pCombo->itemText(i);
    // S2 and PC2 are in the definition but not selected by the set, so they are not offered. The
    // one negative control appears twice, with and without the internal control, and "empty" is
    // offered besides the liquids.
    EXPECT_EQ(texts, QStringList({"empty", "NC+IC", "NC-IC", "PC", "S1"}));
    EXPECT_EQ(pCombo->currentIndex(), -1);
    QStringList groups;
    for (int group = 0; group < Model()->rowCount(); ++group)
        groups << Model()->item(group)->text();
    EXPECT_EQ(groups, QStringList({"Initial pattern", "Pattern before eluate block", "Pattern after eluate block",
                                   "Final pattern"}));
    EXPECT_EQ(Child<CZELLineEdit>("txtLengthOfEluateBlock")->text(), QStringLiteral("1"));
    // No entry takes up a position yet, so the block may use all 96 that the host has set.
    EXPECT_EQ(Range(), QStringLiteral("1..96"));
}

TEST_F(PatternEditorTest, RightAfterConstructionTheInputIsValid)
{
    // This editor stands alone, with neither a pattern nor a number of positions. The range then
    // ends at 0, and the input still counts as valid.
    CPatternParameterEditorWidget editor;
    EXPECT_TRUE(editor.IsInputValid());
    EXPECT_EQ(editor.findChild<QLabel*>(QStringLiteral("lblRangeEluateBlock"))->text(), QStringLiteral("1..0"));
    for (const char* name : {"btnAdd", "btnRemove", "btnUp", "btnDown"})
        EXPECT_FALSE(editor.findChild<QPushButton*>(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(PatternEditorTest, TheReservedLiquidIsStoredAsEmptyOfType5)
{
    Make();
    Add(After, QStringLiteral("empty"));
    EXPECT_EQ(Lists(m_pHost->Pattern()), QStringLiteral("||empty(5)|"));
    EXPECT_EQ(Model()->itemFromIndex(EntryIndex(After, 0))->text(), QStringLiteral("empty"));
}

TEST_F(PatternEditorTest, TheNegativeControlWithICIsStoredByNameWithType3)
{
    Make();
    Add(Initial, QStringLiteral("NC+IC"));
    Add(Initial, QStringLiteral("NC-IC"));
    // The suffix exists only in the shown text; in the pattern the type carries the difference, 3
    // with the internal control and 4 without.
    EXPECT_EQ(Lists(m_pHost->Pattern()), QStringLiteral("NC(3),NC(4)|||"));
    EXPECT_EQ(Model()->itemFromIndex(EntryIndex(Initial, 0))->text(), QStringLiteral("NC+IC"));
    EXPECT_EQ(Model()->itemFromIndex(EntryIndex(Initial, 1))->text(), QStringLiteral("NC-IC"));
}

// Each step, and what the four lists hold afterwards; every change announces itself once, a step
// that changes nothing does not.
struct SStep
{
    enum EAction
    {
        AddLiquid,
        Remove,
        Up,
        Down,
    };
    // Adding uses the group and the liquid and ignores the row, as new entries go to the end of
    // the group. The other actions use group and row and leave the liquid null.
    EAction action;
    int group;
    int row;
    const char* liquid;
    const char* lists;
};

TEST_F(PatternEditorTest, TreeAndPatternStayEqualAfterEveryEdit)
{
    Make();
    // The steps build on one another, each starting from the lists the one before left. Inserting
    // or dropping a step therefore changes what is expected of the later ones.
    const SStep steps[] = {
        {SStep::AddLiquid, Initial, 0, "NC+IC", "NC(3)|||"},
        {SStep::AddLiquid, Initial, 0, "NC-IC", "NC(3),NC(4)|||"},
        {SStep::AddLiquid, Initial, 0, "PC", "NC(3),NC(4),PC(2)|||"},
        // The row's own entry goes, not the first of its name.
        {SStep::Remove, Initial, 1, nullptr, "NC(3),PC(2)|||"},
        {SStep::AddLiquid, Initial, 0, "NC-IC", "NC(3),PC(2),NC(4)|||"},
        {SStep::Up, Initial, 2, nullptr, "NC(3),NC(4),PC(2)|||"},
        {SStep::Up, Initial, 1, nullptr, "NC(4),NC(3),PC(2)|||"},
        {SStep::Down, Initial, 0, nullptr, "NC(3),NC(4),PC(2)|||"},
        {SStep::AddLiquid, Before, 0, "S1", "NC(3),NC(4),PC(2)|S1(1)||"},
        // Up from the first entry of a group: the end of the previous group.
        {SStep::Up, Before, 0, nullptr, "NC(3),NC(4),PC(2),S1(1)|||"},
        // Down from the last entry of a group: the beginning of the next group.
        {SStep::Down, Initial, 3, nullptr, "NC(3),NC(4),PC(2)|S1(1)||"},
        {SStep::AddLiquid, After, 0, "empty", "NC(3),NC(4),PC(2)|S1(1)|empty(5)|"},
        {SStep::AddLiquid, Final, 0, "S1", "NC(3),NC(4),PC(2)|S1(1)|empty(5)|S1(1)"},
        {SStep::Down, After, 0, nullptr, "NC(3),NC(4),PC(2)|S1(1)||empty(5),S1(1)"},
        {SStep::AddLiquid, Final, 0, "S1", "NC(3),NC(4),PC(2)|S1(1)||empty(5),S1(1),S1(1)"},
        {SStep::Remove, Final, 2, nullptr, "NC(3),NC(4),PC(2)|S1(1)||empty(5),S1(1)"},
        // The ends of the tree: nothing moves.
        {SStep::Down, Final, 1, nullptr, "NC(3),NC(4),PC(2)|S1(1)||empty(5),S1(1)"},
        {SStep::Up, Initial, 0, nullptr, "NC(3),NC(4),PC(2)|S1(1)||empty(5),S1(1)"},
    };
    QString before = Lists(m_pHost->Pattern());
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.lists);
        // Taken before the action, so that the difference below counts this step's announcements
        // alone.
        const qsizetype announced = m_pSpy->count();
        switch (step.action) {
        case SStep::AddLiquid: Add(step.group, QLatin1String(step.liquid)); break;
        case SStep::Remove: Press(step.group, step.row, "btnRemove"); break;
        case SStep::Up: Press(step.group, step.row, "btnUp"); break;
        case SStep::Down: Press(step.group, step.row, "btnDown"); break;
        }
        const QString after = Lists(m_pHost->Pattern());
        EXPECT_EQ(after, QLatin1String(step.lists));
        // Whether an announcement is due is derived from the lists: the last two steps leave them
        // as they were, so 0 is expected there and 1 in the others.
        EXPECT_EQ(m_pSpy->count() - announced, after == before ? 0 : 1);
        ExpectTreeEqualsPattern();
        before = after;
    }
}

TEST_F(PatternEditorTest, AMovedEntryStaysCurrentAndRemovalLeavesNothingCurrent)
{
    Make();
    Add(Initial, QStringLiteral("PC"));
    Add(Initial, QStringLiteral("S1"));
    Press(Initial, 1, "btnUp");
    EXPECT_EQ(Tree()->currentIndex(), EntryIndex(Initial, 0));
    EXPECT_EQ(Model()->itemFromIndex(Tree()->currentIndex())->text(), QStringLiteral("S1"));
    Press(Initial, 0, "btnDown");
    // Pressed again without clicking the row, which works only because the moved entry stayed
    // current. The first press brought S1 back to the end of the initial group, and this one
    // carries it into the next group.
    Child<QPushButton>("btnDown")->click();
    EXPECT_EQ(Model()->itemFromIndex(Tree()->currentIndex())->text(), QStringLiteral("S1"));
    EXPECT_EQ(Tree()->currentIndex().parent(), GroupIndex(Before));

    Press(Before, 0, "btnRemove");
    // No neighbour takes over after a removal. Without a current row all four buttons are
    // disabled, so a second press cannot remove another entry.
    EXPECT_FALSE(Tree()->currentIndex().isValid());
    for (const char* name : {"btnAdd", "btnRemove", "btnUp", "btnDown"})
        EXPECT_FALSE(Child<QPushButton>(name)->isEnabled()) << name;
}

TEST_F(PatternEditorTest, ButtonsFollowTheClickedRowAndTheChosenLiquid)
{
    Make();
    Click(GroupIndex(Initial));
    // A group is current but no liquid is chosen yet, and adding needs both.
    EXPECT_FALSE(Child<QPushButton>("btnAdd")->isEnabled());
    ChooseLiquid(QStringLiteral("PC"));
    EXPECT_TRUE(Child<QPushButton>("btnAdd")->isEnabled());
    Child<QPushButton>("btnAdd")->click();
    Click(EntryIndex(Initial, 0));
    // PC is still chosen, so it is the entry row alone that disables adding: liquids are added to
    // groups, not to entries.
    EXPECT_FALSE(Child<QPushButton>("btnAdd")->isEnabled());
    // This is the first entry of the first group, and Up is enabled all the same; pressing it
    // there would move nothing.
    for (const char* name : {"btnRemove", "btnUp", "btnDown"})
        EXPECT_TRUE(Child<QPushButton>(name)->isEnabled()) << name;
    Click(GroupIndex(Final));
    // The choice of liquid outlasts the clicks on other rows, so adding is possible again at once.
    EXPECT_TRUE(Child<QPushButton>("btnAdd")->isEnabled());
    for (const char* name : {"btnRemove", "btnUp", "btnDown"})
        EXPECT_FALSE(Child<QPushButton>(name)->isEnabled()) << name;
}

// The block length against the positions the lists leave free.
struct SRangeCase
{
    int positions;
    const char* length;
    const char* range;
    bool valid;
    unsigned int stored;
};

class PatternEditorRangeTest : public PatternEditorTest, public ::testing::WithParamInterface<SRangeCase>
{};

TEST_P(PatternEditorRangeTest, TheBlockLengthIsStoredAsReadAndCheckedAgainstTheFreePositions)
{
    // Six entries in all lists.
    CPatternParameters pattern;
    // None of the lengths typed in the cases is 1, so typing changes the text each time.
    pattern.SetEluatePatternSize(1);
    for (const char* name : {"S1", "PC"})
        pattern.InitialPattern().AppendPosition(CAssayPosition(QLatin1String(name), CAssayPosition::TYPE_STANDARD));
    pattern.BeforeEluatePattern().AppendPosition(
        CAssayPosition(QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITH_IC));
    pattern.AfterEluatePattern().AppendPosition(CAssayPosition(QStringLiteral("empty"), CAssayPosition::TYPE_RESERVED));
    pattern.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral("S1"), CAssayPosition::TYPE_STANDARD));
    pattern.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral("PC"), CAssayPosition::TYPE_ASSAY_CONTROL));
    // The pattern has to be in the edited set before the host is made, because the host takes its
    // copy during construction.
    CEditedSet::Manager::Instance()->GetEditedAssayParameterSet()->SetPatternParameters(pattern);
    Make();
    const SRangeCase& param = GetParam();
    Editor()->SetNumberOfPositions(param.positions);
    TypeLength(QLatin1String(param.length));
    // The upper end is the number of positions less the six entries: 96 - 6 = 90, and 4 - 6 = -2.
    EXPECT_EQ(Range(), QLatin1String(param.range));
    // A value out of range is stored too: 91 arrives in the pattern although the warning shows,
    // and text that is no number is stored as 0.
    EXPECT_EQ(m_pHost->Pattern().GetEluatePatternSize(), param.stored);
    EXPECT_EQ(LengthWarningShown(), !param.valid);
    EXPECT_EQ(Child<CZELLineEdit>("txtLengthOfEluateBlock")->GetValidity(), param.valid);
    // The total covers both the new number of positions and the typed length, so together they may
    // announce just one change.
    EXPECT_EQ(m_pSpy->count(), 1);
}

// The first three cases lie around the bounds: 90 is the last valid length, 91 is one above it and
// 0 is one below the smallest.
INSTANTIATE_TEST_SUITE_P(Cases, PatternEditorRangeTest,
                         ::testing::Values(SRangeCase{96, "90", "1..90", true, 90},
                                           SRangeCase{96, "91", "1..90", false, 91},
                                           SRangeCase{96, "0", "1..90", false, 0},
                                           SRangeCase{96, "x", "1..90", false, 0},
                                           // More entries than positions: no length fits.
                                           SRangeCase{4, "2", "1..-2", false, 2}));

TEST_F(PatternEditorTest, ThePatternIsCompleteOnceTheMandatoryLiquidsAreIn)
{
    Make();
    // 4 is well within the range, so the warning that follows comes from the missing liquids
    // alone.
    TypeLength(QStringLiteral("4"));
    EXPECT_TRUE(PatternWarningShown());
    EXPECT_FALSE(Editor()->IsInputValid());
    Add(Initial, QStringLiteral("S1"));
    Add(Initial, QStringLiteral("PC"));
    EXPECT_TRUE(PatternWarningShown());
    // The last mandatory liquid goes into another group than the first two, so the check has to
    // look at the lists together. The form without the internal control is not needed for
    // completeness.
    Add(Final, QStringLiteral("NC+IC"));
    EXPECT_FALSE(PatternWarningShown());
    EXPECT_TRUE(Editor()->IsInputValid());
    // A block length of 0 is no custom pattern.
    TypeLength(QStringLiteral("0"));
    // All three liquids are still in the lists, so it is the length alone that brings the warning
    // back.
    EXPECT_TRUE(PatternWarningShown());
    EXPECT_FALSE(Editor()->IsInputValid());
}

TEST_F(PatternEditorTest, TheWarningBoxesNameTheFieldAndTheProblem)
{
    Make();
    // One entry leaves 96 - 1 = 95 positions, which is the upper bound named in the first message.
    Add(Initial, QStringLiteral("S1"));
    TypeLength(QStringLiteral("200"));
    CMessageBoxRecorder boxes;
    Child<CErrorButton>("btnWarnLengthOfEluateBlock")->click();
    Child<CErrorButton>("btnWarnPatternParam")->click();
    EXPECT_EQ(boxes.TitlesAndTexts(),
              QStringList({"Length of eluate block|Eluate block size exceeds the valid range between 1 and 95",
                           "Output pattern|Invalid pattern as not all the mandatory standards and assay controls "
                           "are added."}));
    // The boxes are read by index below, so a wrong number has to end the test here.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.Boxes()[0].buttons.size(), 1);
}

TEST_F(PatternEditorTest, AnEqualLiquidListOrTheBoundPatternChangesNothing)
{
    Make();
    ChooseLiquid(QStringLiteral("PC"));
    Click(GroupIndex(Before));
    auto* pCombo = Child<CZELComboBox>("cmbLiquidNames");
    // Treating the equal list as a new one would clear the choice, as the shorter list at the end
    // of this test does.
    Editor()->SetLiquidNames(m_pHost->Liquids());
    EXPECT_EQ(pCombo->currentText(), QStringLiteral("PC"));
    Editor()->SetPatternParameters(&m_pHost->Pattern());
    EXPECT_EQ(pCombo->currentText(), QStringLiteral("PC"));
    EXPECT_TRUE(Child<QPushButton>("btnAdd")->isEnabled());

    // Another pattern: no liquid, no current row.
    CPatternParameters other;
    other.SetEluatePatternSize(2);
    other.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral("PC"), CAssayPosition::TYPE_ASSAY_CONTROL));
    // Binding another pattern refreshes the tree and the length field and drops both the chosen
    // liquid and the current row.
    Editor()->SetPatternParameters(&other);
    EXPECT_EQ(pCombo->currentIndex(), -1);
    EXPECT_FALSE(Child<QPushButton>("btnAdd")->isEnabled());
    EXPECT_EQ(Model()->item(Final)->rowCount(), 1);
    EXPECT_EQ(Child<CZELLineEdit>("txtLengthOfEluateBlock")->text(), QStringLiteral("2"));
    // Only edits are announced. Filling the length field with 2 from the new pattern must not
    // count as one.
    EXPECT_EQ(m_pSpy->count(), 0);

    // Another liquid list is offered anew, with nothing chosen.
    ChooseLiquid(QStringLiteral("PC"));
    CPatternParameterEditorWidget::LiquidList fewer = m_pHost->Liquids();
    fewer.erase(fewer.begin());
    Editor()->SetLiquidNames(fewer);
    // Five liquids were offered and the first was taken out, which leaves four.
    EXPECT_EQ(pCombo->count(), 4);
    EXPECT_EQ(pCombo->currentIndex(), -1);
    // The second pattern is a local of this test and is gone before the fixture destroys the
    // editor, so the editor is unbound from it first.
    Editor()->SetPatternParameters(nullptr);
}
} // namespace
