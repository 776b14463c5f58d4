/*
 * Paints the faded look of an adjust button, using AdjustStatePainting for frame and face and the
 * base class for text.
 */
#include "DisabledState.h"

#include "AdjustStatePainting.h"

#include <QPainter>

void DisabledState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    AdjustStatePainting::DrawBoxFrame(pPainter, rect, QColor(171, 175, 178), QColor(198, 198, 198), 0.8);
}

void DisabledState::FillBackground(QPainter* pPainter, QRect& rect)
{
    // An alpha of 204 out of 255 equals 0.8, matching the last argument.
    AdjustStatePainting::FillFace(pPainter, rect, QBrush(QColor(230, 230, 230, 204)), QColor(211, 211, 211), 0.8);
}

void DisabledState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    pPainter->setOpacity(0.8);
    pPainter->setPen(QColor(153, 153, 153));
    // Naming the base class keeps this from calling itself.
    IAbstractAdjustState::DrawText(pPainter, rect);
    pPainter->restore();
}

bool DisabledState::HasIcon() const
{
    return false;
}

bool DisabledState::HasText() const
{
    return true;
}
