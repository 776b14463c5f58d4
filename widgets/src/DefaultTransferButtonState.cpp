/*
 * Shows a transfer button by its image alone, with no text.
 */
#include "DefaultTransferButtonState.h"

#include "TransferButtonStatePainting.h"

// Nothing is painted and rect keeps its size for later steps.
void DefaultTransferButtonState::FillBackground(QPainter*, QRect&) {}

void DefaultTransferButtonState::DrawIcon(QPainter* pPainter, QRect& rect, const QString& strImage)
{
    TransferButtonStatePainting::DrawImage(pPainter, rect, strImage);
}

bool DefaultTransferButtonState::HasIcon() const
{
    return true;
}

bool DefaultTransferButtonState::HasText() const
{
    return false;
}
