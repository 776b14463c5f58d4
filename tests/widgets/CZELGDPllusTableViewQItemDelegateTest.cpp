/*
 * Paints single table cells with the two item delegates into off-screen images and compares the
 * pixels with what the library's look demands. PaintCell turns a Cell description into a one-row
 * model and has the delegate paint it over a backdrop colour; ExpectedCell draws the same cell
 * independently with plain QPainter calls. Text cells are compared as whole images, while check
 * boxes are sampled at fixed pixels by ExpectCheckBox. The tests build their own delegate, so
 * colours, switches and check-box columns set in one test do not reach another.
 */
#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELGDPlusReadOnlyTableViewQItemDelegate.h"

#include "RenderedWidget.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

using namespace RenderedWidget;

namespace CZELGDPllusTableViewQItemDelegateTests
{
// Cell size in pixels. The check box ends at row 14, so row H - 2 = 16 lies below it and still
// shows the cell's fill.
constexpr int W = 120;
constexpr int H = 18;
const QColor SelectedFill(171, 202, 241);
const QColor SelectedText(37, 66, 100);
const QColor BoxBorder(28, 81, 128);
const QColor Tick(33, 161, 33);
const QColor DisabledBox(202, 200, 187);
const QColor CellColour(250, 235, 200);

// Describes a cell by the roles its model item will carry. A QVariant left invalid means that the
// role is not set on the item, which differs from setting it to 0: an alignment of 0 is a valid
// value and does reach the model.
struct Cell
{
    QString text = QStringLiteral("Helium");
    QVariant alignment;
    QVariant background = CellColour;
    QVariant foreground;
    QVariant checkState;
    int column = 0;
};

// One cell painted by the delegate over the backdrop.
QImage PaintCell(const QAbstractItemDelegate& delegate, const Cell& cell, QStyle::State state)
{
    // Three columns leave room for tests that put the cell elsewhere than column 0; the delegate
    // learns the column from the index it is given. The model takes ownership of the item in
    // setItem.
    QStandardItemModel model(1, 3);
    auto* pItem = new QStandardItem(cell.text);
    if (cell.alignment.isValid())
        pItem->setData(cell.alignment, Qt::TextAlignmentRole);
    if (cell.background.isValid())
        pItem->setData(cell.background, Qt::BackgroundRole);
    if (cell.foreground.isValid())
        pItem->setData(cell.foreground, Qt::ForegroundRole);
    if (cell.checkState.isValid())
        pItem->setData(cell.checkState, Qt::CheckStateRole);
    model.setItem(0, cell.column, pItem);

    QTableView view;
    QStyleOptionViewItem option;
    // initFrom copies palette, font, rectangle and state from a default table view, so the
    // rectangle and the state have to be set after it or they would be overwritten. The palette is
    // where a cell without a background role gets its colour.
    option.initFrom(&view);
    option.rect = QRect(0, 0, W, H);
    option.state = state;

    QImage image(W, H, QImage::Format_RGB32);
    // Any pixel the delegate leaves unpainted keeps the backdrop colour and makes the comparison
    // with a filled cell fail.
    image.fill(Backdrop);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, cell.column));
    return image;
}

// A cell filled with fill and the text drawn into the library's text area in pen.
QImage ExpectedCell(const QColor& fill, const QColor& pen, const QString& text, int alignment)
{
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.setPen(pen);
    // The corners are inclusive: with W = 120 and H = 18 the area runs from (1, 1) to (117, 15).
    // Left alignment moves its left edge to 3 and right alignment moves its right edge to 116.
    // Centred text, and an alignment of 0 with neither flag set, use the area unchanged.
    QRect area(QPoint(1, 1), QPoint(W - 3, H - 3));
    if (alignment & Qt::AlignLeft)
        area.setLeft(area.left() + 2);
    if (alignment & Qt::AlignRight)
        area.setRight(area.right() - 1);
    painter.drawText(area, alignment, text);
    return image;
}

// A selected cell carries State_Enabled as well, because without that flag its check box would
// take the disabled colours.
const QStyle::State Enabled = QStyle::State_Enabled;
const QStyle::State Selected = QStyle::State_Enabled | QStyle::State_Selected;

// The check box of a cell at the origin: border box (7, 2)-(18, 13).
void ExpectCheckBox(const QImage& image, const QColor& border, bool bTicked, const QColor& tick)
{
    // The box is 12 x 12, and drawRect with a one-pixel pen covers 13 x 13, so the border lies on
    // columns 7 and 19 and rows 2 and 14. The three tick samples lie strictly inside it. They stay
    // meaningful even when tick and border share a colour, and for an unticked box they must not
    // show the tick colour.
    EXPECT_TRUE(PixelIs(image, 7, 2, border));
    EXPECT_TRUE(PixelIs(image, 19, 14, border)) << "drawRect reaches one pixel beyond the box";
    EXPECT_TRUE(PixelIs(image, 12, 14, border));
    // Tick: column X+3 rows Y+5..Y+7 and column X+9 rows Y+3..Y+5 (X, Y = 7, 2).
    EXPECT_EQ(PixelIs(image, 10, 7, tick), bTicked);
    EXPECT_EQ(PixelIs(image, 16, 5, tick), bTicked);
    EXPECT_EQ(PixelIs(image, 13, 10, tick), bTicked);
}

TEST(CZELGDPllusTableViewQItemDelegateTest, CheckBoxColumnsAreListedOnce)
{
    CZELGDPllusTableViewQItemDelegate delegate;
    EXPECT_FALSE(delegate.HasCheckBox(2));
    // The return value tells whether the column was new: a repeated column gives false and stays
    // listed. Adding 2 before 0 shows that columns need not come in ascending order.
    EXPECT_TRUE(delegate.AddToCheckBoxList(2));
    EXPECT_FALSE(delegate.AddToCheckBoxList(2));
    EXPECT_TRUE(delegate.AddToCheckBoxList(0));
    EXPECT_TRUE(delegate.HasCheckBox(2));
    EXPECT_TRUE(delegate.HasCheckBox(0));
    EXPECT_FALSE(delegate.HasCheckBox(1));
}

struct AlignmentCase
{
    int alignment;
};

// The parameter is the alignment, a combination of Qt::Alignment flags held as an int.
class CZELGDPllusSelectedCellTest : public ::testing::TestWithParam<int>
{};

TEST_P(CZELGDPllusSelectedCellTest, SelectedCellIsLightBlueWithDarkBlueText)
{
    const int alignment = GetParam();
    CZELGDPllusTableViewQItemDelegate delegate;
    Cell cell;
    cell.alignment = alignment;
    // Selection wins over the model's background colour, and it does so with custom drawing on or
    // off; the switch matters for unselected cells.
    for (const bool bCustom : {true, false}) {
        delegate.SetCustomeDrawingRequired(bCustom);
        EXPECT_EQ(PaintCell(delegate, cell, Selected), ExpectedCell(SelectedFill, SelectedText, cell.text, alignment))
            << "custom drawing " << bCustom;
    }
}

TEST_P(CZELGDPllusSelectedCellTest, UnselectedCellTakesTheModelColour)
{
    const int alignment = GetParam();
    CZELGDPllusTableViewQItemDelegate delegate;
    Cell cell;
    cell.alignment = alignment;
    // The cell has no foreground role, so its text takes the selected-cell text colour although it
    // is not selected.
    EXPECT_EQ(PaintCell(delegate, cell, Enabled), ExpectedCell(CellColour, SelectedText, cell.text, alignment));
}

// The values cover both horizontal shifts made in ExpectedCell, the two cases without a shift (0
// and AlignCenter), and a vertical position other than the centre.
INSTANTIATE_TEST_SUITE_P(Alignments, CZELGDPllusSelectedCellTest,
                         ::testing::Values(0, int(Qt::AlignLeft | Qt::AlignVCenter),
                                           int(Qt::AlignRight | Qt::AlignVCenter), int(Qt::AlignCenter),
                                           int(Qt::AlignRight | Qt::AlignBottom)));

TEST(CZELGDPllusTableViewQItemDelegateTest, SetSelectedColoursApplyAtTheNextPaint)
{
    CZELGDPllusTableViewQItemDelegate delegate;
    delegate.SetSelectedCellBackGroundBrush(QBrush(QColor(20, 120, 40)));
    delegate.SetSelectedCellForeGroundColor(QColor(250, 250, 0));
    Cell cell;
    // The cell sets no alignment role, and the text is then expected where an alignment of 0 puts
    // it.
    EXPECT_EQ(PaintCell(delegate, cell, Selected),
              ExpectedCell(QColor(20, 120, 40), QColor(250, 250, 0), cell.text, 0));
}

// The switch (on by default) takes the model's text colour; switched off, as the editor's legend
// tables do, every text takes the selected-cell colour, so that a mandatory row the model greys
// reads as a normal one.
TEST(CZELGDPllusTableViewQItemDelegateTest, ForegroundRoleCountsOnlyWithTheFlagOn)
{
    CZELGDPllusTableViewQItemDelegate delegate;
    Cell cell;
    cell.foreground = QColor(200, 0, 0);
    EXPECT_EQ(PaintCell(delegate, cell, Enabled), ExpectedCell(CellColour, QColor(200, 0, 0), cell.text, 0));
    // The role may hold a QColor or a QBrush; both have to give the text colour.
    cell.foreground = QBrush(QColor(0, 0, 200));
    EXPECT_EQ(PaintCell(delegate, cell, Enabled), ExpectedCell(CellColour, QColor(0, 0, 200), cell.text, 0));
    // No colour, or an invalid one: the selected-cell colour.
    for (const QVariant& none : {QVariant(), QVariant(QColor())}) {
        // The two values take different paths: PaintCell does not set the role for QVariant(),
        // whereas QVariant(QColor()) is a valid variant that stores an invalid colour in the
        // model.
        cell.foreground = none;
        EXPECT_EQ(PaintCell(delegate, cell, Enabled), ExpectedCell(CellColour, SelectedText, cell.text, 0));
    }
    delegate.SetCustomeForegroundRoleRequired(false);
    cell.foreground = QColor(192, 192, 192);
    EXPECT_EQ(PaintCell(delegate, cell, Enabled), ExpectedCell(CellColour, SelectedText, cell.text, 0));
}

TEST(CZELGDPllusTableViewQItemDelegateTest, BlankCellsAndPlainDrawingKeepTheBasePaint)
{
    // A plain QItemDelegate serves as the reference, so the expected look follows the toolkit and
    // no colours are written down here.
    const QItemDelegate plain;
    CZELGDPllusTableViewQItemDelegate delegate;
    // Text made of spaces, tabs or line breaks counts as blank, just like an empty string.
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\t\n")}) {
        Cell cell;
        cell.text = blank;
        EXPECT_EQ(PaintCell(delegate, cell, Enabled), PaintCell(plain, cell, Enabled));
    }
    delegate.SetCustomeDrawingRequired(false);
    const Cell cell;
    EXPECT_EQ(PaintCell(delegate, cell, Enabled), PaintCell(plain, cell, Enabled));
}

TEST(CZELGDPllusTableViewQItemDelegateTest, CellWithoutModelColourTakesTheViewBase)
{
    CZELGDPllusTableViewQItemDelegate delegate;
    Cell cell;
    cell.background = QVariant();
    // A second default table view has the same palette as the one inside PaintCell, so its Base is
    // the colour the delegate should find in the option.
    QTableView view;
    EXPECT_EQ(PaintCell(delegate, cell, Enabled),
              ExpectedCell(view.palette().color(QPalette::Base), SelectedText, cell.text, 0));
    cell.background = QBrush(QColor(10, 200, 30));
    EXPECT_EQ(PaintCell(delegate, cell, Enabled), ExpectedCell(QColor(10, 200, 30), SelectedText, cell.text, 0));
}

// One look of the check box. The check state is the number behind Qt::CheckState: 0 unchecked, 1
// partially checked, 2 checked.
struct CheckCase
{
    const char* name;
    QStyle::State state;
    int checkState;
    QColor border;
    bool bTicked;
    QColor tick;
    QColor fill; // colour of the cell around the box
};

class CZELGDPllusCheckBoxTest : public ::testing::TestWithParam<CheckCase>
{};

TEST_P(CZELGDPllusCheckBoxTest, CheckBoxColumnDrawsTheBox)
{
    const CheckCase& c = GetParam();
    CZELGDPllusTableViewQItemDelegate delegate;
    // The listed column must equal cell.column, since the delegate decides by column whether to
    // draw its box.
    delegate.AddToCheckBoxList(1);
    Cell cell;
    cell.column = 1;
    cell.checkState = c.checkState;
    const QImage image = PaintCell(delegate, cell, c.state);
    SaveScreenshot(image, QStringLiteral("CZELGDPllusTableViewQItemDelegate-checkbox-") + QString::fromLatin1(c.name));

    ExpectCheckBox(image, c.border, c.bTicked, c.tick);
    // Both samples are in row 16, below the box: one near the left edge, one near the right, so
    // the fill must span the cell.
    EXPECT_TRUE(PixelIs(image, 3, H - 2, c.fill));
    EXPECT_TRUE(PixelIs(image, W - 2, H - 2, c.fill));
    const bool bSelected = c.state & QStyle::State_Selected;
    // Selected cells show their text too; unselected check-box cells do not.
    EXPECT_EQ(PixelsNear(image, QRect(24, 0, W - 24, H), SelectedText, 40) > 0, bSelected);
}

// A partially checked box is expected to look the same as a checked one. In disabled boxes the
// tick has the border's colour.
INSTANTIATE_TEST_SUITE_P(
    Looks, CZELGDPllusCheckBoxTest,
    ::testing::Values(CheckCase{"enabled-checked", Enabled, 2, BoxBorder, true, Tick, CellColour},
                      CheckCase{"enabled-partial", Enabled, 1, BoxBorder, true, Tick, CellColour},
                      CheckCase{"enabled-unchecked", Enabled, 0, BoxBorder, false, Tick, CellColour},
                      CheckCase{"disabled-checked", QStyle::State_None, 2, DisabledBox, true, DisabledBox, CellColour},
                      CheckCase{"disabled-unchecked", QStyle::State_None, 0, DisabledBox, false, DisabledBox,
                                CellColour},
                      CheckCase{"selected-checked", Selected, 2, BoxBorder, true, Tick, SelectedFill},
                      CheckCase{"selected-unchecked", Selected, 0, BoxBorder, false, Tick, SelectedFill}),
    CaseName<::testing::TestParamInfo<CheckCase>>);

TEST(CZELGDPllusTableViewQItemDelegateTest, CheckBoxFaceIsAGradientOrWhiteWhenDisabled)
{
    CZELGDPllusTableViewQItemDelegate delegate;
    delegate.AddToCheckBoxList(0);
    Cell cell;
    cell.checkState = 0;
    const QImage enabled = PaintCell(delegate, cell, Enabled);
    // (8, 3) and (18, 13) are the first and last pixels inside the border, the two ends of the
    // gradient. The last argument allows for rounding in the gradient's colours; the white face of
    // the disabled box is compared without it.
    EXPECT_TRUE(PixelIs(enabled, 8, 3, QColor(226, 226, 221), 3));
    EXPECT_TRUE(PixelIs(enabled, 18, 13, QColor(225, 255, 255), 3));
    const QImage disabled = PaintCell(delegate, cell, QStyle::State_None);
    EXPECT_TRUE(PixelIs(disabled, 8, 3, Qt::white));
    EXPECT_TRUE(PixelIs(disabled, 18, 13, Qt::white));
}

TEST(CZELGDPlusReadOnlyTableViewQItemDelegateTest, EveryCellFlatGreyWithBlackTextAndNoSelection)
{
    CZELGDPlusReadOnlyTableViewQItemDelegate delegate;
    for (const int alignment : {0, int(Qt::AlignLeft | Qt::AlignVCenter), int(Qt::AlignRight | Qt::AlignVCenter)}) {
        Cell cell;
        cell.alignment = alignment;
        // The model supplies a background colour and a checked state here, and the expected image
        // contains neither: this delegate paints over both.
        cell.checkState = 2;
        const QImage expected = ExpectedCell(QColor(222, 222, 222), Qt::black, cell.text, alignment);
        EXPECT_EQ(PaintCell(delegate, cell, Enabled), expected);
        EXPECT_EQ(PaintCell(delegate, cell, Selected), expected);
    }
}
}
