#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Steps shared by the action button's states (not exported).
namespace ActionStatePainting
{
// Shrinks r in place by one pixel on every side.
void Shrink(QRect& r);

// Shrinks r in place and draws the rounded outline on it in outline at the given opacity.
void DrawOutline(QPainter* pPainter, QRect& r, const QColor& outline, qreal opacity);
}
