/*
 * Keeps the adjust button's caption and offers its states a default outline and centred text, both
 * in the pen the caller has set.
 */
#include "ZELGUIControls/IAbstractAdjustState.h"

#include "ZELDrawing.h"

#include <QPainter>

void IAbstractAdjustState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    ZELDrawing::DrawCutCornerOutline(pPainter, rect);
}

void IAbstractAdjustState::DrawText(QPainter* pPainter, QRect& rect)
{
    pPainter->setFont(ZELDrawing::LabelFont());
    // With TextShowMnemonic an ampersand underlines the character after it, so "&Set" appears as
    // "Set" with the S underlined.
    pPainter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, m_strText);
}

QString IAbstractAdjustState::GetText() const
{
    return m_strText;
}

void IAbstractAdjustState::SetText(const QString& strText)
{
    m_strText = strText;
}
