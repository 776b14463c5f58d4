/*
 * Checks a tab style on its own and then inside a real tab widget. The style tests fill a style
 * option, ask for a size or paint onto an image, and compare with fixed numbers, image resources
 * or a Fusion style created beside it as reference. The widget tests show the widget and let it
 * settle before they read tab rectangles or take a snapshot, because the layout is not final
 * earlier.
 */
#include "ZELGUIControls/CZELTabWidget.h"

#include "RenderedWidget.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QToolButton>

#include <memory>

using namespace RenderedWidget;

namespace
{
using TabStyle = CZELTabWidget::ZELTabStyle;

// A plain red that the tab's greys cannot contain, so a test can find the icon by its colour.
QIcon RedIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// Describes a tab without a QTabBar. The font metrics are fixed to Arial 8, so sizes do not follow
// the application font.
QStyleOptionTab TabOption(const QRect& rect, bool bIcon, bool bSelected = false)
{
    QStyleOptionTab option;
    option.rect = rect;
    option.state = QStyle::State_Enabled | (bSelected ? QStyle::State_Selected : QStyle::State_None);
    option.text = QStringLiteral("General");
    option.shape = QTabBar::RoundedNorth;
    option.palette = QApplication::palette();
    option.fontMetrics = QFontMetrics(QFont(QStringLiteral("Arial"), 8));
    // Without an icon, icon and iconSize keep their defaults, and the style takes its path for
    // tabs with text only.
    if (bIcon) {
        option.icon = RedIcon();
        option.iconSize = QSize(16, 16);
    }
    return option;
}

}

struct TabSizeCase
{
    int padding;
    bool bIcon;
    // Width beyond Fusion's for the same option. The rows fit twice the padding without an icon,
    // and twice the larger of padding and 6 with one: padding 3 gives 12, padding 8 gives 16.
    int extraWidth;
};

class ZELTabStyleSizeTest : public ::testing::TestWithParam<TabSizeCase>
{};

TEST_P(ZELTabStyleSizeTest, TabsGrowByThePaddingAndAre24High)
{
    const TabSizeCase& c = GetParam();
    TabStyle style;
    style.SetTabPadding(c.padding);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStyleOptionTab option = TabOption(QRect(0, 0, 80, 20), c.bIcon);
    const QSize contents(64, 17);
    // Fusion gets the same option and contents, so the difference is what the style itself adds.
    // The height does not build on Fusion's; it is 24 for every row.
    const QSize base = fusion->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, nullptr);
    const QSize ours = style.sizeFromContents(QStyle::CT_TabBarTab, &option, contents, nullptr);
    EXPECT_EQ(ours, QSize(base.width() + c.extraWidth, 24));
}

INSTANTIATE_TEST_SUITE_P(Paddings, ZELTabStyleSizeTest,
                         ::testing::Values(TabSizeCase{0, false, 0}, TabSizeCase{10, false, 20},
                                           TabSizeCase{0, true, 12}, TabSizeCase{3, true, 12}, TabSizeCase{6, true, 12},
                                           TabSizeCase{8, true, 16}));

TEST(ZELTabStyleTest, MetricsOfTheTabBar)
{
    TabStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Metrics the style sets itself; the second loop takes others that must come through unchanged
    // from Fusion.
    const std::vector<std::pair<QStyle::PixelMetric, int>> fixed{
        {QStyle::PM_TabBarTabOverlap, 1},       {QStyle::PM_TabBarBaseOverlap, 1},
        {QStyle::PM_TabBarBaseHeight, 24},      {QStyle::PM_TabBarTabShiftHorizontal, 0},
        {QStyle::PM_TabBarTabShiftVertical, 0}, {QStyle::PM_TabBarScrollButtonWidth, 16}};
    for (const auto& [metric, value] : fixed)
        EXPECT_EQ(style.pixelMetric(metric), value) << metric;
    for (const auto metric : {QStyle::PM_TabBarTabHSpace, QStyle::PM_TabBarTabVSpace, QStyle::PM_ButtonMargin,
                              QStyle::PM_SmallIconSize, QStyle::PM_ScrollBarExtent})
        EXPECT_EQ(style.pixelMetric(metric), fusion->pixelMetric(metric)) << metric;
    QStyleOption other;
    // A push button stands for contents other than tabs: the padding and the height of 24 must not
    // reach it.
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_PushButton, &other, QSize(40, 12), nullptr),
              fusion->sizeFromContents(QStyle::CT_PushButton, &other, QSize(40, 12), nullptr));
}

TEST(ZELTabStyleTest, IconStandsByThePaddingFromTheTabsLeft)
{
    // Offsets from the tab's left edge. The pairs fit 19 + padding below 6 and 13 + padding from 6
    // on, so the icon moves back from 24 to 19 between padding 5 and 6.
    for (const auto& [padding, offset] : std::vector<std::pair<int, int>>{{0, 19}, {5, 24}, {6, 19}, {8, 21}}) {
        TabStyle style;
        style.SetTabPadding(padding);
        // The tab starts at x 10 rather than 0, so an icon placed without regard to the option's
        // rectangle would be found in the wrong place.
        const QStyleOptionTab option = TabOption(QRect(10, 0, 120, 24), true);
        const QImage image = Paint(QSize(140, 24), [&](QPainter& painter) {
            style.drawControl(QStyle::CE_TabBarTabLabel, &option, &painter, nullptr);
        });
        // Grows to the bounding box of the pure red pixels, which gives the icon's position and
        // size in one comparison.
        QRect red;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(Qt::red))
                    red |= QRect(x, y, 1, 1);
        // Vertically: the centre row (0 + 23) / 2 = 11 less half the image height.
        EXPECT_EQ(red, QRect(10 + offset, 11 - 8, 16, 16)) << "padding " << padding;
    }
}

TEST(ZELTabStyleTest, TabShapeIsAGradientWithLightLeftAndDarkRightEdge)
{
    TabStyle style;
    for (const bool bSelected : {true, false}) {
        const QStyleOptionTab option = TabOption(QRect(0, 0, 60, 24), false, bSelected);
        const QImage image = Paint(QSize(60, 24), [&](QPainter& painter) {
            style.drawControl(QStyle::CE_TabBarTabShape, &option, &painter, nullptr);
        });
        const QColor top = bSelected ? QColor(242, 242, 242) : QColor(191, 191, 191);
        const QColor bottom = bSelected ? QColor(192, 192, 192) : QColor(145, 145, 145);
        // Column 30 is far from both edge lines. The gradient is sampled in rows 0 and 22, since
        // row 23 is not painted.
        EXPECT_TRUE(PixelIs(image, 30, 0, top, 3));
        EXPECT_TRUE(PixelIs(image, 30, 22, bottom, 3));
        EXPECT_TRUE(PixelIs(image, 0, 10, QColor(204, 204, 204)));
        EXPECT_TRUE(PixelIs(image, 59, 10, QColor(115, 115, 115)));
        EXPECT_EQ(PixelsOtherThan(image, QRect(0, 23, 60, 1), Backdrop, 0), 0) << "the bottom row stays free";
    }
}

TEST(ZELTabStyleTest, FrameIsOneLineAlongTheTop)
{
    TabStyle style;
    QStyleOptionTabWidgetFrame option;
    option.rect = QRect(0, 0, 50, 40);
    const QImage image = Paint(QSize(50, 40), [&](QPainter& painter) {
        style.drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, nullptr);
    });
    // Row 0 must be the line over its full width, and the remaining 39 rows must still show the
    // backdrop: no sides, no bottom and no fill.
    EXPECT_EQ(PixelsOtherThan(image, QRect(0, 0, 50, 1), QColor(115, 115, 115), 0), 0);
    EXPECT_EQ(PixelsOtherThan(image, QRect(0, 1, 50, 39), Backdrop, 0), 0);
}

struct ScrollButtonCase
{
    Qt::ArrowType arrow;
    bool bEnabled;
    // Matters only for an enabled button; the disabled rows expect the same image whether it is
    // sunken or not.
    bool bSunken;
    const char* image;
};

class ZELTabStyleScrollButtonTest : public ::testing::TestWithParam<ScrollButtonCase>
{};

TEST_P(ZELTabStyleScrollButtonTest, DrawsTheImageOfItsState)
{
    const ScrollButtonCase& c = GetParam();
    TabStyle style;
    QStyleOptionToolButton option;
    // As large as the image but moved to (4, 2), so drawing at the origin or scaling would show.
    option.rect = QRect(4, 2, 16, 24);
    option.arrowType = c.arrow;
    option.state = (c.bEnabled ? QStyle::State_Enabled : QStyle::State_None)
                   | (c.bSunken ? QStyle::State_Sunken : QStyle::State_None);
    const QImage image = Paint(QSize(24, 28), [&](QPainter& painter) {
        style.drawComplexControl(QStyle::CC_ToolButton, &option, &painter, nullptr);
    });
    // A resource that cannot be loaded gives an empty pixmap, so this check keeps the comparison
    // below from running against nothing unnoticed.
    EXPECT_EQ(QPixmap(QString::fromLatin1(c.image)).size(), QSize(16, 24));
    EXPECT_TRUE(ShowsImageAt(image, QString::fromLatin1(c.image), option.rect.topLeft(), 0));
    EXPECT_EQ(PixelsOtherThan(image, QRect(0, 0, 24, 2), Backdrop, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, ZELTabStyleScrollButtonTest,
    ::testing::Values(ScrollButtonCase{Qt::LeftArrow, true, false, ":/TabBarLeftButtonEnabled.png"},
                      ScrollButtonCase{Qt::LeftArrow, true, true, ":/TabBarLeftButtonPressed.png"},
                      ScrollButtonCase{Qt::LeftArrow, false, false, ":/TabBarLeftButtonDisabled.png"},
                      ScrollButtonCase{Qt::LeftArrow, false, true, ":/TabBarLeftButtonDisabled.png"},
                      ScrollButtonCase{Qt::RightArrow, true, false, ":/TabBarRightButtonEnabled.png"},
                      ScrollButtonCase{Qt::RightArrow, true, true, ":/TabBarRightButtonPressed.png"},
                      ScrollButtonCase{Qt::RightArrow, false, false, ":/TabBarRightButtonDisabled.png"},
                      ScrollButtonCase{Qt::RightArrow, false, true, ":/TabBarRightButtonDisabled.png"}));

namespace
{
// Three tabs in a width that holds them without scrolling. The pages become children of the tab
// widget, which deletes them.
struct Tabs
{
    CZELTabWidget tabs{nullptr};

    Tabs()
    {
        for (const char* title : {"General", "Network", "Language"})
            tabs.addTab(new QLabel(QStringLiteral("Page")), QString::fromLatin1(title));
        tabs.resize(360, 160);
    }
};
}

TEST(CZELTabWidgetTest, TabBarIsSetUpInTheLibraryLook)
{
    Tabs t;
    QTabBar* pBar = t.tabs.tabBar();
    auto* pStyle = dynamic_cast<TabStyle*>(t.tabs.style());
    ASSERT_NE(pStyle, nullptr);
    // setStyle does not reach child widgets by itself, so the tab bar must have been given the
    // same style object.
    EXPECT_EQ(pBar->style(), pStyle);
    EXPECT_FALSE(pBar->autoFillBackground());
    EXPECT_TRUE(pBar->drawBase());
    EXPECT_EQ(pBar->font(), QFont(QStringLiteral("Arial"), 8));
    EXPECT_EQ(t.tabs.GetTabPadding(), 0);
    EXPECT_FALSE(t.tabs.GetWarningIcon().isNull());
}

TEST(CZELTabWidgetTest, PaddingWidensTheTabsAndRepaintsOnlyOnChange)
{
    Tabs t;
    ShowAndSettle(t.tabs);
    const int narrow = t.tabs.tabBar()->tabRect(0).width();
    EXPECT_EQ(t.tabs.tabBar()->tabRect(0).height(), 24);

    // Created after the widget has settled, so the paints of the first show are not counted.
    PaintCounter paints(t.tabs);
    t.tabs.SetTabPadding(0);
    // Setting the padding it already has must paint nothing.
    EXPECT_EQ(paints.Count(), 0);
    t.tabs.SetTabPadding(10);
    // Counted before events are processed, so the repaint has to happen within the call itself.
    EXPECT_EQ(paints.Count(), 1);
    EXPECT_EQ(t.tabs.GetTabPadding(), 10);
    QApplication::processEvents();
    // A padding of 10 on both sides adds 20 pixels.
    EXPECT_EQ(t.tabs.tabBar()->tabRect(0).width(), narrow + 20);
    EXPECT_EQ(t.tabs.tabBar()->tabRect(0).height(), 24);
}

TEST(CZELTabWidgetTest, LeftMarginIsAReplaceableBlankCorner)
{
    Tabs t;
    EXPECT_EQ(t.tabs.GetLeftMargin(), 0);
    t.tabs.SetLeftMargin(30);
    ShowAndSettle(t.tabs);
    EXPECT_EQ(t.tabs.GetLeftMargin(), 30);
    // A QPointer turns null when its widget is deleted, which lets the test follow the first
    // corner widget after it has been replaced.
    QPointer<QWidget> pFirst = t.tabs.cornerWidget(Qt::TopLeftCorner);
    EXPECT_GE(t.tabs.tabBar()->geometry().left(), 30) << "the first tab starts after the margin";

    t.tabs.SetLeftMargin(12);
    QApplication::processEvents();
    // The old corner widget must be destroyed, not just hidden, or every change of the margin
    // would leave one behind.
    EXPECT_TRUE(pFirst.isNull());
    EXPECT_EQ(t.tabs.GetLeftMargin(), 12);
}

TEST(CZELTabWidgetTest, RendersTabsWithWarningIconAndMargin)
{
    Tabs t;
    t.tabs.setTabIcon(1, t.tabs.GetWarningIcon());
    t.tabs.SetTabPadding(8);
    t.tabs.SetLeftMargin(10);
    ShowAndSettle(t.tabs);
    const QImage image = Snapshot(t.tabs);
    SaveScreenshot(image, QStringLiteral("CZELTabWidget"));
    // tabRect() is relative to the tab bar, and the snapshot covers the whole widget, so the bar's
    // position is added. Tab 0 is the selected one because the first tab added becomes current.
    const QRect selected = t.tabs.tabBar()->tabRect(0).translated(t.tabs.tabBar()->pos());
    EXPECT_TRUE(PixelIs(image, selected.left() + 3, selected.top() + 1, QColor(242, 242, 242), 6));
    const QRect other = t.tabs.tabBar()->tabRect(2).translated(t.tabs.tabBar()->pos());
    EXPECT_TRUE(PixelIs(image, other.left() + 3, other.top() + 1, QColor(191, 191, 191), 6));
}

TEST(CZELTabWidgetTest, NarrowWidgetScrollsItsTabsWithImageButtons)
{
    CZELTabWidget tabs(nullptr);
    // Eight tabs do not fit into 200 pixels, so the bar needs its scroll buttons.
    for (int i = 0; i < 8; ++i)
        tabs.addTab(new QLabel, QStringLiteral("Page %1").arg(i + 1));
    tabs.resize(200, 80);
    ShowAndSettle(tabs);
    SaveScreenshot(Snapshot(tabs), QStringLiteral("CZELTabWidget-scrolling"));
    const QList<QToolButton*> buttons = tabs.tabBar()->findChildren<QToolButton*>();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(buttons.isEmpty());
    for (QToolButton* pButton : buttons)
        EXPECT_EQ(pButton->style(), tabs.style());
}
