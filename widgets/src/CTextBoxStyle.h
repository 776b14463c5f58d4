#pragma once

#include "ZELGUIControlsExport.h"

#include <QColor>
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
    QColor m_lineColor;
    QColor m_pageColorEnabledStart;
    QColor m_pageColorEnabledEnd;
    QColor m_pageColorDisabledStart;
    QColor m_pageColorDisabledEnd;
    QColor m_sliderColorEnabledStart;
    QColor m_sliderColorEnabledEnd;
    QColor m_sliderColorDisabledStart;
    QColor m_sliderColorDisabledEnd;
    QColor m_sliderOutlineEnabled;
    QColor m_sliderOutlineDisabled;
    QPixmap m_upArrowEnabled;
    QPixmap m_downArrowEnabled;
    // Provided by the console program's own resources; null elsewhere.
    QPixmap m_upArrowDisabled;
    QPixmap m_downArrowDisabled;
};
