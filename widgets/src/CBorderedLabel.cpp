/*
 * Draws the label as a grey box with its text left-aligned inside, laid out from the rectangle of
 * the paint event.
 */
#include "ZELGUIControls/CBorderedLabel.h"

#include <QPaintEvent>
#include <QPainter>

CBorderedLabel::CBorderedLabel(QWidget* pParent) : QLabel(pParent, Qt::WindowFlags()) {}

CBorderedLabel::~CBorderedLabel() = default;

void CBorderedLabel::paintEvent(QPaintEvent* pEvent)
{
    const QRect e = pEvent->rect();
    const QRect r(QPoint(e.left() + 1, e.top() + 1), QPoint(e.right() - 1, e.bottom() - 1));

    QPainter painter(this);
    painter.setPen(QColor(191, 191, 191));
    painter.drawRect(r);
    // The outline's far lines lie one past r: with r at 1..98 they are at 99, so filling 2..98
    // leaves them intact.
    painter.fillRect(QRect(QPoint(r.left() + 1, r.top() + 1), r.bottomRight()), QColor(220, 220, 220));
    painter.setPen(QColor());
    painter.drawText(QRect(QPoint(r.left() + 5, r.top()), r.bottomRight()), Qt::AlignLeft | Qt::AlignVCenter, text());
}
