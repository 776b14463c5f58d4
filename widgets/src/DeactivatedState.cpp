/*
 * Picks the colours, weight and wording for one button state and leaves the drawing to
 * XferServiceStatePainting.
 */
#include "DeactivatedState.h"

#include "XferServiceStatePainting.h"

#include <QObject>

void DeactivatedState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::DrawFrame(pPainter, rect, QColor(153, 153, 153), 0.7);
}

void DeactivatedState::FillBackground(QPainter* pPainter, QRect& rect)
{
    // The fourth value is the alpha, and 0 makes this grey fully transparent.
    XferServiceStatePainting::FillFace(pPainter, rect, QColor(230, 230, 230, 0));
}

void DeactivatedState::DrawText(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::DrawWord(pPainter, rect, QObject::tr("Restart"), QColor(153, 153, 153), QFont::Normal);
}
