/*
 * Holds the combo box painting that several states share, with colours and images chosen by the
 * caller.
 */
#include "ComboStatePainting.h"

#include "ZELDrawing.h"
#include "ZELGUIControls/IAbstractComboState.h"

#include <QPainter>
#include <QPixmap>

namespace ComboStatePainting
{
void DrawFrame(IAbstractComboState* pState, QPainter* pPainter, QRect& r, const QColor& outline, const QColor& corner)
{
    pPainter->save();
    r.setRight(r.right() - 1);
    r.setBottom(r.bottom() - 1);
    pPainter->setPen(outline);
    // The qualified name bypasses virtual dispatch. A plain call would reach the state's override,
    // which calls this function again without end.
    pState->IAbstractComboState::DrawFrame(pPainter, r);
    pPainter->setPen(corner);
    ZELDrawing::DrawCornerPoints(pPainter, r);
    pPainter->restore();
}

void DrawSeparatorAndCorners(QPainter* pPainter, const QRect& r, const QColor& separator, const QColor& corner)
{
    // The pen is left changed, so callers save and restore the painter themselves.
    pPainter->setPen(separator);
    pPainter->drawLine(r.right() - 17, r.top() + 1, r.right() - 17, r.bottom() - 1);
    pPainter->setPen(corner);
    ZELDrawing::DrawCornerPoints(pPainter, r);
}

void DrawArrow(QPainter* pPainter, const QRect& r, const QString& strImage)
{
    pPainter->drawPixmap(r.right() - 11, (r.top() + r.bottom()) / 2 - 3, QPixmap(strImage));
}
}
