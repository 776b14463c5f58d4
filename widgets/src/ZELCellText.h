#pragma once

#include <QRect>

// Text area of a table cell as the library's cell painters use it (not
// exported): one pixel in at the top left, two at the bottom right, two more
// on the left for left-aligned and one more on the right for right-aligned text.
namespace ZELCellText
{
inline QRect TextRect(const QRect& cell, int nAlignment)
{
    QRect text(QPoint(cell.left() + 1, cell.top() + 1), QPoint(cell.right() - 2, cell.bottom() - 2));
    if (nAlignment & Qt::AlignLeft)
        text.setLeft(text.left() + 2);
    if (nAlignment & Qt::AlignRight)
        text.setRight(text.right() - 1);
    return text;
}
}
