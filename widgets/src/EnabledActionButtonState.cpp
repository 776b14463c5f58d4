/*
 * Paints an action button that is ready to be pressed, with the outline and the shrinking shared
 * with the disabled state.
 */
#include "EnabledActionButtonState.h"

#include "ActionStatePainting.h"
#include "ZELDrawing.h"

#include <QPainter>

void EnabledActionButtonState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    ActionStatePainting::DrawOutline(pPainter, rect, QColor(115, 115, 115), 1.0);
}

void EnabledActionButtonState::FillBackground(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // Shrinking comes first because the gradient is built from rect and has to span exactly the
    // area being filled.
    ActionStatePainting::Shrink(rect);
    pPainter->fillRect(rect, ZELDrawing::VerticalGradient(rect, QColor(242, 242, 242), QColor(217, 217, 217)));
    pPainter->restore();
}

void EnabledActionButtonState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    pPainter->setPen(QColor()); // an invalid colour: the text is drawn black
    // The qualified call runs the base drawing; an unqualified one would recurse.
    IAbstractActionState::DrawText(pPainter, rect);
    pPainter->restore();
}

bool EnabledActionButtonState::HasIcon() const
{
    return false;
}

bool EnabledActionButtonState::HasText() const
{
    return true;
}
