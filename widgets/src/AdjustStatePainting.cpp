#include "AdjustStatePainting.h"

#include <QBrush>
#include <QPainter>

namespace AdjustStatePainting
{
void DrawBoxFrame(QPainter* pPainter, QRect& r, const QColor& outline, const QColor& corner,
                  qreal opacity)
{
    pPainter->save();
    r.setCoords(r.left() + 1, r.top() + 1, r.right() - 2, r.bottom() - 2);
    pPainter->setOpacity(opacity);
    pPainter->setPen(outline);
    pPainter->drawRect(r);
    pPainter->setPen(corner);
    pPainter->drawPoint(r.left(), r.top());
    pPainter->drawPoint(r.right() + 1, r.top());
    pPainter->drawPoint(r.left(), r.bottom() + 1);
    pPainter->drawPoint(r.right() + 1, r.bottom() + 1);
    pPainter->restore();
}

void FillFace(QPainter* pPainter, const QRect& r, const QBrush& face, const QColor& innerCorner,
              qreal cornerOpacity)
{
    pPainter->save();
    pPainter->fillRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right(), r.bottom())), face);
    pPainter->setOpacity(cornerOpacity);
    pPainter->setPen(innerCorner);
    pPainter->drawPoint(r.left() + 1, r.top() + 1);
    pPainter->drawPoint(r.right(), r.top() + 1);
    pPainter->drawPoint(r.left() + 1, r.bottom());
    pPainter->drawPoint(r.right(), r.bottom());
    pPainter->restore();
}
}
