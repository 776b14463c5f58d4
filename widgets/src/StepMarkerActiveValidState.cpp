/*
 * Paints a valid step that is not current.
 */
#include "StepMarkerActiveValidState.h"

#include <QPainter>

void StepMarkerActiveValidState::DrawIcon(QPainter* pPainter, QRect& rect)
{
    DrawImage(pPainter, rect, QStringLiteral(":/StepUnselected.png"));
}

void StepMarkerActiveValidState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // Must precede DrawName, which writes in whatever font the painter has.
    IAbstractStepMarkerState::DrawText(pPainter, rect);
    DrawName(pPainter, rect, QColor(64, 64, 64));
    pPainter->restore();
}
