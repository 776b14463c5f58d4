#pragma once

#include "IState.h"

// Base of the transfer service button's states: holds the text to paint; no
// frame of its own; white bold centred text.
class ZELGUICONTROLS_EXPORT IAbstractXferServiceState : public IState
{
public:
    using IState::DrawIcon;
    using IState::Paint;

    // "Arial" 8 points bold, white, centred.
    void DrawText(QPainter* pPainter, QRect& rect) override;
    bool HasIcon() const override;
    bool HasText() const override;

    virtual QString GetText() const;
    virtual void SetText(const QString& strText);

protected:
    QString m_strText;
};
