#pragma once

#include "ZELGUIControls/IAbstractStepMarkerState.h"

// A reachable step other than the current one, invalid: yellow image, dark grey name in the button's font.
class StepMarkerActiveInValidState : public IAbstractStepMarkerState
{
public:
    using IAbstractStepMarkerState::DrawIcon;

    void DrawIcon(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
};
