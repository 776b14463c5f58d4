/*
 * Gives the icon list's scroll bar its own size, geometry and painting and leaves other controls
 * to Fusion. drawComplexControl() hands the whole bar to the ZELScrollBarStyling helpers, while
 * drawControl() paints single parts: arrow buttons, track and slider. The geometry starts from the
 * extent that pixelMetric() reports. Line colour, track and slider painting come from the same
 * helpers, so a change there shows here too.
 */
#include "ZELGUIControls/CZELPlugInIconListWidgetStyle.h"

#include "ZELGUIControls/ZELScrollBarStyling.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace
{
// In pixels. The fixed arrow offsets in DrawArrowButton() and drawControl() count on this width,
// so change them together.
constexpr int kScrollBarExtent = 17;
}

// The images are loaded once and only read afterwards. One that cannot be loaded stays null and
// paints nothing, which leaves a button with its two side lines.
ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::CZELPlugInIconListWidgetStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_upArrowEnabled(QStringLiteral(":/scrollbar-up-arrow-enabled-676767.png"))
    , m_downArrowEnabled(QStringLiteral(":/scrollbar-down-arrow-enabled-676767.png"))
    ,
    // The console program's own resources provide the disabled arrows.
    m_upArrowDisabled(QStringLiteral(":/Images/scrollbar-up-arrow-disabled-676767.png"))
    , m_downArrowDisabled(QStringLiteral(":/Images/scrollbar-down-arrow-disabled-676767.png"))
{}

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
    // Asked through proxy(), so that a style wrapped around this one can change the extent and the
    // geometry follows.
    const int extent = proxy()->pixelMetric(QStyle::PM_ScrollBarExtent, pOption, pWidget);
    return ZELScrollBarStyling::SubControlRect(proxy(), pOption, subControl, extent, pWidget);
}

void ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::drawComplexControl(ComplexControl control,
                                                                                const QStyleOptionComplex* pOption,
                                                                                QPainter* pPainter,
                                                                                const QWidget* pWidget) const
{
    if (control != QStyle::CC_ScrollBar) {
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
    // From here on nothing falls back to Fusion: a scroll bar part without a case below stays
    // blank.
    if (!ZELScrollBarStyling::IsScrollBarElement(element)) {
        QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
        return;
    }
    // A null option or one of another type ends here, so the drawing methods below can use pOption
    // without a check.
    if (!qstyleoption_cast<const QStyleOptionSlider*>(pOption))
        return;

    switch (element) {
    case QStyle::CE_ScrollBarAddLine:
        // The offset places the disabled image only; the enabled arrow has one fixed place for
        // both directions.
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

// Fills no background: whatever was painted before shows between the side lines and around the
// arrow.
void ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::DrawArrowButton(const QStyleOption* pOption,
                                                                             QPainter* pPainter,
                                                                             const QImage& enabledArrow,
                                                                             const QImage& disabledArrow,
                                                                             const QPoint& disabledOffset) const
{
    const QRect& r = pOption->rect;
    pPainter->save();
    // A 7 x 7 arrow at (5, 7) in a 17 x 20 button leaves 5 pixels on both sides, 7 above and 6
    // below.
    if (pOption->state & QStyle::State_Enabled)
        pPainter->drawImage(QPoint(r.left() + 5, r.top() + 7), enabledArrow);
    else
        pPainter->drawImage(r.topLeft() + disabledOffset, disabledArrow);
    pPainter->setPen(ZELScrollBarStyling::LineColour());
    pPainter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    // right() is the last column inside the rect: for a 17-pixel button at x 0 the lines stand at
    // 0 and 16.
    pPainter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    pPainter->restore();
}

void ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::DrawPage(const QStyleOption* pOption, QPainter* pPainter,
                                                                      const QWidget* pWidget, bool bBelowSlider) const
{
    // Keeps any pen or brush the helper sets from reaching the next part.
    pPainter->save();
    ZELScrollBarStyling::DrawVerticalPage(pPainter, pOption->rect, pOption->rect, bBelowSlider,
                                          pOption->state & QStyle::State_Enabled,
                                          ZELScrollBarStyling::CurrentBase(pOption, pWidget).color());
    pPainter->restore();
}

void ZELPlugInIconListWidget::CZELPlugInIconListWidgetStyle::DrawSlider(const QStyleOption* pOption,
                                                                        QPainter* pPainter) const
{
    const QRect& r = pOption->rect;
    pPainter->save();
    pPainter->setPen(ZELScrollBarStyling::LineColour());
    pPainter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    pPainter->drawLine(r.right(), r.top(), r.right(), r.bottom());

    // Leaves a pixel on each side for the outline: a 17 x 40 slider has an inner rect of 15 x 38.
    const QRect inner = r.adjusted(1, 1, -1, -1);
    // No setPen() follows this call, so the two edge lines below depend on the pen the helper
    // leaves in the painter.
    ZELScrollBarStyling::DrawVerticalSlider(pPainter, inner, pOption->state & QStyle::State_Enabled, true);
    // Still in the outline colour: the top and bottom edges between the rounded corners.
    pPainter->drawLine(inner.left() + 4, inner.top(), inner.right() - 4, inner.top());
    // Both edges stop 4 pixels short: with the inner rect from x 1 to 15 they run from 5 to 11.
    pPainter->drawLine(inner.left() + 4, inner.bottom(), inner.right() - 4, inner.bottom());
    pPainter->restore();
}
