#pragma once

#include "ZELGUIControls/IState.h"

// Transfer button, enabled: the image on a light rounded face.
class EnabledTransferButtonState : public IState
{
public:
    using IState::DrawIcon;
    using IState::Paint;

    void FillBackground(QPainter* pPainter, QRect& rect) override;
    void DrawIcon(QPainter* pPainter, QRect& rect, const QString& strImage) override;
    bool HasIcon() const override;
    bool HasText() const override;
};
