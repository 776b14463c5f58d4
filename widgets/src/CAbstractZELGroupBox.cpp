/*
 * Fixes the paint order of the group boxes: background, title, frame. The steps share one painter
 * and one rectangle by reference, so a pen, font or size changed in one carries over to the next.
 */
#include "ZELGUIControls/CAbstractZELGroupBox.h"

#include <QPainter>

CAbstractZELGroupBox::CAbstractZELGroupBox(QWidget* parent) : QGroupBox(parent), m_fillColor(255, 255, 255) {}

CAbstractZELGroupBox::~CAbstractZELGroupBox() = default;

void CAbstractZELGroupBox::SetFillBoxColor(QColor colour)
{
    m_fillColor = colour;
}

QColor CAbstractZELGroupBox::GetFillBoxColor() const
{
    return m_fillColor;
}

void CAbstractZELGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    FillBackGround(&painter, r);
    SetTitle(&painter, r);
    DrawFrame(&painter, r);
    painter.end();
}

void CAbstractZELGroupBox::FillBackGround(QPainter*, QRect&) {}
