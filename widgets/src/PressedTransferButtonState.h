#pragma once

#include "ZELGUIControls/IState.h"

// Transfer button held down: the image on a darker rounded face.
class PressedTransferButtonState : public IState
{
public:
    using IState::DrawIcon;
    using IState::Paint;

    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawIcon(QPainter* pPainter, QRect& rect, const QString& strImage) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
