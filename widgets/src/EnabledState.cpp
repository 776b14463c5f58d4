/*
 * Paints an enabled adjust button: AdjustStatePainting does the frame and the face, and the base
 * class the caption.
 */
#include "EnabledState.h"

#include "AdjustStatePainting.h"
#include "ZELDrawing.h"

#include <QPainter>

void EnabledState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    AdjustStatePainting::DrawBoxFrame(pPainter, rect, QColor(77, 108, 155), QColor(143, 162, 188), 1.0);
}

void EnabledState::FillBackground(QPainter* pPainter, QRect& rect)
{
    // The gradient spans rect as it stands after DrawFrame, not necessarily the whole button.
    const QBrush face(ZELDrawing::VerticalGradient(rect, QColor(255, 255, 255), QColor(223, 231, 240)));
    AdjustStatePainting::FillFace(pPainter, rect, face, QColor(176, 190, 213), 1.0);
}

void EnabledState::DrawText(QPainter* pPainter, QRect& rect)
{
    // The base DrawText leaves its font on the painter, so the pair of save and restore undoes
    // that as well as the pen.
    pPainter->save();
    pPainter->setPen(QColor()); // an invalid colour: the text is drawn black
    IAbstractAdjustState::DrawText(pPainter, rect);
    pPainter->restore();
}

bool EnabledState::HasIcon() const
{
    return false;
}

bool EnabledState::HasText() const
{
    return true;
}
