#pragma once

#include "ZELPlugInIconListWidget.h"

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

    // The bar's colours are those of every slim scroll bar of the library
    // (ZELScrollBarStyling).
    const QImage m_upArrowEnabled;
    const QImage m_downArrowEnabled;
    const QImage m_upArrowDisabled;
    const QImage m_downArrowDisabled;
};
