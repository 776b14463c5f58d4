/*
 * Paints a rounded panel: a grey ground, a white band at the top, a body below it and an outline
 * around both. paintEvent insets the widget's rectangle once and passes the result to both path
 * builders and to DrawFrame, so that the parts line up. The editor flag changes nothing but the
 * body colour.
 */
#include "ZELGUIControls/CPluginBaseWidget.h"

#include "ZELRoundedShapes.h"

#include <QPainter>

namespace
{
const QColor kPageGround(217, 217, 217);
const QColor kHeaderBand(255, 255, 255);
const QColor kBodyNormal(230, 230, 230);
const QColor kBodyEditor(192, 192, 192);
const QColor kOutline(115, 115, 115);
}

CPluginBaseWidget::CPluginBaseWidget(QWidget* parent) : QWidget(parent) {}

CPluginBaseWidget::~CPluginBaseWidget() = default;

void CPluginBaseWidget::SetEditorMode(bool bEditorMode)
{
    m_bEditorMode = bEditorMode;
    // repaint() draws at once instead of waiting for the event loop, so the flag has to be stored
    // first.
    repaint();
}

bool CPluginBaseWidget::GetEditorMode() const
{
    return m_bEditorMode;
}

void CPluginBaseWidget::setStyleSheet(const QString&) {}

void CPluginBaseWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kPageGround);
    const QRect r = rect().adjusted(6, 6, -6, -6);
    painter.fillPath(GetHeaderPath(r), kHeaderBand);
    painter.fillPath(GetBodyPath(r), m_bEditorMode ? kBodyEditor : kBodyNormal);
    // The outline comes last because the fills would otherwise cover it.
    DrawFrame(&painter, r);
    painter.end();
}

QPainterPath CPluginBaseWidget::GetHeaderPath(const QRect& r) const
{
    const int x1 = r.left(), y1 = r.top(), x2 = r.right();
    // The path stays open at the seam 40 pixels down; filling closes it with a straight line.
    // GetBodyPath starts at the same height, so both must change together.
    QPainterPath path(QPointF(x1, y1 + 40));
    path.lineTo(x1, y1 + 4);
    // Qt counts arc angles counter-clockwise from three o'clock: from 180, a sweep of -90 runs
    // clockwise from the left edge to the top.
    path.arcTo(QRectF(x1, y1, 9, 9), 180, -90);
    path.lineTo(x2 - 4, y1);
    path.arcTo(QRectF(x2 - 8, y1, 9, 9), 90, -90);
    path.lineTo(x2, y1 + 40);
    return path;
}

QPainterPath CPluginBaseWidget::GetBodyPath(const QRect& r) const
{
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    QPainterPath path(QPointF(x1, y1 + 40));
    path.lineTo(x1, y2 - 4);
    path.arcTo(QRectF(x1, y2 - 4, 5, 5), 180, 90);
    path.lineTo(x2 - 4, y2);
    path.arcTo(QRectF(x2 - 4, y2 - 4, 5, 5), 270, 90);
    // QRect::right() is left + width - 1, so the filled edge lies one further: for a right() of
    // 193 it is 194.
    path.lineTo(x2 + 1, y1 + 40);
    return path;
}

void CPluginBaseWidget::DrawFrame(QPainter* pPainter, const QRect& r) const
{
    pPainter->save();
    pPainter->setPen(kOutline);
    ZELRoundedShapes::DrawCornerArcs(pPainter, r);
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    // Each side stops 4 pixels short of the corners, which leaves room for the arcs.
    pPainter->drawLine(x1 + 4, y1, x2 - 4, y1);
    pPainter->drawLine(x1 + 4, y2, x2 - 4, y2);
    pPainter->drawLine(x1, y1 + 4, x1, y2 - 4);
    pPainter->drawLine(x2, y1 + 4, x2, y2 - 4);
    pPainter->restore();
}
