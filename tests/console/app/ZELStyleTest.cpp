// The console style: metrics, scroll bar geometry and what it draws.

#include "console/app/style/ZELStyle.h"
#include "console/app/mainwindow/ConsoleResources.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>

namespace ZELStyleTests
{
// Takes both corners as inclusive pixels, so Corners(0, 0, 19, 16) is 20 wide and 17 high.
QRect Corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Fixture that calls the style directly, without a widget or window. The helpers build the style
// options by hand and paint into images, so a test can compare rectangles and single pixels.
class ZELStyleTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterConsoleResources(); }

    static QStyleOptionSlider Slider(Qt::Orientation orientation, int length, int minimum, int maximum, int pageStep,
                                     int position)
    {
        // Builds the option a scroll bar would pass to the style. Its thickness of 17 matches the
        // extent that the metrics test expects, and position and value are equal, as for a slider
        // at rest.
        QStyleOptionSlider option;
        option.orientation = orientation;
        option.rect = orientation == Qt::Horizontal ? QRect(0, 0, length, 17) : QRect(0, 0, 17, length);
        option.minimum = minimum;
        option.maximum = maximum;
        option.pageStep = pageStep;
        option.sliderPosition = position;
        option.sliderValue = position;
        option.state = QStyle::State_Enabled
                       | (orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
        option.subControls = QStyle::SC_All;
        option.direction = Qt::LeftToRight;
        // A fixed base colour keeps the drawing independent of the application's palette.
        option.palette.setColor(QPalette::Base, Qt::white);
        return option;
    }

    // What the style draws of a control on a white image.
    template<typename Draw>
    static QImage Render(QSize size, Draw draw)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        draw(&painter);
        // The painter has to be finished before the image is handed out, since it must not stay
        // active on an image that is moved or copied.
        painter.end();
        return image;
    }

    static QImage Blank(QSize size)
    {
        // Goes through Render so that size, format and background are the same as those of the
        // images it is compared with.
        return Render(size, [](QPainter*) {});
    }

    ZELStyle m_style;
};

TEST_F(ZELStyleTest, MetricsSizesAndHints)
{
    const struct
    {
        QStyle::PixelMetric metric;
        int value;
    } metrics[] = {{QStyle::PM_ScrollBarExtent, 17},  {QStyle::PM_MenuPanelWidth, 1},
                   {QStyle::PM_MenuBarPanelWidth, 0}, {QStyle::PM_MenuBarItemSpacing, 0},
                   {QStyle::PM_MenuBarVMargin, 0},    {QStyle::PM_MenuBarHMargin, 0}};
    for (const auto& m : metrics)
        EXPECT_EQ(m_style.pixelMetric(m.metric), m.value) << m.metric;

    // Fusion serves as the reference for values the console style leaves alone, and as the base
    // for sizes that it enlarges. Comparing against a live instance avoids fixed numbers that
    // would change with the font.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    EXPECT_EQ(m_style.pixelMetric(QStyle::PM_ButtonMargin), fusion->pixelMetric(QStyle::PM_ButtonMargin));
    EXPECT_EQ(m_style.styleHint(QStyle::SH_MainWindow_SpaceBelowMenuBar), 1);
    EXPECT_EQ(m_style.styleHint(QStyle::SH_UnderlineShortcut), 1);
    EXPECT_EQ(m_style.styleHint(QStyle::SH_ToolTipLabel_Opacity), 255);
    EXPECT_EQ(m_style.styleHint(QStyle::SH_Menu_Scrollable), fusion->styleHint(QStyle::SH_Menu_Scrollable));
    EXPECT_EQ(m_style.standardPalette(), fusion->standardPalette());

    QStyleOptionMenuItem item;
    item.text = "Item";
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.fontMetrics = QFontMetrics(QFont());
    // The growth is added to Fusion's result for the same option: if Fusion made a menu item 60 x
    // 24, the console style would have to return 75 x 25.
    const struct
    {
        QStyle::ContentsType type;
        QSize growth;
    } sizes[] = {{QStyle::CT_MenuBarItem, {2, 0}}, {QStyle::CT_MenuItem, {15, 1}}, {QStyle::CT_Menu, {0, 3}}};
    for (const auto& s : sizes)
        EXPECT_EQ(m_style.sizeFromContents(s.type, &item, QSize(40, 20)),
                  fusion->sizeFromContents(s.type, &item, QSize(40, 20)) + s.growth)
            << s.type;
}

TEST_F(ZELStyleTest, ScrollBarGeometry)
{
    // 200 pixels: two buttons of 20, a page of 100 over a range of 100 gives a slider of 80
    const struct
    {
        // The groove is 200 - 2 * 20 = 160 pixels, and the slider can travel 160 - 80 = 80 of
        // them. Position 50 of 100 therefore puts its start at 20 + 40 = 60 and its end at 139.
        // Each page area reaches three pixels under the slider: there the sub page ends at 62 and
        // the add page begins at 137.
        Qt::Orientation orientation;
        int position;
        Qt::LayoutDirection direction;
        QRect subLine, addLine, subPage, addPage, slider, groove;
    } cases[] = {
        {Qt::Horizontal, 0, Qt::LeftToRight, Corners(0, 0, 19, 16), Corners(180, 0, 199, 16), Corners(20, 0, 22, 16),
         Corners(97, 0, 179, 16), Corners(20, 0, 99, 16), Corners(20, 0, 179, 16)},
        {Qt::Horizontal, 100, Qt::LeftToRight, Corners(0, 0, 19, 16), Corners(180, 0, 199, 16), Corners(20, 0, 102, 16),
         Corners(177, 0, 179, 16), Corners(100, 0, 179, 16), Corners(20, 0, 179, 16)},
        {Qt::Vertical, 50, Qt::LeftToRight, Corners(0, 0, 16, 19), Corners(0, 180, 16, 199), Corners(0, 20, 16, 62),
         Corners(0, 137, 16, 179), Corners(0, 60, 16, 139), Corners(0, 20, 16, 179)},
        // mirrored for right-to-left layouts
        {Qt::Horizontal, 0, Qt::RightToLeft, Corners(180, 0, 199, 16), Corners(0, 0, 19, 16), Corners(177, 0, 179, 16),
         Corners(20, 0, 102, 16), Corners(100, 0, 179, 16), Corners(20, 0, 179, 16)},
    };
    for (const auto& c : cases) {
        // The right-to-left row is the first row with every x replaced by 199 - x: the slider at
        // 20 to 99 moves to 100 to 179.
        QStyleOptionSlider option = Slider(c.orientation, 200, 0, 100, 100, c.position);
        option.direction = c.direction;
        SCOPED_TRACE(testing::Message() << c.orientation << " at " << c.position << " direction " << c.direction);
        EXPECT_EQ(m_style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine), c.subLine);
        EXPECT_EQ(m_style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine), c.addLine);
        EXPECT_EQ(m_style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubPage), c.subPage);
        EXPECT_EQ(m_style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage), c.addPage);
        EXPECT_EQ(m_style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider), c.slider);
        EXPECT_EQ(m_style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove), c.groove);
        // A scroll bar part without a rectangle of its own yields a null rectangle, not the whole
        // bar.
        EXPECT_EQ(m_style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarFirst), QRect());
    }

    // equal minimum and maximum: the slider fills the space between the buttons
    const QStyleOptionSlider full = Slider(Qt::Horizontal, 200, 5, 5, 10, 5);
    // The page step of 10 and the minimum of 5 play no part here; the width is the whole groove of
    // 160.
    EXPECT_EQ(m_style.subControlRect(QStyle::CC_ScrollBar, &full, QStyle::SC_ScrollBarSlider), Corners(20, 0, 179, 16));
    // a tiny page gets the smallest slider
    const QStyleOptionSlider tiny = Slider(Qt::Horizontal, 200, 0, 100000, 1, 0);
    // In proportion the slider would get 160 * 1 / 100001, less than one pixel, so the lower limit
    // decides its width.
    EXPECT_EQ(m_style.subControlRect(QStyle::CC_ScrollBar, &tiny, QStyle::SC_ScrollBarSlider).width(),
              m_style.pixelMetric(QStyle::PM_ScrollBarSliderMin));
    // another option is no scroll bar
    QStyleOptionComplex other;
    other.rect = QRect(0, 0, 200, 17);
    EXPECT_EQ(m_style.subControlRect(QStyle::CC_ScrollBar, &other, QStyle::SC_ScrollBarSlider), QRect());
}

TEST_F(ZELStyleTest, WrongOptionsAndFocusRectanglesDrawNothing)
{
    // The style is called with option types that do not fit the element. It has to recognise this
    // and leave the image untouched, instead of reading fields that the option lacks.
    const QSize size(60, 30);
    QStyleOptionFocusRect focus;
    focus.rect = QRect(2, 2, 50, 20);
    EXPECT_EQ(Render(size, [&](QPainter* p) { m_style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p); }),
              Blank(size));

    // A slider option passed for a spin box; further down the reverse is tried, a spin box option
    // for a scroll bar.
    QStyleOptionSlider slider = Slider(Qt::Horizontal, 60, 0, 10, 5, 0);
    EXPECT_EQ(Render(size, [&](QPainter* p) { m_style.drawComplexControl(QStyle::CC_SpinBox, &slider, p); }),
              Blank(size));
    QStyleOptionSpinBox spin;
    spin.rect = QRect(0, 0, 60, 20);
    EXPECT_EQ(Render(size, [&](QPainter* p) { m_style.drawComplexControl(QStyle::CC_ScrollBar, &spin, p); }),
              Blank(size));
    QStyleOption plain;
    plain.rect = QRect(0, 0, 60, 20);
    // These elements need a more specific option class than the plain QStyleOption given here.
    for (QStyle::ControlElement element : {QStyle::CE_MenuItem, QStyle::CE_MenuBarItem, QStyle::CE_HeaderSection,
                                           QStyle::CE_ScrollBarSlider, QStyle::CE_ScrollBarFirst})
        EXPECT_EQ(Render(size, [&](QPainter* p) { m_style.drawControl(element, &plain, p); }), Blank(size)) << element;

    // the spin box of the right option draws its frame and face
    const QImage drawn = Render(size, [&](QPainter* p) { m_style.drawComplexControl(QStyle::CC_SpinBox, &spin, p); });
    // Shows that the blank results above come from the wrong options and not from a style that
    // draws nothing. The top edge has one colour at column 3 and a lighter one at column 1, near
    // the corner.
    EXPECT_EQ(drawn.pixelColor(3, 0), QColor(77, 108, 155));
    EXPECT_EQ(drawn.pixelColor(1, 0), QColor(126, 147, 179));
    // Column 59 is the last one of the 60 pixel wide box, so this looks at column 44.
    EXPECT_EQ(drawn.pixelColor(59 - 15, 5), QColor(166, 166, 166));
}

TEST_F(ZELStyleTest, ScrollBarWithoutRangeLooksEnabled)
{
    const QSize size(120, 17);
    // Minimum and maximum are both 3, so there is nothing to scroll. The two options differ in the
    // enabled flag alone, and the images have to be identical.
    QStyleOptionSlider disabled = Slider(Qt::Horizontal, 120, 3, 3, 10, 3);
    disabled.state &= ~QStyle::State_Enabled;
    QStyleOptionSlider enabled = Slider(Qt::Horizontal, 120, 3, 3, 10, 3);
    const auto draw = [this](const QStyleOptionSlider& option) {
        return Render(QSize(120, 17),
                      [&](QPainter* p) { m_style.drawComplexControl(QStyle::CC_ScrollBar, &option, p); });
    };
    EXPECT_EQ(draw(disabled), draw(enabled));
    // Without this check two empty images would also pass as equal.
    EXPECT_NE(draw(enabled), Blank(size));
    // both arrow images are drawn: dark ink in the 7 x 7 squares at (7, 6) and (100 + 7, 6)
    for (int left : {7, 107}) {
        // Counts pixels darker than grey 160 in the 49 of the square. More than five are demanded,
        // which tells an arrow from a stray dark pixel without fixing its exact shape. The second
        // square lies 100 further right because the right button begins at 120 - 20 = 100.
        int ink = 0;
        for (int y = 6; y < 13; ++y)
            for (int x = left; x < left + 7; ++x)
                ink += qGray(draw(enabled).pixel(x, y)) < 160;
        EXPECT_GT(ink, 5) << left;
    }

    // with a range, a disabled bar looks different
    QStyleOptionSlider ranged = Slider(Qt::Horizontal, 120, 0, 10, 5, 0);
    // A copy that differs in the enabled flag alone, so a difference between the images can come
    // from nothing else.
    QStyleOptionSlider rangedDisabled = ranged;
    rangedDisabled.state &= ~QStyle::State_Enabled;
    EXPECT_NE(draw(ranged), draw(rangedDisabled));
    // the slider's outline is the dark enabled one
    EXPECT_EQ(draw(ranged).pixelColor(25, 5), QColor(56, 56, 56));
}

TEST_F(ZELStyleTest, ShortPagesDrawTheirGrooveButNoEdge)
{
    const QSize size(20, 17);
    // The two widths lie on either side of the limit: at 3 pixels the edge line is left out, at 4
    // it is drawn.
    for (int width : {3, 4}) {
        QStyleOptionSlider page = Slider(Qt::Horizontal, 200, 0, 100, 10, 0);
        // Replaces the 200 pixel rectangle from the helper by that of the page alone, since
        // drawControl takes the rectangle of the part and not of the whole bar.
        page.rect = QRect(5, 0, width, 17);
        const QImage image = Render(size,
                                    [&](QPainter* p) { m_style.drawControl(QStyle::CE_ScrollBarSubPage, &page, p); });
        // Column 5 is the first one of the page. The comparison yields true for a coloured pixel,
        // which is expected for width 4 and not for width 3.
        EXPECT_EQ(image.pixelColor(5, 0) != QColor(Qt::white), width >= 4) << width; // the edge line
        EXPECT_NE(image.pixelColor(6, 8), QColor(Qt::white)) << width;               // the groove band
    }
}

TEST_F(ZELStyleTest, MenuItemsShowTheirShortcutAtTheRight)
{
    const QSize size(200, 22);
    const auto draw = [this, size](const QString& text, Qt::LayoutDirection direction) {
        QStyleOptionMenuItem item;
        item.rect = QRect(QPoint(0, 0), size);
        item.text = text;
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.state = QStyle::State_Enabled;
        // A real menu reserves the width of its widest shortcut. A fixed 60 puts the column border
        // at a known place for every font.
        item.reservedShortcutWidth = 60;
        item.direction = direction;
        return Render(size, [&](QPainter* p) { m_style.drawControl(QStyle::CE_MenuItem, &item, p); });
    };
    // dark text pixels in a column range
    const auto inked = [](const QImage& image, int from, int to) {
        // Both ends of the range are included. The threshold of 120 lies below the background
        // (241) and the icon column's line (226), so neither counts as text.
        for (int x = from; x <= to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 120)
                    return true;
        return false;
    };
    // the text rectangle ends at x2 + 4 - 60 = 143; the shortcut begins there
    const QImage plain = draw("Open", Qt::LeftToRight);
    const QImage withShortcut = draw("Open\tCtrl+O", Qt::LeftToRight);
    EXPECT_TRUE(inked(plain, 32, 60));
    // Without a tab in the text the shortcut column stays empty, which makes sure that ink found
    // there in the next check is the shortcut.
    EXPECT_FALSE(inked(plain, 143, 199));
    EXPECT_TRUE(inked(withShortcut, 143, 199));
    // Columns 0 to 139 are compared, just short of the border at 143, so the shortcut must not
    // shift or alter the label.
    EXPECT_EQ(plain.copy(0, 0, 140, 22), withShortcut.copy(0, 0, 140, 22)); // the text is cut at the tab
    EXPECT_EQ(plain.pixelColor(28, 10), QColor(226, 227, 227));             // the icon column's line
    EXPECT_EQ(plain.pixelColor(100, 2), QColor(241, 241, 241));

    // mirrored: the shortcut stands at the left
    const QImage mirrored = draw("Open\tCtrl+O", Qt::RightToLeft);
    // The border at 143 becomes 199 - 143 = 56, so the shortcut lies in columns 0 to 56 and the
    // label's area starts at 57.
    EXPECT_TRUE(inked(mirrored, 0, 56));
    EXPECT_TRUE(inked(mirrored, 57, 100));
    // The label stands beside the shortcut, at the left end of its area, and so leaves the
    // right-hand columns without text.
    EXPECT_FALSE(inked(mirrored, 143, 199));

    // separators: one grey line, nothing else
    QStyleOptionMenuItem separator;
    separator.rect = QRect(0, 0, 200, 9);
    separator.menuItemType = QStyleOptionMenuItem::Separator;
    const QImage line = Render(QSize(200, 9),
                               [&](QPainter* p) { m_style.drawControl(QStyle::CE_MenuItem, &separator, p); });
    // The line runs in row 5 of 9 and starts at column 10. The pixel to its left and the one above
    // still show the menu background, which fixes both its start and its upper edge.
    EXPECT_EQ(line.pixelColor(10, 5), QColor(128, 128, 128));
    EXPECT_EQ(line.pixelColor(9, 5), QColor(241, 241, 241));
    EXPECT_EQ(line.pixelColor(10, 4), QColor(241, 241, 241));
}

TEST_F(ZELStyleTest, HeaderSectionsMenuBarAndMenuFrame)
{
    QStyleOptionHeader header;
    header.rect = QRect(0, 0, 50, 20);
    header.orientation = Qt::Horizontal;
    header.position = QStyleOptionHeader::Middle;
    const QImage middle = Render(QSize(50, 20),
                                 [&](QPainter* p) { m_style.drawControl(QStyle::CE_HeaderSection, &header, p); });
    // The face is a vertical gradient from about 239 at the top to 224 in the row above the bottom
    // line. The tolerance of 1 allows for rounding in the interpolation.
    EXPECT_NEAR(middle.pixelColor(10, 0).red(), 239, 1);
    EXPECT_NEAR(middle.pixelColor(10, 18).red(), 224, 1);
    // The bottom row and the right column carry the same grey line, which separates this section
    // from its neighbour.
    EXPECT_EQ(middle.pixelColor(10, 19), QColor(179, 179, 179));
    EXPECT_EQ(middle.pixelColor(49, 5), QColor(179, 179, 179));
    // The last section has no neighbour to its right, so its right column must not show the
    // separating line.
    header.position = QStyleOptionHeader::End;
    const QImage last = Render(QSize(50, 20),
                               [&](QPainter* p) { m_style.drawControl(QStyle::CE_HeaderSection, &header, p); });
    EXPECT_NE(last.pixelColor(49, 5), QColor(179, 179, 179));

    // No text or item type is set, since the empty part of a menu bar is a plain grey area.
    QStyleOptionMenuItem bar;
    bar.rect = QRect(0, 0, 40, 20);
    const QImage area = Render(QSize(40, 20),
                               [&](QPainter* p) { m_style.drawControl(QStyle::CE_MenuBarEmptyArea, &bar, p); });
    EXPECT_EQ(area.pixelColor(20, 10), QColor(204, 204, 204));

    // A plain option is enough for the menu frame, unlike for the controls that reject it above.
    QStyleOption frame;
    frame.rect = QRect(0, 0, 40, 20);
    const QImage menu = Render(QSize(40, 20),
                               [&](QPainter* p) { m_style.drawPrimitive(QStyle::PE_FrameMenu, &frame, p); });
    // Opposite corners show that the frame runs along the outermost pixels on all sides. The
    // centre keeps the white of the image, so the frame does not fill its inside.
    EXPECT_EQ(menu.pixelColor(0, 0), QColor(149, 149, 149));
    EXPECT_EQ(menu.pixelColor(39, 19), QColor(149, 149, 149));
    EXPECT_EQ(menu.pixelColor(20, 10), QColor(Qt::white));
}
}
