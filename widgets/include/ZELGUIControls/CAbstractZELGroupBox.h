#pragma once

#include "ZELGUIControlsExport.h"

#include <QColor>
#include <QGroupBox>

// Group box drawn entirely by the library: background, then title, then frame.
// The check box, flat mode and alignment of QGroupBox are not drawn.
class ZELGUICONTROLS_EXPORT CAbstractZELGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit CAbstractZELGroupBox(QWidget* parent = nullptr);
    ~CAbstractZELGroupBox() override;

    // Colour of the box's face; shows at the next paint.
    void SetFillBoxColor(QColor colour);
    QColor GetFillBoxColor() const;

    void paintEvent(QPaintEvent* pEvent) override;

    // Painting steps; each receives the same rectangle, which a step may change
    // for the steps after it.
    virtual void SetTitle(QPainter* pPainter, QRect& rect) = 0;
    virtual void DrawFrame(QPainter* pPainter, QRect& rect) = 0;
    virtual void FillBackGround(QPainter* pPainter, QRect& rect);

protected:
    QColor m_fillColor;
};
