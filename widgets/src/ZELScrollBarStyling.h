#pragma once

#include <QRect>
#include <QStyle>

class QBrush;
class QColor;
class QPainter;
class QStyleOption;
class QStyleOptionSlider;
class QWidget;

// The slim scroll bar shared by the library's own styles (not exported): two
// 20-pixel buttons at the ends, pages reaching three pixels under the slider's
// ends, and the slider between them.
namespace ZELScrollBarStyling
{
// Rectangle of one scroll-bar sub-control for a bar whose buttons and slider
// are extent pixels across; an empty rectangle for the first and last
// sub-controls and for anything but a slider option.
QRect SubControlRect(const QStyle* pStyle, const QStyleOptionComplex* pOption, QStyle::SubControl subControl,
                     int extent, const QWidget* pWidget);

// Whether element is one of the scroll bar's control elements (lines, pages,
// slider, first and last), which the library's styles draw themselves.
bool IsScrollBarElement(QStyle::ControlElement element);

// Fills the whole bar with the current Base brush, then draws the sub-line,
// add-line, sub-page, add-page and slider elements present in the option,
// each in its own rectangle. A bar with an empty range is drawn enabled.
void DrawScrollBar(const QStyle* pStyle, const QStyleOptionComplex* pOption, QPainter* pPainter,
                   const QWidget* pWidget);

// The Base brush of the widget's current colour group (the option's palette
// without a widget).
QBrush CurrentBase(const QStyleOption* pOption, const QWidget* pWidget);

// Colours of the bar, the same in every style that draws it: the translucent
// grey line along the track, the page and slider gradients (start at 0, end
// at 1) and the slider's outline, each for an enabled or a disabled bar.
QColor LineColour();
QColor PageStart(bool bEnabled);
QColor PageEnd(bool bEnabled);
QColor SliderStart(bool bEnabled);
QColor SliderEnd(bool bEnabled);
QColor SliderOutline(bool bEnabled);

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
void DrawPageCorners(QPainter* pPainter, const QRect& r, PageEdge end);

// The two lines along a vertical bar's track, at r's left edge and six pixels
// inside its right edge, from top to bottom, in the painter's pen.
void DrawTrackLines(QPainter* pPainter, const QRect& r, int top, int bottom);

// A vertical bar's page below (add-page) or above (sub-page) the slider in r:
// when bTrackLines is set, the track lines in the line colour, three pixels
// clear of the slider's rounded end and only where r is at least 4 pixels wide
// (below) or high (above); then fill in the page colours, shading across the
// bar below the slider and along it above; then, in base, the corners of
// fill's far end. The painter's pen is changed.
void DrawVerticalPage(QPainter* pPainter, const QRect& r, const QRect& fill, bool bBelowSlider, bool bEnabled,
                      const QColor& base, bool bTrackLines = true);

// A vertical bar's rounded slider body: the slider gradient across body,
// filled into body itself or, with bInsetFill, one pixel inside it; then, in
// the slider outline colour (the pen it leaves set), the sides from three
// pixels below the top to three above the bottom and the rounded corners.
void DrawVerticalSlider(QPainter* pPainter, const QRect& body, bool bEnabled, bool bInsetFill);
}
