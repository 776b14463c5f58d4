#pragma once

#include "ZELGUIControls/IAbstractAdjustState.h"

// Adjust button, enabled and pressed: faded outline over a flat lavender face.
class SunkenState : public IAbstractAdjustState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawText(QPainter* pPainter, QRect& rect) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
