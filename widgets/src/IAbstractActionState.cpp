/*
 * Keeps the action button's caption and gives its states a default outline and centred text, both
 * in the painter's current pen.
 */
#include "ZELGUIControls/IAbstractActionState.h"

#include "ZELDrawing.h"

#include <QPainter>

void IAbstractActionState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    ZELDrawing::DrawCutCornerOutline(pPainter, rect);
}

void IAbstractActionState::DrawText(QPainter* pPainter, QRect& rect)
{
    // The font stays set on return; SunkenActionButtonState wraps this call in save and restore
    // for that reason.
    pPainter->setFont(ZELDrawing::LabelFont());
    pPainter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, m_strText);
}

QString IAbstractActionState::GetText() const
{
    return m_strText;
}

void IAbstractActionState::SetText(const QString& strText)
{
    m_strText = strText;
}
