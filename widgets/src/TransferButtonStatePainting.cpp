/*
 * Draws the rounded face and the image for the transfer button's states.
 */
#include "TransferButtonStatePainting.h"

#include "ZELRoundedShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace TransferButtonStatePainting
{
void FillRoundedFace(QPainter* pPainter, const QRect& r, const QBrush& face)
{
    QPainterPath rounded;
    ZELRoundedShapes::AddRoundRect(rounded, QRectF(r), 20, 20);
    // fillPath draws no outline and ignores the painter's own pen and brush.
    pPainter->fillPath(rounded, face);
}

void DrawImage(QPainter* pPainter, const QRect& r, const QString& strImage)
{
    const QPixmap image(strImage);
    // An empty or unloadable name gives a null pixmap; the face then stays bare.
    if (image.isNull())
        return;
    pPainter->save();
    pPainter->drawPixmap(r, image);
    pPainter->restore();
}
}
