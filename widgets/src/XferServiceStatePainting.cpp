/*
 * Draws frame, face and word for the service button. The steps depend on their order, because
 * DrawFrame and FillFace narrow the caller's rectangle for the next one.
 */
#include "XferServiceStatePainting.h"

#include "ZELDrawing.h"
#include "ZELRoundedShapes.h"

#include <QPainter>
#include <QPainterPath>

namespace XferServiceStatePainting
{
void DrawFrame(QPainter* pPainter, QRect& r, const QColor& color, qreal opacity)
{
    pPainter->save();
    pPainter->setOpacity(opacity);
    pPainter->setPen(QPen(color, 1));
    // For r 0..99 by 0..29 this gives 0..97 by 0..28, and the adjust below 1..96 by 1..27.
    r = QRect(r.topLeft(), QPoint(r.right() - 2, r.bottom() - 1));
    QPainterPath rounded;
    ZELRoundedShapes::AddRoundRect(rounded, QRectF(r), 10, 10);
    pPainter->drawPath(rounded);
    r.adjust(1, 1, -1, -1);
    pPainter->drawRect(r);
    pPainter->restore();
}

void FillFace(QPainter* pPainter, QRect& r, const QColor& face)
{
    // Only the top-left moves, because drawRect put the right and bottom lines just outside r: the
    // fill covers 2..96 by 2..27, between lines at 1 and 97 and at 1 and 28.
    r.setTopLeft(QPoint(r.left() + 1, r.top() + 1));
    pPainter->save();
    pPainter->fillRect(r, face);
    pPainter->restore();
}

void FillFace(QPainter* pPainter, QRect& r, const QColor& top, const QColor& bottom)
{
    r.setTopLeft(QPoint(r.left() + 1, r.top() + 1));
    pPainter->save();
    pPainter->fillRect(r, ZELDrawing::VerticalGradient(r, top, bottom));
    pPainter->restore();
}

void DrawWord(QPainter* pPainter, const QRect& r, const QString& strWord, const QColor& color, QFont::Weight weight)
{
    pPainter->save();
    pPainter->setPen(color);
    pPainter->setFont(ZELDrawing::LabelFont(weight));
    pPainter->drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, strWord);
    pPainter->restore();
}
}
