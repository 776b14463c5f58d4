#include "FileListSorting.h"

#include <QHeaderView>
#include <QTableWidget>

namespace FileListSorting
{
void SetSorting(QTableWidget* pList, bool enabled)
{
    pList->setSortingEnabled(enabled);
    // The table shows the indicator whenever sorting is switched on; these lists never do.
    pList->horizontalHeader()->setSortIndicatorShown(false);
}

void Renumber(QTableWidget* pList)
{
    for (int row = 0; row < pList->rowCount(); ++row) {
        if (QTableWidgetItem* pItem = pList->item(row, 0))
            pItem->setText(QString::number(row + 1));
    }
}

void ApplyHeaderClick(QTableWidget* pList, int column, SSortState& state)
{
    const bool sorting = pList->isSortingEnabled();
    SetSorting(pList, false);
    QHeaderView* pHeader = pList->horizontalHeader();
    const int lastColumn = pList->columnCount() - 1;
    if (column != 0 && column != lastColumn) {
        state.column = column;
        state.order = pHeader->sortIndicatorOrder();
    } else if (state.column <= 0 || state.column >= lastColumn) {
        // The column chosen before has gone with the options: the names.
        state.column = 1;
    }
    pHeader->setSortIndicator(state.column, state.order);
    SetSorting(pList, sorting); // switching sorting on sorts the rows by the indicator
    Renumber(pList);
}
}
