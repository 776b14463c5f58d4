#pragma once

#include "ZELGUIControls/IAbstractStepMarkerState.h"

// A step not yet reachable: light grey image, grey name.
class StepMarkerInactiveState : public IAbstractStepMarkerState
{
public:
    using IAbstractStepMarkerState::DrawIcon;

    void DrawIcon(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
};
