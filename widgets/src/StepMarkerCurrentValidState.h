#pragma once

#include "ZELGUIControls/IAbstractStepMarkerState.h"

// The current step, valid: dark image, white name.
class StepMarkerCurrentValidState : public IAbstractStepMarkerState
{
public:
    using IAbstractStepMarkerState::DrawIcon;

    void DrawIcon(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
};
