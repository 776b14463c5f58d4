/*
 * Draws a round legend symbol on demand. pixmap() prepares a transparent canvas and hands it to
 * paint(), which does the drawing for both routes, so the two give the same picture. Mode and
 * state have no influence on it.
 */
#include "CTableLegendIcon.h"

#include <QPainter>
#include <QPixmap>

namespace AcsEditor
{
namespace
{
constexpr int kLegendFontSize = 7;
} // namespace

CTableLegendIcon::CTableLegendIcon(const SColorSet& colors, const QString& text) : m_colors(colors), m_strText(text) {}

QIconEngine* CTableLegendIcon::clone() const
{
    return new CTableLegendIcon(*this);
}

QPixmap CTableLegendIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined content; without this the corners around the circle could show
    // garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
}

void CTableLegendIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State)
{
    if (m_strText.isEmpty()) {
        painter->setBrush(QBrush(m_colors.text, Qt::BDiagPattern));
        painter->setBackground(QBrush(m_colors.fill));
        // Qt paints the gaps of a hatch brush with the background brush only in opaque mode.
        painter->setBackgroundMode(Qt::OpaqueMode);
    } else {
        painter->setBrush(QBrush(m_colors.fill));
    }
    painter->setPen(QPen(QBrush(m_colors.outline), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawEllipse(rect);

    painter->setPen(m_colors.text);
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSize(kLegendFontSize);
    painter->setFont(font);
    painter->drawText(rect.adjusted(1, 1, 0, 0), Qt::AlignCenter, m_strText);
    // Ends the opaque mode set for the hatch, so that it does not carry over into later drawing
    // with the same painter.
    painter->setBackgroundMode(Qt::TransparentMode);
}
} // namespace AcsEditor
