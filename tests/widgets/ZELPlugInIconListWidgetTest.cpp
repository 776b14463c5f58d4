/*
 * Checks the plug-in icon list through its palette, its style and rendered pixels. The tests that
 * paint a scroll bar set up a bare QScrollBar and hand it to RenderBar, which gives it the list's
 * style and palette; ArrowPixels and PixelIs then read the image. Where a position depends on the
 * slider's length, the tests ask the same style for the rectangle. ScrollBarGeometry pins those
 * rectangles to numbers, so a failure there can upset the painting tests too. The last test shows
 * a whole list and finds the bar inside it.
 */
#include "ZELGUIControls/ZELPlugInIconListWidget.h"
#include "RenderedWidget.h"
#include "ZELGUIControls/CZELPlugInIconListWidgetStyle.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>

using namespace RenderedWidget;

namespace
{
const QColor kGround(27, 48, 103);
const QColor kText(138, 176, 214);
const QColor kArrow(0x67, 0x67, 0x67);

// Pixels of the area in the opaque arrow grey.
int ArrowPixels(const QImage& image, const QRect& area)
{
    // Tolerance 1 accepts channels from 0x66 to 0x68, so edge pixels where the arrow is mixed with
    // the ground are not counted.
    return PixelsNear(image, area, kArrow, 1);
}

// A vertical scroll bar of the list's style, 17 x height, rendered over the list's ground.
QImage RenderBar(QScrollBar& bar, int height)
{
    // QWidget::setStyle does not take ownership, so the shared style has to outlive the bar.
    bar.setStyle(ZELPlugInIconListWidget::SharedStyle());
    // The palette belongs to a temporary list, which lives until the end of this statement, long
    // enough for setPalette to copy it.
    bar.setPalette(ZELPlugInIconListWidget(nullptr).palette());
    bar.resize(17, height);
    return Render(bar);
}
}

TEST(ZELPlugInIconListWidgetTest, PaletteIsForcedToTheConsoleColours)
{
    ZELPlugInIconListWidget list(nullptr);
    // Each role the list forces gets a colour that differs from the forced one, so a value that
    // slipped through would be seen. Window is the counter-check: it is not forced and has to
    // arrive unchanged.
    QPalette passed;
    passed.setColor(QPalette::Base, Qt::red);
    passed.setColor(QPalette::Highlight, Qt::green);
    passed.setColor(QPalette::Text, Qt::black);
    passed.setColor(QPalette::HighlightedText, Qt::black);
    passed.setColor(QPalette::Window, Qt::yellow);
    list.setPalette(passed);
    // setColor without a group writes all three groups, so each group has to be checked for the
    // forced colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(list.palette().color(group, QPalette::Base), kGround);
        EXPECT_EQ(list.palette().color(group, QPalette::Highlight), kGround);
        EXPECT_EQ(list.palette().color(group, QPalette::Text), kText);
        EXPECT_EQ(list.palette().color(group, QPalette::HighlightedText), QColor(Qt::white));
    }
    EXPECT_EQ(list.palette().color(QPalette::Window), QColor(Qt::yellow)) << "other roles keep the passed values";
    // A style sheet could recolour the background in spite of the palette, so setting one must
    // leave the list without any.
    list.setStyleSheet(QStringLiteral("QListWidget { background: red }"));
    EXPECT_TRUE(list.styleSheet().isEmpty());
}

TEST(ZELPlugInIconListWidgetTest, ListAndItsVerticalBarShareOneStyle)
{
    ZELPlugInIconListWidget first(nullptr);
    // The second list shows that the style is one object for all lists and not one for each list.
    ZELPlugInIconListWidget second(nullptr);
    QStyle* pStyle = ZELPlugInIconListWidget::SharedStyle();
    EXPECT_EQ(first.style(), pStyle);
    EXPECT_EQ(first.verticalScrollBar()->style(), pStyle);
    EXPECT_EQ(second.style(), pStyle);
    EXPECT_EQ(pStyle->pixelMetric(QStyle::PM_ScrollBarExtent), 17);
}

TEST(ZELPlugInIconListWidgetTest, ScrollBarGeometry)
{
    QStyle* pStyle = ZELPlugInIconListWidget::SharedStyle();
    // The minimum length is read from the style, so the expected rectangles follow it if it
    // changes.
    const int sliderMin = pStyle->pixelMetric(QStyle::PM_ScrollBarSliderMin);
    // 100 pixels high, range 0 to 100, page step 10: maxlen 60 and a slider of 60 x 10 / 110 = 5 pixels,
    // raised to the minimum slider length.
    const int sliderLength = std::min(std::max(5, sliderMin), 60);
    const QStyleOptionSlider top = VerticalBarOption(QSize(17, 100), 0, 100, 10, 0);
    // The bar has 20 rows for each button, which leaves rows 20 to 79 for the groove. The pages
    // reach three rows under the slider: with the slider starting at row 20 the sub-page still
    // ends at row 22, and the add-page starts three rows before the slider's end. A QRect made of
    // two points includes both of them, so 20 to 79 is 60 rows.
    const struct
    {
        QStyle::SubControl subControl;
        QRect expected;
    } cases[] = {
        {QStyle::SC_ScrollBarSubLine, QRect(0, 0, 17, 20)},
        {QStyle::SC_ScrollBarAddLine, QRect(0, 80, 17, 20)},
        {QStyle::SC_ScrollBarGroove, QRect(QPoint(0, 20), QPoint(16, 79))},
        {QStyle::SC_ScrollBarSlider, QRect(0, 20, 17, sliderLength)},
        {QStyle::SC_ScrollBarSubPage, QRect(QPoint(0, 20), QPoint(16, 22))},
        {QStyle::SC_ScrollBarAddPage, QRect(QPoint(0, 20 + sliderLength - 3), QPoint(16, 79))},
        {QStyle::SC_ScrollBarFirst, QRect()},
        {QStyle::SC_ScrollBarLast, QRect()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pStyle->subControlRect(QStyle::CC_ScrollBar, &top, c.subControl), c.expected) << int(c.subControl);

    // At the end of the range the slider touches the add-line button; an empty range gives a full slider.
    const QStyleOptionSlider bottom = VerticalBarOption(QSize(17, 100), 0, 100, 10, 100);
    // The slider's last row is 79, directly above the button at row 80, so its top is 80 -
    // sliderLength.
    EXPECT_EQ(pStyle->subControlRect(QStyle::CC_ScrollBar, &bottom, QStyle::SC_ScrollBarSlider),
              QRect(0, 80 - sliderLength, 17, sliderLength));
    // With minimum and maximum both 0 there is nothing to scroll, and the slider takes the whole
    // groove of 60 rows.
    const QStyleOptionSlider empty = VerticalBarOption(QSize(17, 100), 0, 0, 10, 0);
    EXPECT_EQ(pStyle->subControlRect(QStyle::CC_ScrollBar, &empty, QStyle::SC_ScrollBarSlider), QRect(0, 20, 17, 60));

    // Without a slider option there is no geometry.
    QStyleOptionComplex plain;
    // A plain QStyleOptionComplex carries a rectangle but no range, page step or position, so the
    // style has to check the option's type before it reads any of them.
    plain.rect = QRect(0, 0, 17, 100);
    EXPECT_EQ(pStyle->subControlRect(QStyle::CC_ScrollBar, &plain, QStyle::SC_ScrollBarSlider), QRect());
}

TEST(ZELPlugInIconListWidgetTest, EnabledBarShowsItsArrowsAndSlider)
{
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    bar.setPageStep(10);
    bar.setValue(0);
    const QImage image = RenderBar(bar, 120);
    // The picture is enlarged four times just for the file; the checks below read the unscaled
    // image.
    SaveScreenshot(image.scaled(image.size() * 4), QStringLiteral("ZELPlugInIconListWidget_scrollbar"));
    // The 7 x 7 arrow images sit at (5, 7) of their buttons; nothing else in a button is arrow-grey.
    const int up = ArrowPixels(image, QRect(5, 7, 7, 7));
    EXPECT_GE(up, 3);
    EXPECT_EQ(ArrowPixels(image, QRect(0, 0, 17, 20)), up);
    // The lower button starts at row 120 - 20 = 100, so its arrow starts at row 100 + 7 = 107.
    const int down = ArrowPixels(image, QRect(5, 107, 7, 7));
    EXPECT_GE(down, 3);
    EXPECT_EQ(ArrowPixels(image, QRect(0, 100, 17, 20)), down);
    // The buttons' side lines in the translucent line colour over the ground.
    const QColor line = Blend(QColor(0x80, 0x80, 0x80, 102), 1.0, kGround);
    // Alpha 102 is 102 / 255 = 0.4, so 40% of grey 128 over 60% of the ground (27, 48, 103) gives
    // about (67, 80, 113).
    EXPECT_TRUE(PixelIs(image, 0, 10, line));
    EXPECT_TRUE(PixelIs(image, 16, 10, line));
    // The slider: opaque gradient from #AFAFAF on the left to #838383 on the right, outlined in #383838.
    const QStyleOptionSlider option = VerticalBarOption(QSize(17, 120), 0, 100, 10, 0);
    // The option repeats the bar's range, page step, value and size; it has to be changed together
    // with them, or the rows checked below miss the slider.
    const QRect slider = ZELPlugInIconListWidget::SharedStyle()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                                                QStyle::SC_ScrollBarSlider);
    const int middle = slider.center().y();
    EXPECT_TRUE(PixelIs(image, 1, middle, QColor(0x38, 0x38, 0x38)));
    EXPECT_TRUE(PixelIs(image, 15, middle, QColor(0x38, 0x38, 0x38)));
    // The fraction is (x + 0.5 - 1) / 14: the gradient starts at column 1, is 14 wide and is taken
    // at pixel centres. Column 2 gives 1.5 / 14 and column 14 gives 13.5 / 14, the first and last
    // columns inside the outline.
    EXPECT_TRUE(PixelIs(image, 2, middle, Between(QColor(0xAF, 0xAF, 0xAF), QColor(0x83, 0x83, 0x83), 1.5 / 14), 4));
    EXPECT_TRUE(PixelIs(image, 14, middle, Between(QColor(0xAF, 0xAF, 0xAF), QColor(0x83, 0x83, 0x83), 13.5 / 14), 4));
}

TEST(ZELPlugInIconListWidgetTest, PagesShadeTheTrackWithCutCorners)
{
    const QColor line(0x80, 0x80, 0x80, 102);
    const QColor pageStart(0xB3, 0xB3, 0xB3, 102);
    const QColor pageEnd(0xBF, 0xBF, 0xBF, 102);
    // Expected colour of a page pixel: the page gradient at t, laid over whatever is already
    // there. The alpha is set again after the mix, so the shade covers 102 / 255 = 0.4 whatever
    // alpha Between returns.
    const auto page = [&](const QColor& under, qreal t) {
        QColor shade = Between(pageStart, pageEnd, t);
        shade.setAlpha(102);
        return Blend(shade, 1.0, under);
    };
    const QColor lineOnGround = Blend(line, 1.0, kGround);
    // Slider at the top: the add-page runs below it to row 99, shaded across the bar.
    {
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 100);
        bar.setPageStep(10);
        bar.setValue(0);
        const QImage image = RenderBar(bar, 120);
        // The add-page gradient runs across the bar, so t comes from the column: (x + 0.5) / 16.
        // Columns 0 and 10 have the line colour beneath the shade, while column 5 has the bare
        // ground.
        EXPECT_TRUE(PixelIs(image, 0, 90, page(lineOnGround, 0.5 / 16), 3));
        EXPECT_TRUE(PixelIs(image, 10, 90, page(lineOnGround, 10.5 / 16), 3));
        EXPECT_TRUE(PixelIs(image, 5, 90, page(kGround, 5.5 / 16), 3));
        // Each lower corner lacks a triangle three pixels long on both sides, where the ground
        // shows with no tolerance.
        for (const QPoint& corner :
             {QPoint(0, 99), QPoint(2, 99), QPoint(0, 97), QPoint(16, 99), QPoint(14, 99), QPoint(16, 97)})
            EXPECT_TRUE(PixelIs(image, corner.x(), corner.y(), kGround, 0)) << corner.x() << ", " << corner.y();
        // Column 3 is the first one past the cut in the last row, so it is shaded again.
        EXPECT_TRUE(PixelIs(image, 3, 99, page(kGround, 3.5 / 16), 3));
    }
    // Slider at the bottom: the sub-page runs from row 20 down to it, shaded along the bar.
    {
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 100);
        bar.setPageStep(10);
        bar.setValue(100);
        const QImage image = RenderBar(bar, 120);
        const QStyleOptionSlider option = VerticalBarOption(QSize(17, 120), 0, 100, 10, 100);
        // The sub-page ends under the slider, whose length depends on the style's minimum, so its
        // bottom is asked for and not written as a number.
        const QRect subPage = ZELPlugInIconListWidget::SharedStyle()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                                                     QStyle::SC_ScrollBarSubPage);
        // The function along counts from row 20, so the test stops here if the page starts
        // elsewhere.
        ASSERT_EQ(subPage.top(), 20);
        // Here the gradient runs down the page, so t depends on the row alone: row 40 gives 20.5 /
        // (bottom - 20), the same for all columns.
        const auto along = [&](int y) { return (y + 0.5 - 20) / (subPage.bottom() - 20); };
        EXPECT_TRUE(PixelIs(image, 0, 40, page(lineOnGround, along(40)), 3));
        EXPECT_TRUE(PixelIs(image, 10, 40, page(lineOnGround, along(40)), 3));
        EXPECT_TRUE(PixelIs(image, 5, 40, page(kGround, along(40)), 3));
        for (const QPoint& corner :
             {QPoint(0, 20), QPoint(2, 20), QPoint(0, 22), QPoint(16, 20), QPoint(14, 20), QPoint(16, 22)})
            EXPECT_TRUE(PixelIs(image, corner.x(), corner.y(), kGround, 0)) << corner.x() << ", " << corner.y();
    }
}

TEST(ZELPlugInIconListWidgetTest, DisabledBarWithoutTheConsoleResourcesDrawsNoArrows)
{
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    bar.setPageStep(10);
    // The range stays 0 to 100, because a bar with an empty range is drawn as enabled and would
    // show its arrows.
    bar.setEnabled(false);
    const QImage image = RenderBar(bar, 120);
    SaveScreenshot(image.scaled(image.size() * 4), QStringLiteral("ZELPlugInIconListWidget_scrollbar_disabled"));
    // Columns 1 to 15 and rows 1 to 18 are the inside of the 17 x 20 upper button; its outermost
    // pixels are left out. ASSERT stops at the first wrong pixel, so a drawn arrow does not give a
    // long list of failures.
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 16; ++x)
            ASSERT_TRUE(PixelIs(image, x, y, kGround, 0)) << x << ", " << y;
}

TEST(ZELPlugInIconListWidgetTest, EmptyRangeIsDrawnEnabledEvenWhenDisabled)
{
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 0);
    bar.setEnabled(false);
    const QImage image = RenderBar(bar, 120);
    EXPECT_GE(ArrowPixels(image, QRect(5, 7, 7, 7)), 3);
    // The slider starts at row 20, so its left outline reaches row 60 only if the slider is more
    // than 40 rows long.
    EXPECT_TRUE(PixelIs(image, 1, 60, QColor(0x38, 0x38, 0x38))) << "full-length slider in the enabled outline";
}

TEST(ZELPlugInIconListWidgetTest, Screenshot)
{
    ZELPlugInIconListWidget list(nullptr);
    list.setViewMode(QListView::IconMode);
    list.setIconSize(QSize(36, 36));
    list.setGridSize(QSize(90, 49));
    QPixmap icon(36, 36);
    icon.fill(QColor(138, 176, 214));
    // The list takes ownership of the items added to it.
    for (int i = 0; i < 12; ++i)
        list.addItem(new QListWidgetItem(QIcon(icon), QStringLiteral("Plug-in %1").arg(i + 1)));
    // At most two columns of 90 fit into 200 pixels, so 12 items need at least 6 rows of 49, or
    // 294 pixels. That is more than 120, which makes the vertical bar appear.
    list.resize(200, 120);
    list.show();
    // The layout and the bar's range have to be worked out before the bar's visibility and width
    // are read.
    QApplication::processEvents();
    ASSERT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_EQ(list.verticalScrollBar()->width(), 17);
    const QImage image = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
    SaveScreenshot(image, QStringLiteral("ZELPlugInIconListWidget"));
    // The bar's corner is mapped into the list's coordinates, because the grabbed image covers the
    // whole list.
    const QPoint barTop = list.verticalScrollBar()->mapTo(&list, QPoint(0, 0));
    EXPECT_GE(ArrowPixels(image, QRect(barTop + QPoint(5, 7), QSize(7, 7))), 3);
}
