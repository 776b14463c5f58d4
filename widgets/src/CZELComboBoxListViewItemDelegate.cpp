/*
 * Draws the rows of a combo box's list. QItemDelegate paints each row first; a selected row is
 * then covered with a blue fill and its text drawn again in white.
 */
#include "ZELGUIControls/CZELComboBoxListViewItemDelegate.h"

#include "ZELDrawing.h"

#include <QPainter>

CZELComboBoxListViewItemDelegate::CZELComboBoxListViewItemDelegate(QObject* pParent) : QItemDelegate(pParent) {}

CZELComboBoxListViewItemDelegate::~CZELComboBoxListViewItemDelegate() = default;

void CZELComboBoxListViewItemDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    QItemDelegate::paint(pPainter, option, index);
    if (!(option.state & QStyle::State_Selected))
        return;

    const QRect r = option.rect;
    pPainter->fillRect(r, QColor(51, 153, 255));
    const QPen kept = pPainter->pen();
    pPainter->setPen(QColor(255, 255, 255));
    const QString strText = index.data(Qt::DisplayRole).toString();
    // A model without an alignment gives 0, which draws the text at the top left.
    const int nAlignment = index.data(Qt::TextAlignmentRole).toInt();
    // Both corners are inclusive: for a row from x 0 to 99 the text gets 3 to 97, or 3 to 96 and
    // one pixel less height when aligned right.
    QRect textRect(QPoint(r.left() + 3, r.top()), QPoint(r.right() - 2, r.bottom()));
    if (nAlignment & Qt::AlignRight)
        textRect = QRect(QPoint(r.left() + 3, r.top()), QPoint(r.right() - 3, r.bottom() - 1));
    pPainter->setFont(ZELDrawing::LabelFont());
    pPainter->drawText(textRect, nAlignment, strText);
    pPainter->setPen(kept);
}
