#pragma once

#include "IState.h"

// Base of the adjust button's states: holds the text to paint, draws the
// rounded outline and the centred text with the mnemonic shown.
class ZELGUICONTROLS_EXPORT IAbstractAdjustState : public IState
{
public:
    using IState::DrawIcon;
    using IState::Paint;

    // Rounded outline in the painter's current pen; the rectangle is kept.
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    // "Arial" 8 points, centred, mnemonic shown, in the painter's current pen.
    void DrawText(QPainter* pPainter, QRect& rect) override;

    virtual QString GetText() const;
    virtual void SetText(const QString& strText);

protected:
    QString m_strText;
};
