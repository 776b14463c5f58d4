/*
 * Paints a group box whose title stands above its body. The base class calls SetTitle before
 * DrawFrame, and the body fill begins 18 pixels down, leaving the strip above it to the title. Two
 * flags choose whether the body has rounded corners and whether a grey frame is drawn over the
 * fill.
 */
#include "ZELGUIControls/CGBToplevel.h"

#include "ZELDrawing.h"

#include <QPainter>

CGBToplevel::CGBToplevel(QWidget* parent) : CAbstractZELGroupBox(parent) {}

CGBToplevel::~CGBToplevel() = default;

void CGBToplevel::SetTitleMargin(int left, int top)
{
    m_nTitleLeftMargin = left;
    m_nTitleTopMargin = top;
}

void CGBToplevel::SetDisplayMode(EDisplayMode)
{
    // Any mode gives the same flat, square look. The fill colour is overwritten too, so a colour
    // of the caller's own has to be set after this call.
    m_bFrame = false;
    m_bRoundedFill = false;
    m_fillColor = QColor(227, 227, 227);
}

void CGBToplevel::SetTitle(QPainter* pPainter, QRect& rect)
{
    pPainter->setPen(QColor(26, 26, 26));
    pPainter->setFont(ZELDrawing::LabelFont(QFont::Bold));
    // With a top margin of 0 the title takes rows 0..17, just above the body. A larger margin lets
    // the later fill cover whatever reaches row 18 or below.
    const QRect titleRect(rect.left() + m_nTitleLeftMargin, rect.top() + m_nTitleTopMargin, rect.width() - 5, 18);
    pPainter->drawText(titleRect, Qt::AlignLeft | Qt::AlignTop, title());
}

void CGBToplevel::DrawFrame(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    rect.setRight(rect.right() - 1);
    rect.setBottom(rect.bottom() - 1);
    const int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();

    if (m_bRoundedFill) {
        // Rounded body from two crossing bands: in a box of 100 by 100 they cover columns 3..95
        // from row 18 and columns 0..98 from row 21. The points at columns 2 and 96 then soften
        // the steps.
        pPainter->fillRect(QRect(QPoint(x1 + 3, y1 + 18), QPoint(x2 - 3, y2)), m_fillColor);
        pPainter->fillRect(QRect(QPoint(x1, y1 + 21), QPoint(x2, y2 - 3)), m_fillColor);
        pPainter->setPen(m_fillColor);
        ZELDrawing::DrawCornerPoints(pPainter, QRect(QPoint(x1 + 2, y1 + 20), QPoint(x2 - 2, y2 - 2)));
    } else {
        pPainter->fillRect(QRect(QPoint(x1, y1 + 18), QPoint(x2, y2)), m_fillColor);
    }

    if (m_bFrame) {
        // The frame goes over the fill, its sides stopping 3 pixels short of the corners; the
        // three sets of points bridge those gaps in lighter greys.
        pPainter->setPen(QColor(153, 153, 153));
        pPainter->drawLine(x1 + 3, y1 + 18, x2 - 3, y1 + 18);
        pPainter->drawLine(x1 + 3, y2, x2 - 3, y2);
        pPainter->drawLine(x1, y1 + 21, x1, y2 - 3);
        pPainter->drawLine(x2, y1 + 21, x2, y2 - 3);

        pPainter->setPen(QColor(155, 155, 155));
        ZELDrawing::DrawCornerPoints(pPainter, QRect(QPoint(x1 + 1, y1 + 19), QPoint(x2 - 1, y2 - 1)));

        pPainter->setPen(QColor(183, 183, 183));
        const QPoint middle[] = {{x1, y1 + 20}, {x1 + 2, y1 + 18}, {x2, y1 + 20}, {x2 - 2, y1 + 18},
                                 {x1, y2 - 2},  {x1 + 2, y2},      {x2, y2 - 2},  {x2 - 2, y2}};
        pPainter->drawPoints(middle, 8);

        pPainter->setPen(QColor(209, 209, 209));
        const QPoint light[] = {{x1 + 1, y1 + 20}, {x1 + 2, y1 + 19}, {x2 - 1, y1 + 20}, {x2 - 2, y1 + 19},
                                {x1 + 1, y2 - 2},  {x1 + 2, y2 - 1},  {x2 - 1, y2 - 2},  {x2 - 2, y2 - 1}};
        pPainter->drawPoints(light, 8);
    }
    pPainter->restore();
}
