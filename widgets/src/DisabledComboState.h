#pragma once

#include "ZELGUIControls/IAbstractComboState.h"

// Combo box, valid and disabled: grey outline, white face, grey arrow and the
// current text in the painter's pen, the widget's disabled text colour.
class DisabledComboState : public IAbstractComboState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawIcon(QPainter* pPainter, QRect& rect) override;
    using IAbstractComboState::DrawIcon;
    bool HasIcon() const override;
    bool HasText() const override;
};
