/*
 * Fills the whole widget with one brush, white at first; a new brush shows at the next paint.
 */
#include "ZELGUIControls/CBackGroundWidget.h"

#include <QPainter>

CBackGroundWidget::CBackGroundWidget(QWidget* parent) : QWidget(parent), m_brush(QColor(255, 255, 255)) {}

CBackGroundWidget::~CBackGroundWidget() = default;

void CBackGroundWidget::SetBackGroundWidgetBrush(const QBrush& brush)
{
    m_brush = brush;
}

void CBackGroundWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_brush);
}
