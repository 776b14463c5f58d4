/*
 * Paints a white-bodied group box with a title strip, through the steps the base class calls in
 * turn. The fill comes first and is cut back at the corners, the title goes above a grey rule, and
 * the frame goes on last, covering the fill's right and bottom edges. Corners are rounded by
 * single points in several greys.
 */
#include "ZELGUIControls/CDheaderWhite.h"

#include "ZELDrawing.h"

#include <QPainter>

CDheaderWhite::CDheaderWhite(QWidget* parent) : CAbstractZELGroupBox(parent) {}

CDheaderWhite::~CDheaderWhite() = default;

bool CDheaderWhite::IsFrameDecorationRequired() const
{
    return m_bFrameDecoration;
}

void CDheaderWhite::SetFrameDecorations(const bool& bRequired)
{
    m_bFrameDecoration = bRequired;
}

int CDheaderWhite::GetVerticalBarDepth() const
{
    return m_nVerticalBarDepth;
}

void CDheaderWhite::SetVerticalBarDepth(const int& nDepth)
{
    m_nVerticalBarDepth = nDepth;
}

void CDheaderWhite::FillBackGround(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    const int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
    const auto fill = [&](int a, int b, int c, int d) {
        pPainter->fillRect(QRect(QPoint(a, b), QPoint(c, d)), m_fillColor);
    };
    // Two overlapping bands and four 2-by-2 squares make the rounded body. At 100 pixels wide the
    // bands span columns 4..95 and 1..98, and the left squares 2..3; the outermost corner pixels
    // stay unfilled.
    fill(x1 + 4, y1 + 1, x2 - 4, y2 - 1);
    fill(x1 + 1, y1 + 4, x2 - 1, y2 - 4);
    fill(x1 + 2, y1 + 2, x1 + 3, y1 + 3);
    fill(x2 - 4, y1 + 2, x2 - 3, y1 + 3);
    fill(x1 + 2, y2 - 4, x1 + 3, y2 - 3);
    fill(x2 - 4, y2 - 4, x2 - 3, y2 - 3);
    pPainter->setPen(QColor(179, 179, 179));
    pPainter->drawLine(x1 + 1, y1 + 22, x2 - 1, y1 + 22);
    pPainter->restore();
}

void CDheaderWhite::SetTitle(QPainter* pPainter, QRect& rect)
{
    pPainter->setPen(QColor(0, 0, 0));
    pPainter->setFont(ZELDrawing::LabelFont(QFont::Bold));
    // The point is the text's baseline, so the title stands on row 15, clear of the rule on row
    // 22.
    pPainter->drawText(QPoint(rect.left() + 12, rect.top() + 15), title());
}

void CDheaderWhite::DrawFrame(QPainter* pPainter, QRect& rect)
{
    pPainter->save();
    // The rectangle is the caller's own, and DecorateFrame relies on this shrunk size: for 100
    // pixels the right line falls on column 98, the last one filled.
    rect.setRight(rect.right() - 1);
    rect.setBottom(rect.bottom() - 1);
    const int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();

    pPainter->setPen(QColor(115, 115, 115));
    pPainter->drawLine(x1 + 4, y1, x2 - 4, y1);
    pPainter->drawLine(x1 + 4, y2, x2 - 4, y2);
    pPainter->drawLine(x1, y1 + 4, x1, y2 - 4);
    pPainter->drawLine(x2, y1 + 4, x2, y2 - 4);

    pPainter->setPen(QColor(131, 131, 131));
    // The points close the gap between the straight sides, which stop 4 pixels short. Along the
    // top row, column 2 is light, column 3 nearly as dark as the line, and columns 0 and 1 are
    // left alone.
    const QPoint inner[] = {{x1 + 1, y1 + 1}, {x2 - 1, y1 + 1}, {x1 + 1, y2 - 1}, {x2 - 1, y2 - 1},
                            {x1 + 1, y1 + 2}, {x2 - 1, y1 + 2}, {x1 + 1, y2 - 2}, {x2 - 1, y2 - 2},
                            {x1 + 2, y1 + 1}, {x2 - 2, y1 + 1}, {x1 + 2, y2 - 1}, {x2 - 2, y2 - 1}};
    pPainter->drawPoints(inner, 12);

    pPainter->setPen(QColor(191, 191, 191));
    const QPoint outer2[] = {{x1, y1 + 2}, {x1 + 2, y1}, {x2, y1 + 2}, {x2 - 2, y1},
                             {x1, y2 - 2}, {x1 + 2, y2}, {x2, y2 - 2}, {x2 - 2, y2}};
    pPainter->drawPoints(outer2, 8);

    pPainter->setPen(QColor(117, 117, 117));
    const QPoint outer3[] = {{x1, y1 + 3}, {x1 + 3, y1}, {x2, y1 + 3}, {x2 - 3, y1},
                             {x1, y2 - 3}, {x1 + 3, y2}, {x2, y2 - 3}, {x2 - 3, y2}};
    pPainter->drawPoints(outer3, 8);

    pPainter->setPen(QColor(217, 217, 217));
    const QPoint light[] = {{x1 + 1, y1 + 3}, {x1 + 3, y1 + 1}, {x2 - 1, y1 + 3}, {x2 - 3, y1 + 1},
                            {x1 + 1, y2 - 3}, {x1 + 3, y2 - 1}, {x2 - 1, y2 - 3}, {x2 - 3, y2 - 1}};
    pPainter->drawPoints(light, 8);

    // Must stay before restore and after the last points: DecorateFrame sets no pen and draws in
    // the light grey left here.
    if (m_bFrameDecoration)
        DecorateFrame(pPainter, rect);
    pPainter->restore();
}

void CDheaderWhite::DecorateFrame(QPainter* pPainter, QRect& rect)
{
    // Counted up from the frame's bottom line: in a box 100 pixels high that line is row 98, so a
    // depth of 10 gives row 88.
    const int y = rect.bottom() - m_nVerticalBarDepth;
    pPainter->drawLine(rect.left() + 1, y, rect.right() - 1, y);
}
