// Controls count by how they show as part of their page, whether the page is on screen or not.
#include "editor/aps-guided/pages/ShownOnPage.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
using AcsEditor::AnyShownOnPage;
using AcsEditor::IsShownOnPage;

// Crosses the page in front or behind with the group shown or hidden. The expected results depend
// on the group and never on which page is current.
TEST(ShownOnPage, ControlsCountTheSameOnTheCurrentPageAndOnAPageBehindIt)
{
    QStackedWidget stack;
    auto* page = new QWidget;
    auto* front = new QWidget;
    stack.addWidget(page);
    stack.addWidget(front);
    auto* layout = new QVBoxLayout(page);
    auto* shown = new QPushButton(page);
    auto* hidden = new QPushButton(page);
    auto* group = new QGroupBox(page);
    // This button is never hidden itself, so its result shows whether the state of a parent
    // between the control and the page counts.
    auto* inGroup = new QPushButton(group);
    layout->addWidget(shown);
    layout->addWidget(hidden);
    layout->addWidget(group);
    // An explicit hide() must count on both pages, unlike the invisibility that comes from the
    // page being behind another.
    hidden->hide();

    struct SState
    {
        const char* name;
        QWidget* current;
        bool groupShown;
    };
    const SState states[] = {
        {"page current", page, true},
        {"page behind", front, true},
        {"group hidden, page current", page, false},
        {"group hidden, page behind", front, false},
    };
    stack.show();
    for (const SState& state : states) {
        SCOPED_TRACE(state.name);
        stack.setCurrentWidget(state.current);
        group->setVisible(state.groupShown);
        QApplication::processEvents();
        // Confirms that the stack really changed pages. Otherwise the cases with the page behind
        // would repeat the others.
        EXPECT_EQ(page->isVisible(), state.current == page);
        EXPECT_TRUE(IsShownOnPage(shown, page));
        EXPECT_FALSE(IsShownOnPage(hidden, page));
        EXPECT_EQ(IsShownOnPage(inGroup, page), state.groupShown);
        EXPECT_TRUE(AnyShownOnPage(page, {hidden, shown}));
        // One shown control is enough, and since the first is hidden in every state, the result
        // follows the button in the group.
        EXPECT_EQ(AnyShownOnPage(page, {hidden, inGroup}), state.groupShown);
        EXPECT_FALSE(AnyShownOnPage(page, {hidden}));
    }
    // A null control or a null page counts as not shown, and an empty list has nothing shown.
    EXPECT_FALSE(IsShownOnPage(nullptr, page));
    EXPECT_FALSE(IsShownOnPage(shown, nullptr));
    EXPECT_FALSE(AnyShownOnPage(page, {}));
}

TEST(ShownOnPage, APageNeverShownCountsItsControlsAsItWillShowThem)
{
    QWidget page;
    auto* shown = new QPushButton(&page);
    auto* hidden = new QPushButton(&page);
    hidden->hide();
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(IsShownOnPage(shown, &page));
    EXPECT_FALSE(IsShownOnPage(hidden, &page));
    // Under a parent that is not on screen, show() only takes back the explicit hide. The button
    // still isn't visible, yet it now counts as shown.
    hidden->show();
    EXPECT_TRUE(IsShownOnPage(hidden, &page));
}
} // namespace
