/*
 * Wraps Qt's Fusion style, widens the default frame to two pixels and adds a grey rectangle
 * whenever a frame option is drawn. One shared instance serves the callers of Shared().
 */
#include "ZELGUIControls/ZELTablePlastiqueStyle.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

ZELTablePlastiqueStyle::ZELTablePlastiqueStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_frameColor(179, 179, 179)
{}

ZELTablePlastiqueStyle::~ZELTablePlastiqueStyle() = default;

ZELTablePlastiqueStyle* ZELTablePlastiqueStyle::Shared()
{
    // The QPointer turns null when the application deletes its child style, so a later call
    // creates a new one instead of returning a dead pointer.
    static QPointer<ZELTablePlastiqueStyle> s_pShared;
    if (!s_pShared) {
        s_pShared = new ZELTablePlastiqueStyle;
        s_pShared->setParent(QCoreApplication::instance());
    }
    return s_pShared;
}

int ZELTablePlastiqueStyle::pixelMetric(PixelMetric metric, const QStyleOption* pOption, const QWidget* pWidget) const
{
    if (metric == PM_DefaultFrameWidth)
        return 2;
    return QProxyStyle::pixelMetric(metric, pOption, pWidget);
}

void ZELTablePlastiqueStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                                           const QWidget* pWidget) const
{
    if (qstyleoption_cast<const QStyleOptionFrame*>(pOption)) {
        const QRect& r = pOption->rect;
        pPainter->save();
        pPainter->setPen(m_frameColor);
        // drawRect's line falls one pixel beyond the QRect's right and bottom: for pixels 0 to 99
        // the corners are 1 and 97, and the lines land on 1 and 98.
        pPainter->drawRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 2, r.bottom() - 2)));
        pPainter->restore();
    }
    QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
}
