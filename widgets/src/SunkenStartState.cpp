/*
 * Replaces the gradient with one green; StartState supplies the rest.
 */
#include "SunkenStartState.h"

#include "XferServiceStatePainting.h"

void SunkenStartState::FillBackground(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::FillFace(pPainter, rect, QColor(38, 123, 4));
}
