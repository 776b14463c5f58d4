#pragma once

#include "ZELGUIControls/IAbstractXferServiceState.h"

// Service stopped, "Start" offered: green face, white bold text.
class StartState : public IAbstractXferServiceState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
};
