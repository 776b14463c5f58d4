#pragma once

#include "IState.h"

// Base of the combo box's states: holds the text to paint, draws the rounded
// outline one row below the top and the current item's text left-aligned
// beside the arrow area.
class ZELGUICONTROLS_EXPORT IAbstractComboState : public IState
{
public:
    using IState::DrawIcon;
    using IState::Paint;

    // Moves the top of the rectangle down by one, then draws the rounded
    // outline in the painter's current pen.
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    // "Arial" 8 points, single line, clipped to the text area, in the painter's current pen.
    void DrawText(QPainter* pPainter, QRect& rect) override;

    virtual QString GetText() const;
    virtual void SetText(const QString& strText);

protected:
    QString m_strText;
};
