#pragma once

#include "ZELGUIControlsExport.h"

#include <QRect>
#include <QStyle>

class QBrush;
class QColor;
class QPainter;
class QStyleOption;
class QStyleOptionSlider;
class QWidget;

// The slim scroll bar of the suite, shared by the library's styles and the
// console style: two 20-pixel buttons at the ends, pages reaching three pixels
// under the slider's ends, and the slider between them, in one set of colours.
// Each style draws its own arrow buttons.
namespace ZELScrollBarStyling
{
// Rectangle of one scroll-bar sub-control for a bar whose buttons and slider
// are extent pixels across; an empty rectangle for the first and last
// sub-controls and for anything but a slider option.
ZELGUICONTROLS_EXPORT QRect SubControlRect(const QStyle* pStyle, const QStyleOptionComplex* pOption,
                                           QStyle::SubControl subControl, int extent, const QWidget* pWidget);

// Whether element is one of the scroll bar's control elements (lines, pages,
// slider, first and last), which the styles draw themselves.
ZELGUICONTROLS_EXPORT bool IsScrollBarElement(QStyle::ControlElement element);

// Fills the whole bar with the current Base brush, then draws the sub-line,
// add-line, sub-page, add-page and slider elements present in the option,
// each in its own rectangle. A bar with an empty range is drawn enabled.
ZELGUICONTROLS_EXPORT void DrawScrollBar(const QStyle* pStyle, const QStyleOptionComplex* pOption, QPainter* pPainter,
                                         const QWidget* pWidget);

// The Base brush of the widget's current colour group (the option's palette
// without a widget).
ZELGUICONTROLS_EXPORT QBrush CurrentBase(const QStyleOption* pOption, const QWidget* pWidget);

// Colours of the bar, the same in every style that draws it: the translucent
// grey line along the track, the page and slider gradients (start at 0, end
// at 1) and the slider's outline, each for an enabled or a disabled bar.
ZELGUICONTROLS_EXPORT QColor LineColour();
ZELGUICONTROLS_EXPORT QColor PageStart(bool bEnabled);
ZELGUICONTROLS_EXPORT QColor PageEnd(bool bEnabled);
ZELGUICONTROLS_EXPORT QColor SliderStart(bool bEnabled);
ZELGUICONTROLS_EXPORT QColor SliderEnd(bool bEnabled);
ZELGUICONTROLS_EXPORT QColor SliderOutline(bool bEnabled);

// The end of a page that lies away from the slider.
enum class PageEdge
{
    Left,
    Right,
    Top,
    Bottom
};

// Cuts the two corners at the given end of r back to the ground: two 3-pixel
// strokes from each corner, in the painter's pen.
ZELGUICONTROLS_EXPORT void DrawPageCorners(QPainter* pPainter, const QRect& r, PageEdge end);

// The two lines along a vertical bar's track, at r's left edge and six pixels
// inside its right edge, from top to bottom, in the painter's pen.
ZELGUICONTROLS_EXPORT void DrawTrackLines(QPainter* pPainter, const QRect& r, int top, int bottom);

// A page's fill: the page colours shading from fill's top-left corner to its
// top-right corner (bAcross on a vertical bar, along a horizontal one) or to
// its bottom-left corner; then, in base, the corners of the end of fill that
// lies away from the slider. The painter's pen is changed.
ZELGUICONTROLS_EXPORT void DrawPageFill(QPainter* pPainter, const QRect& fill, bool bToTheRight, PageEdge end,
                                        bool bEnabled, const QColor& base);

// A vertical bar's page below (add-page) or above (sub-page) the slider in r:
// when bTrackLines is set, the track lines in the line colour, three pixels
// clear of the slider's rounded end and only where r is at least 4 pixels wide
// (below) or high (above); then fill in the page colours, shading across the
// bar below the slider and along it above; then, in base, the corners of
// fill's far end. The painter's pen is changed.
ZELGUICONTROLS_EXPORT void DrawVerticalPage(QPainter* pPainter, const QRect& r, const QRect& fill, bool bBelowSlider,
                                            bool bEnabled, const QColor& base, bool bTrackLines = true);

// A rounded slider body: the slider gradient across the bar, filled into body
// itself or, with bInsetFill, one pixel inside it; then, in the slider outline
// colour (the pen it leaves set), the long sides from three pixels after the
// body's start to three before its end, and the rounded ends.
ZELGUICONTROLS_EXPORT void DrawSlider(QPainter* pPainter, const QRect& body, Qt::Orientation orientation, bool bEnabled,
                                      bool bInsetFill);
// The same for a vertical bar.
inline void DrawVerticalSlider(QPainter* pPainter, const QRect& body, bool bEnabled, bool bInsetFill)
{
    DrawSlider(pPainter, body, Qt::Vertical, bEnabled, bInsetFill);
}
}
