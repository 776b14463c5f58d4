#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QBrush>
#include <QPalette>
#include <QVariant>

class QTableView;

namespace SampleInformation
{
class CSampleStateConverter;
class CProcessingStateConverter;
}

// The palettes of the rack views: cells, and the row and column headers. Each
// starts from the application palette; window is the parent's background.
KGUICONTROLS_EXPORT QPalette MakeRackViewPalette(const QBrush& window);
KGUICONTROLS_EXPORT QPalette MakeRackHeaderPalette(const QBrush& window);

// What the two rack views share: their headers, cell sizes, zoom and the way a
// header press completes the selection of a row or column.
namespace RackViews
{
// Column numbers "1".. and row letters "A".., centred.
QVariant HeaderData(int section, Qt::Orientation orientation, int role);

// The library's sample-state and processing-state texts.
const SampleInformation::CSampleStateConverter& SampleStates();
const SampleInformation::CProcessingStateConverter& ProcessingStates();

// Installs a clickable rack header for each orientation, takes the model and
// the delegate, and gives the view and headers their object names, palettes,
// focus and scroll-bar settings. Connecting the header presses is the caller's.
void InstallHeaders(QTableView& view);
// Fixed, unmovable headers without highlighting, named "hHeader" and "vHeader";
// neither the view nor its headers take the focus.
void ConfigureHeaders(QTableView& view);
void ApplyPalettes(QTableView& view, const QBrush& window);
// Fixed header sizes (42 high, 40 wide), no frames, multi-selection.
void SetupLayout(QTableView& view);
// Rows 37 high in a rack of 8 rows, else 74; columns 148 wide zoomed, else 37
// with 12 columns and 74 otherwise.
void ResizeGrid(QTableView& view, int rows, int columns, bool zoomed);
// The horizontal scroll bar of the zoomed view, or none.
void ShowZoomScrollBar(QTableView& view, bool zoomed);
// After the view's own handling of a press on a header: when the pressed row
// or column is partly selected, its unselected cells are selected too.
void CompleteSectionSelection(QTableView& view, int section, Qt::Orientation orientation);
bool IsSelected(const QTableView& view, int row, int column);
void SetSelected(QTableView& view, int row, int column, bool selected);
}
