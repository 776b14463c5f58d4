/*
 * Paints the usable combo box: blue outline, gradient face with a separator, arrow and black text.
 */
#include "EnabledComboState.h"

#include "ComboStatePainting.h"
#include "ZELDrawing.h"

#include <QPainter>

void EnabledComboState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    ComboStatePainting::DrawFrame(this, pPainter, rect, QColor(77, 108, 155), QColor(143, 162, 188));
}

void EnabledComboState::FillBackground(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // The separator is placed from the reduced rectangle: a right edge of 99 becomes 98, which
    // puts the line at 98 - 17 = 81.
    rect.adjust(1, 1, -1, -1);
    pPainter->fillRect(rect, ZELDrawing::VerticalGradient(rect, QColor(255, 255, 255), QColor(223, 231, 240)));
    // This changes the pen, which the surrounding save and restore undo for the caller.
    ComboStatePainting::DrawSeparatorAndCorners(pPainter, rect, QColor(166, 191, 224), QColor(175, 190, 213));
    pPainter->restore();
}

void EnabledComboState::DrawIcon(QPainter* pPainter, QRect& rect)
{
    ComboStatePainting::DrawArrow(pPainter, rect, QStringLiteral(":/combo-down-arrow-004d9f.png"));
}

void EnabledComboState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    pPainter->setPen(QColor()); // an invalid colour: the text is drawn black
    IAbstractComboState::DrawText(pPainter, rect);
    pPainter->restore();
}

bool EnabledComboState::HasIcon() const
{
    return true;
}

bool EnabledComboState::HasText() const
{
    return true;
}
