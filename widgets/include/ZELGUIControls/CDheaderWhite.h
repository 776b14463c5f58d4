#pragma once

#include "CAbstractZELGroupBox.h"

// White rounded panel with a bold black header and a grey rule under it;
// optionally a light rule above a footer band.
class ZELGUICONTROLS_EXPORT CDheaderWhite : public CAbstractZELGroupBox
{
    Q_OBJECT

public:
    explicit CDheaderWhite(QWidget* parent = nullptr);
    ~CDheaderWhite() override;

    bool IsFrameDecorationRequired() const;
    // Whether the frame draws the footer rule; shows at the next paint.
    void SetFrameDecorations(const bool& bRequired);
    int GetVerticalBarDepth() const;
    // Distance of the footer rule above the frame's bottom edge.
    void SetVerticalBarDepth(const int& nDepth);

    void FillBackGround(QPainter* pPainter, QRect& rect) override;
    void SetTitle(QPainter* pPainter, QRect& rect) override;
    void DrawFrame(QPainter* pPainter, QRect& rect) override;
    // The footer rule in the painter's current pen.
    virtual void DecorateFrame(QPainter* pPainter, QRect& rect);

private:
    bool m_bFrameDecoration = false;
    int m_nVerticalBarDepth = 29;
};
