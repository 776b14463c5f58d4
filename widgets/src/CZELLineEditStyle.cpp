/*
 * Paints the line edit's panel in an editable, a read-only or a disabled look and passes other
 * primitives to Fusion.
 */
#include "ZELGUIControls/CZELLineEditStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>

CZELLineEdit::CZELLineEditStyle::CZELLineEditStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void CZELLineEdit::CZELLineEditStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption,
                                                    QPainter* pPainter, const QWidget* pWidget) const
{
    if (element != QStyle::PE_PanelLineEdit) {
        QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
        return;
    }
    if (!qstyleoption_cast<const QStyleOptionFrame*>(pOption))
        return;

    const bool bEnabled = pOption->state & QStyle::State_Enabled;
    const bool bReadOnly = pOption->state & QStyle::State_ReadOnly;
    QBrush face;
    QColor border;
    if (bEnabled && !bReadOnly) {
        // Only this look reads the palette, so the validity colour does not show in a read-only or
        // disabled field.
        face = pOption->palette.brush(QPalette::Base);
        border = QColor(138, 158, 196);
    } else if (bEnabled) {
        face = QColor(220, 220, 220);
        border = QColor(191, 191, 191);
    } else {
        // A field both disabled and read-only ends here.
        face = QColor(235, 235, 235);
        border = QColor(179, 179, 179);
    }

    const QRect& r = pOption->rect;
    pPainter->save();
    pPainter->fillRect(r, face);
    pPainter->setPen(border);
    pPainter->setBrush(Qt::NoBrush);
    // With x from 0 to 99 the corner is at 98, and drawRect() puts the right line at 99.
    pPainter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    if (bEnabled && !bReadOnly) {
        pPainter->setPen(QColor(0, 0, 0));
        // Covers the top border, so it comes after it.
        pPainter->drawLine(r.left(), r.top(), r.right(), r.top());
    }
    pPainter->restore();
}
