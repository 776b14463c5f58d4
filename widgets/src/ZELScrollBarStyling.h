#pragma once

#include <QRect>
#include <QStyle>

class QBrush;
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

// Fills the whole bar with the current Base brush, then draws the sub-line,
// add-line, sub-page, add-page and slider elements present in the option,
// each in its own rectangle. A bar with an empty range is drawn enabled.
void DrawScrollBar(const QStyle* pStyle, const QStyleOptionComplex* pOption, QPainter* pPainter,
                   const QWidget* pWidget);

// The Base brush of the widget's current colour group (the option's palette
// without a widget).
QBrush CurrentBase(const QStyleOption* pOption, const QWidget* pWidget);
}
