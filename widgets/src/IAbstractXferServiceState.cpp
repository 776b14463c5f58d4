/*
 * Defaults for the service button's states: a white bold centred caption and no icon.
 */
#include "ZELGUIControls/IAbstractXferServiceState.h"

#include "ZELDrawing.h"

#include <QPainter>

void IAbstractXferServiceState::DrawText(QPainter* pPainter, QRect& rect)
{
    // Pen and font remain set on the painter after this returns.
    pPainter->setPen(QColor(255, 255, 255));
    pPainter->setFont(ZELDrawing::LabelFont(QFont::Bold));
    pPainter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, m_strText);
}

bool IAbstractXferServiceState::HasIcon() const
{
    return false;
}

bool IAbstractXferServiceState::HasText() const
{
    return true;
}

QString IAbstractXferServiceState::GetText() const
{
    return m_strText;
}

// StartState, StopState and RestartState draw fixed words of their own and do not read this text.
void IAbstractXferServiceState::SetText(const QString& strText)
{
    m_strText = strText;
}
