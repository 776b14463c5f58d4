/*
 * Builds rounded outlines in two ways: as arcs drawn straight to a painter, and as rectangles
 * added to a path with relative corner sizes.
 */
#include "ZELRoundedShapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ZELRoundedShapes
{
void DrawCornerArcs(QPainter* pPainter, const QRect& r)
{
    // QRect's right() is left + width - 1: for left 0 and width 20, x2 is 19 and the right-hand
    // boxes start at 11.
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const auto arc = [pPainter](int x, int y, int start, int span) {
        // Qt counts arc angles in sixteenths of a degree.
        pPainter->drawArc(QRect(x, y, 8, 8), start * 16, span * 16);
    };
    arc(x1, y1, 90, 45);
    arc(x1, y1, 180, -45);
    arc(x2 - 8, y1, 0, 45);
    arc(x2 - 8, y1, 90, -45);
    arc(x1, y2 - 8, 270, -45);
    arc(x1, y2 - 8, 180, 45);
    arc(x2 - 8, y2 - 8, 0, -45);
    arc(x2 - 8, y2 - 8, 270, 45);
}

void AddRoundRect(QPainterPath& path, const QRectF& r, int xRoundness, int yRoundness)
{
    xRoundness = std::min(xRoundness, 99);
    yRoundness = std::min(yRoundness, 99);
    if (xRoundness <= 0 || yRoundness <= 0) {
        path.addRect(r);
        return;
    }
    path.addRoundedRect(r, xRoundness, yRoundness, Qt::RelativeSize);
}

void AddRoundRect(QPainterPath& path, const QRectF& r, int roundness)
{
    int xRoundness = roundness;
    int yRoundness = roundness;
    // For 200 x 100 and roundness 50, xRoundness becomes 25: 25% of 100 and 50% of 50 both give a
    // 25-pixel radius.
    if (r.width() > r.height())
        xRoundness = int(roundness * r.height() / r.width());
    else if (r.height() > 0)
        yRoundness = int(roundness * r.width() / r.height());
    AddRoundRect(path, r, xRoundness, yRoundness);
}
}
