#pragma once

#include "ZELPlugInIconListWidget.h"

#include <QColor>
#include <QImage>
#include <QProxyStyle>

// Style of the icon list's vertical scroll bar, over Fusion: 17 pixels wide,
// two 20-pixel arrow buttons with 7 x 7 arrow images, a translucent grey track
// and a rounded grey slider.
class ZELGUICONTROLS_EXPORT ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle : public QProxyStyle
{
public:
    CZELPlugInIconListWidgetStyle();

    void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption, QPainter* pPainter,
                            const QWidget* pWidget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* pOption, SubControl subControl,
                         const QWidget* pWidget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* pOption = nullptr,
                    const QWidget* pWidget = nullptr) const override;

private:
    void DrawArrowButton(const QStyleOption* pOption, QPainter* pPainter, const QImage& enabledArrow,
                         const QImage& disabledArrow, const QPoint& disabledOffset) const;
    // The track below (add-page) or above (sub-page) the slider.
    void DrawPage(const QStyleOption* pOption, QPainter* pPainter, const QWidget* pWidget, bool bBelowSlider) const;
    void DrawSlider(const QStyleOption* pOption, QPainter* pPainter) const;

    const QColor m_lineColour;
    const QColor m_pageEnabledStart;
    const QColor m_pageEnabledEnd;
    const QColor m_pageDisabledStart;
    const QColor m_pageDisabledEnd;
    const QColor m_sliderEnabledStart;
    const QColor m_sliderEnabledEnd;
    const QColor m_sliderDisabledStart;
    const QColor m_sliderDisabledEnd;
    const QColor m_sliderOutlineEnabled;
    const QColor m_sliderOutlineDisabled;
    const QImage m_upArrowEnabled;
    const QImage m_downArrowEnabled;
    const QImage m_upArrowDisabled;
    const QImage m_downArrowDisabled;
};
