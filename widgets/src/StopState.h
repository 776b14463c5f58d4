#pragma once

#include "ZELGUIControls/IAbstractXferServiceState.h"

// Service running, "Stop" offered: red face, white bold text.
class StopState : public IAbstractXferServiceState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
};
