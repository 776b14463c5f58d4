/*
 * Checks a table widget and its style, first by reading properties and metrics, then by painting
 * single elements onto images, and last by rendering tables with rows in them. Style tests build
 * the option by hand and expect exact rectangles or pixels, with Fusion as the reference for
 * values the table leaves alone. The rendering tests share FilledTable, whose size, sort indicator
 * and selected row they rely on, and they show the table before taking pictures. A second table
 * class with a style shared between its instances is covered at the end.
 */
#include "ZELGUIControls/CZELTableCtrl.h"
#include "ZELGUIControls/ZELTablePlastiqueStyle.h"
#include "ZELGUIControls/ZELTablePlastiqueStyleCtrl.h"

#include "RenderedWidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QStyleOptionSlider>

#include <memory>

using namespace RenderedWidget;

namespace
{
using TableStyle = CZELTableCtrl::CZELTableCtrlStyle;
// The colour of the header's separator lines and of the table frames.
const QColor LineGrey(179, 179, 179);
// The ground of the scroll bars and of the corner between them.
const QColor BarBase(222, 222, 222);

// A failed ASSERT leaves only this helper, which avoids asking for the heights of rows that do not
// exist; the calling test goes on.
void ExpectRowHeights(const CZELTableCtrl& table, int rows)
{
    ASSERT_EQ(table.rowCount(), rows);
    for (int row = 0; row < rows; ++row)
        EXPECT_EQ(table.rowHeight(row), 18) << "row " << row;
}

// Fills in what the header drawing reads. Text and sort indicator stay at their defaults, so a
// test adds just the part it looks at.
QStyleOptionHeader HeaderOption(Qt::Orientation orientation, QStyleOptionHeader::SectionPosition position,
                                const QRect& rect = QRect(0, 0, 60, 24))
{
    QStyleOptionHeader option;
    option.rect = rect;
    option.orientation = orientation;
    option.position = position;
    option.state = QStyle::State_Enabled;
    option.palette = QApplication::palette();
    return option;
}
}

TEST(CZELTableCtrlTest, SetUpOnceInTheConsoleLook)
{
    CZELTableCtrl table(nullptr);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.columnCount(), 0);
    EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(table.alternatingRowColors());
    EXPECT_EQ(table.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(table.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(table.horizontalScrollMode(), QAbstractItemView::ScrollPerItem);
    EXPECT_EQ(table.gridStyle(), Qt::SolidLine);
    EXPECT_FALSE(table.wordWrap());
    EXPECT_TRUE(table.hasAutoScroll());
    EXPECT_EQ(table.frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(table.lineWidth(), 0);
    EXPECT_EQ(table.midLineWidth(), 0);
    EXPECT_EQ(table.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(table.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    const QFont arial8(QStringLiteral("Arial"), 8);
    EXPECT_EQ(table.font(), arial8);
    EXPECT_EQ(table.horizontalHeader()->font(), arial8);
    EXPECT_EQ(table.horizontalHeader()->minimumHeight(), 24);
    EXPECT_EQ(table.horizontalHeader()->maximumHeight(), 24);
    // isHidden() tells whether the header was hidden explicitly. It can be asked although the
    // table itself has not been shown.
    EXPECT_TRUE(table.verticalHeader()->isHidden());

    // The colours are set for the three groups, so the table looks the same when its window is
    // inactive or the table is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(table.palette().color(group, QPalette::AlternateBase), QColor(230, 239, 249));
        EXPECT_EQ(table.verticalScrollBar()->palette().color(group, QPalette::Base), BarBase);
        EXPECT_EQ(table.horizontalScrollBar()->palette().color(group, QPalette::Base), BarBase);
    }
    // The corner widget fills the square where the two scroll bars meet. It must fill its
    // background in their Base colour, or the square would stand out.
    auto* pCorner = qobject_cast<QLabel*>(table.cornerWidget());
    ASSERT_NE(pCorner, nullptr);
    EXPECT_TRUE(pCorner->autoFillBackground());
    EXPECT_EQ(pCorner->palette().color(QPalette::Window), BarBase);

    auto* pStyle = dynamic_cast<TableStyle*>(table.style());
    ASSERT_NE(pStyle, nullptr);
    // A style set on the table does not pass to its children, so the header and the scroll bars
    // must each have been given it.
    EXPECT_EQ(table.horizontalHeader()->style(), pStyle);
    EXPECT_EQ(table.verticalScrollBar()->style(), pStyle);
    EXPECT_EQ(table.horizontalScrollBar()->style(), pStyle);
}

TEST(CZELTableCtrlTest, RowsAreAlways18PixelsHigh)
{
    // The constructor that takes a size creates rows without setRowCount, so it is checked
    // separately.
    CZELTableCtrl sized(4, 2, nullptr);
    ExpectRowHeights(sized, 4);

    CZELTableCtrl table(nullptr);
    table.setColumnCount(3);
    // Zero rows is a valid count, and the rows added afterwards must still get the height of 18.
    table.setRowCount(0);
    ExpectRowHeights(table, 0);
    table.setRowCount(5);
    ExpectRowHeights(table, 5);
    // Asking for 40 has no lasting effect: row 2 is 18 high like the others.
    table.setRowHeight(2, 40);
    ExpectRowHeights(table, 5);
}

TEST(CZELTableCtrlTest, StyleSheetsAreIgnored)
{
    CZELTableCtrl table(nullptr);
    // A style sheet would put Qt's own style in front of the table's style. The call is ignored,
    // and styleSheet() stays empty.
    table.setStyleSheet(QStringLiteral("QTableWidget { background: red; }"));
    EXPECT_TRUE(table.styleSheet().isEmpty());
}

TEST(CZELTableCtrlTest, HeadersInstalledThroughTheTableGetItsLook)
{
    CZELTableCtrl table(nullptr);
    auto* pOwn = new QHeaderView(Qt::Horizontal);
    // The table takes ownership of the header passed in, so the test does not delete it.
    table.setHorizontalHeader(pOwn);
    EXPECT_EQ(pOwn->style(), table.style());
    auto* pVertical = new QHeaderView(Qt::Vertical);
    table.setVerticalHeader(pVertical);
    EXPECT_EQ(pVertical->style(), table.style());

    auto* pPlain = new QHeaderView(Qt::Horizontal);
    // QTableView's setter is not virtual. Called through the base class, it bypasses the table's
    // own version, and the header keeps its default style. It also deletes the header installed
    // before, so pOwn must not be used after this line.
    static_cast<QTableWidget&>(table).setHorizontalHeader(pPlain);
    EXPECT_NE(pPlain->style(), table.style());
}

TEST(CZELTableCtrlStyleTest, MetricsAreTheTablesOrTheBaseStyles)
{
    TableStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Values the table's style sets itself; the list after it holds metrics that must equal
    // Fusion's.
    const std::vector<std::pair<QStyle::PixelMetric, int>> fixed{{QStyle::PM_ScrollBarExtent, 17},
                                                                 {QStyle::PM_HeaderMarkSize, 5},
                                                                 {QStyle::PM_DefaultFrameWidth, 2}};
    for (const auto& [metric, value] : fixed)
        EXPECT_EQ(style.pixelMetric(metric), value) << metric;
    for (const auto metric : {QStyle::PM_HeaderMargin, QStyle::PM_ScrollBarSliderMin, QStyle::PM_SmallIconSize,
                              QStyle::PM_ButtonMargin, QStyle::PM_FocusFrameHMargin})
        EXPECT_EQ(style.pixelMetric(metric), fusion->pixelMetric(metric)) << metric;
}

TEST(CZELTableCtrlStyleTest, HeaderSubElements)
{
    TableStyle style;
    const QStyleOptionHeader option = HeaderOption(Qt::Horizontal, QStyleOptionHeader::Middle, QRect(10, 0, 100, 24));
    // The arrow is centred across the section: 10 + (100 - 5) / 2 = 57 in whole numbers, at the
    // top edge, with the mark size of 5 as width and height.
    EXPECT_EQ(style.subElementRect(QStyle::SE_HeaderArrow, &option), QRect(57, 0, 5, 5));
    const int margin = style.pixelMetric(QStyle::PM_HeaderMargin);
    // The label is the section less the header margin on each side. The margin is read from the
    // style, so the test holds whatever its value is.
    EXPECT_EQ(style.subElementRect(QStyle::SE_HeaderLabel, &option),
              QRect(10, 0, 100, 24).adjusted(margin, margin, -margin, -margin));
}

struct SectionCase
{
    Qt::Orientation orientation;
    QStyleOptionHeader::SectionPosition position;
    // False only for the last of several horizontal sections, which has no neighbour to be
    // separated from. OnlyOneSection still expects the line.
    bool bRightLine;
    // The same rule turned round: only the last of several vertical sections goes without it.
    bool bBottomLine;
};

class CZELTableCtrlHeaderSectionTest : public ::testing::TestWithParam<SectionCase>
{};

TEST_P(CZELTableCtrlHeaderSectionTest, GradientAndSeparatorLines)
{
    const SectionCase& c = GetParam();
    TableStyle style;
    const QStyleOptionHeader option = HeaderOption(c.orientation, c.position);
    const QImage image = Paint(QSize(60, 24), [&](QPainter& painter) {
        style.drawControl(QStyle::CE_HeaderSection, &option, &painter, nullptr);
    });
    // Row 22 is the last row of the gradient, as row 23 may hold the separator line. Column 20
    // stays clear of the right line.
    EXPECT_TRUE(PixelIs(image, 20, 0, QColor(239, 239, 239), 2));
    EXPECT_TRUE(PixelIs(image, 20, 22, QColor(224, 224, 224), 2));
    // Comparing with the flag also checks the opposite case: where no line is expected, finding
    // that grey is a failure.
    EXPECT_EQ(PixelIs(image, 59, 10, LineGrey), c.bRightLine);
    EXPECT_EQ(PixelIs(image, 20, 23, LineGrey), c.bBottomLine);
}

INSTANTIATE_TEST_SUITE_P(Sections, CZELTableCtrlHeaderSectionTest,
                         ::testing::Values(SectionCase{Qt::Horizontal, QStyleOptionHeader::Beginning, true, true},
                                           SectionCase{Qt::Horizontal, QStyleOptionHeader::Middle, true, true},
                                           SectionCase{Qt::Horizontal, QStyleOptionHeader::End, false, true},
                                           SectionCase{Qt::Horizontal, QStyleOptionHeader::OnlyOneSection, true, true},
                                           SectionCase{Qt::Vertical, QStyleOptionHeader::Middle, true, true},
                                           SectionCase{Qt::Vertical, QStyleOptionHeader::End, true, false},
                                           SectionCase{Qt::Vertical, QStyleOptionHeader::OnlyOneSection, true, true}));

TEST(CZELTableCtrlStyleTest, SortIndicatorShowsTheMirroredArrowCentredAtTheTop)
{
    TableStyle style;
    const QString up = QStringLiteral(":/HeaderView-up-arrow-595959.png");
    const QString down = QStringLiteral(":/HeaderView-down-arrow-595959.png");
    for (const auto& [indicator, expected] :
         std::vector<std::pair<QStyleOptionHeader::SortIndicator, QString>>{{QStyleOptionHeader::SortUp, down},
                                                                            {QStyleOptionHeader::SortDown, up},
                                                                            {QStyleOptionHeader::None, {}}}) {
        // An odd width makes the centring exact: 61 - 5 = 56, half of it 28.
        QStyleOptionHeader option = HeaderOption(Qt::Horizontal, QStyleOptionHeader::Middle, QRect(0, 0, 61, 24));
        option.sortIndicator = indicator;
        const QImage image = Paint(QSize(61, 24), [&](QPainter& painter) {
            style.drawControl(QStyle::CE_Header, &option, &painter, nullptr);
        });
        // The same section without arrow or label. It is the ground for the expected picture, so
        // the test needs no knowledge of the gradient.
        const QImage plain = Paint(QSize(61, 24), [&](QPainter& painter) {
            style.drawControl(QStyle::CE_HeaderSection, &option, &painter, nullptr);
        });
        // A 5 x 5 arrow at ((61 - 5) / 2, 0), the other arrow's image not.
        if (expected.isEmpty()) {
            EXPECT_EQ(image.copy(28, 0, 5, 5), plain.copy(28, 0, 5, 5));
            continue;
        }
        // Builds the expected picture by drawing the arrow onto a copy of the plain section. Size
        // and smooth scaling have to match what the style does, because the images are compared
        // pixel by pixel.
        const auto withArrow = [&](const QString& arrow) {
            QImage composed = plain;
            QPainter painter(&composed);
            painter.drawPixmap(28, 0, QPixmap(arrow).scaled(5, 5, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            return composed;
        };
        EXPECT_EQ(image, withArrow(expected)) << indicator;
        // Also compares with the opposite arrow, so the test cannot pass if the two images look
        // alike once scaled to 5 x 5.
        EXPECT_NE(image, withArrow(expected == up ? down : up)) << indicator;
    }
}

TEST(CZELTableCtrlStyleTest, HeaderLabelIsNeverBold)
{
    TableStyle style;
    QStyleOptionHeader option = HeaderOption(Qt::Horizontal, QStyleOptionHeader::Middle, QRect(0, 0, 80, 24));
    option.text = QStringLiteral("Sample");
    option.textAlignment = Qt::AlignCenter;
    const QImage normal = Paint(QSize(80, 24), [&](QPainter& painter) {
        painter.setFont(QFont(QStringLiteral("Arial"), 8));
        style.drawControl(QStyle::CE_HeaderLabel, &option, &painter, nullptr);
    });
    // State_On is the state in which Qt's common style makes header text bold, as for the columns
    // of a selection. The label must come out the same with and without it.
    option.state |= QStyle::State_On | QStyle::State_Sunken;
    const QImage pressed = Paint(QSize(80, 24), [&](QPainter& painter) {
        painter.setFont(QFont(QStringLiteral("Arial"), 8));
        style.drawControl(QStyle::CE_HeaderLabel, &option, &painter, nullptr);
    });
    EXPECT_EQ(pressed, normal);
}

TEST(CZELTableCtrlStyleTest, FrameAndFocusPrimitives)
{
    TableStyle style;
    // PE_Frame is drawn for a frame option; with the plain QStyleOption below, the same element
    // paints nothing.
    QStyleOptionFrame frame;
    frame.rect = QRect(0, 0, 40, 30);
    const QImage framed = Paint(
        QSize(40, 30), [&](QPainter& painter) { style.drawPrimitive(QStyle::PE_Frame, &frame, &painter, nullptr); });
    // The line stands one pixel inside the rectangle of 40 x 30, from (1, 1) to (38, 28). The
    // check after it covers the inside, which must not be filled.
    EXPECT_TRUE(OutlineIs(framed, QRect(QPoint(1, 1), QPoint(38, 28)), LineGrey));
    EXPECT_EQ(PixelsOtherThan(framed, QRect(2, 2, 36, 26), Backdrop, 0), 0);

    QStyleOption plain;
    plain.rect = frame.rect;
    // The focus rectangle is left out whatever its option holds, so an image of pure backdrop is
    // expected.
    for (const auto element : {QStyle::PE_Frame, QStyle::PE_FrameFocusRect}) {
        const QImage image = Paint(QSize(40, 30),
                                   [&](QPainter& painter) { style.drawPrimitive(element, &plain, &painter, nullptr); });
        EXPECT_EQ(PixelsOtherThan(image, image.rect(), Backdrop, 0), 0) << element;
    }
}

struct BarCase
{
    const char* name;
    Qt::Orientation orientation;
    Qt::LayoutDirection direction;
    // Used for both sliderPosition and sliderValue, as in a bar that is not being dragged.
    int value;
    QStyle::SubControl subControl;
    // Rectangles built from two points include both corners, so (0, 60) to (16, 139) is 17 wide
    // and 80 high.
    QRect expected;
};

class CZELTableCtrlScrollBarGeometryTest : public ::testing::TestWithParam<BarCase>
{};

TEST_P(CZELTableCtrlScrollBarGeometryTest, SubControlRectangles)
{
    const BarCase& c = GetParam();
    TableStyle style;
    QStyleOptionSlider option;
    option.orientation = c.orientation;
    option.direction = c.direction;
    option.rect = c.orientation == Qt::Vertical ? QRect(0, 0, 17, 200) : QRect(0, 0, 200, 17);
    option.minimum = 0;
    option.maximum = 100;
    option.pageStep = 100;
    option.sliderPosition = c.value;
    option.sliderValue = c.value;
    // At value 50 the slider starts at 20 + 50 * 80 / 100 = 60 and ends at 139. The pages reach
    // three pixels under it: the one before ends at 62, the one after starts at 137. In a
    // right-to-left bar x is mirrored within 0..199, so the slider at 40..119 for value 25 becomes
    // 80..159.
    EXPECT_EQ(style.subControlRect(QStyle::CC_ScrollBar, &option, c.subControl, nullptr), c.expected);
}

// Bars of 200 x 17, range 0..100, page 100: maxlen 160, slider 80, start 20 + value * 80 / 100.
INSTANTIATE_TEST_SUITE_P(
    Bars, CZELTableCtrlScrollBarGeometryTest,
    ::testing::Values(BarCase{"v_subline", Qt::Vertical, Qt::LeftToRight, 0, QStyle::SC_ScrollBarSubLine,
                              QRect(QPoint(0, 0), QPoint(16, 19))},
                      BarCase{"v_addline", Qt::Vertical, Qt::LeftToRight, 0, QStyle::SC_ScrollBarAddLine,
                              QRect(QPoint(0, 180), QPoint(16, 199))},
                      BarCase{"v_subpage", Qt::Vertical, Qt::LeftToRight, 50, QStyle::SC_ScrollBarSubPage,
                              QRect(QPoint(0, 20), QPoint(16, 62))},
                      BarCase{"v_addpage", Qt::Vertical, Qt::LeftToRight, 50, QStyle::SC_ScrollBarAddPage,
                              QRect(QPoint(0, 137), QPoint(16, 179))},
                      BarCase{"v_slider", Qt::Vertical, Qt::LeftToRight, 50, QStyle::SC_ScrollBarSlider,
                              QRect(QPoint(0, 60), QPoint(16, 139))},
                      BarCase{"v_slider_end", Qt::Vertical, Qt::LeftToRight, 100, QStyle::SC_ScrollBarSlider,
                              QRect(QPoint(0, 100), QPoint(16, 179))},
                      BarCase{"v_groove", Qt::Vertical, Qt::LeftToRight, 0, QStyle::SC_ScrollBarGroove,
                              QRect(QPoint(0, 20), QPoint(16, 179))},
                      BarCase{"v_first", Qt::Vertical, Qt::LeftToRight, 0, QStyle::SC_ScrollBarFirst, QRect()},
                      BarCase{"h_subline", Qt::Horizontal, Qt::LeftToRight, 0, QStyle::SC_ScrollBarSubLine,
                              QRect(QPoint(0, 0), QPoint(19, 16))},
                      BarCase{"h_addline", Qt::Horizontal, Qt::LeftToRight, 0, QStyle::SC_ScrollBarAddLine,
                              QRect(QPoint(180, 0), QPoint(199, 16))},
                      BarCase{"h_subpage", Qt::Horizontal, Qt::LeftToRight, 0, QStyle::SC_ScrollBarSubPage,
                              QRect(QPoint(20, 0), QPoint(22, 16))},
                      BarCase{"h_addpage", Qt::Horizontal, Qt::LeftToRight, 0, QStyle::SC_ScrollBarAddPage,
                              QRect(QPoint(97, 0), QPoint(179, 16))},
                      BarCase{"h_slider", Qt::Horizontal, Qt::LeftToRight, 25, QStyle::SC_ScrollBarSlider,
                              QRect(QPoint(40, 0), QPoint(119, 16))},
                      BarCase{"h_groove", Qt::Horizontal, Qt::LeftToRight, 0, QStyle::SC_ScrollBarGroove,
                              QRect(QPoint(20, 0), QPoint(179, 16))},
                      BarCase{"h_last", Qt::Horizontal, Qt::LeftToRight, 0, QStyle::SC_ScrollBarLast, QRect()},
                      // Right-to-left layouts mirror the result.
                      BarCase{"rtl_subline", Qt::Horizontal, Qt::RightToLeft, 0, QStyle::SC_ScrollBarSubLine,
                              QRect(QPoint(180, 0), QPoint(199, 16))},
                      BarCase{"rtl_slider", Qt::Horizontal, Qt::RightToLeft, 25, QStyle::SC_ScrollBarSlider,
                              QRect(QPoint(80, 0), QPoint(159, 16))}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST(CZELTableCtrlStyleTest, ScrollBarWithoutSliderOptionHasNoRectangles)
{
    TableStyle style;
    // A complex option without range and position gives nothing to compute from, so the answer is
    // a null rectangle rather than a guess.
    QStyleOptionComplex option;
    option.rect = QRect(0, 0, 17, 200);
    EXPECT_EQ(style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, nullptr), QRect());
}

namespace
{
// Sized so that both scroll bars are needed: 30 rows of 18 pixels are 540 in a height of 200, and
// the columns add up to 440 in a width of 320.
struct FilledTable
{
    CZELTableCtrl table{30, 3, nullptr};

    FilledTable()
    {
        table.setHorizontalHeaderLabels({QStringLiteral("File"), QStringLiteral("Size"), QStringLiteral("Date")});
        // Row 0 reads "Run_001.dat", "36 kB", "2024-03-01". The day is taken modulo 28, so row 28
        // starts again at 01 and the dates stay valid. The table owns the items.
        for (int row = 0; row < table.rowCount(); ++row) {
            table.setItem(row, 0,
                          new QTableWidgetItem(QStringLiteral("Run_%1.dat").arg(row + 1, 3, 10, QLatin1Char('0'))));
            table.setItem(row, 1, new QTableWidgetItem(QStringLiteral("%1 kB").arg(12 * (row + 3))));
            table.setItem(
                row, 2, new QTableWidgetItem(QStringLiteral("2024-03-%1").arg(row % 28 + 1, 2, 10, QLatin1Char('0'))));
        }
        table.setColumnWidth(0, 160);
        table.setColumnWidth(1, 120);
        table.setColumnWidth(2, 160);
        table.resize(320, 200);
        table.horizontalHeader()->setSortIndicatorShown(true);
        // Shows an arrow on the second column. Sorting itself is not switched on, so the rows keep
        // the order in which they were filled.
        table.horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
        // The painting test looks for the selection in row 2.
        table.selectRow(2);
    }
};
}

TEST(CZELTableCtrlTest, EveryVisibleRowIsPainted)
{
    FilledTable t;
    ShowAndSettle(t.table);
    const QImage image = Snapshot(t.table);
    // visualRect() is relative to the viewport, while the snapshot includes header and frame, so
    // this offset is added to each cell.
    const QPoint viewport = t.table.viewport()->pos();
    int rows = 0;
    for (int row = 0; row < t.table.rowCount(); ++row) {
        const QRect cell = t.table.visualRect(t.table.model()->index(row, 0)).translated(viewport);
        // Stops at the first row that reaches the viewport's lower edge, because a row cut off
        // there may not show its text.
        if (cell.bottom() >= t.table.viewport()->height() + viewport.y())
            break;
        ++rows;
        // The column is 160 wide and its text is short, so a point near the right end gives the
        // row's own ground, whether normal, alternate or selected. Text is then whatever differs
        // clearly from it.
        const QColor ground = image.pixelColor(cell.right() - 2, cell.center().y());
        EXPECT_GT(PixelsOtherThan(image, cell, ground, 60), 5) << "row " << row << " shows its text";
    }
    // Keeps the loop from passing after too few rows. Of the 200 pixels, the header takes 24, the
    // lower scroll bar 17 and the frame 4, which leaves 155, or eight full rows of 18.
    EXPECT_GE(rows, 8);
    // The selected row shows the selection.
    const QRect selected = t.table.visualRect(t.table.model()->index(2, 1)).translated(viewport);
    // Taken in the second column, to show that the selection covers the row and not just its first
    // cell.
    EXPECT_TRUE(PixelIs(image, selected.right() - 2, selected.center().y(),
                        t.table.palette().color(QPalette::Active, QPalette::Highlight), 40));
}

TEST(CZELTableCtrlTest, VerticalScrollBarDrawsElevenOfItsSeventeenColumns)
{
    FilledTable t;
    ShowAndSettle(t.table);
    SaveScreenshot(Snapshot(t.table), QStringLiteral("CZELTableCtrl"));
    QScrollBar* pBar = t.table.verticalScrollBar();
    // Without a visible bar the pixel checks below would have nothing to look at, so the test ends
    // here.
    ASSERT_TRUE(pBar->isVisible());
    EXPECT_EQ(pBar->width(), 17);
    const QImage bar = Render(*pBar);
    SaveScreenshot(Snapshot(*pBar), QStringLiteral("CZELTableCtrl-scrollbar"));
    // Columns 11..16 show only the Base grey; column 0 and 10 carry the lines.
    EXPECT_EQ(PixelsOtherThan(bar, QRect(11, 0, 6, bar.height()), BarBase, 0), 0);
    // The line colour is translucent: alpha 102 of 255 is 0.4, so over the Base grey each channel
    // comes to about 0.4 * 128 + 0.6 * 222 = 184.
    const QColor line = Blend(QColor(128, 128, 128, 102), 1.0, BarBase);
    // Row 10 lies within the upper button, which takes the first 20 rows of the bar.
    EXPECT_TRUE(PixelIs(bar, 0, 10, line));
    EXPECT_TRUE(PixelIs(bar, 10, 10, line));
    // Up arrow at (2, 7), 7 x 7.
    EXPECT_TRUE(ShowsImageAt(bar, QStringLiteral(":/scrollbar-up-arrow-enabled-676767.png"), QPoint(2, 7)));
}

TEST(CZELTableCtrlTest, HorizontalScrollBarAndSortedHeader)
{
    FilledTable t;
    ShowAndSettle(t.table);
    QScrollBar* pBar = t.table.horizontalScrollBar();
    ASSERT_TRUE(pBar->isVisible());
    EXPECT_EQ(pBar->height(), 17);
    const QImage bar = Render(*pBar);
    SaveScreenshot(Snapshot(*pBar), QStringLiteral("CZELTableCtrl-hscrollbar"));
    // The buttons' top line in the line colour; left arrow at (7, 6).
    EXPECT_TRUE(PixelIs(bar, 5, 0, Blend(QColor(128, 128, 128, 102), 1.0, BarBase)));
    EXPECT_TRUE(ShowsImageAt(bar, QStringLiteral(":/scrollbar-left-arrow-enabled-676767.png"), QPoint(7, 6)));
}

TEST(ZELTablePlastiqueStyleCtrlTest, SharesOneLightStyleAndIgnoresStyleSheets)
{
    ZELTablePlastiqueStyleCtrl first(nullptr);
    ZELTablePlastiqueStyleCtrl second(nullptr);
    // Both tables use the same style object, so a change made to it through one of them shows in
    // the other.
    EXPECT_EQ(first.style(), second.style());
    EXPECT_NE(dynamic_cast<ZELTablePlastiqueStyle*>(first.style()), nullptr);
    first.setStyleSheet(QStringLiteral("QTableWidget { background: red; }"));
    EXPECT_TRUE(first.styleSheet().isEmpty());

    first.setColumnCount(2);
    first.setRowCount(3);
    // At this small size the frame's left side still passes row 60, where it is sampled below.
    first.resize(100, 80);
    const QImage image = Render(first);
    SaveScreenshot(Snapshot(first), QStringLiteral("ZELTablePlastiqueStyleCtrl"));
    // The frame line stands at x 1, one pixel inside the widget's edge.
    EXPECT_TRUE(PixelIs(image, 1, 60, LineGrey));
}
