// The rectangular rack model, the rack widget with its delegate and headers,
// and the checkable rack.
#include "tests/support/TraceCapture.h"
#include "tests/widgets/RenderedWidget.h"

#include "instrumentwidgets/racks/CRectRackWidget.h"
#include "instrumentwidgets/racks/CRectRackWidgetCheckable.h"
#include "instrumentwidgets/racks/CRectRackWidgetDelegate.h"
#include "instrumentwidgets/racks/CRectRackWidgetHeader.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace RacksTests
{
// These are the background colours of the four cell states. The model tests compare them with the
// background role and the painting tests with rendered pixels, so a changed shade has to match in
// both.
const QColor Valid(0xCE, 0xE0, 0xF3);
const QColor Invalid(0xFF, 0xF2, 0xC6);
const QColor Defect(0xF3, 0x9F, 0xB5);
const QColor Unclear(0xFF, 0xDF, 0xBF);

// The model hands out its background as a QBrush. If the role held something else, the cast would
// give a default brush, whose colour is black, and the comparison would fail instead of crashing.
QColor Background(const QAbstractItemModel& model, int row, int column)
{
    return qvariant_cast<QBrush>(model.index(row, column).data(Qt::BackgroundRole)).color();
}

// A rack view needs a parent for its background; the fixture gives it one.
struct RackOnPage
{
    // The page has to be declared before the rack. Members are destroyed in reverse order, so the
    // rack goes first and takes itself off the page; the other way round the page would delete a
    // child that was never allocated on its own.
    QWidget page;
    CRectRackWidget rack{QStringLiteral("rack"), &page, 8, 12};
};

// Dark blue text (#1B3067) counts as ink.
int Ink(const QImage& image, const QRect& area)
{
    return RenderedWidget::InkPixels(image, area, 120);
}

// The top-left pixel of a cell's inside, clear of its texts.
QPoint CellCorner(const QTableView& view, int row, int column)
{
    // Column and row positions are relative to the viewport, while the image covers the whole
    // view, so the header sizes are added. Tests that need the cell's own corner subtract the 3
    // pixels again.
    return QPoint(view.verticalHeader()->width() + view.columnViewportPosition(column) + 3,
                  view.horizontalHeader()->height() + view.rowViewportPosition(row) + 3);
}

TEST(RectRackModel, GivesHeadersColoursRecordsAndAccessibleTexts)
{
    CRectRackWidgetModel model(8, 12);
    // Columns are numbered from 1 and rows lettered from A, while sections count from 0: section
    // 11 reads "12" and row 7 reads "H".
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("1"));
    EXPECT_EQ(model.headerData(11, Qt::Horizontal).toString(), QStringLiteral("12"));
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("A"));
    EXPECT_EQ(model.headerData(7, Qt::Vertical).toString(), QStringLiteral("H"));
    // 132 is Qt::AlignCenter as a number: 4 for the horizontal centre plus 128 for the vertical
    // one.
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 132);
    EXPECT_EQ(model.headerData(3, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 132);
    EXPECT_FALSE(model.headerData(3, Qt::Vertical, Qt::ToolTipRole).isValid());
    // Row 8 is one past the end, so index() gives an invalid index, and its data is an empty
    // variant.
    EXPECT_FALSE(model.index(8, 0).data(Qt::DisplayRole).isValid());

    EXPECT_EQ(Background(model, 0, 0), Valid);
    model.SetValidity(0, 0, false);
    model.MarkDefect(0, 1, true);
    model.MarkUnclear(0, 2, true);
    EXPECT_EQ(Background(model, 0, 0), Invalid);
    EXPECT_EQ(Background(model, 0, 1), Defect);
    EXPECT_EQ(Background(model, 0, 2), Unclear);
    model.MarkDefect(0, 2, false);
    EXPECT_EQ(Background(model, 0, 2), Valid) << "unmarking returns to valid whatever the state was";

    model.SetWellType(1, 1, QStringLiteral("S1"));
    model.SetVolume(1, 1, QStringLiteral("100"));
    model.SetId(1, 1, QStringLiteral("X7"));
    model.SetIdEdited(1, 1, true);
    // The display role carries a whole record instead of a string, so one call yields type, id,
    // volume and flags together. Code that expects text from this role gets nothing useful;
    // readable text comes from the accessible role.
    const tRectRackWidgetModelTransfer record = tRectRackWidgetModelTransfer::FromVariant(
        model.index(1, 1).data(Qt::DisplayRole));
    EXPECT_EQ(record.WellType, QStringLiteral("S1"));
    EXPECT_EQ(record.Id, QStringLiteral("X7"));
    EXPECT_TRUE(record.IdEdited);
    EXPECT_FALSE(record.Zoomed);
    // The record type can also be found by its name. A variant holding another type, such as the
    // number 5 below, turns into a default record with empty fields and not into an error.
    EXPECT_EQ(QMetaType::fromName("tRectRackWidgetModelTransfer"), QMetaType::fromType<tRectRackWidgetModelTransfer>());
    EXPECT_TRUE(tRectRackWidgetModelTransfer::FromVariant(QVariant(5)).WellType.isEmpty());
    EXPECT_EQ(model.index(1, 1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("S1\n100"));
    // Zooming is a property of the model and reaches every cell's data: the accessible text gains
    // the id and the unit, and the records carry the flag.
    model.SetZoomed(true);
    EXPECT_EQ(model.index(1, 1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("X7\nS1 - 100 \u00B5l"));
    EXPECT_TRUE(tRectRackWidgetModelTransfer::FromVariant(model.index(1, 1).data()).Zoomed);
}

TEST(RectRackModel, ChecksRowAndColumnEachAndKeepsConcentrationsOverAReset)
{
    CRectRackWidgetModel model(4, 6);
    // With six columns this cell has the flat index 2 * 6 + 3 = 15, the number used in its name.
    model.SetWellType(2, 3, QStringLiteral("S15"));
    EXPECT_EQ(tRectRackWidgetModelTransfer::FromVariant(model.index(2, 3).data()).WellType, QStringLiteral("S15"));

    // (0, 7) has the flat index of (1, 1), but there is no column 7.
    model.SetWellType(0, 7, QStringLiteral("stray"));
    EXPECT_TRUE(model.GetWellType(1, 1).isEmpty());
    EXPECT_TRUE(model.GetWellType(0, 7).isEmpty());
    model.SetConcentration(0, 7, 9.0);
    // Outside the grid the answer is 0.0, whereas an existing cell without a concentration answers
    // -1.0. The two must not be mixed up when testing for "none".
    EXPECT_EQ(model.GetConcentration(0, 7), 0.0);
    EXPECT_EQ(model.GetConcentration(1, 1), -1.0);
    EXPECT_FALSE(model.HasFilledPositions() && model.GetWellType(1, 1) == QStringLiteral("stray"));

    model.SetConcentration(1, 1, 2.5);
    model.SetInternalControlName(1, 1, QStringLiteral("IC-A"));
    model.SetWellType(1, 1, QStringLiteral("S1"));
    // ResetCells empties the type but keeps the concentration and the internal control name. A
    // cell that has only those two left does not count as filled.
    model.ResetCells();
    EXPECT_EQ(model.GetConcentration(1, 1), 2.5);
    EXPECT_EQ(model.GetInternalControlName(1, 1), QStringLiteral("IC-A"));
    EXPECT_TRUE(model.GetWellType(1, 1).isEmpty());
    EXPECT_FALSE(model.HasFilledPositions());

    // Growing from 4 x 6 to 8 x 12 creates new cells, and the last one, (7, 11), is checked
    // because it can only be there if both dimensions grew.
    model.SetDimensions(8, 12);
    EXPECT_EQ(model.rowCount(), 8);
    EXPECT_EQ(model.GetConcentration(7, 11), -1.0) << "new cells start without a concentration";
}

TEST(RectRackWidget, SizesItsGridByFormatAndZoom)
{
    RackOnPage fixture;
    CRectRackWidget& rack = fixture.rack;
    EXPECT_EQ(rack.size(), QSize(484, 338));
    EXPECT_EQ(rack.GetRackFormat(), CRectRackWidget::Format8x12);
    EXPECT_EQ(rack.rowHeight(7), 37);
    EXPECT_EQ(rack.columnWidth(11), 37);
    EXPECT_EQ(rack.horizontalHeader()->objectName(), QStringLiteral("hHeader"));
    EXPECT_NE(qobject_cast<CRectRackWidgetHeader*>(rack.verticalHeader()), nullptr);

    // Half as many rows and columns get cells twice as large, so the grid keeps its area: 12 * 37
    // = 6 * 74 = 444 wide and 8 * 37 = 4 * 74 = 296 high. Zooming doubles the column width once
    // more, to 148, and needs the scroll bar.
    rack.SetRackFormat(4, 6);
    EXPECT_EQ(rack.GetRackFormat(), CRectRackWidget::Format4x6);
    EXPECT_EQ(rack.rowHeight(3), 74);
    EXPECT_EQ(rack.columnWidth(5), 74);
    rack.SetZoomed(true);
    EXPECT_EQ(rack.columnWidth(0), 148);
    EXPECT_EQ(rack.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    rack.SetZoomed(false);
    EXPECT_EQ(rack.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The capture is created right before the call that should report an error. A format other
    // than the two known ones is traced but applied all the same, with 6 rows, 8 columns and cells
    // of 74 pixels.
    CTraceCapture traces;
    rack.SetRackFormat(6, 8);
    EXPECT_EQ(rack.GetRackFormat(), CRectRackWidget::FormatUnsupported);
    EXPECT_EQ(rack.GetRowCount(), 6u);
    EXPECT_EQ(rack.GetColumnCount(), 8u);
    EXPECT_EQ(rack.rowHeight(5), 74);
    EXPECT_EQ(rack.columnWidth(7), 74);
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("UnSupported Rack Format [6,8]")));
    EXPECT_TRUE(traces.Mentions(QStringLiteral("GUI.RectRack")));
}

TEST(RectRackWidget, DerivesValidityAndKeepsDefectMarks)
{
    RackOnPage fixture;
    CRectRackWidget& rack = fixture.rack;
    const QAbstractItemModel& model = *rack.model();
    EXPECT_FALSE(rack.IsContentValid()) << "an empty rack is not valid content";

    // A cell is valid when type, id and volume are all given or when it is empty. Type alone makes
    // it invalid, and so does an id alone further down. One invalid cell is enough to make the
    // whole content invalid.
    rack.SetWellType(0, 0, QStringLiteral("S1"));
    EXPECT_EQ(Background(model, 0, 0), Invalid);
    rack.SetId(0, 0, QStringLiteral("A-1"), false);
    rack.SetVolume(0, 0, QStringLiteral("50"));
    EXPECT_EQ(Background(model, 0, 0), Valid);
    EXPECT_TRUE(rack.IsContentValid());
    rack.SetId(1, 1, QStringLiteral("lonely"), false);
    EXPECT_EQ(Background(model, 1, 1), Invalid) << "an id without type";
    EXPECT_FALSE(rack.IsContentValid());

    // The last argument decides whether an id that is already there may be replaced. With false
    // "A-1" stays, with true "A-2" takes its place; an empty id is filled in either way.
    rack.SetId(0, 0, QStringLiteral("A-2"), false);
    EXPECT_EQ(rack.GetId(0, 0), QStringLiteral("A-1"));
    rack.SetId(0, 0, QStringLiteral("A-2"), true);
    EXPECT_EQ(rack.GetId(0, 0), QStringLiteral("A-2"));

    // A content change derives the validity of other cells too, which is why a change at (5, 5) is
    // used to test (1, 1). The defect mark outlasts this until MarkValid lifts it; at the next
    // change the lone id then makes the cell invalid again.
    rack.MarkDefect(1, 1);
    rack.SetWellType(5, 5, QStringLiteral("S9"));
    EXPECT_TRUE(rack.IsCellDefect(1, 1)) << "content changes leave a defect mark";
    EXPECT_EQ(Background(model, 1, 1), Defect);
    rack.MarkValid(1, 1);
    rack.SetVolume(5, 5, QStringLiteral("1"));
    EXPECT_EQ(Background(model, 1, 1), Invalid) << "derived again at the next change";

    rack.MarkUnclear(0, 0);
    rack.ClearAll();
    EXPECT_FALSE(rack.IsCellUnclear(0, 0));
    EXPECT_FALSE(rack.HasFilledPositions());
}

TEST(RectRackWidget, NumbersWellTypesAndWorksOnTheSelection)
{
    RackOnPage fixture;
    CRectRackWidget& rack = fixture.rack;
    rack.SetWellType(0, 0, QStringLiteral("S1"));
    rack.SetWellType(0, 5, QStringLiteral("S3"));
    rack.SetWellType(1, 0, QStringLiteral("S10"));
    rack.SetWellType(2, 0, QStringLiteral("C2"));
    rack.SetWellType(3, 0, QStringLiteral("SX"));
    rack.SetWellType(4, 0, QStringLiteral("S0"));
    // Only the prefix followed by a number from 1 up counts: "C2" has another prefix, "SX" has no
    // number and "S0" is zero. The list is in numeric order, so 10 comes after 3.
    EXPECT_EQ(rack.GetIndicesInUse(QStringLiteral("S")), (QList<unsigned>{1, 3, 10}));
    // The first free index is the highest one in use plus one, 10 + 1 = 11, so the hole at 2 is
    // not filled. A prefix that is not in use starts at 1.
    EXPECT_EQ(rack.GetFirstFreeIndex(QStringLiteral("S")), 11u);
    EXPECT_EQ(rack.GetFirstFreeIndex(QStringLiteral("Q")), 1u);

    QSignalSpy changes(&rack, &CRectRackWidget::CurrentSelectionChanged);
    rack.SetSelectionState(6, 6, true);
    rack.SetSelectionState(6, 7, true);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(rack.AllSelectedWellsWithoutType());
    // The three setters work on the same two cells one after the other, which is possible only
    // because none of them drops the selection. ClearSelectedCells, in contrast, empties the cells
    // and deselects them.
    rack.SetSelectedWellsToType(QStringLiteral("Std"));
    rack.SetSelectedCellsVolume(QStringLiteral("20"));
    rack.SetSelectedCellsId(QStringLiteral("Q-1"));
    EXPECT_EQ(rack.GetWellTypesOfAllCells().count(QStringLiteral("Std")), 2);
    EXPECT_TRUE(rack.GetSelectionState(6, 7)) << "the selection stays";
    EXPECT_FALSE(rack.AllSelectedWellsWithoutType());
    // Row 8 does not exist, and asking for it gives false.
    EXPECT_FALSE(rack.GetSelectionState(8, 0));
    rack.ClearSelectedCells();
    EXPECT_FALSE(rack.IsAnItemSelected());
    EXPECT_TRUE(rack.GetVolume(6, 7).isEmpty());

    rack.SelectAllFilledPositions();
    // The six are the cells typed at the start. "SX" and "S0" are among them, since a cell is
    // filled by having any type, numbered or not, and the two "Std" cells have been cleared.
    EXPECT_EQ(rack.GetSelectedCells().size(), 6);
}

TEST(RectRackWidget, AHeaderPressSelectsTheWholeColumnOrRow)
{
    RackOnPage fixture;
    CRectRackWidget& rack = fixture.rack;
    fixture.page.resize(500, 400);
    // The page is really shown so that the headers are laid out before section positions are read
    // from them.
    RenderedWidget::ShowAndSettle(fixture.page);
    QHeaderView* pColumns = rack.horizontalHeader();
    QHeaderView* pRows = rack.verticalHeader();

    // One cell of the column is selected beforehand, so the press has to complete the column and
    // not toggle it cell by cell.
    rack.SetSelectionState(2, 4, true);
    // The press goes to the header's viewport, because a header is a scroll area and receives its
    // mouse events there. Ten pixels past the start of the section is clear of the border where a
    // drag would resize it.
    QTest::mousePress(pColumns->viewport(), Qt::LeftButton, {}, QPoint(pColumns->sectionViewportPosition(4) + 10, 10));
    QTest::mouseRelease(pColumns->viewport(), Qt::LeftButton, {},
                        QPoint(pColumns->sectionViewportPosition(4) + 10, 10));
    for (unsigned row = 0; row < 8; ++row)
        EXPECT_TRUE(rack.GetSelectionState(row, 4)) << "row " << row;

    QTest::mousePress(pRows->viewport(), Qt::LeftButton, {}, QPoint(10, pRows->sectionViewportPosition(6) + 10));
    QTest::mouseRelease(pRows->viewport(), Qt::LeftButton, {}, QPoint(10, pRows->sectionViewportPosition(6) + 10));
    for (unsigned column = 0; column < 12; ++column)
        EXPECT_TRUE(rack.GetSelectionState(6, column)) << "column " << column;

    rack.DeselectAll();
    rack.SetSelectionState(0, 4, true);
    // The slot is called directly this time, without mouse events, to separate the selection rule
    // from Qt's own handling of the press.
    rack.horizontalHeaderSectionPressed(4);
    for (unsigned row = 0; row < 8; ++row)
        EXPECT_TRUE(rack.GetSelectionState(row, 4)) << "a partly selected column is completed";
}

TEST(RectRackWidget, PaintsCellsInTheColoursOfTheirStates)
{
    for (const bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed ? "zoomed" : "normal");
        QWidget page;
        CRectRackWidget rack(QStringLiteral("rack"), &page, 4, 6);
        rack.SetZoomed(zoomed);
        // One cell is prepared for each state: (0, 0) stays empty and so valid, (0, 1) has only a
        // type and is invalid, (0, 2) is complete but marked defect, and (1, 0) is marked unclear.
        rack.SetWellType(0, 1, QStringLiteral("S1"));
        rack.SetWellType(0, 2, QStringLiteral("S2"));
        rack.SetId(0, 2, QStringLiteral("D"), true);
        rack.SetVolume(0, 2, QStringLiteral("5"));
        rack.MarkDefect(0, 2);
        rack.MarkUnclear(1, 0);
        const QImage image = RenderedWidget::Render(rack);
        const QPoint valid = CellCorner(rack, 0, 0);
        EXPECT_TRUE(RenderedWidget::PixelIs(image, valid.x(), valid.y(), Valid, 0));
        const QPoint invalid = CellCorner(rack, 0, 1);
        EXPECT_TRUE(RenderedWidget::PixelIs(image, invalid.x(), invalid.y(), Invalid, 0));
        // The zoomed pass ends here, so the unclear and selected colours below are checked at
        // normal size only.
        if (zoomed) {
            EXPECT_EQ(rack.columnWidth(2), 148);
            continue; // the third column lies beyond the visible width
        }
        const QPoint defect = CellCorner(rack, 0, 2);
        EXPECT_TRUE(RenderedWidget::PixelIs(image, defect.x(), defect.y(), Defect, 0));
        const QPoint unclear = CellCorner(rack, 1, 0);
        EXPECT_TRUE(RenderedWidget::PixelIs(image, unclear.x(), unclear.y(), Unclear, 0));

        // Selection keeps the state readable: a dark frame is drawn on the cell's edge, and the
        // inside takes a stronger shade of the state's own colour. Valid and defect cells
        // therefore still differ when selected.
        rack.SetSelectionState(0, 0, true);
        rack.SetSelectionState(0, 2, true);
        const QImage selected = RenderedWidget::Render(rack);
        EXPECT_TRUE(RenderedWidget::PixelIs(selected, valid.x() - 3, valid.y() + 20, QColor(0x1B, 0x30, 0x67), 0));
        EXPECT_TRUE(RenderedWidget::PixelIs(selected, valid.x(), valid.y(), QColor(0xB5, 0xCE, 0xE9), 0));
        EXPECT_TRUE(RenderedWidget::PixelIs(selected, defect.x(), defect.y(), QColor(0xEF, 0x7F, 0x9D), 0));
    }
}

TEST(RectRackWidget, ShowsTheStateTextOfTypedCellsZoomed)
{
    // The texts do not follow the state names: a defect cell reads "invalid", while an invalid
    // cell has no text at all. Valid and unclear cells share one word.
    EXPECT_EQ(CRectRackWidgetDelegate::StateText(CRectRackWidgetModel::CellDefect), QStringLiteral("invalid"));
    EXPECT_EQ(CRectRackWidgetDelegate::StateText(CRectRackWidgetModel::CellValid), QStringLiteral("unprocessed"));
    EXPECT_EQ(CRectRackWidgetDelegate::StateText(CRectRackWidgetModel::CellUnclear), QStringLiteral("unprocessed"));
    EXPECT_TRUE(CRectRackWidgetDelegate::StateText(CRectRackWidgetModel::CellInvalid).isEmpty());

    QWidget page;
    CRectRackWidget rack(QStringLiteral("rack"), &page, 4, 6);
    rack.SetZoomed(true);
    rack.SetWellType(0, 0, QStringLiteral("S1"));
    rack.SetId(0, 0, QStringLiteral("X"), true);
    // With type, id and volume the cell is valid, so its state line has the text "unprocessed" to
    // paint.
    rack.SetVolume(0, 0, QStringLiteral("10"));
    const QImage image = RenderedWidget::Render(rack);
    const QPoint corner = CellCorner(rack, 0, 0) - QPoint(3, 3);
    // The box spans x 5 to 64 and y 37 to 72 of the cell, the place of the state line. The same
    // box in the empty cell below must hold no ink: that cell is valid too, but without a type the
    // state is not written.
    const QRect stateBox(corner + QPoint(5, 37), QSize(60, 36));
    EXPECT_GT(Ink(image, stateBox), 20) << "the state line of a typed cell";
    const QPoint empty = CellCorner(rack, 1, 0) - QPoint(3, 3);
    EXPECT_EQ(Ink(image, QRect(empty + QPoint(5, 37), QSize(60, 36))), 0);
}

TEST(RectRackWidgetCheckable, ColoursSelectsAndAssignsOnlyTypedPositions)
{
    QWidget page;
    CRectRackWidgetCheckable rack(&page, 8, 12);
    const QAbstractItemModel& model = *rack.model();
    // A position without a type is grey and has no item flags, so it can be neither selected nor
    // used. SelectAll still emits its signal once, even though nothing ends up selected.
    EXPECT_EQ(Background(model, 0, 0), QColor(0xB8, 0xBC, 0xBF));
    EXPECT_EQ(model.flags(model.index(0, 0)), Qt::NoItemFlags);
    EXPECT_EQ(rack.GetTracerCategory(), std::string("RectRackWidgetCheckable"));

    QSignalSpy changes(&rack, &CRectRackWidgetCheckable::CurrentSelectionChanged);
    rack.SelectAll();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(rack.IsAnItemSelected());

    EXPECT_FALSE(rack.SetAssigned(0, 0, true)) << "no type, no assignment";
    rack.SetType(0, 0, QStringLiteral("S"));
    rack.SetType(0, 1, QStringLiteral("S"));
    rack.SetType(0, 2, QStringLiteral("S"));
    EXPECT_EQ(Background(model, 0, 0), Valid);
    EXPECT_TRUE(rack.SetAssigned(0, 0, true));
    EXPECT_EQ(Background(model, 0, 0), QColor(0xD6, 0xED, 0xCD));
    // A defect position looks and behaves like one without a type: the same grey and no flags. An
    // unclear one keeps its own colour and stays selectable.
    rack.MarkDefect(0, 1);
    EXPECT_EQ(Background(model, 0, 1), QColor(0xB8, 0xBC, 0xBF));
    EXPECT_EQ(model.flags(model.index(0, 1)), Qt::NoItemFlags);
    rack.MarkUnclear(0, 2);
    EXPECT_EQ(Background(model, 0, 2), Unclear);
    // The position is still assigned, but the error colour takes precedence over the green.
    rack.SetValidationError(0, 0, true);
    EXPECT_EQ(Background(model, 0, 0), Invalid) << "a validation error shows whatever the assignment";
    EXPECT_TRUE(rack.HasValidationErrors());
    rack.SetValidationErrorForAll(false);
    EXPECT_FALSE(rack.HasValidationErrors());

    // The spy is emptied first, so that the count covers this one SelectAll and no earlier
    // signals.
    changes.clear();
    rack.SelectAll();
    EXPECT_EQ(changes.count(), 1) << "once for the whole selection";
    EXPECT_TRUE(rack.GetSelectionState(0, 0));
    EXPECT_FALSE(rack.GetSelectionState(0, 1)) << "a defect position cannot be selected";
    EXPECT_TRUE(rack.GetSelectionState(0, 2));
    // Assigning the selection also ends it, unlike the setters of CRectRackWidget, after which the
    // cells stay selected.
    rack.SetSelectedAssigned(true);
    EXPECT_TRUE(rack.IsAssigned(0, 2));
    EXPECT_FALSE(rack.IsAnItemSelected());

    rack.SetNumberOfAssignedAssays(0, 0, 3);
    // The call returns false although the count does go from 3 to 0, so the result must not be
    // read as "nothing was reset".
    EXPECT_FALSE(rack.ResetNumberOfAssignedAssays());
    EXPECT_EQ(rack.GetNumberOfAssignedAssays(0, 0), 0u);

    rack.SetConcentration(0, 2, 12.5);
    rack.SetSelectionState(0, 2, true);
    // Clearing a cell here removes the concentration as well, back to -1.0, together with the
    // type. The type is fetched through an output argument.
    rack.ClearSelectedCells();
    EXPECT_EQ(rack.GetModel().GetConcentration(0, 2), -1.0);
    QString type;
    rack.GetType(0, 2, type);
    EXPECT_TRUE(type.isEmpty());
}

TEST(RectRackWidgetCheckable, PaintsAssignedPositionsAndTheirMarks)
{
    QWidget page;
    CRectRackWidgetCheckable rack(&page, 4, 6);
    rack.resize(484, 338);
    // The layout is set up after the resize and before any cell position is read, so the probes
    // below refer to the final cell sizes.
    rack.SetupLayout();
    rack.SetType(0, 0, QStringLiteral("S"));
    rack.SetAssigned(0, 0, true);
    rack.SetType(0, 1, QStringLiteral("S"));
    rack.SetAssigned(0, 1, true);
    rack.SetNumberOfAssignedAssays(0, 1, 3);
    rack.SetWorklisted(0, 1, true);
    rack.SetSelectionState(0, 0, true);
    QImage image = RenderedWidget::Render(rack);
    const QPoint selected = CellCorner(rack, 0, 0);
    // Selected and assigned together give a dark green frame on the cell's left edge and a
    // stronger green inside, in place of the blue pair of an unassigned cell.
    EXPECT_TRUE(RenderedWidget::PixelIs(image, selected.x() - 3, selected.y() + 20, QColor(0x00, 0x70, 0x45), 0));
    EXPECT_TRUE(RenderedWidget::PixelIs(image, selected.x(), selected.y(), QColor(0xAD, 0xDA, 0x9C), 0));
    const QPoint marked = CellCorner(rack, 0, 1) - QPoint(3, 3);
    // This is the cell's last pixel column. The work-list icon is anchored to the right side, 11
    // pixels in from here, so it is measured from the right and not from the left.
    const int right = marked.x() + rack.columnWidth(1) - 1;
    EXPECT_TRUE(RenderedWidget::PixelIs(image, right - 11, marked.y() + 8, QColor(0xAB, 0xAF, 0xB2), 0))
        << "work-list icon";
    EXPECT_GT(Ink(image, QRect(marked + QPoint(37, 37), QSize(32, 32))), 5) << "the count 3";

    rack.SetZoomed(true);
    // Zoomed, the concentration is painted on the right, and the count moves from the lower right
    // to the lower left to make room for it.
    rack.SetConcentration(0, 1, 12.5);
    image = RenderedWidget::Render(rack);
    // The corner is worked out again, because zooming has changed the column widths and moved the
    // second column.
    const QPoint zoomed = CellCorner(rack, 0, 1) - QPoint(3, 3);
    EXPECT_GT(Ink(image, QRect(zoomed + QPoint(45, 37), QSize(100, 30))), 20) << "12.5 ng/µl";
    EXPECT_GT(Ink(image, QRect(zoomed + QPoint(10, 37), QSize(40, 37))), 5) << "the count, lower left";
}
}
