#pragma once

#include <Qt>

class QTableWidget;

// The sorting of the small plug-ins' file lists. Column 0 holds the row
// numbers and the last column is an empty filler: clicking either re-applies
// the column and order chosen before instead of sorting by them. The rows are
// renumbered after every sort; the sort indicator is never shown.
namespace FileListSorting
{
// The column and order a list was last sorted by (shared by all windows of a kind).
struct SSortState
{
    int column = 1;
    Qt::SortOrder order = Qt::AscendingOrder;
};

// Switches sorting on or off without showing the indicator.
void SetSorting(QTableWidget* pList, bool enabled);
// Every row's first cell gets its position in the current order, from 1.
void Renumber(QTableWidget* pList);
// Sorts by the clicked column (in the order the header now shows), or again
// by the state's column for "#" and the last column; the state remembers it.
void ApplyHeaderClick(QTableWidget* pList, int column, SSortState& state);
}
