/*
 * Supplies the frame, face and image steps of the warning button, each starting from the full
 * button rectangle instead of one narrowed by the step before.
 */
#include "ErrorStatePainting.h"

#include "ZELDrawing.h"

#include <QPainter>
#include <QPixmap>

namespace ErrorStatePainting
{
void DrawFrame(QPainter* pPainter, const QRect& r)
{
    pPainter->save();
    pPainter->setPen(QColor(77, 108, 155));
    // drawRect puts its right and bottom lines one pixel beyond the rectangle, so for r 0..19 it
    // is given 0..18 and the line lands on 19.
    pPainter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    pPainter->setPen(QColor(154, 172, 199));
    // Comes after the outline, since these points recolour pixels it has just drawn.
    ZELDrawing::DrawCornerPoints(pPainter, r);
    pPainter->restore();
}

void FillFace(QPainter* pPainter, const QRect& r, const QColor& face, const QColor& corner)
{
    // For r 0..19 this is 1..18, which leaves the outline ring uncovered.
    const QRect inner(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 1));
    pPainter->save();
    pPainter->fillRect(inner, face);
    pPainter->setPen(corner);
    ZELDrawing::DrawCornerPoints(pPainter, inner);
    pPainter->restore();
}

void DrawImage(QPainter* pPainter, const QRect& target, const QString& strImage)
{
    pPainter->save();
    pPainter->drawPixmap(target, QPixmap(strImage));
    pPainter->restore();
}
}
