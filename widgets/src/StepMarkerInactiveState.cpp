/*
 * Paints an unreachable step.
 */
#include "StepMarkerInactiveState.h"

#include <QPainter>

void StepMarkerInactiveState::DrawIcon(QPainter* pPainter, QRect& rect)
{
    DrawImage(pPainter, rect, QStringLiteral(":/StepInactive.png"));
}

void StepMarkerInactiveState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // Sets the 11-pixel font and draws nothing; restore below removes it again.
    IAbstractStepMarkerState::DrawText(pPainter, rect);
    DrawName(pPainter, rect, QColor(112, 112, 112));
    pPainter->restore();
}
