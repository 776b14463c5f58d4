#pragma once

#include "ZELGUIControls/IState.h"

// Warning button held down: blue face with the pressed warning sign.
class PressedState : public IState
{
public:
    using IState::DrawIcon;
    using IState::Paint;

    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawIcon(QPainter* pPainter, QRect& rect) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
