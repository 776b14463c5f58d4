/*
 * Draws a rack's outline as a filled rounded rectangle around the item's origin, sized by SetSize.
 */
#include "CRectRackGraphicsItem.h"

#include <QPainter>

namespace AcsEditor
{
CRectRackGraphicsItem::CRectRackGraphicsItem(QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , m_pen(QBrush(QColor(64, 68, 71)), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
    , m_brush(QColor(117, 121, 124))
{}

void CRectRackGraphicsItem::SetSize(const QSizeF& size)
{
    // Must precede the new size, because the scene still needs the old bounds to update its index
    // and repaint the old area.
    prepareGeometryChange();
    m_size = size;
}

QRectF CRectRackGraphicsItem::OutlineRect() const
{
    return QRectF(-m_size.width() / 2.0, -m_size.height() / 2.0, m_size.width(), m_size.height());
}

QRectF CRectRackGraphicsItem::boundingRect() const
{
    // Half the pen lies outside the rectangle: 1.5 units per side for the width of 3.
    const double grow = m_pen.widthF() / 2.0;
    return OutlineRect().adjusted(-grow, -grow, grow, grow);
}

void CRectRackGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    painter->drawRoundedRect(OutlineRect(), 5, 5);
}
} // namespace AcsEditor
