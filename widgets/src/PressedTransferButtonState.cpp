/*
 * Paints the held-down transfer button as a flat grey rounded face with the caller's image on top
 * and no frame.
 */
#include "PressedTransferButtonState.h"

#include "TransferButtonStatePainting.h"

void PressedTransferButtonState::FillBackground(QPainter* pPainter, QRect& rect)
{
    TransferButtonStatePainting::FillRoundedFace(pPainter, rect, QColor(204, 204, 204));
}

void PressedTransferButtonState::DrawIcon(QPainter* pPainter, QRect& rect, const QString& strImage)
{
    // Uses the same area as EnabledTransferButtonState, so the image does not move on pressing.
    TransferButtonStatePainting::DrawImage(pPainter, rect, strImage);
}

bool PressedTransferButtonState::HasIcon() const
{
    return true;
}

bool PressedTransferButtonState::HasText() const
{
    return false;
}
