#pragma once

#include "ZELGUIControls/IAbstractStepMarkerState.h"

// A reachable step other than the current one, valid: grey image, dark grey name.
class StepMarkerActiveValidState : public IAbstractStepMarkerState
{
public:
    using IAbstractStepMarkerState::DrawIcon;

    void DrawIcon(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
};
