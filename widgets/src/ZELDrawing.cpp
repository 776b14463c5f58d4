/*
 * Low-level outlines, gradients and the label font used by the state classes. An outline is built
 * from corner points and edge lines that meet without overlapping, so the two can have different
 * colours.
 */
#include "ZELDrawing.h"

#include <QFont>
#include <QPainter>

namespace ZELDrawing
{
namespace
{
// Draws the two pixels beside each corner and leaves the corner itself empty: at the top left of
// 0..9 these are (1,0) and (0,1).
void DrawCorners(QPainter* pPainter, const QRect& r)
{
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    pPainter->drawPoint(x1 + 1, y1);
    pPainter->drawPoint(x1, y1 + 1);
    pPainter->drawPoint(x2 - 1, y1);
    pPainter->drawPoint(x2, y1 + 1);
    pPainter->drawPoint(x1, y2 - 1);
    pPainter->drawPoint(x1 + 1, y2);
    pPainter->drawPoint(x2, y2 - 1);
    pPainter->drawPoint(x2 - 1, y2);
}

// Runs from the third pixel to the third from last, 2..7 for a side of 0..9, so r should be at
// least five pixels each way.
void DrawEdges(QPainter* pPainter, const QRect& r)
{
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    pPainter->drawLine(x1 + 2, y1, x2 - 2, y1);
    pPainter->drawLine(x1, y1 + 2, x1, y2 - 2);
    pPainter->drawLine(x1 + 2, y2, x2 - 2, y2);
    pPainter->drawLine(x2, y1 + 2, x2, y2 - 2);
}
}

void DrawCutCornerOutline(QPainter* pPainter, const QRect& r, const QColor& lineColour, const QColor& cornerColour)
{
    pPainter->setPen(cornerColour);
    DrawCorners(pPainter, r);
    pPainter->setPen(lineColour);
    // The pen is left at lineColour on return.
    DrawEdges(pPainter, r);
}

// Uses the caller's pen throughout, which is how SelectedState gets its wide blue line.
void DrawCutCornerOutline(QPainter* pPainter, const QRect& r)
{
    DrawCorners(pPainter, r);
    DrawEdges(pPainter, r);
}

// Marks the corner pixels themselves, the ones DrawCorners skips.
void DrawCornerPoints(QPainter* pPainter, const QRect& r)
{
    pPainter->drawPoint(r.left(), r.top());
    pPainter->drawPoint(r.right(), r.top());
    pPainter->drawPoint(r.left(), r.bottom());
    pPainter->drawPoint(r.right(), r.bottom());
}

QLinearGradient Gradient(const QPointF& from, const QPointF& to, const QColor& start, const QColor& end)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    return gradient;
}

QLinearGradient VerticalGradient(const QRect& r, const QColor& top, const QColor& bottom)
{
    // Both points share one x, so colour changes only downwards, from the first pixel row to the
    // last.
    return Gradient(r.topLeft(), r.bottomLeft(), top, bottom);
}

QFont LabelFont(int weight)
{
    // The 8 is in points, so the pixel size depends on the device's resolution.
    QFont font(QStringLiteral("Arial"), 8, weight);
    font.setItalic(false);
    return font;
}
}
