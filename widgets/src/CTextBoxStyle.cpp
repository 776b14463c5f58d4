/*
 * Draws a text area's primitives as flat grey and its scroll bar in a slim form, on top of Fusion.
 * drawComplexControl and subControlRect pass scroll bars to the ZELScrollBarStyling helpers, while
 * drawControl paints the bar's single parts. Other controls go to the base style. The bar's width
 * comes from pixelMetric, which the geometry code also asks.
 */
#include "ZELGUIControls/CTextBoxStyle.h"

#include "ZELGUIControls/ZELScrollBarStyling.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWidget>

namespace
{
constexpr int ScrollBarExtent = 11;
// An arrow drawn 2 pixels in from the left is centred in the bar: 2 + 7 + 2 = 11, the value of
// ScrollBarExtent.
constexpr int ArrowSize = 7;
const QColor FlatGrey(230, 230, 230);

void DrawArrow(QPainter* pPainter, int x, int y, const QPixmap& arrow)
{
    // A pixmap whose resource cannot be loaded is null; the arrow is then left out. Images of
    // another size are scaled to the square.
    if (!arrow.isNull())
        pPainter->drawPixmap(QRect(x, y, ArrowSize, ArrowSize), arrow, arrow.rect());
}
}

CTextBoxStyle::CTextBoxStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_upArrowEnabled(QStringLiteral(":/scrollbar-up-arrow-enabled-676767.png"))
    , m_downArrowEnabled(QStringLiteral(":/scrollbar-down-arrow-enabled-676767.png"))
    , m_upArrowDisabled(QStringLiteral(":/Images/scrollbar-up-arrow-disabled-676767.png"))
    , m_downArrowDisabled(QStringLiteral(":/Images/scrollbar-down-arrow-disabled-676767.png"))
{}

CTextBoxStyle::~CTextBoxStyle() = default;

void CTextBoxStyle::drawPrimitive(PrimitiveElement, const QStyleOption* pOption, QPainter* pPainter,
                                  const QWidget* pWidget) const
{
    // Without a widget the option's rectangle is the only area known.
    const QRect area = pWidget ? pWidget->rect() : (pOption ? pOption->rect : QRect());
    // The element is not looked at, so each primitive fills the widget's whole rectangle, not just
    // the option's. With neither widget nor option the area is empty and nothing is drawn.
    pPainter->fillRect(area, FlatGrey);
}

void CTextBoxStyle::drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                                const QWidget* pWidget) const
{
    if (!ZELScrollBarStyling::IsScrollBarElement(element)) {
        QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
        return;
    }

    // The cast yields null for a null option or one of another type; without slider data there is
    // nothing to draw from.
    const auto* pBar = qstyleoption_cast<const QStyleOptionSlider*>(pOption);
    if (!pBar)
        return;

    const QRect r = pBar->rect;
    const int x1 = r.left(), y1 = r.top();
    const bool enabled = pBar->state & State_Enabled;
    const QColor base = ZELScrollBarStyling::CurrentBase(pBar, pWidget).color();

    // Paired with the restore() after the switch, so the cases must leave by break, not by return.
    pPainter->save();
    switch (element) {
    case CE_ScrollBarAddLine:
        // The enabled down arrow sits 2 pixels lower than the disabled one; the up arrow uses one
        // offset for both.
        if (enabled)
            DrawArrow(pPainter, x1 + 2, y1 + 7, m_downArrowEnabled);
        else
            DrawArrow(pPainter, x1 + 2, y1 + 5, m_downArrowDisabled);
        break;
    case CE_ScrollBarSubLine:
        DrawArrow(pPainter, x1 + 2, y1 + 7, enabled ? m_upArrowEnabled : m_upArrowDisabled);
        break;
    case CE_ScrollBarAddPage:
        // Unlike the sub-page, the page below the slider has no track lines.
        ZELScrollBarStyling::DrawVerticalPage(pPainter, r, r, true, enabled, base, false);
        break;
    case CE_ScrollBarSubPage: ZELScrollBarStyling::DrawVerticalPage(pPainter, r, r, false, enabled, base); break;
    case CE_ScrollBarSlider:
        // One pixel is left free on each side, so in a bar 11 pixels wide the slider is 9 wide.
        ZELScrollBarStyling::DrawVerticalSlider(pPainter, r.adjusted(1, 1, -1, -1), enabled, false);
        break;
    default: // first and last: nothing
        break;
    }
    pPainter->restore();
}

void CTextBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption, QPainter* pPainter,
                                       const QWidget* pWidget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, pOption, pPainter, pWidget);
        return;
    }
    ZELScrollBarStyling::DrawScrollBar(this, pOption, pPainter, pWidget);
}

QRect CTextBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* pOption, SubControl subControl,
                                    const QWidget* pWidget) const
{
    if (control != CC_ScrollBar)
        return QProxyStyle::subControlRect(control, pOption, subControl, pWidget);
    // Asking pixelMetric instead of using the constant keeps the parts in step with the width
    // reported to Qt, even if a subclass overrides it.
    return ZELScrollBarStyling::SubControlRect(this, pOption, subControl,
                                               pixelMetric(PM_ScrollBarExtent, pOption, pWidget), pWidget);
}

int CTextBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* pOption, const QWidget* pWidget) const
{
    // QScrollBar takes its size hint from this metric, so the value sets the room a scroll area
    // reserves as well as the drawing.
    if (metric == PM_ScrollBarExtent)
        return ScrollBarExtent;
    return QProxyStyle::pixelMetric(metric, pOption, pWidget);
}
