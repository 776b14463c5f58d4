/*
 * Runs the painting of a state in a fixed order: frame, background, then icon and text if the
 * state reports them. One rectangle goes by reference through all steps, so an inset made in one
 * moves everything after it.
 */
#include "ZELGUIControls/IState.h"

void IState::DrawFrame(QPainter*, QRect&) {}

void IState::DrawIcon(QPainter*, QRect&, const QString&) {}

void IState::DrawIcon(QPainter*, QRect&) {}

void IState::DrawText(QPainter*, QRect&) {}

void IState::Paint(QPainter* pPainter, QRect& rect, QString strImage)
{
    DrawFrame(pPainter, rect);
    FillBackground(pPainter, rect);
    if (HasIcon())
        DrawIcon(pPainter, rect, strImage);
    if (HasText())
        DrawText(pPainter, rect);
}

// Serves states that choose their own image, such as PressedState.
void IState::Paint(QPainter* pPainter, QRect& rect)
{
    DrawFrame(pPainter, rect);
    FillBackground(pPainter, rect);
    if (HasIcon())
        DrawIcon(pPainter, rect);
    if (HasText())
        DrawText(pPainter, rect);
}

IState::~IState() = default;
