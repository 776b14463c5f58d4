/*
 * Insets a state's rectangle by one pixel and strokes the outline there; the caller's rectangle
 * stays shrunk, so its next step starts from the outline.
 */
#include "ActionStatePainting.h"

#include "ZELDrawing.h"

#include <QPainter>

namespace ActionStatePainting
{
void Shrink(QRect& r)
{
    r.setCoords(r.left() + 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

void DrawOutline(QPainter* pPainter, QRect& r, const QColor& outline, qreal opacity)
{
    pPainter->save();
    Shrink(r);
    pPainter->setPen(outline);
    pPainter->setOpacity(opacity);
    ZELDrawing::DrawCutCornerOutline(pPainter, r);
    pPainter->restore();
}
}
