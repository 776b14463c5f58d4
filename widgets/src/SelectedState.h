#pragma once

#include "ZELGUIControls/IAbstractAdjustState.h"

// Adjust button, enabled and flagged selected: a two-pixel rounded outline
// around the enabled gradient.
class SelectedState : public IAbstractAdjustState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
