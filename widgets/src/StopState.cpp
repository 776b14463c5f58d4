/*
 * Paints the stop look through XferServiceStatePainting, frame first, since the face is placed by
 * the rectangle the frame leaves.
 */
#include "StopState.h"

#include "XferServiceStatePainting.h"

#include <QObject>

void StopState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::DrawFrame(pPainter, rect, QColor(38, 38, 38));
}

void StopState::FillBackground(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::FillFace(pPainter, rect, QColor(191, 0, 51), QColor(122, 1, 33));
}

void StopState::DrawText(QPainter* pPainter, QRect& rect)
{
    // Translated in the QObject context, like the other service words.
    XferServiceStatePainting::DrawWord(pPainter, rect, QObject::tr("Stop"), QColor(255, 255, 255), QFont::Bold);
}
