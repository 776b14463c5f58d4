#pragma once

#include "IState.h"

class QColor;

// Base of the step marker's states: holds the step name to paint; a light
// outline one pixel right of and below the button's edge, the state's image
// shifted two pixels right and down, and the name centred over it.
class ZELGUICONTROLS_EXPORT IAbstractStepMarkerState : public IState
{
public:
    using IState::DrawIcon;
    using IState::Paint;

    // Outline in #F1F1F1 of the rectangle moved by one pixel right and down,
    // filled with the painter's current brush.
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    // Paints nothing; moves the rectangle to where the image goes.
    void FillBackground(QPainter* pPainter, QRect& rect) override;
    // Sets the painter's font to "Arial" at 11 pixels.
    void DrawText(QPainter* pPainter, QRect& rect) override;
    bool HasIcon() const override;
    bool HasText() const override;

    virtual QString GetText() const;
    virtual void SetText(const QString& strText);

protected:
    // The image drawn scaled into the rectangle.
    static void DrawImage(QPainter* pPainter, const QRect& rect, const QString& strImage);
    // The step name centred in the rectangle in the given pen, with further flags.
    void DrawName(QPainter* pPainter, const QRect& rect, const QColor& pen, int nFlags = 0) const;

    QString m_strText;
};
