// The navigation object of the direction pad over a rack view.
#include "RackViewFixture.h"

#include "editor/pageshared/CDirectionCntrlImpl.h"
#include "editor/pageshared/CRackVisualizationCtrl.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{
using AcsEditor::CDirectionCntrlImpl;
using AcsEditor::CRackVisualizationCtrl;
using RackViewFixture::GridNames;
using RackViewFixture::Positions;

enum class EStep
{
    Up,
    Down,
    Left,
    Right,
    Plus,
    Minus
};

// The slots are called directly, so no button widget is needed. The arrows pass false and plus and
// minus pass true as the checked argument.
void Step(CDirectionCntrlImpl& navigation, EStep step)
{
    switch (step) {
    case EStep::Up: navigation.onBtnUpclicked(false); break;
    case EStep::Down: navigation.onBtnDownclicked(false); break;
    case EStep::Left: navigation.onBtnLeftclicked(false); break;
    case EStep::Right: navigation.onBtnRightclicked(false); break;
    case EStep::Plus: navigation.onBtnPlusclicked(true); break;
    case EStep::Minus: navigation.onBtnMinusclicked(true); break;
    }
}

struct SStepCase
{
    const char* rack;
    const char* from; // selected before the step; "" none, "?" a name the view does not list
    EStep step;
    const char* to; // selected after the step; "" when nothing was selected by it
};

class DirectionSteps : public ::testing::TestWithParam<SStepCase>
{
protected:
    // Runs once before the first case of the suite. Each case then hands the loaded catalogue to a
    // view of its own.
    static void SetUpTestSuite() { RackViewFixture::LoadCatalog(); }
};

// The grid has 3 rows and 4 columns, so A:1 and C:4 are opposite corners and show that a step
// never wraps round. Plus and minus move a row up and down there, but forward and back in the list
// of names. An unlisted name acts as if it stood just before the list: plus leads to P1 and minus
// nowhere.
INSTANTIATE_TEST_SUITE_P(
    Steps, DirectionSteps,
    ::testing::Values(
        // A grid: rows by the letter, columns by the number.
        SStepCase{"Grid90", "A:1", EStep::Up, ""}, SStepCase{"Grid90", "A:1", EStep::Left, ""},
        SStepCase{"Grid90", "A:1", EStep::Down, "B:1"}, SStepCase{"Grid90", "A:1", EStep::Right, "A:2"},
        SStepCase{"Grid90", "B:3", EStep::Up, "A:3"}, SStepCase{"Grid90", "B:3", EStep::Down, "C:3"},
        SStepCase{"Grid90", "B:3", EStep::Left, "B:2"}, SStepCase{"Grid90", "B:3", EStep::Right, "B:4"},
        SStepCase{"Grid90", "C:4", EStep::Down, ""}, SStepCase{"Grid90", "C:4", EStep::Right, ""},
        SStepCase{"Grid90", "B:3", EStep::Plus, "A:3"}, SStepCase{"Grid90", "B:3", EStep::Minus, "C:3"},
        SStepCase{"Grid90", "", EStep::Down, ""},
        // A rack without a grid: through the list of names.
        SStepCase{"Free", "P1", EStep::Plus, "P2"}, SStepCase{"Free", "P1", EStep::Minus, ""},
        SStepCase{"Free", "P4", EStep::Plus, ""}, SStepCase{"Free", "P4", EStep::Minus, "P3"},
        SStepCase{"Free", "P2", EStep::Up, "P3"}, SStepCase{"Free", "P2", EStep::Down, "P1"},
        SStepCase{"Free", "P2", EStep::Left, ""}, SStepCase{"Free", "P2", EStep::Right, ""},
        SStepCase{"Free", "?", EStep::Plus, "P1"}, SStepCase{"Free", "?", EStep::Minus, ""},
        SStepCase{"Free", "", EStep::Plus, ""}, SStepCase{"Free", "", EStep::Minus, ""}));

TEST_P(DirectionSteps, MovesTheViewsSelection)
{
    const SStepCase& c = GetParam();
    CRackVisualizationCtrl view;
    view.SetCatalog(RackViewFixture::Catalog());
    // The rack's name decides which positions the view gets: the 12 names of a 3 by 4 grid, or
    // four names without a letter and number pair.
    const bool grid = QLatin1String(c.rack) == QLatin1String("Grid90");
    view.SetRack(QString::fromLatin1(c.rack), Positions(grid ? GridNames(3, 4) : QStringList{"P1", "P2", "P3", "P4"}));
    CDirectionCntrlImpl navigation;
    navigation.SetRackVisualizationCtrl(&view);
    // Coupling twice keeps one connection each way.
    navigation.SetRackVisualizationCtrl(&view);
    QSignalSpy updates(&navigation, &CDirectionCntrlImpl::UpdateControls);

    const QString from = QString::fromLatin1(c.from);
    if (!from.isEmpty() && from != QStringLiteral("?"))
        view.OnContainerPositionSelectedFromExternal(from);
    // The refresh comes before the unlisted name is reported, so that "Q:7" is the last position
    // the navigation object has heard of.
    navigation.RefreshFromRackView();
    if (from == QStringLiteral("?"))
        navigation.OnContainerPositionSelected(QStringLiteral("Q:7"));
    EXPECT_EQ(navigation.IsRectangularRack(), grid);
    EXPECT_EQ(navigation.GetPositionNames().size(), grid ? 12 : 4);

    // This spy is created, and the other one cleared, only after the set-up, so that just the
    // signals of the step itself are counted.
    QSignalSpy steps(&navigation, &CDirectionCntrlImpl::ContainerPositionSelected);
    updates.clear();
    Step(navigation, c.step);
    const QString to = QString::fromLatin1(c.to);
    // A step that leads nowhere must emit neither signal and leave the view as it was. For "?" the
    // view has no selection, because "Q:7" was told to the navigation object alone.
    if (to.isEmpty()) {
        EXPECT_EQ(steps.count(), 0);
        EXPECT_EQ(updates.count(), 0);
        EXPECT_EQ(view.GetSelectedPosition(), from == QStringLiteral("?") ? QString() : from);
        return;
    }
    // An assertion rather than an expectation, because the next line reads the first recorded
    // signal and needs it to exist.
    ASSERT_EQ(steps.count(), 1);
    EXPECT_EQ(steps.at(0).at(0).toString(), to);
    EXPECT_EQ(view.GetSelectedPosition(), to);
    // The view's report came back once (one connection), last with the new name.
    EXPECT_EQ(navigation.GetCurrentPosition(), to);
    // The number of updates for one step is left open; only their absence is an error.
    EXPECT_GE(updates.count(), 1);
}

// Even a position reported directly is not kept while no view is set: the current position stays
// empty and no update is sent.
TEST(DirectionCntrl, WithoutAViewNothingHappens)
{
    CDirectionCntrlImpl navigation;
    EXPECT_EQ(navigation.GetRackVisualizationCtrl(), nullptr);
    QSignalSpy updates(&navigation, &CDirectionCntrlImpl::UpdateControls);
    navigation.OnContainerPositionSelected(QStringLiteral("A:1"));
    navigation.RefreshFromRackView();
    navigation.onBtnDownclicked(false);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_TRUE(navigation.GetCurrentPosition().isEmpty());
    EXPECT_FALSE(navigation.IsRectangularRack());
}

TEST(DirectionCntrl, ForgetsAViewThatIsGone)
{
    // This test lies outside the DirectionSteps suite, so that suite's set-up does not load the
    // catalogue for it.
    RackViewFixture::LoadCatalog();
    CDirectionCntrlImpl navigation;
    {
        // The inner block destroys the view while the navigation object lives on and still has it
        // set.
        CRackVisualizationCtrl view;
        navigation.SetRackVisualizationCtrl(&view);
        EXPECT_EQ(navigation.GetRackVisualizationCtrl(), &view);
    }
    EXPECT_EQ(navigation.GetRackVisualizationCtrl(), nullptr);
    // These two calls have no expectation of their own. They must simply return without touching
    // the destroyed view.
    navigation.RefreshFromRackView();
    navigation.onBtnPlusclicked(false);
}
} // namespace
