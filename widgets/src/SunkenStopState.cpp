/*
 * Replaces the gradient with one red; StopState supplies the rest.
 */
#include "SunkenStopState.h"

#include "XferServiceStatePainting.h"

void SunkenStopState::FillBackground(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::FillFace(pPainter, rect, QColor(99, 1, 27));
}
