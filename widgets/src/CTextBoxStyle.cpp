#include "CTextBoxStyle.h"

#include "ZELRoundedShapes.h"
#include "ZELScrollBarStyling.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWidget>

namespace
{
constexpr int ScrollBarExtent = 11;
constexpr int ArrowSize = 7;
const QColor FlatGrey(230, 230, 230);

void DrawArrow(QPainter* pPainter, int x, int y, const QPixmap& arrow)
{
    if (!arrow.isNull())
        pPainter->drawPixmap(QRect(x, y, ArrowSize, ArrowSize), arrow, arrow.rect());
}
}

CTextBoxStyle::CTextBoxStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_lineColor(128, 128, 128, 102)
    , m_pageColorEnabledStart(179, 179, 179, 102)
    , m_pageColorEnabledEnd(191, 191, 191, 102)
    , m_pageColorDisabledStart(179, 179, 179, 64)
    , m_pageColorDisabledEnd(191, 191, 191, 64)
    , m_sliderColorEnabledStart(175, 175, 175)
    , m_sliderColorEnabledEnd(131, 131, 131)
    , m_sliderColorDisabledStart(179, 179, 179, 64)
    , m_sliderColorDisabledEnd(191, 191, 191, 64)
    , m_sliderOutlineEnabled(56, 56, 56)
    , m_sliderOutlineDisabled(179, 179, 179, 64)
    , m_upArrowEnabled(QStringLiteral(":/scrollbar-up-arrow-enabled-676767.png"))
    , m_downArrowEnabled(QStringLiteral(":/scrollbar-down-arrow-enabled-676767.png"))
    , m_upArrowDisabled(QStringLiteral(":/Images/scrollbar-up-arrow-disabled-676767.png"))
    , m_downArrowDisabled(QStringLiteral(":/Images/scrollbar-down-arrow-disabled-676767.png"))
{
}

CTextBoxStyle::~CTextBoxStyle() = default;

void CTextBoxStyle::drawPrimitive(PrimitiveElement, const QStyleOption* pOption, QPainter* pPainter,
                                  const QWidget* pWidget) const
{
    // Without a widget the option's rectangle is the only area known.
    const QRect area = pWidget ? pWidget->rect() : (pOption ? pOption->rect : QRect());
    pPainter->fillRect(area, FlatGrey);
}

void CTextBoxStyle::drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                                const QWidget* pWidget) const
{
    switch (element) {
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
    case CE_ScrollBarSlider:
    case CE_ScrollBarFirst:
    case CE_ScrollBarLast:
        break;
    default:
        QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
        return;
    }

    const auto* pBar = qstyleoption_cast<const QStyleOptionSlider*>(pOption);
    if (!pBar)
        return;

    const QRect r = pBar->rect;
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const bool enabled = pBar->state & State_Enabled;
    const QColor& pageStart = enabled ? m_pageColorEnabledStart : m_pageColorDisabledStart;
    const QColor& pageEnd = enabled ? m_pageColorEnabledEnd : m_pageColorDisabledEnd;
    const QColor base = ZELScrollBarStyling::CurrentBase(pBar, pWidget).color();

    pPainter->save();
    switch (element) {
    case CE_ScrollBarAddLine:
        if (enabled)
            DrawArrow(pPainter, x1 + 2, y1 + 7, m_downArrowEnabled);
        else
            DrawArrow(pPainter, x1 + 2, y1 + 5, m_downArrowDisabled);
        break;
    case CE_ScrollBarSubLine:
        DrawArrow(pPainter, x1 + 2, y1 + 7, enabled ? m_upArrowEnabled : m_upArrowDisabled);
        break;
    case CE_ScrollBarAddPage: {
        QLinearGradient gradient(x1, y1, x2, y1);
        gradient.setColorAt(0, pageStart);
        gradient.setColorAt(1, pageEnd);
        pPainter->fillRect(r, gradient);
        pPainter->setPen(base);
        pPainter->drawLine(x2, y2, x2 - 2, y2);
        pPainter->drawLine(x2, y2, x2, y2 - 2);
        pPainter->drawLine(x1, y2, x1 + 2, y2);
        pPainter->drawLine(x1, y2, x1, y2 - 2);
        break;
    }
    case CE_ScrollBarSubPage: {
        pPainter->setPen(m_lineColor);
        if (r.height() >= 4) {
            pPainter->drawLine(x1, y1, x1, y2 - 3);
            pPainter->drawLine(x2 - 6, y1, x2 - 6, y2 - 3);
        }
        QLinearGradient gradient(x1, y1, x1, y2);
        gradient.setColorAt(0, pageStart);
        gradient.setColorAt(1, pageEnd);
        pPainter->fillRect(r, gradient);
        pPainter->setPen(base);
        pPainter->drawLine(x1, y1, x1 + 2, y1);
        pPainter->drawLine(x1, y1, x1, y1 + 2);
        pPainter->drawLine(x2, y1, x2 - 2, y1);
        pPainter->drawLine(x2, y1, x2, y1 + 2);
        break;
    }
    case CE_ScrollBarSlider: {
        const QRect inner = r.adjusted(1, 1, -1, -1);
        QLinearGradient gradient(inner.left(), inner.top(), inner.right(), inner.top());
        gradient.setColorAt(0, enabled ? m_sliderColorEnabledStart : m_sliderColorDisabledStart);
        gradient.setColorAt(1, enabled ? m_sliderColorEnabledEnd : m_sliderColorDisabledEnd);
        pPainter->fillRect(inner, gradient);
        pPainter->setPen(enabled ? m_sliderOutlineEnabled : m_sliderOutlineDisabled);
        pPainter->drawLine(inner.left(), inner.top() + 3, inner.left(), inner.bottom() - 3);
        pPainter->drawLine(inner.right(), inner.top() + 3, inner.right(), inner.bottom() - 3);
        ZELRoundedShapes::DrawCornerArcs(pPainter, inner);
        break;
    }
    default: // first and last: nothing
        break;
    }
    pPainter->restore();
}

void CTextBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption,
                                       QPainter* pPainter, const QWidget* pWidget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, pOption, pPainter, pWidget);
        return;
    }
    ZELScrollBarStyling::DrawScrollBar(this, pOption, pPainter, pWidget);
}

QRect CTextBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* pOption,
                                    SubControl subControl, const QWidget* pWidget) const
{
    if (control != CC_ScrollBar)
        return QProxyStyle::subControlRect(control, pOption, subControl, pWidget);
    return ZELScrollBarStyling::SubControlRect(this, pOption, subControl,
                                               pixelMetric(PM_ScrollBarExtent, pOption, pWidget), pWidget);
}

int CTextBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* pOption, const QWidget* pWidget) const
{
    if (metric == PM_ScrollBarExtent)
        return ScrollBarExtent;
    return QProxyStyle::pixelMetric(metric, pOption, pWidget);
}
