/*
 * Draws a rounded border on top of what QFrame paints, from eight arcs of 45 degrees and four
 * straight lines. The numbers belong together: the arcs have a diameter of 18, so each line stops
 * about 9 pixels short of the corner, where the arcs take over.
 */
#include "CButtonGroupFrame.h"

#include <QPaintEvent>
#include <QPainter>

CButtonGroupFrame::CButtonGroupFrame(QWidget* parent) : QFrame(parent) {}

CButtonGroupFrame::CButtonGroupFrame() : QFrame(nullptr) {}

void CButtonGroupFrame::paintEvent(QPaintEvent* pEvent)
{
    QFrame::paintEvent(pEvent);
    QPainter painter(this);
    painter.setClipRect(pEvent->rect());
    const QRect r = rect();
    const int left = r.left();
    const int top = r.top();
    const int right = r.right();
    const int bottom = r.bottom();
    painter.setPen(QPen(QColor(174, 199, 228), 2, Qt::SolidLine, Qt::SquareCap));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: 180 to 135 gives
    // start 2880 and span -720, an eighth of a circle drawn clockwise.
    const auto arc = [&painter](qreal x, qreal y, int from, int to) {
        painter.drawArc(QRectF(x, y, 18, 18), from * 16, (to - from) * 16);
    };
    arc(1, 1, 180, 135);
    arc(1, 1, 135, 90);
    arc(1, bottom - 18, 270, 225);
    arc(1, bottom - 18, 225, 180);
    arc(right - 19, bottom - 18, 0, -45);
    arc(right - 19, bottom - 18, 315, 270);
    arc(right - 19, 1, 0, 45);
    arc(right - 19, 1, 45, 90);
    painter.drawLine(left + 9, top + 1, right - 9, top + 1);
    painter.drawLine(left + 1, top + 9, left + 1, bottom - 9);
    painter.drawLine(left + 9, bottom, right - 9, bottom);
    painter.drawLine(right - 1, top + 9, right - 1, bottom - 9);
}

#include "moc_CButtonGroupFrame.cpp"
