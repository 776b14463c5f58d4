#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>

namespace AcsEditor
{
// The look every table of the assay control set pages shares: alternating row backgrounds, rows
// 18 pixels high and the header font.
inline constexpr int kTableRowHeight = 18;

// The background of a row counted from 0: (230, 239, 249) for even rows, (243, 247, 252) for odd.
inline QColor TableRowColor(int row)
{
    return row % 2 == 0 ? QColor(230, 239, 249) : QColor(243, 247, 252);
}

inline QBrush TableRowBrush(int row)
{
    return QBrush(TableRowColor(row), Qt::SolidPattern);
}

// "Arial", 8 points, normal weight, not italic.
inline QFont TableHeaderFont()
{
    return QFont(QStringLiteral("Arial"), 8, QFont::Normal, false);
}
} // namespace AcsEditor
