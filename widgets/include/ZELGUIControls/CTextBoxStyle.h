#pragma once

#include "ZELGUIControlsExport.h"

#include <QPixmap>
#include <QProxyStyle>

// Style of the info box's text area and of its vertical scroll bar: a slim
// 11-pixel bar with small arrow images, translucent grey pages and a rounded
// grey slider; every primitive (frames, the scroll-area corner) is painted
// flat grey so that the text area melts into the panel around it.
class ZELGUICONTROLS_EXPORT CTextBoxStyle : public QProxyStyle
{
    Q_OBJECT

public:
    CTextBoxStyle();
    ~CTextBoxStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption, QPainter* pPainter,
                            const QWidget* pWidget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* pOption, SubControl subControl,
                         const QWidget* pWidget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* pOption = nullptr,
                    const QWidget* pWidget = nullptr) const override;

private:
    // The bar's colours are those of every slim scroll bar of the library
    // (ZELScrollBarStyling).
    QPixmap m_upArrowEnabled;
    QPixmap m_downArrowEnabled;
    // Provided by the console program's own resources; null elsewhere.
    QPixmap m_upArrowDisabled;
    QPixmap m_downArrowDisabled;
};
