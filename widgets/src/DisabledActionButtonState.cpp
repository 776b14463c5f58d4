/*
 * Paints an action button's disabled look by setting faded colours around shared outline and text
 * drawing.
 */
#include "DisabledActionButtonState.h"

#include "ActionStatePainting.h"

#include <QPainter>

void DisabledActionButtonState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    ActionStatePainting::DrawOutline(pPainter, rect, QColor(171, 175, 178), 0.8);
}

void DisabledActionButtonState::FillBackground(QPainter* pPainter, QRect& rect)
{
    // Nothing is filled: the parent shows through the face.
    pPainter->save();
    pPainter->setOpacity(0.8);
    // rect belongs to the caller, so the reduction outlasts this call, just as in the enabled
    // state.
    ActionStatePainting::Shrink(rect);
    pPainter->restore();
}

void DisabledActionButtonState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    pPainter->setOpacity(0.8);
    // The base DrawText takes no colour, so pen and opacity must be set before it.
    pPainter->setPen(QColor(153, 153, 153));
    IAbstractActionState::DrawText(pPainter, rect);
    pPainter->restore();
}

bool DisabledActionButtonState::HasIcon() const
{
    return false;
}

bool DisabledActionButtonState::HasText() const
{
    return true;
}
