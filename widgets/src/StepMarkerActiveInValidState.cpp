#include "StepMarkerActiveInValidState.h"

#include <QPainter>

void StepMarkerActiveInValidState::DrawIcon(QPainter* pPainter, QRect& rect)
{
    DrawImage(pPainter, rect, QStringLiteral(":/StepInvalidUnselected.png"));
}

void StepMarkerActiveInValidState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // The painter keeps the font it has from the button.
    DrawName(pPainter, rect, QColor(64, 64, 64));
    pPainter->restore();
}
