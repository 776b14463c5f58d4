#pragma once

#include "ZELGUIControls/IAbstractActionState.h"

// Action button, enabled and not pressed: dark grey outline around a light grey gradient.
class EnabledActionButtonState : public IAbstractActionState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
