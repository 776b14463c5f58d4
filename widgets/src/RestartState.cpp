/*
 * Paints the restart look through XferServiceStatePainting; frame and face each narrow rect, and
 * the word is centred in what they leave.
 */
#include "RestartState.h"

#include "XferServiceStatePainting.h"

#include <QObject>

void RestartState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::DrawFrame(pPainter, rect, QColor(115, 115, 115));
}

void RestartState::FillBackground(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::FillFace(pPainter, rect, QColor(242, 242, 242), QColor(217, 217, 217));
}

void RestartState::DrawText(QPainter* pPainter, QRect& rect)
{
    // The invalid colour gives black, and the word is translated anew at each paint.
    XferServiceStatePainting::DrawWord(pPainter, rect, QObject::tr("Restart"), QColor(), QFont::Normal);
}
