#include "EnabledTransferButtonState.h"

#include "TransferButtonStatePainting.h"

#include <QLinearGradient>

void EnabledTransferButtonState::FillBackground(QPainter* pPainter, QRect& rect)
{
    QLinearGradient gradient(rect.left(), rect.top(), rect.left(), rect.bottom());
    gradient.setColorAt(0, QColor(242, 242, 242));
    gradient.setColorAt(1, QColor(217, 217, 217));
    TransferButtonStatePainting::FillRoundedFace(pPainter, rect, gradient);
}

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
