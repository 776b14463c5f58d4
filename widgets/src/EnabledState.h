#pragma once

#include "ZELGUIControls/IAbstractAdjustState.h"

// Adjust button, enabled and neither pressed nor selected: blue outline and a
// white-to-light-blue face.
class EnabledState : public IAbstractAdjustState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
