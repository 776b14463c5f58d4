#pragma once

#include "ZELGUIControls/IAbstractStepMarkerState.h"

// The current step, invalid: yellow image, near-black name in the button's font.
class StepMarkerCurrentInvalidState : public IAbstractStepMarkerState
{
public:
    using IAbstractStepMarkerState::DrawIcon;

    void DrawIcon(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
};
