/*
 * Paints the pressed adjust button with the enabled state's outline colours but 0.8 in place of
 * 1.0.
 */
#include "SunkenState.h"

#include "AdjustStatePainting.h"

#include <QPainter>

void SunkenState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    AdjustStatePainting::DrawBoxFrame(pPainter, rect, QColor(77, 108, 155), QColor(143, 162, 188), 0.8);
}

void SunkenState::FillBackground(QPainter* pPainter, QRect& rect)
{
    // Alpha 204 is 0.8 of 255, so the brush itself lets a fifth of what lies beneath show through.
    AdjustStatePainting::FillFace(pPainter, rect, QBrush(QColor(233, 231, 240, 204)), QColor(173, 190, 212), 0.8);
}

void SunkenState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    pPainter->setPen(QColor()); // an invalid colour: the text is drawn black
    IAbstractAdjustState::DrawText(pPainter, rect);
    pPainter->restore();
}

bool SunkenState::HasIcon() const
{
    return false;
}

bool SunkenState::HasText() const
{
    return true;
}
