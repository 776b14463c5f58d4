#pragma once

#include "ZELGUIControls/IAbstractXferServiceState.h"

// Look of a service button whose service state is none of the known ones:
// the faint grey outline over the background, without a word.
class NeutralXferServiceState : public IAbstractXferServiceState
{
public:
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    bool HasText() const override;
};
