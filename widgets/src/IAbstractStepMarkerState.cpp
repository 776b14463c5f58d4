/*
 * Common drawing for the step markers. In Paint the frame comes first, then FillBackground shifts
 * the shared rectangle, and the image and the name use the shifted area.
 */
#include "ZELGUIControls/IAbstractStepMarkerState.h"

#include <QPainter>
#include <QPixmap>

void IAbstractStepMarkerState::DrawFrame(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    pPainter->setPen(QColor(241, 241, 241));
    // drawRect also fills with the painter's brush, which StepMarkerNeutralState uses to get its
    // face.
    pPainter->drawRect(rect.translated(1, 1));
    pPainter->restore();
}

void IAbstractStepMarkerState::FillBackground(QPainter*, QRect& rect)
{
    // Nothing is painted; 0..99 by 0..29 becomes 2..102 by 2..31, one pixel wider than before.
    rect.adjust(2, 2, 3, 2);
}

// Sets only the font. Derived states follow it with DrawName, inside their own save and restore.
void IAbstractStepMarkerState::DrawText(QPainter* pPainter, QRect&)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    pPainter->setFont(font);
}

bool IAbstractStepMarkerState::HasIcon() const
{
    return true;
}

bool IAbstractStepMarkerState::HasText() const
{
    return true;
}

QString IAbstractStepMarkerState::GetText() const
{
    return m_strText;
}

void IAbstractStepMarkerState::SetText(const QString& strText)
{
    m_strText = strText;
}

void IAbstractStepMarkerState::DrawImage(QPainter* pPainter, const QRect& rect, const QString& strImage)
{
    pPainter->save();
    pPainter->drawPixmap(rect, QPixmap(strImage));
    pPainter->restore();
}

void IAbstractStepMarkerState::DrawName(QPainter* pPainter, const QRect& rect, const QColor& pen, int nFlags) const
{
    pPainter->setPen(pen);
    // nFlags adds to the centring, for example Qt::TextShowMnemonic.
    pPainter->drawText(rect, Qt::AlignCenter | nFlags, m_strText);
}
