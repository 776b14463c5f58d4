#pragma once

#include "StopState.h"

// "Stop" held down: solid dark red face.
class SunkenStopState : public StopState
{
public:
    void FillBackground(QPainter* pPainter, QRect& rect) override;
};
