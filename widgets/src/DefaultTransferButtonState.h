#pragma once

#include "ZELGUIControls/IState.h"

// Transfer button, disabled: the disabled image without a face.
class DefaultTransferButtonState : public IState
{
public:
    using IState::DrawIcon;
    using IState::Paint;

    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawIcon(QPainter* pPainter, QRect& rect, const QString& strImage) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
