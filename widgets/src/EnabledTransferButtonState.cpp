/*
 * Paints the enabled transfer button as a light grey gradient with the caller's image over it;
 * DrawFrame keeps the empty body from IState.
 */
#include "EnabledTransferButtonState.h"

#include "TransferButtonStatePainting.h"
#include "ZELDrawing.h"

void EnabledTransferButtonState::FillBackground(QPainter* pPainter, QRect& rect)
{
    TransferButtonStatePainting::FillRoundedFace(
        pPainter, rect, ZELDrawing::VerticalGradient(rect, QColor(242, 242, 242), QColor(217, 217, 217)));
}

// Reached from the Paint overload that takes an image name; the other overload ends in IState's
// empty DrawIcon.
void EnabledTransferButtonState::DrawIcon(QPainter* pPainter, QRect& rect, const QString& strImage)
{
    TransferButtonStatePainting::DrawImage(pPainter, rect, strImage);
}

bool EnabledTransferButtonState::HasIcon() const
{
    return true;
}

bool EnabledTransferButtonState::HasText() const
{
    return false;
}
