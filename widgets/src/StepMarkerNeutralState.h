#pragma once

#include "ZELGUIControls/IAbstractStepMarkerState.h"

// Look of a marker that has not been given a step state yet: a plain light
// grey face without image or name.
class StepMarkerNeutralState : public IAbstractStepMarkerState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
