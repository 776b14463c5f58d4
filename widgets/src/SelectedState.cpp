/*
 * Paints the selected adjust button with a thicker outline. Frame and face each take one pixel off
 * every side of the shared rectangle, so 0..99 becomes 1..98 and then 2..97.
 */
#include "SelectedState.h"

#include "ZELDrawing.h"

#include <QPainter>

void SelectedState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // Makes room for the two-pixel pen inside the button's area.
    rect.setCoords(rect.left() + 1, rect.top() + 1, rect.right() - 1, rect.bottom() - 1);
    pPainter->setPen(QPen(QColor(77, 108, 155), 2));
    // The base outline sets no colour, so it takes the pen chosen above.
    IAbstractAdjustState::DrawFrame(pPainter, rect);
    pPainter->restore();
}

void SelectedState::FillBackground(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    rect.setCoords(rect.left() + 1, rect.top() + 1, rect.right() - 1, rect.bottom() - 1);
    // Built after the inset, so both end colours fall on the filled area's edges.
    pPainter->fillRect(rect, ZELDrawing::VerticalGradient(rect, QColor(255, 255, 255), QColor(223, 231, 240)));
    pPainter->restore();
}

void SelectedState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    pPainter->setPen(QColor()); // an invalid colour: the text is drawn black
    IAbstractAdjustState::DrawText(pPainter, rect);
    pPainter->restore();
}

bool SelectedState::HasIcon() const
{
    return false;
}

bool SelectedState::HasText() const
{
    return true;
}
