/*
 * Paints a plain marker; with both flags false, Paint stops after frame and background.
 */
#include "StepMarkerNeutralState.h"

#include <QPainter>

void StepMarkerNeutralState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // The base frame's drawRect fills with this brush.
    pPainter->setBrush(QColor(230, 230, 230));
    IAbstractStepMarkerState::DrawFrame(pPainter, rect);
    pPainter->restore();
}

bool StepMarkerNeutralState::HasIcon() const
{
    return false;
}

bool StepMarkerNeutralState::HasText() const
{
    return false;
}
