#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QRect>

class QPainter;

// Small drawing helpers shared by the library's painted controls (not exported).
namespace ZELDrawing
{
// The cut-corner outline of the library's buttons: single points next to each
// corner in cornerColour and the four edges between them in lineColour; the
// corner pixels themselves stay empty. The painter's pen is changed.
void DrawCutCornerOutline(QPainter* pPainter, const QRect& r, const QColor& lineColour, const QColor& cornerColour);

// The same outline entirely in the painter's current pen; the pen is kept.
void DrawCutCornerOutline(QPainter* pPainter, const QRect& r);

// r's four corner pixels in the painter's current pen.
void DrawCornerPoints(QPainter* pPainter, const QRect& r);

// A two-colour linear gradient from one point to another: start at 0, end at 1.
QLinearGradient Gradient(const QPointF& from, const QPointF& to, const QColor& start, const QColor& end);
// The same from r's top-left corner down to its bottom-left corner.
QLinearGradient VerticalGradient(const QRect& r, const QColor& top, const QColor& bottom);

// The label font of the library: "Arial" at 8 points with the given weight.
QFont LabelFont(int weight = -1);
}
