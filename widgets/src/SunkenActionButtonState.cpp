/*
 * Paints the held-down action button: a grey outline from ActionStatePainting, a flat face, and
 * the caption from the base class.
 */
#include "SunkenActionButtonState.h"

#include "ActionStatePainting.h"

#include <QPainter>

void SunkenActionButtonState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    ActionStatePainting::DrawOutline(pPainter, rect, QColor(115, 115, 115), 0.8);
}

void SunkenActionButtonState::FillBackground(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // Has to run before fillRect and the later DrawText, which both use rect as it then stands.
    ActionStatePainting::Shrink(rect);
    pPainter->fillRect(rect, QColor(204, 204, 204));
    pPainter->restore();
}

void SunkenActionButtonState::DrawText(QPainter* pPainter, QRect& rect)
{
    // Also undoes the font that the base DrawText sets.
    pPainter->save();
    pPainter->setPen(QColor()); // an invalid colour: the text is drawn black
    IAbstractActionState::DrawText(pPainter, rect);
    pPainter->restore();
}

bool SunkenActionButtonState::HasIcon() const
{
    return false;
}

bool SunkenActionButtonState::HasText() const
{
    return true;
}
