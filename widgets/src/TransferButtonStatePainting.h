#pragma once

#include <QBrush>
#include <QRect>
#include <QString>

class QPainter;

// Steps shared by the transfer button's states (not exported).
namespace TransferButtonStatePainting
{
// Fills a rectangle over r, rounded by 20 in both directions, with face.
void FillRoundedFace(QPainter* pPainter, const QRect& r, const QBrush& face);
// Loads the named image and draws it scaled into r; an empty or unknown name draws nothing.
void DrawImage(QPainter* pPainter, const QRect& r, const QString& strImage);
}
