/*
 * Replaces the gradient with one grey; RestartState supplies frame and word.
 */
#include "SunkenRestartState.h"

#include "XferServiceStatePainting.h"

void SunkenRestartState::FillBackground(QPainter* pPainter, QRect& rect)
{
    XferServiceStatePainting::FillFace(pPainter, rect, QColor(204, 204, 204));
}
