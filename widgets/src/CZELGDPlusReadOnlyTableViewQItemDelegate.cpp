/*
 * Paints a cell through the stock delegate, then covers it with an opaque grey face and black
 * text, so the selection colours of the base do not show.
 */
#include "ZELGUIControls/CZELGDPlusReadOnlyTableViewQItemDelegate.h"

#include "ZELCellText.h"

#include <QPainter>

CZELGDPlusReadOnlyTableViewQItemDelegate::CZELGDPlusReadOnlyTableViewQItemDelegate(QObject* pParent)
    : QItemDelegate(pParent)
{}

CZELGDPlusReadOnlyTableViewQItemDelegate::~CZELGDPlusReadOnlyTableViewQItemDelegate() = default;

void CZELGDPlusReadOnlyTableViewQItemDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const
{
    QItemDelegate::paint(pPainter, option, index);

    // The pen is the one painter setting changed below, so it is kept alone.
    const QPen kept = pPainter->pen();
    pPainter->setPen(QColor(0, 0, 0));
    pPainter->fillRect(option.rect, QColor(222, 222, 222));
    // A cell without an alignment reads as 0 here.
    const int nAlignment = index.data(Qt::TextAlignmentRole).toInt();
    pPainter->drawText(ZELCellText::TextRect(option.rect, nAlignment), nAlignment,
                       index.data(Qt::DisplayRole).toString());
    pPainter->setPen(kept);
}
