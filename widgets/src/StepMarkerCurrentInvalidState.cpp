#include "StepMarkerCurrentInvalidState.h"

#include <QPainter>

void StepMarkerCurrentInvalidState::DrawIcon(QPainter* pPainter, QRect& rect)
{
    DrawImage(pPainter, rect, QStringLiteral(":/StepInValidSelected.png"));
}

void StepMarkerCurrentInvalidState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // The painter keeps the font it has from the button.
    DrawName(pPainter, rect, QColor(11, 11, 11));
    pPainter->restore();
}
