/*
 * Adapts Fusion for tables and trees with a thin grey frame and image-based branch indicators.
 * drawPrimitive handles these two elements itself and passes the others on, while pixelMetric
 * reserves the width the frame is drawn in. The indicator images are loaded once in the
 * constructor.
 */
#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

CZELGDPllusTableViewStyle::CZELGDPllusTableViewStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_frameColor(179, 179, 179)
    , m_branchOpen(QStringLiteral(":/TreeViewIndicatorOpen.png"))
    , m_branchOpenMouseOver(QStringLiteral(":/TreeViewIndicatorOpenMouseOver.png"))
    , m_branchClosed(QStringLiteral(":/TreeViewIndicatorClosed.png"))
    , m_branchClosedMouseOver(QStringLiteral(":/TreeViewIndicatorClosedMouseOver.png"))
{}

CZELGDPllusTableViewStyle::~CZELGDPllusTableViewStyle() = default;

int CZELGDPllusTableViewStyle::pixelMetric(PixelMetric metric, const QStyleOption* pOption,
                                           const QWidget* pWidget) const
{
    // Two pixels on each side hold the frame line, which PE_Frame draws on the inner one.
    if (metric == PM_DefaultFrameWidth)
        return 2;
    return QProxyStyle::pixelMetric(metric, pOption, pWidget);
}

void CZELGDPllusTableViewStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                                              const QWidget* pWidget) const
{
    switch (element) {
    case PE_Frame: {
        // An option of another type, or a null one, means that no frame is drawn.
        if (!qstyleoption_cast<const QStyleOptionFrame*>(pOption))
            return;
        const QRect r = pOption->rect;
        pPainter->save();
        pPainter->setPen(m_frameColor);
        // The outline drawn by drawRect extends one pixel past the rectangle's right and bottom.
        // For r from 0 to 99 the rectangle is 1 to 97 and the lines lie at 1 and 98, one pixel in
        // from both edges.
        pPainter->drawRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 2, r.bottom() - 2)));
        pPainter->restore();
        return;
    }
    case PE_IndicatorBranch: {
        const QRect r = pOption->rect;
        pPainter->save();
        // The white fill comes before the test for children, so an entry without any gets a blank
        // area.
        pPainter->fillRect(r, Qt::white);
        if (pOption->state & State_Children) {
            const bool bMouseOver = pOption->state & State_MouseOver;
            if (pOption->state & State_Open) {
                // The offsets belong to the single images, so replacing an image may need a new
                // offset for it.
                if (bMouseOver)
                    pPainter->drawPixmap(r.left() + 7, r.top() + 3, m_branchOpenMouseOver);
                else
                    pPainter->drawPixmap(r.left() + 8, r.top() + 5, m_branchOpen);
            } else {
                if (bMouseOver)
                    pPainter->drawPixmap(r.left() + 5, r.top() + 3, m_branchClosedMouseOver);
                else
                    pPainter->drawPixmap(r.left() + 7, r.top() + 3, m_branchClosed);
            }
        }
        pPainter->restore();
        return;
    }
    // QStyle hands over many kinds of primitives; without this call the remaining ones would not
    // be drawn at all.
    default: QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
    }
}
