#pragma once

#include "RestartState.h"

// "Restart" held down: solid grey face.
class SunkenRestartState : public RestartState
{
public:
    void FillBackground(QPainter* pPainter, QRect& rect) override;
};
