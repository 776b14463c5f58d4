#pragma once

#include "editor/pageshared/CTableLegendPainter.h"

#include <QList>

namespace AcsEditor
{
// The legend painter of the assay control tables: in one marker column, the chosen rows get the
// row's background colour (the selection fill when the cell is selected) and, when ticked, a tick.
class CAssayContolSetTableLegendPainter : public CTableLegendPainter
{
    Q_OBJECT

public:
    // Fill colour of a selected cell of the marker column.
    static constexpr QRgb SelectionFill = 0xFFABCAF1; // (171, 202, 241)

    CAssayContolSetTableLegendPainter(QObject* parent, int colorColumn);

    // The column in which rows are marked and ticked (-1: none).
    void SetMarkerColumn(int column);
    void SetMarkedRows(const QList<int>& rows);
    void SetTickedRows(const QList<int>& rows);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QList<int> m_markedRows;
    QList<int> m_tickedRows;
    int m_nMarkerColumn = -1;
};
} // namespace AcsEditor
