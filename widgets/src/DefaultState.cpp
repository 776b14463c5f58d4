/*
 * Gives an error state its yellow face and warning image without text, drawn through
 * ErrorStatePainting.
 */
#include "DefaultState.h"

#include "ErrorStatePainting.h"

void DefaultState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    ErrorStatePainting::DrawFrame(pPainter, rect);
}

void DefaultState::FillBackground(QPainter* pPainter, QRect& rect)
{
    ErrorStatePainting::FillFace(pPainter, rect, QColor(255, 224, 119), QColor(190, 183, 132));
}

void DefaultState::DrawIcon(QPainter* pPainter, QRect& rect)
{
    // The insets take 6 pixels from the width and 3 from the height, so a 22 by 19 rectangle
    // leaves 16 by 16.
    ErrorStatePainting::DrawImage(
        pPainter, QRect(QPoint(rect.left() + 3, rect.top() + 1), QPoint(rect.right() - 3, rect.bottom() - 2)),
        QStringLiteral(":/icon_h16w16_warning.png"));
}

bool DefaultState::HasIcon() const
{
    return true;
}

bool DefaultState::HasText() const
{
    return false;
}
