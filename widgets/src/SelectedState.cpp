#include "SelectedState.h"

#include <QLinearGradient>
#include <QPainter>

void SelectedState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    rect.setCoords(rect.left() + 1, rect.top() + 1, rect.right() - 1, rect.bottom() - 1);
    pPainter->setPen(QPen(QColor(77, 108, 155), 2));
    IAbstractAdjustState::DrawFrame(pPainter, rect);
    pPainter->restore();
}

void SelectedState::FillBackground(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    rect.setCoords(rect.left() + 1, rect.top() + 1, rect.right() - 1, rect.bottom() - 1);
    QLinearGradient gradient(rect.left(), rect.top(), rect.left(), rect.bottom());
    gradient.setColorAt(0, QColor(255, 255, 255));
    gradient.setColorAt(1, QColor(223, 231, 240));
    pPainter->fillRect(rect, gradient);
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
