/*
 * Paints a table cell in the usual way and then, in one configured column, covers it with a colour
 * swatch. Cells of other columns, or without a usable colour in their decoration data, keep the
 * base painting.
 */
#include "CTableLegendPainter.h"

#include <QPainter>

namespace AcsEditor
{
CTableLegendPainter::CTableLegendPainter(QObject* parent, int colorColumn)
    : CZELGDPllusTableViewQItemDelegate(parent), m_nColorColumn(colorColumn)
{}

bool CTableLegendPainter::IsPaintable(const QModelIndex& index)
{
    return index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model() != nullptr;
}

void CTableLegendPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    CZELGDPllusTableViewQItemDelegate::paint(painter, option, index);
    if (!IsPaintable(index) || index.column() != m_nColorColumn)
        return;
    const QVariant value = index.data(Qt::DecorationRole);
    if (!value.canConvert<QColor>())
        return;
    // A value that holds no colour converts to an invalid one: such a cell keeps its plain look.
    const QColor colour = value.value<QColor>();
    if (!colour.isValid())
        return;
    painter->save();
    painter->fillRect(option.rect, Qt::white);
    // Leaves a white edge of 2 pixels on the left and 1 on the other sides: a 20 by 10 cell gets a
    // 17 by 8 swatch.
    painter->fillRect(option.rect.adjusted(2, 1, -1, -1), QBrush(colour, Qt::SolidPattern));
    painter->restore();
}
} // namespace AcsEditor

#include "moc_CTableLegendPainter.cpp"
