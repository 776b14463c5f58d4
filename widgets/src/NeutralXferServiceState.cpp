/*
 * Draws a grey outline at 0.7 opacity and no face or text.
 */
#include "NeutralXferServiceState.h"

#include "XferServiceStatePainting.h"

void NeutralXferServiceState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::DrawFrame(pPainter, rect, QColor(153, 153, 153), 0.7);
}

void NeutralXferServiceState::FillBackground(QPainter*, QRect& rect)
{
    // The same corner move as in XferServiceStatePainting::FillFace, but without painting.
    rect.setTopLeft(QPoint(rect.left() + 1, rect.top() + 1));
}

bool NeutralXferServiceState::HasText() const
{
    return false;
}
