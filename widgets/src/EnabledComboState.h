#pragma once

#include "ZELGUIControls/IAbstractComboState.h"

// Combo box, valid and enabled: blue outline, white-to-light-blue face, blue
// arrow and black text.
class EnabledComboState : public IAbstractComboState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawIcon(QPainter* pPainter, QRect& rect) override;
    using IAbstractComboState::DrawIcon;
    void DrawText(QPainter* pPainter, QRect& rect) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
