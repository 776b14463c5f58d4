/*
 * Paints the held-down warning button by passing fixed colours and a built-in image to
 * ErrorStatePainting.
 */
#include "PressedState.h"

#include "ErrorStatePainting.h"

void PressedState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    ErrorStatePainting::DrawFrame(pPainter, rect);
}

void PressedState::FillBackground(QPainter* pPainter, QRect& rect)
{
    ErrorStatePainting::FillFace(pPainter, rect, QColor(21, 98, 173), QColor(39, 102, 167));
}

void PressedState::DrawIcon(QPainter* pPainter, QRect& rect)
{
    // rect is still the full button here. A 20 by 20 button at the origin gives 4..15 by 2..16, so
    // the image is scaled to 12 by 15 pixels.
    ErrorStatePainting::DrawImage(
        pPainter, QRect(QPoint(rect.left() + 4, rect.top() + 2), QPoint(rect.right() - 4, rect.bottom() - 3)),
        QStringLiteral(":/icon-warning-pressed.png"));
}

bool PressedState::HasIcon() const
{
    return true;
}

bool PressedState::HasText() const
{
    return false;
}
