#pragma once

#include "ZELGUIControls/IAbstractXferServiceState.h"

// "Restart" not available: faint grey outline over the background, grey text.
class DeactivatedState : public IAbstractXferServiceState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
};
