#pragma once

#include "ZELGUIControls/IAbstractActionState.h"

// Action button, disabled: faded outline and text, no face (the parent shows through).
class DisabledActionButtonState : public IAbstractActionState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
