/*
 * Keeps the combo box's text and draws the default outline and the text line.
 */
#include "ZELGUIControls/IAbstractComboState.h"

#include "ZELDrawing.h"

#include <QPainter>

void IAbstractComboState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    // Changes the caller's rectangle, so the later steps of Paint also start one pixel lower.
    rect.setTop(rect.top() + 1);
    ZELDrawing::DrawCutCornerOutline(pPainter, rect);
}

void IAbstractComboState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->setFont(ZELDrawing::LabelFont());
    // For a rect spanning 0..99 across, the text gets 10..79, leaving the last 20 pixels free.
    const QRect textRect(QPoint(rect.left() + 10, rect.top() + 1), QPoint(rect.right() - 20, rect.bottom()));
    const bool bWasClipping = pPainter->hasClipping();
    pPainter->setClipping(true);
    pPainter->drawText(textRect, Qt::TextSingleLine, m_strText);
    // Clipping is put back by hand because there is no save here; the font stays changed.
    pPainter->setClipping(bWasClipping);
}

QString IAbstractComboState::GetText() const
{
    return m_strText;
}

void IAbstractComboState::SetText(const QString& strText)
{
    m_strText = strText;
}
