/*
 * Paints the adjust button's box in two steps: DrawBoxFrame shrinks the caller's rectangle and
 * outlines it, then FillFace, given the shrunk rectangle, fills the space inside.
 */
#include "AdjustStatePainting.h"

#include "ZELDrawing.h"

#include <QBrush>
#include <QPainter>

namespace AdjustStatePainting
{
void DrawBoxFrame(QPainter* pPainter, QRect& r, const QColor& outline, const QColor& corner, qreal opacity)
{
    pPainter->save();
    r.setCoords(r.left() + 1, r.top() + 1, r.right() - 2, r.bottom() - 2);
    pPainter->setOpacity(opacity);
    pPainter->setPen(outline);
    pPainter->drawRect(r);
    pPainter->setPen(corner);
    // A one-pixel drawRect ends one past r's right and bottom: from 0..19, r becomes 1..17 but the
    // outline spans 1..18, hence the extra pixel.
    ZELDrawing::DrawCornerPoints(pPainter, r.adjusted(0, 0, 1, 1));
    pPainter->restore();
}

void FillFace(QPainter* pPainter, const QRect& r, const QBrush& face, const QColor& innerCorner, qreal cornerOpacity)
{
    const QRect faceRect = r.adjusted(1, 1, 0, 0);
    pPainter->save();
    pPainter->fillRect(faceRect, face);
    pPainter->setOpacity(cornerOpacity);
    pPainter->setPen(innerCorner);
    ZELDrawing::DrawCornerPoints(pPainter, faceRect);
    pPainter->restore();
}
}
