/*
 * Draws the PE_Frame primitive as a plain grey rectangle and leaves every other primitive to
 * Fusion.
 */
#include "ZELGUIControls/CZELGDPllusWindowsXPTableViewStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

CZELGDPllusWindowsXPTableViewStyle::CZELGDPllusWindowsXPTableViewStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_frameColor(179, 179, 179)
{}

CZELGDPllusWindowsXPTableViewStyle::~CZELGDPllusWindowsXPTableViewStyle() = default;

void CZELGDPllusWindowsXPTableViewStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption,
                                                       QPainter* pPainter, const QWidget* pWidget) const
{
    if (element != PE_Frame) {
        QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
        return;
    }
    if (!qstyleoption_cast<const QStyleOptionFrame*>(pOption))
        return;
    pPainter->save();
    pPainter->setPen(m_frameColor);
    // A one-pixel pen paints one pixel beyond the rect's size, so a 100 x 50 frame is drawn as 99
    // x 49 to keep its right and bottom lines inside.
    pPainter->drawRect(pOption->rect.adjusted(0, 0, -1, -1));
    pPainter->restore();
}
