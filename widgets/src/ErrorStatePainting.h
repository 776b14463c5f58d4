#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// Steps shared by the warning button's states (not exported). None of them
// changes the rectangle; each saves and restores the painter.
namespace ErrorStatePainting
{
// Blue outline covering r's outer ring with lighter corner pixels.
void DrawFrame(QPainter* pPainter, const QRect& r);
// Fills r one pixel inside its outline with face and marks that area's corners in corner.
void FillFace(QPainter* pPainter, const QRect& r, const QColor& face, const QColor& corner);
// Draws the image scaled into target.
void DrawImage(QPainter* pPainter, const QRect& target, const QString& strImage);
}
