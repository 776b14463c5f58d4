#pragma once

#include "StartState.h"

// "Start" held down: solid dark green face.
class SunkenStartState : public StartState
{
public:
    void FillBackground(QPainter* pPainter, QRect& rect) override;
};
