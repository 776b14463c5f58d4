/*
 * Moves one focus frame to whichever listed widget has the keyboard focus and hides it when the
 * focus is elsewhere. The application's focus signal and a new list both lead to Follow, which
 * attaches the frame; painting then draws a hollow ring.
 */
#include "ZELGUIControls/CFocusMark.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

CFocusMark::CFocusMark(QWidget* pParent) : QFocusFrame(pParent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* pNow) { Follow(pNow); });
    hide();
}

void CFocusMark::SetMarkedWidgets(const QList<QWidget*>& widgets)
{
    m_marked.clear();
    for (QWidget* pWidget : widgets)
        m_marked.append(pWidget);
    // The focus may already be in a newly listed widget, and no signal would come for that.
    Follow(QApplication::focusWidget());
}

QWidget* CFocusMark::MarkedWidget() const
{
    return isVisible() ? widget() : nullptr;
}

QColor CFocusMark::Colour()
{
    return {0, 77, 159};
}

void CFocusMark::Follow(QWidget* pFocused)
{
    for (const QPointer<QWidget>& pMarked : m_marked) {
        // The null test matters when nothing has focus: a deleted widget's cleared pointer would
        // otherwise equal the null pFocused and show the mark.
        if (pMarked && pMarked == pFocused) {
            setWidget(pFocused);
            show();
            raise();
            return;
        }
    }
    setWidget(nullptr);
    hide();
}

void CFocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour());
    // The band between the widget and the mark's edge (at most kWidth wide); the widget shows
    // through the middle.
    const QWidget* pMarked = widget();
    // A margin wider than kWidth leaves the ring close to the widget: with 6 pixels a side and a
    // kWidth of 2, left becomes 4.
    const int h = pMarked ? std::clamp((width() - pMarked->width()) / 2, 1, kWidth) : kWidth;
    const int v = pMarked ? std::clamp((height() - pMarked->height()) / 2, 1, kWidth) : kWidth;
    const int left = pMarked ? (width() - pMarked->width()) / 2 - h : 0;
    const int top = pMarked ? (height() - pMarked->height()) / 2 - v : 0;
    const QRect outer(left, top, width() - 2 * left, height() - 2 * top);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(outer);
    ring.addRect(outer.adjusted(h, v, -h, -v));
    painter.drawPath(ring);
}
