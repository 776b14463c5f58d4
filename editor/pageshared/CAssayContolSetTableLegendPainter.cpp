/*
 * Paints a table cell in layers: the base legend painter draws first, then a marked cell of the
 * marker column is filled over and, if ticked, gets the tick image. The setters only store their
 * lists and ask for no repaint, so the view has to be updated after a change. A ticked row that is
 * not marked shows no tick.
 */
#include "CAssayContolSetTableLegendPainter.h"

#include <QPainter>
#include <QPixmap>

namespace AcsEditor
{
CAssayContolSetTableLegendPainter::CAssayContolSetTableLegendPainter(QObject* parent, int colorColumn)
    : CTableLegendPainter(parent, colorColumn)
{}

void CAssayContolSetTableLegendPainter::SetMarkerColumn(int column)
{
    m_nMarkerColumn = column;
}

void CAssayContolSetTableLegendPainter::SetMarkedRows(const QList<int>& rows)
{
    m_markedRows = rows;
}

void CAssayContolSetTableLegendPainter::SetTickedRows(const QList<int>& rows)
{
    m_tickedRows = rows;
}

void CAssayContolSetTableLegendPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    CTableLegendPainter::paint(painter, option, index);
    if (!IsPaintable(index) || index.column() != m_nMarkerColumn || !m_markedRows.contains(index.row()))
        return;
    painter->fillRect(option.rect, QBrush(index.data(Qt::BackgroundRole).value<QColor>(), Qt::SolidPattern));
    if (option.state.testFlag(QStyle::State_Selected))
        painter->fillRect(option.rect, QBrush(QColor::fromRgb(SelectionFill), Qt::SolidPattern));
    if (!m_tickedRows.contains(index.row()))
        return;
    painter->save();
    // The tick takes a 16 by 16 square, 3 pixels in from the cell's left edge.
    const QRect square(option.rect.topLeft() + QPoint(3, 0), QSize(16, 16));
    painter->drawPixmap(square, QPixmap(QStringLiteral(":/Checked.png")));
    painter->restore();
}
} // namespace AcsEditor

#include "moc_CAssayContolSetTableLegendPainter.cpp"
