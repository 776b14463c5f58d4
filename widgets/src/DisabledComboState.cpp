/*
 * Paints a combo box that cannot be used, keeping its arrow and text visible but without the
 * separator that the enabled state draws.
 */
#include "DisabledComboState.h"

#include "ComboStatePainting.h"

#include <QPainter>

void DisabledComboState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    ComboStatePainting::DrawFrame(this, pPainter, rect, QColor(183, 183, 183), QColor(213, 213, 213));
}

void DisabledComboState::FillBackground(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // At 0.8 the white face lets a fifth of what lies beneath show through.
    pPainter->setOpacity(0.8);
    // The caller's rectangle shrinks as well: columns 0 to 99 become 1 to 98.
    rect.adjust(1, 1, -1, -1);
    pPainter->fillRect(rect, QColor(255, 255, 255));
    pPainter->restore();
}

void DisabledComboState::DrawIcon(QPainter* pPainter, QRect& rect)
{
    ComboStatePainting::DrawArrow(pPainter, rect, QStringLiteral(":/combo-down-arrow-999999.png"));
}

bool DisabledComboState::HasIcon() const
{
    return true;
}

bool DisabledComboState::HasText() const
{
    // A disabled choice still tells what is chosen.
    return true;
}
