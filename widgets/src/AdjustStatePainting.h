#pragma once

#include <QColor>
#include <QRect>

class QBrush;
class QPainter;

// Steps shared by the adjust button's enabled, disabled and sunken states (not exported).
namespace AdjustStatePainting
{
// Shrinks r in place to (x1+1, y1+1, x2-2, y2-2), outlines it with drawRect in
// outline and marks its four outer corners in corner, at the given opacity.
void DrawBoxFrame(QPainter* pPainter, QRect& r, const QColor& outline, const QColor& corner, qreal opacity);

// Fills (x1+1, y1+1)-(x2, y2) with face, then marks the four inner corners of
// that face in innerCorner at the given opacity.
void FillFace(QPainter* pPainter, const QRect& r, const QBrush& face, const QColor& innerCorner, qreal cornerOpacity);
}
