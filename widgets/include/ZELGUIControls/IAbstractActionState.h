#pragma once

#include "IState.h"

// Base of the action button's states: holds the text to paint, draws the
// rounded outline and the centred text (an ampersand is drawn as it is).
class ZELGUICONTROLS_EXPORT IAbstractActionState : public IState
{
public:
    using IState::DrawIcon;
    using IState::Paint;

    // Rounded outline in the painter's current pen; the rectangle is kept.
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    // "Arial" 8 points, centred, no mnemonic, in the painter's current pen.
    void DrawText(QPainter* pPainter, QRect& rect) override;

    virtual QString GetText() const;
    virtual void SetText(const QString& strText);

protected:
    QString m_strText;
};
