#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// Steps shared by the transfer service button's states (not exported); each
// saves and restores the painter.
namespace XferServiceStatePainting
{
// Rounded outline of r less two pixels on the right and one at the bottom,
// then a plain outline one pixel inside it; r ends as that inner rectangle.
void DrawFrame(QPainter* pPainter, QRect& r, const QColor& color, qreal opacity = 1.0);
// Moves r's top-left corner in by one, then fills r with face.
void FillFace(QPainter* pPainter, QRect& r, const QColor& face);
// The same with a vertical gradient from top to bottom of the moved r.
void FillFace(QPainter* pPainter, QRect& r, const QColor& top, const QColor& bottom);
// The word centred in r in "Arial" 8 points with the given weight.
void DrawWord(QPainter* pPainter, const QRect& r, const QString& strWord, const QColor& color, QFont::Weight weight);
}
