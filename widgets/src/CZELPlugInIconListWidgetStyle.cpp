#include "CZELPlugInIconListWidgetStyle.h"

#include "ZELRoundedShapes.h"
#include "ZELScrollBarStyling.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace
{
constexpr int kScrollBarExtent = 17;

QColor Translucent(QRgb rgb, int alpha)
{
    QColor colour(rgb);
    colour.setAlpha(alpha);
    return colour;
}
}

ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::CZELPlugInIconListWidgetStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))),
      m_lineColour(Translucent(0x808080, 102)),
      m_pageEnabledStart(Translucent(0xB3B3B3, 102)),
      m_pageEnabledEnd(Translucent(0xBFBFBF, 102)),
      m_pageDisabledStart(Translucent(0xB3B3B3, 64)),
      m_pageDisabledEnd(Translucent(0xBFBFBF, 64)),
      m_sliderEnabledStart(Translucent(0xAFAFAF, 255)),
      m_sliderEnabledEnd(Translucent(0x838383, 255)),
      m_sliderDisabledStart(Translucent(0xB3B3B3, 64)),
      m_sliderDisabledEnd(Translucent(0xBFBFBF, 64)),
      m_sliderOutlineEnabled(Translucent(0x383838, 255)),
      m_sliderOutlineDisabled(Translucent(0xB3B3B3, 64)),
      m_upArrowEnabled(QStringLiteral(":/scrollbar-up-arrow-enabled-676767.png")),
      m_downArrowEnabled(QStringLiteral(":/scrollbar-down-arrow-enabled-676767.png")),
      // The console program's own resources provide the disabled arrows.
      m_upArrowDisabled(QStringLiteral(":/Images/scrollbar-up-arrow-disabled-676767.png")),
      m_downArrowDisabled(QStringLiteral(":/Images/scrollbar-down-arrow-disabled-676767.png"))
{
}

int ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::pixelMetric(PixelMetric metric, const QStyleOption* pOption,
                                                                       const QWidget* pWidget) const
{
    if (metric == QStyle::PM_ScrollBarExtent)
        return kScrollBarExtent;
    return QProxyStyle::pixelMetric(metric, pOption, pWidget);
}

QRect ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::subControlRect(ComplexControl control,
                                                                            const QStyleOptionComplex* pOption,
                                                                            SubControl subControl,
                                                                            const QWidget* pWidget) const
{
    if (control != QStyle::CC_ScrollBar)
        return QProxyStyle::subControlRect(control, pOption, subControl, pWidget);
    const int extent = proxy()->pixelMetric(QStyle::PM_ScrollBarExtent, pOption, pWidget);
    return ZELScrollBarStyling::SubControlRect(proxy(), pOption, subControl, extent, pWidget);
}

void ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::drawComplexControl(ComplexControl control,
                                                                               const QStyleOptionComplex* pOption,
                                                                               QPainter* pPainter,
                                                                               const QWidget* pWidget) const
{
    if (control != QStyle::CC_ScrollBar)
    {
        QProxyStyle::drawComplexControl(control, pOption, pPainter, pWidget);
        return;
    }
    ZELScrollBarStyling::DrawScrollBar(proxy(), pOption, pPainter, pWidget);
}

void ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::drawControl(ControlElement element,
                                                                        const QStyleOption* pOption,
                                                                        QPainter* pPainter,
                                                                        const QWidget* pWidget) const
{
    switch (element)
    {
    case QStyle::CE_ScrollBarAddLine:
    case QStyle::CE_ScrollBarSubLine:
    case QStyle::CE_ScrollBarAddPage:
    case QStyle::CE_ScrollBarSubPage:
    case QStyle::CE_ScrollBarSlider:
    case QStyle::CE_ScrollBarFirst:
    case QStyle::CE_ScrollBarLast: break;
    default: QProxyStyle::drawControl(element, pOption, pPainter, pWidget); return;
    }
    if (!qstyleoption_cast<const QStyleOptionSlider*>(pOption))
        return;

    switch (element)
    {
    case QStyle::CE_ScrollBarAddLine:
        DrawArrowButton(pOption, pPainter, m_downArrowEnabled, m_downArrowDisabled, QPoint(2, 5));
        break;
    case QStyle::CE_ScrollBarSubLine:
        DrawArrowButton(pOption, pPainter, m_upArrowEnabled, m_upArrowDisabled, QPoint(2, 7));
        break;
    case QStyle::CE_ScrollBarAddPage: DrawPage(pOption, pPainter, pWidget, true); break;
    case QStyle::CE_ScrollBarSubPage: DrawPage(pOption, pPainter, pWidget, false); break;
    case QStyle::CE_ScrollBarSlider: DrawSlider(pOption, pPainter); break;
    default: break; // first and last are not drawn
    }
}

void ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::DrawArrowButton(const QStyleOption* pOption,
                                                                            QPainter* pPainter,
                                                                            const QImage& enabledArrow,
                                                                            const QImage& disabledArrow,
                                                                            const QPoint& disabledOffset) const
{
    const QRect& r = pOption->rect;
    pPainter->save();
    if (pOption->state & QStyle::State_Enabled)
        pPainter->drawImage(QPoint(r.left() + 5, r.top() + 7), enabledArrow);
    else
        pPainter->drawImage(r.topLeft() + disabledOffset, disabledArrow);
    pPainter->setPen(m_lineColour);
    pPainter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    pPainter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    pPainter->restore();
}

void ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::DrawPage(const QStyleOption* pOption,
                                                                     QPainter* pPainter, const QWidget* pWidget,
                                                                     bool bBelowSlider) const
{
    const QRect& r = pOption->rect;
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const bool bEnabled = pOption->state & QStyle::State_Enabled;
    pPainter->save();
    // Two lines along the track, clear of the slider's rounded end by three pixels.
    pPainter->setPen(m_lineColour);
    if ((bBelowSlider ? r.width() : r.height()) >= 4)
    {
        const int top = bBelowSlider ? y1 + 3 : y1;
        const int bottom = bBelowSlider ? y2 : y2 - 3;
        pPainter->drawLine(x1, top, x1, bottom);
        pPainter->drawLine(x2 - 6, top, x2 - 6, bottom);
    }
    // The page below the slider shades across the bar, the page above it along the bar.
    QLinearGradient gradient(x1, y1, bBelowSlider ? x2 : x1, bBelowSlider ? y1 : y2);
    gradient.setColorAt(0, bEnabled ? m_pageEnabledStart : m_pageDisabledStart);
    gradient.setColorAt(1, bEnabled ? m_pageEnabledEnd : m_pageDisabledEnd);
    pPainter->fillRect(r, gradient);
    // The page's far corners cut back to the ground.
    pPainter->setPen(ZELScrollBarStyling::CurrentBase(pOption, pWidget).color());
    const int y = bBelowSlider ? y2 : y1;
    const int dy = bBelowSlider ? -2 : 2;
    pPainter->drawLine(x2, y, x2 - 2, y);
    pPainter->drawLine(x2, y, x2, y + dy);
    pPainter->drawLine(x1, y, x1 + 2, y);
    pPainter->drawLine(x1, y, x1, y + dy);
    pPainter->restore();
}

void ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::DrawSlider(const QStyleOption* pOption,
                                                                       QPainter* pPainter) const
{
    const QRect& r = pOption->rect;
    const bool bEnabled = pOption->state & QStyle::State_Enabled;
    pPainter->save();
    pPainter->setPen(m_lineColour);
    pPainter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    pPainter->drawLine(r.right(), r.top(), r.right(), r.bottom());

    const QRect inner = r.adjusted(1, 1, -1, -1);
    const int x1 = inner.left(), y1 = inner.top(), x2 = inner.right(), y2 = inner.bottom();
    QLinearGradient gradient(x1, y1, x2, y1);
    gradient.setColorAt(0, bEnabled ? m_sliderEnabledStart : m_sliderDisabledStart);
    gradient.setColorAt(1, bEnabled ? m_sliderEnabledEnd : m_sliderDisabledEnd);
    pPainter->fillRect(inner.adjusted(1, 1, -1, -1), gradient);

    pPainter->setPen(bEnabled ? m_sliderOutlineEnabled : m_sliderOutlineDisabled);
    pPainter->drawLine(x1, y1 + 3, x1, y2 - 3);
    pPainter->drawLine(x2, y1 + 3, x2, y2 - 3);
    ZELRoundedShapes::DrawCornerArcs(pPainter, inner);
    pPainter->drawLine(x1 + 4, y1, x2 - 4, y1);
    pPainter->drawLine(x1 + 4, y2, x2 - 4, y2);
    pPainter->restore();
}
