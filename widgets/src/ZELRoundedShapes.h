#pragma once

#include <QRect>

class QPainter;
class QPainterPath;
class QRectF;

// Rounded shapes of the library's panels and buttons (not exported).
namespace ZELRoundedShapes
{
// Rounds the four corners of r with two 45-degree arcs in an 8 x 8 box at
// each corner, in the painter's current pen.
void DrawCornerArcs(QPainter* pPainter, const QRect& r);

// Adds a rectangle whose corners are rounded by the given roundness in both
// directions (0 = square corners, 99 = fully round), the corner ellipses
// sized relative to half the rectangle's width and height.
void AddRoundRect(QPainterPath& path, const QRectF& r, int xRoundness, int yRoundness);

// The same with one roundness, scaled down along the longer side so that the
// corners come out circular.
void AddRoundRect(QPainterPath& path, const QRectF& r, int roundness);
}
