/*
 * Checks the geometry, metrics and painting of CTextBoxStyle against numbers worked out by hand.
 * The geometry tests pass a hand-built slider option to the style with no widget, so the option
 * alone decides the rectangles. Expected values that depend on base metrics are read from a
 * separate Fusion style instead of being hard-coded. The scroll bar painting tests go through Bar,
 * which joins the style to a real QScrollBar, and probe the rendered image.
 */
#include "ZELGUIControls/CTextBoxStyle.h"

#include "RenderedWidget.h"

#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <climits>
#include <memory>

using namespace RenderedWidget;

namespace
{
const QColor Grey(230, 230, 230);

}

// One row of the geometry table: a vertical bar 11 pixels wide and length pixels high, the
// sub-control to ask for and the rectangle it must get. Both corner points of a QRect are
// inclusive, so (0, 20)-(10, 99) is 80 rows high.
struct TextBoxBarCase
{
    int length, minimum, maximum, pageStep, position;
    QStyle::SubControl subControl;
    QRect expected;
};

class CTextBoxStyleGeometryTest : public ::testing::TestWithParam<TextBoxBarCase>
{};

// Slider tops in the table follow from the free travel: 160 - 80 = 80 pixels for a range of 100,
// so position 50 puts the slider 80 x 50 / 100 = 40 below the groove's start, at row 60.
TEST_P(CTextBoxStyleGeometryTest, SubControlRectangles)
{
    const TextBoxBarCase& c = GetParam();
    CTextBoxStyle style;
    const QStyleOptionSlider option = VerticalBarOption(QSize(11, c.length), c.minimum, c.maximum, c.pageStep,
                                                        c.position);
    EXPECT_EQ(style.subControlRect(QStyle::CC_ScrollBar, &option, c.subControl, nullptr), c.expected);
}

// An 11 x 200 bar with range 0..100 and page 100: maxlen 160, slider 80 pixels.
INSTANTIATE_TEST_SUITE_P(
    Bars, CTextBoxStyleGeometryTest,
    ::testing::Values(
        TextBoxBarCase{200, 0, 100, 100, 0, QStyle::SC_ScrollBarSubLine, QRect(QPoint(0, 0), QPoint(10, 19))},
        TextBoxBarCase{200, 0, 100, 100, 0, QStyle::SC_ScrollBarAddLine, QRect(QPoint(0, 180), QPoint(10, 199))},
        TextBoxBarCase{200, 0, 100, 100, 0, QStyle::SC_ScrollBarGroove, QRect(QPoint(0, 20), QPoint(10, 179))},
        TextBoxBarCase{200, 0, 100, 100, 0, QStyle::SC_ScrollBarSlider, QRect(QPoint(0, 20), QPoint(10, 99))},
        TextBoxBarCase{200, 0, 100, 100, 50, QStyle::SC_ScrollBarSlider, QRect(QPoint(0, 60), QPoint(10, 139))},
        TextBoxBarCase{200, 0, 100, 100, 100, QStyle::SC_ScrollBarSlider, QRect(QPoint(0, 100), QPoint(10, 179))},
        // The pages reach three pixels under the slider's ends.
        TextBoxBarCase{200, 0, 100, 100, 50, QStyle::SC_ScrollBarSubPage, QRect(QPoint(0, 20), QPoint(10, 62))},
        TextBoxBarCase{200, 0, 100, 100, 50, QStyle::SC_ScrollBarAddPage, QRect(QPoint(0, 137), QPoint(10, 179))},
        // An empty range: the slider fills the groove.
        TextBoxBarCase{200, 5, 5, 10, 5, QStyle::SC_ScrollBarSlider, QRect(QPoint(0, 20), QPoint(10, 179))},
        TextBoxBarCase{200, 0, 100, 100, 0, QStyle::SC_ScrollBarFirst, QRect()},
        TextBoxBarCase{200, 0, 100, 100, 0, QStyle::SC_ScrollBarLast, QRect()}));

TEST(CTextBoxStyleTest, SliderNeverShorterThanTheBaseMinimum)
{
    CTextBoxStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const int minimum = fusion->pixelMetric(QStyle::PM_ScrollBarSliderMin);
    // 100 high, range 0..100, page 10: 60 x 10 / 110 = 5 pixels, raised to the minimum.
    const QStyleOptionSlider option = VerticalBarOption(QSize(11, 100), 0, 100, 10, 0);
    // The groove is 100 - 2 x 20 = 60 pixels high, hence the cap: a larger minimum could not fit
    // between the two line buttons.
    EXPECT_EQ(style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, nullptr).height(),
              std::min(minimum, 60));
    // A range beyond 0x3FFFFFFF takes the minimum as well.
    const QStyleOptionSlider huge = VerticalBarOption(QSize(11, 300), -0x40000000, 0x40000000, 0x7FFFFFFF, 0);
    // In proportion the slider would get about half of the 260 pixel groove, because page and
    // range are nearly equal. A match with the minimum shows that the large range is treated
    // separately.
    EXPECT_EQ(style.subControlRect(QStyle::CC_ScrollBar, &huge, QStyle::SC_ScrollBarSlider, nullptr).height(), minimum);
}

TEST(CTextBoxStyleTest, BarsOverTheWholeIntegerSpanKeepTheirSlider)
{
    CTextBoxStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const int minimum = fusion->pixelMetric(QStyle::PM_ScrollBarSliderMin);
    // The range and a page of one add up to 2^32: the slider is the smallest, not a division by zero.
    const QStyleOptionSlider span = VerticalBarOption(QSize(11, 200), INT_MIN, INT_MAX, 1, INT_MIN);
    const QRect slider = style.subControlRect(QStyle::CC_ScrollBar, &span, QStyle::SC_ScrollBarSlider, nullptr);
    EXPECT_EQ(slider.height(), minimum);
    EXPECT_EQ(slider.top(), 20);
    // A page of the whole int span over a range of 100: 160 x 2147483647 / 2147483747 pixels, not
    // what a 32-bit product would wrap to.
    const QStyleOptionSlider page = VerticalBarOption(QSize(11, 200), 0, 100, INT_MAX, 0);
    // The quotient is just below 160 and is cut to 159, so the slider covers rows 20 to 178, one
    // short of the groove's end at 179.
    EXPECT_EQ(style.subControlRect(QStyle::CC_ScrollBar, &page, QStyle::SC_ScrollBarSlider, nullptr),
              QRect(QPoint(0, 20), QPoint(10, 178)));
}

TEST(CTextBoxStyleTest, MetricsAreElevenPixelBarsAndOtherwiseTheBaseStyles)
{
    CTextBoxStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_EQ(style.pixelMetric(QStyle::PM_ScrollBarExtent), 11);
    for (const auto metric : {QStyle::PM_ButtonMargin, QStyle::PM_DefaultFrameWidth, QStyle::PM_ScrollBarSliderMin,
                              QStyle::PM_SmallIconSize, QStyle::PM_IndicatorWidth})
        EXPECT_EQ(style.pixelMetric(metric), fusion->pixelMetric(metric)) << metric;
}

// The option's rectangle is a 4 x 4 patch inside a 30 x 20 widget. A pixel left in Backdrop fails
// the count, so the style must take its area from the widget and not from option.rect.
TEST(CTextBoxStyleTest, EveryPrimitiveFillsTheWholeWidgetFlatGrey)
{
    CTextBoxStyle style;
    QWidget widget;
    widget.resize(30, 20);
    for (const auto element : {QStyle::PE_Frame, QStyle::PE_PanelScrollAreaCorner, QStyle::PE_FrameFocusRect,
                               QStyle::PE_IndicatorArrowDown}) {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Backdrop);
        QPainter painter(&image);
        QStyleOption option;
        option.rect = QRect(5, 5, 4, 4);
        style.drawPrimitive(element, &option, &painter, &widget);
        painter.end();
        EXPECT_EQ(PixelsOtherThan(image, image.rect(), Grey, 0), 0) << element;
    }
}

namespace
{
// The groove of this 150 pixel bar covers rows 20 to 129, which fixes the rows probed below: with
// maximum 100 and page 50 the slider gets 110 x 50 / 150 = 36 pixels, rows 20 to 55, and the
// add-page lies under it.
struct Bar
{
    // Declared before bar so that it is destroyed after it: setStyle does not take ownership, and
    // the bar must not outlive its style.
    CTextBoxStyle style;
    QScrollBar bar{Qt::Vertical};

    Bar(int maximum, bool bEnabled)
    {
        bar.setStyle(&style);
        QPalette palette = bar.palette();
        // Set for all colour groups, so that enabled and disabled bars have the same known
        // background.
        palette.setColor(QPalette::All, QPalette::Base, Grey);
        bar.setPalette(palette);
        bar.setRange(0, maximum);
        bar.setPageStep(50);
        bar.resize(11, 150);
        bar.setEnabled(bEnabled);
    }
};

// The up and down arrow images as the bar must show them: 7 x 7 at (2, 7) and (2, 137).
bool ShowsArrows(const QImage& image)
{
    // The down button starts at row 150 - 20 = 130, and its arrow has the same offset of 7 rows:
    // 137.
    return ShowsImageAt(image, QStringLiteral(":/scrollbar-up-arrow-enabled-676767.png"), QPoint(2, 7))
           && ShowsImageAt(image, QStringLiteral(":/scrollbar-down-arrow-enabled-676767.png"), QPoint(2, 137));
}
}

TEST(CTextBoxStyleTest, EnabledBarDrawsArrowsPagesAndSlider)
{
    Bar b(100, true);
    const QImage image = Render(b.bar);
    SaveScreenshot(Snapshot(b.bar), QStringLiteral("CTextBoxStyle-scrollbar"));
    EXPECT_TRUE(ShowsArrows(image));
    // Slider at the top of the groove (20..): its outline sides on columns 1 and 9.
    EXPECT_TRUE(PixelIs(image, 1, 40, QColor(56, 56, 56)));
    EXPECT_TRUE(PixelIs(image, 9, 40, QColor(56, 56, 56)));
    // Add-page below the slider: translucent grey over the Base grey.
    EXPECT_TRUE(PixelIs(image, 5, 120, Blend(QColor(179, 179, 179, 102), 1.0, Grey), 4));
}

TEST(CTextBoxStyleTest, DisabledBarWithoutTheConsoleResourcesShowsNoArrows)
{
    Bar b(100, false);
    const QImage image = Render(b.bar);
    SaveScreenshot(Snapshot(b.bar), QStringLiteral("CTextBoxStyle-scrollbar-disabled"));
    // The checks below rely on this image being absent: a pixmap that cannot be loaded is null,
    // and the two button areas must then show bare background.
    ASSERT_TRUE(QPixmap(QStringLiteral(":/Images/scrollbar-up-arrow-disabled-676767.png")).isNull());
    EXPECT_EQ(PixelsOtherThan(image, QRect(0, 0, 11, 20), Grey, 0), 0);
    EXPECT_EQ(PixelsOtherThan(image, QRect(0, 130, 11, 20), Grey, 0), 0);
    // Translucent disabled colours for the slider.
    EXPECT_FALSE(PixelIs(image, 1, 40, QColor(56, 56, 56), 30));
}

// With maximum 0 there is nothing to scroll, and the style is expected to use the solid enabled
// look despite the disabled state. The slider then fills the groove, so row 75 hits its outline;
// with maximum 100 that row would lie in the add-page.
TEST(CTextBoxStyleTest, EmptyRangeDrawsEnabledEvenWhenDisabled)
{
    Bar b(0, false);
    const QImage image = Render(b.bar);
    EXPECT_TRUE(ShowsArrows(image));
    EXPECT_TRUE(PixelIs(image, 1, 75, QColor(56, 56, 56)));
}
