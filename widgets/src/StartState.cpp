/*
 * Paints the start look through XferServiceStatePainting, each step continuing in the rectangle
 * the previous one narrowed.
 */
#include "StartState.h"

#include "XferServiceStatePainting.h"

#include <QObject>

void StartState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::DrawFrame(pPainter, rect, QColor(17, 57, 1));
}

void StartState::FillBackground(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::FillFace(pPainter, rect, QColor(105, 195, 70), QColor(37, 123, 3));
}

void StartState::DrawText(QPainter* pPainter, QRect& rect)
{
    // The word is looked up in the QObject translation context; using another class's tr would
    // need matching entries there.
    XferServiceStatePainting::DrawWord(pPainter, rect, QObject::tr("Start"), QColor(255, 255, 255), QFont::Bold);
}
