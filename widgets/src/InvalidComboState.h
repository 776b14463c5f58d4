#pragma once

#include "ZELGUIControls/IAbstractComboState.h"

// Combo box whose input is not acceptable, enabled or not: a yellow face with
// the blue arrow and the text in the widget's own text colour.
class InvalidComboState : public IAbstractComboState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawIcon(QPainter* pPainter, QRect& rect) override;
    using IAbstractComboState::DrawIcon;
    bool HasIcon() const override;
    bool HasText() const override;
};
