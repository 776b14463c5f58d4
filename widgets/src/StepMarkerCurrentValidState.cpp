/*
 * Paints the current valid step.
 */
#include "StepMarkerCurrentValidState.h"

#include <QPainter>

void StepMarkerCurrentValidState::DrawIcon(QPainter* pPainter, QRect& rect)
{
    DrawImage(pPainter, rect, QStringLiteral(":/StepSelected.png"));
}

void StepMarkerCurrentValidState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    IAbstractStepMarkerState::DrawText(pPainter, rect);
    // Here an ampersand underlines the next character; the other step states pass no such flag and
    // print it.
    DrawName(pPainter, rect, QColor(255, 255, 255), Qt::TextShowMnemonic);
    pPainter->restore();
}
