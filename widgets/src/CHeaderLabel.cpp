/*
 * Draws the label's text in bold nine-point blue with a font built here, at the place TextOrigin
 * derives from the event's rectangle.
 */
#include "ZELGUIControls/CHeaderLabel.h"

#include <QPaintEvent>
#include <QPainter>

CHeaderLabel::CHeaderLabel(QWidget* pParent) : CLabel(pParent) {}

CHeaderLabel::~CHeaderLabel() = default;

void CHeaderLabel::paintEvent(QPaintEvent* pEvent)
{
    QFont font;
    font.setWeight(QFont::Bold);
    font.setPointSize(9);

    QPainter painter(this);
    painter.setPen(QColor(0, 77, 159));
    painter.setFont(font);
    painter.drawText(TextOrigin(pEvent->rect()), text());
}
