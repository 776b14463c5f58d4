#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class IAbstractComboState;

// Steps shared by the combo box's states (not exported).
namespace ComboStatePainting
{
// Takes one pixel off the right and bottom of r, lets the state's base draw
// its outline in outline, then marks r's four corners in corner.
void DrawFrame(IAbstractComboState* pState, QPainter* pPainter, QRect& r, const QColor& outline, const QColor& corner);

// The arrow-area separator 17 pixels left of r's right edge in separator and
// r's four corners in corner.
void DrawSeparatorAndCorners(QPainter* pPainter, const QRect& r, const QColor& separator, const QColor& corner);

// The drop-down arrow image, unscaled, 11 pixels left of r's right edge and
// vertically centred.
void DrawArrow(QPainter* pPainter, const QRect& r, const QString& strImage);
}
