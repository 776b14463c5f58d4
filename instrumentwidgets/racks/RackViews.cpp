/*
 * Gives the table views of racks a common look and behaviour through functions that act on
 * whichever view is passed in. InstallHeaders has to come first, because ConfigureHeaders,
 * ApplyPalettes and SetupLayout change the headers the view holds at that moment, and a header put
 * in later would lack those settings. ResizeGrid and the selection functions work through the
 * model, so the view needs one by then. No state is kept about a view; the static text converters
 * are the only shared objects, and they are handed out by const reference.
 */
#include "RackViews.h"

#include "CRectRackWidgetHeader.h"

#include "editor/sampleinfo/SampleInformation.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>

namespace
{
// The library's sample-information texts, made when the library is loaded and
// gone when it is unloaded. Only the sample states and processing states are read.
const SampleInformation::CSampleStateConverter s_SampleStates;
const SampleInformation::CProcessingStateConverter s_ProcessingStates;
const SampleInformation::CSampleTypeConverter s_SampleTypes;
const CAssayPointStateConverter s_AssayPointStates;

void SetForAllGroups(QPalette& palette, QPalette::ColorRole role, const QBrush& brush)
{
    // The inactive and disabled groups are set as well, otherwise a view that is disabled or in a
    // background window would fall back to the application's colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, role, brush);
}

// Wraps plain colours; the brush overload is called directly for the window background, which
// keeps a texture or gradient the brush may carry.
void SetForAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    SetForAllGroups(palette, role, QBrush(colour, Qt::SolidPattern));
}
}

QPalette MakeRackViewPalette(const QBrush& window)
{
    QPalette palette = QApplication::palette();
    const QColor text(0x1B, 0x30, 0x67);
    const QColor frame(0xD6, 0xD7, 0xDE);
    SetForAllGroups(palette, QPalette::WindowText, text);
    SetForAllGroups(palette, QPalette::Window, window);
    SetForAllGroups(palette, QPalette::Base, QColor(0xE1, 0xE4, 0xE8));
    SetForAllGroups(palette, QPalette::AlternateBase, QColor(0xCE, 0xE0, 0xF3));
    SetForAllGroups(palette, QPalette::Text, text);
    SetForAllGroups(palette, QPalette::Highlight, QColor(0xB5, 0xCF, 0xEF));
    SetForAllGroups(palette, QPalette::HighlightedText, text);
    for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Shadow})
        SetForAllGroups(palette, role, frame);
    // Mid is kept darker than the four frame roles here, while the header palette gives it the
    // frame colour too.
    SetForAllGroups(palette, QPalette::Mid, QColor(0x9E, 0xA2, 0xA5));
    return palette;
}

QPalette MakeRackHeaderPalette(const QBrush& window)
{
    QPalette palette = QApplication::palette();
    const QColor frame(0xD6, 0xD7, 0xDE);
    SetForAllGroups(palette, QPalette::Window, window);
    SetForAllGroups(palette, QPalette::Base, frame);
    SetForAllGroups(palette, QPalette::AlternateBase, frame);
    SetForAllGroups(palette, QPalette::Button, QColor(0xD6, 0xD9, 0xDE));
    SetForAllGroups(palette, QPalette::ButtonText, QColor(Qt::darkGray));
    for (QPalette::ColorRole role :
         {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Shadow, QPalette::Mid})
        SetForAllGroups(palette, role, frame);
    return palette;
}

// Section 0 becomes "1" or "A", column 11 becomes "12" and row 7 becomes "H" (65 + 7 = 72). One
// capital letter per row covers sections 0 to 25, as 65 + 25 is "Z". Roles other than text and
// alignment get an invalid variant, which leaves them to the header's defaults.
QVariant RackViews::HeaderData(int section, Qt::Orientation orientation, int role)
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return QStringLiteral("%1").arg(section + 1);
    return QString(QChar(65 + section));
}

// Static objects of different source files are initialised in no fixed order, so a static
// initialiser elsewhere must not call this or ProcessingStates.
const SampleInformation::CSampleStateConverter& RackViews::SampleStates()
{
    return s_SampleStates;
}

const SampleInformation::CProcessingStateConverter& RackViews::ProcessingStates()
{
    return s_ProcessingStates;
}

void RackViews::InstallHeaders(QTableView& view)
{
    auto* pHorizontal = new CRectRackWidgetHeader(Qt::Horizontal, &view);
    auto* pVertical = new CRectRackWidgetHeader(Qt::Vertical, &view);
    for (CRectRackWidgetHeader* pHeader : {pHorizontal, pVertical}) {
        // A QHeaderView made by hand is not clickable by default, so without this a press would
        // not select a row or column.
        pHeader->setSectionsClickable(true);
        pHeader->setHighlightSections(true);
        pHeader->setFrameShape(QFrame::NoFrame);
    }
    // The view deletes the header it owned before and takes over the new one, so pointers to the
    // old header must not be used afterwards.
    view.setHorizontalHeader(pHorizontal);
    view.setVerticalHeader(pVertical);
    view.setFrameShape(QFrame::NoFrame);
}

void RackViews::ConfigureHeaders(QTableView& view)
{
    QHeaderView* pHorizontal = view.horizontalHeader();
    QHeaderView* pVertical = view.verticalHeader();
    pHorizontal->setObjectName(QStringLiteral("hHeader"));
    pVertical->setObjectName(QStringLiteral("vHeader"));
    for (QHeaderView* pHeader : {pHorizontal, pVertical}) {
        // Fixed only stops the user from dragging section borders; ResizeGrid can still set the
        // sizes from code.
        pHeader->setSectionResizeMode(QHeaderView::Fixed);
        pHeader->setSectionsMovable(false);
        // This undoes the highlighting that InstallHeaders switched on, so the later of the two
        // calls decides.
        pHeader->setHighlightSections(false);
        pHeader->setFocusPolicy(Qt::NoFocus);
    }
    view.setFocusPolicy(Qt::NoFocus);
}

void RackViews::ApplyPalettes(QTableView& view, const QBrush& window)
{
    view.setPalette(MakeRackViewPalette(window));
    // The headers are children of the view and would take over its palette, so they get one of
    // their own.
    const QPalette header = MakeRackHeaderPalette(window);
    view.horizontalHeader()->setPalette(header);
    view.verticalHeader()->setPalette(header);
}

void RackViews::SetupLayout(QTableView& view)
{
    QHeaderView* pHorizontal = view.horizontalHeader();
    QHeaderView* pVertical = view.verticalHeader();
    pHorizontal->setSectionResizeMode(QHeaderView::Fixed);
    pVertical->setSectionResizeMode(QHeaderView::Fixed);
    pHorizontal->setFixedHeight(42);
    pVertical->setFixedWidth(40);
    pHorizontal->setFrameShape(QFrame::NoFrame);
    pVertical->setFrameShape(QFrame::NoFrame);
    view.setFrameShape(QFrame::NoFrame);
    view.setSelectionMode(QAbstractItemView::MultiSelection);
}

// Unzoomed racks of 8 by 12 and 4 by 6 fill the same area: 8 * 37 and 4 * 74 are both 296 high, 12
// * 37 and 6 * 74 are both 444 wide. Zooming changes the width alone, so 12 columns grow to 12 *
// 148 = 1776 and have to be scrolled.
void RackViews::ResizeGrid(QTableView& view, int rows, int columns, bool zoomed)
{
    const int height = rows == 8 ? 37 : 74;
    const int width = zoomed ? 148 : (columns == 12 ? 37 : 74);
    for (int row = 0; row < rows; ++row)
        view.setRowHeight(row, height);
    for (int column = 0; column < columns; ++column)
        view.setColumnWidth(column, width);
}

void RackViews::ShowZoomScrollBar(QTableView& view, bool zoomed)
{
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* pBar = view.horizontalScrollBar();
    if (zoomed) {
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The bar's width of 484 equals the 40 of the row header plus 444 of unzoomed columns.
        pBar->setGeometry(0, 336, 484, 40);
        pBar->show();
    } else {
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pBar->hide();
    }
    // Dragging a selection to the edge would otherwise scroll the grid.
    view.setAutoScroll(false);
}

bool RackViews::IsSelected(const QTableView& view, int row, int column)
{
    const QAbstractItemModel* pModel = view.model();
    return view.selectionModel()->isSelected(pModel->index(row, column));
}

void RackViews::SetSelected(QTableView& view, int row, int column, bool selected)
{
    view.selectionModel()->select(view.model()->index(row, column),
                                  selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

// Compares each cell with the first one and stops at the first difference. If the top 2 of 8 cells
// in a column are selected, the third differs and the other 6 are added. A section that is wholly
// selected or wholly unselected is left alone, so what the view did with the press stands; a
// section of one cell can never differ.
void RackViews::CompleteSectionSelection(QTableView& view, int section, Qt::Orientation orientation)
{
    const QAbstractItemModel* pModel = view.model();
    const bool horizontal = orientation == Qt::Horizontal;
    const int count = horizontal ? pModel->rowCount() : pModel->columnCount();
    if (count <= 0 || section < 0)
        return;
    const auto cell = [&](int i) { return horizontal ? pModel->index(i, section) : pModel->index(section, i); };
    QItemSelectionModel* pSelection = view.selectionModel();
    const bool first = pSelection->isSelected(cell(0));
    bool differs = false;
    for (int i = 1; i < count && !differs; ++i)
        differs = pSelection->isSelected(cell(i)) != first;
    if (!differs)
        return;
    // Cells are only ever added here, never deselected.
    for (int i = 0; i < count; ++i)
        if (!pSelection->isSelected(cell(i)))
            pSelection->select(cell(i), QItemSelectionModel::Select);
}
