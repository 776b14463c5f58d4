#pragma once

#include "ZELGUIControls/IAbstractXferServiceState.h"

// "Restart" offered: light grey face, black text.
class RestartState : public IAbstractXferServiceState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
};
