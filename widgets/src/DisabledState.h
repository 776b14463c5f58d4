#pragma once

#include "ZELGUIControls/IAbstractAdjustState.h"

// Adjust button, disabled: faded grey outline, face and text.
class DisabledState : public IAbstractAdjustState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
