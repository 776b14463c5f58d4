/*
 * Paints the combo box's yellow look; ComboStatePainting does the frame, separator and arrow, and
 * the inherited DrawText writes the text in the painter's current pen.
 */
#include "InvalidComboState.h"

#include "ComboStatePainting.h"

#include <QPainter>

void InvalidComboState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    ComboStatePainting::DrawFrame(this, pPainter, rect, QColor(77, 108, 155), QColor(157, 175, 200));
}

void InvalidComboState::FillBackground(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // The inset outlasts restore, which covers the painter only, so arrow and text work in the
    // smaller rectangle.
    rect.adjust(1, 1, -1, -1);
    // Stays in force for the separator and corners too, until restore.
    pPainter->setOpacity(0.8);
    pPainter->fillRect(rect, QColor(255, 242, 198));
    ComboStatePainting::DrawSeparatorAndCorners(pPainter, rect, QColor(166, 191, 224), QColor(194, 196, 184));
    pPainter->restore();
}

void InvalidComboState::DrawIcon(QPainter* pPainter, QRect& rect)
{
    ComboStatePainting::DrawArrow(pPainter, rect, QStringLiteral(":/combo-down-arrow-004d9f.png"));
}

bool InvalidComboState::HasIcon() const
{
    return true;
}

bool InvalidComboState::HasText() const
{
    return true;
}
