/*
 * Computes the rectangles of a scroll bar's parts and paints them for a style that passes itself
 * in. DrawScrollBar fills the ground, asks the style for the rectangle of each requested part and
 * hands that part to the style's drawControl; SubControlRect holds the arithmetic a style can use
 * to answer the first request. The colour, page and slider functions are the building blocks for
 * painting a single part. Nothing is stored between calls, but several helpers draw in the
 * painter's current pen or leave it changed, so their order matters.
 */
#include "ZELGUIControls/ZELScrollBarStyling.h"

#include "ZELDrawing.h"
#include "ZELRoundedShapes.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QWidget>

#include <array>
#include <utility>

namespace ZELScrollBarStyling
{
namespace
{
constexpr int ButtonLength = 20;
constexpr quint32 LargestRange = 0x3FFFFFFF;
}

// Works in one dimension along the bar and turns the result into a rectangle at the end. Example:
// a bar 200 pixels long, range 0 to 100, page step 25, position 50. The track is 200 - 40 = 160,
// the slider 25 * 160 / 125 = 32, its travel 128 and its offset 64, so it covers pixels 84 to 115.
// The sub-page then covers 20 to 86 and the add-page 113 to 179.
QRect SubControlRect(const QStyle* pStyle, const QStyleOptionComplex* pOption, QStyle::SubControl subControl,
                     int extent, const QWidget* pWidget)
{
    const auto* pBar = qstyleoption_cast<const QStyleOptionSlider*>(pOption);
    if (!pBar)
        return {};

    const QRect bar = pBar->rect;
    const bool horizontal = pBar->orientation == Qt::Horizontal;
    const int length = horizontal ? bar.width() : bar.height();
    const int maxLength = length - 2 * ButtonLength;

    // With an empty range the slider keeps this value and fills the whole track.
    int sliderLength = maxLength;
    if (pBar->maximum != pBar->minimum) {
        // In 64 bits: a range of the whole int span plus a page must neither wrap to zero nor overflow.
        const quint32 range = quint32(pBar->maximum) - quint32(pBar->minimum);
        // The slider takes the share of the track that one page has of the range plus a page.
        sliderLength = int(qint64(pBar->pageStep) * maxLength / (qint64(range) + pBar->pageStep));
        const int minimum = pStyle->pixelMetric(QStyle::PM_ScrollBarSliderMin, pBar, pWidget);
        // Ranges above LargestRange get the minimum length whatever the division gave.
        if (sliderLength < minimum || range > LargestRange)
            sliderLength = minimum;
        // Comes after the minimum so that a short bar wins: the slider may not grow into the
        // buttons.
        if (sliderLength > maxLength)
            sliderLength = maxLength;
    }
    // The travel is the track less the slider. When the slider fills the track the travel is 0 and
    // start is ButtonLength.
    const int start = ButtonLength
                      + QStyle::sliderPositionFromValue(pBar->minimum, pBar->maximum, pBar->sliderPosition,
                                                        maxLength - sliderLength, pBar->upsideDown);

    // Along: first and last pixel along the bar; across: first and last pixel across it.
    const int end = length - 1;
    // Pages and groove keep this full thickness; the buttons and the slider replace it with
    // extent.
    const int across = (horizontal ? bar.height() : bar.width()) - 1;
    int along1 = 0, along2 = -1, across2 = across;
    switch (subControl) {
    case QStyle::SC_ScrollBarSubLine:
        along1 = 0;
        along2 = ButtonLength - 1;
        across2 = extent - 1;
        break;
    case QStyle::SC_ScrollBarAddLine:
        along1 = end - (ButtonLength - 1);
        along2 = end;
        across2 = extent - 1;
        break;
    case QStyle::SC_ScrollBarSubPage:
        along1 = ButtonLength;
        // Pixels start to start + 2 lie under the slider, so its rounded end has page behind it;
        // the add-page does the same at the other end.
        along2 = start + 2;
        break;
    case QStyle::SC_ScrollBarAddPage:
        along1 = start + sliderLength - 3;
        along2 = length - ButtonLength - 1;
        break;
    case QStyle::SC_ScrollBarSlider:
        along1 = start;
        along2 = start + sliderLength - 1;
        across2 = extent - 1;
        break;
    case QStyle::SC_ScrollBarGroove:
        along1 = ButtonLength;
        along2 = end - ButtonLength;
        break;
    default: return {};
    }

    // The two-point QRect constructor includes both points, which is why the values above are last
    // pixels and not lengths.
    const QRect local = horizontal ? QRect(QPoint(along1, 0), QPoint(along2, across2))
                                   : QRect(QPoint(0, along1), QPoint(across2, along2));
    // The rectangle is moved to the bar's origin first, because visualRect mirrors it within bar
    // for right-to-left layouts. That also moves a part narrower than the bar to the opposite side
    // of a vertical bar.
    return QStyle::visualRect(pBar->direction, bar, local.translated(bar.topLeft()));
}

bool IsScrollBarElement(QStyle::ControlElement element)
{
    switch (element) {
    case QStyle::CE_ScrollBarAddLine:
    case QStyle::CE_ScrollBarSubLine:
    case QStyle::CE_ScrollBarAddPage:
    case QStyle::CE_ScrollBarSubPage:
    case QStyle::CE_ScrollBarSlider:
    case QStyle::CE_ScrollBarFirst:
    case QStyle::CE_ScrollBarLast: return true;
    default: return false;
    }
}

void DrawScrollBar(const QStyle* pStyle, const QStyleOptionComplex* pOption, QPainter* pPainter, const QWidget* pWidget)
{
    const auto* pBar = qstyleoption_cast<const QStyleOptionSlider*>(pOption);
    if (!pBar)
        return;

    // A copy, since the caller's option is const and each part needs its own rectangle and state.
    QStyleOptionSlider part = *pBar;
    QStyle::State flags = pBar->state;
    if (pBar->minimum == pBar->maximum)
        flags |= QStyle::State_Enabled;

    pPainter->save();
    pPainter->fillRect(pBar->rect, CurrentBase(pBar, pWidget));
    pPainter->restore();

    // The slider comes last so that it is painted over the page ends reaching under it.
    static constexpr std::array<std::pair<QStyle::SubControl, QStyle::ControlElement>, 5> Parts{{
        {QStyle::SC_ScrollBarSubLine, QStyle::CE_ScrollBarSubLine},
        {QStyle::SC_ScrollBarAddLine, QStyle::CE_ScrollBarAddLine},
        {QStyle::SC_ScrollBarSubPage, QStyle::CE_ScrollBarSubPage},
        {QStyle::SC_ScrollBarAddPage, QStyle::CE_ScrollBarAddPage},
        {QStyle::SC_ScrollBarSlider, QStyle::CE_ScrollBarSlider},
    }};
    for (const auto& [subControl, element] : Parts) {
        if (!(pBar->subControls & subControl))
            continue;
        // The style computes a part from the whole bar's rectangle. Without this reset the second
        // part would be laid out inside the first one's.
        part.rect = pBar->rect;
        part.state = flags;
        // Goes through the style, not directly to SubControlRect, so the style decides the
        // geometry.
        part.rect = pStyle->subControlRect(QStyle::CC_ScrollBar, &part, subControl, pWidget);
        if (!part.rect.isValid())
            continue;
        // Pressed and hover flags describe the bar as a whole; only the active part may keep them.
        if (!(pBar->activeSubControls & subControl))
            part.state &= ~(QStyle::State_Sunken | QStyle::State_MouseOver);
        pStyle->drawControl(element, &part, pPainter, pWidget);
    }
}

QBrush CurrentBase(const QStyleOption* pOption, const QWidget* pWidget)
{
    return pWidget ? pWidget->palette().brush(QPalette::Base) : pOption->palette.brush(QPalette::Base);
}

QColor LineColour()
{
    return {128, 128, 128, 102};
}

QColor PageStart(bool bEnabled)
{
    // The last value is the alpha: 102 of 255 is 40%, 64 about 25%.
    return {179, 179, 179, bEnabled ? 102 : 64};
}

QColor PageEnd(bool bEnabled)
{
    return {191, 191, 191, bEnabled ? 102 : 64};
}

// Opaque when enabled, which hides the page ends below. When disabled, both gradient ends equal
// those of a disabled page, and the overlap shows through.
QColor SliderStart(bool bEnabled)
{
    return bEnabled ? QColor(175, 175, 175) : QColor(179, 179, 179, 64);
}

QColor SliderEnd(bool bEnabled)
{
    return bEnabled ? QColor(131, 131, 131) : QColor(191, 191, 191, 64);
}

QColor SliderOutline(bool bEnabled)
{
    return bEnabled ? QColor(56, 56, 56) : QColor(179, 179, 179, 64);
}

// Only the far end is cut; the corners at the other end belong under the slider. Both end points
// of a line are painted, so x2 to x2 - 2 is three pixels.
void DrawPageCorners(QPainter* pPainter, const QRect& r, PageEdge end)
{
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    switch (end) {
    case PageEdge::Right:
        pPainter->drawLine(x2, y1, x2 - 2, y1);
        pPainter->drawLine(x2, y1, x2, y1 + 2);
        pPainter->drawLine(x2, y2, x2 - 2, y2);
        pPainter->drawLine(x2, y2, x2, y2 - 2);
        break;
    case PageEdge::Left:
        pPainter->drawLine(x1, y1, x1 + 2, y1);
        pPainter->drawLine(x1, y1, x1, y1 + 2);
        pPainter->drawLine(x1, y2, x1 + 2, y2);
        pPainter->drawLine(x1, y2, x1, y2 - 2);
        break;
    case PageEdge::Bottom:
        pPainter->drawLine(x2, y2, x2 - 2, y2);
        pPainter->drawLine(x2, y2, x2, y2 - 2);
        pPainter->drawLine(x1, y2, x1 + 2, y2);
        pPainter->drawLine(x1, y2, x1, y2 - 2);
        break;
    case PageEdge::Top:
        pPainter->drawLine(x1, y1, x1 + 2, y1);
        pPainter->drawLine(x1, y1, x1, y1 + 2);
        pPainter->drawLine(x2, y1, x2 - 2, y1);
        pPainter->drawLine(x2, y1, x2, y1 + 2);
        break;
    }
}

void DrawTrackLines(QPainter* pPainter, const QRect& r, int top, int bottom)
{
    pPainter->drawLine(r.left(), top, r.left(), bottom);
    pPainter->drawLine(r.right() - 6, top, r.right() - 6, bottom);
}

void DrawPageFill(QPainter* pPainter, const QRect& fill, bool bToTheRight, PageEdge end, bool bEnabled,
                  const QColor& base)
{
    const QPoint to = bToTheRight ? fill.topRight() : fill.bottomLeft();
    pPainter->fillRect(fill, ZELDrawing::Gradient(fill.topLeft(), to, PageStart(bEnabled), PageEnd(bEnabled)));
    // The strokes follow the fill, which would otherwise tint them. In the bar's ground colour
    // they make the corners look cut away.
    pPainter->setPen(base);
    DrawPageCorners(pPainter, fill, end);
}

void DrawVerticalPage(QPainter* pPainter, const QRect& r, const QRect& fill, bool bBelowSlider, bool bEnabled,
                      const QColor& base, bool bTrackLines)
{
    if (bTrackLines && (bBelowSlider ? r.width() : r.height()) >= 4) {
        pPainter->setPen(LineColour());
        // For a page rectangle from SubControlRect, r.top() + 3 is the first row after the slider;
        // r.bottom() - 3 below is the last row before it.
        if (bBelowSlider)
            DrawTrackLines(pPainter, r, r.top() + 3, r.bottom());
        else
            DrawTrackLines(pPainter, r, r.top(), r.bottom() - 3);
    }
    // The translucent fill lets the track lines show through.
    DrawPageFill(pPainter, fill, bBelowSlider, bBelowSlider ? PageEdge::Bottom : PageEdge::Top, bEnabled, base);
}

// Shades across the bar for either orientation: left to right when vertical, top to bottom when
// horizontal. Only the two long sides get straight lines; the short ends are left to the corner
// arcs.
void DrawSlider(QPainter* pPainter, const QRect& body, Qt::Orientation orientation, bool bEnabled, bool bInsetFill)
{
    const bool vertical = orientation == Qt::Vertical;
    const QPoint across = vertical ? body.topRight() : body.bottomLeft();
    pPainter->fillRect(bInsetFill ? body.adjusted(1, 1, -1, -1) : body,
                       ZELDrawing::Gradient(body.topLeft(), across, SliderStart(bEnabled), SliderEnd(bEnabled)));
    pPainter->setPen(SliderOutline(bEnabled));
    if (vertical) {
        pPainter->drawLine(body.left(), body.top() + 3, body.left(), body.bottom() - 3);
        pPainter->drawLine(body.right(), body.top() + 3, body.right(), body.bottom() - 3);
    } else {
        pPainter->drawLine(body.left() + 3, body.top(), body.right() - 3, body.top());
        pPainter->drawLine(body.left() + 3, body.bottom(), body.right() - 3, body.bottom());
    }
    // Draws in the outline pen set above, so it has to follow setPen.
    ZELRoundedShapes::DrawCornerArcs(pPainter, body);
}
}
