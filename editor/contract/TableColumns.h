#pragma once

#include <QHeaderView>
#include <QTableView>

namespace AcsEditor
{
// The table's columns fitted to their contents, the last one stretched to the table's right edge.
// Fitting the columns sizes the last one too; stretching it again is asked for explicitly, since
// the header takes a repeated request for a stretched last section as no change.
inline void FitColumnsAndStretchLast(QTableView* pTable)
{
    pTable->resizeColumnsToContents();
    QHeaderView* pHeader = pTable->horizontalHeader();
    pHeader->setStretchLastSection(false);
    pHeader->setStretchLastSection(true);
}
} // namespace AcsEditor
