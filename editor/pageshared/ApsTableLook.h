#pragma once

#include <QAbstractItemModel>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace AcsEditor
{
// The look the tables of the assay parameter set pages share: alternating row backgrounds, rows
// 18 pixels high, the header font and the legend colours of the rack preview.
inline constexpr int kApsTableRowHeight = 18;

// (230, 239, 249) for even rows, (243, 247, 252) for odd rows, counted from 0.
inline QBrush ApsTableRowBrush(int row)
{
    return QBrush(row % 2 == 0 ? QColor(230, 239, 249) : QColor(243, 247, 252), Qt::SolidPattern);
}

// "Arial", 8 points, normal weight, not italic.
inline QFont ApsTableHeaderFont()
{
    return QFont(QStringLiteral("Arial"), 8, QFont::Normal, false);
}

// The legend of a mandatory item (green) and of an optional one (blue).
inline QColor LegendMandatoryColor()
{
    return QColor(0, 112, 69);
}

inline QColor LegendOptionalColor()
{
    return QColor(0, 0, 255);
}

inline QBrush LegendBrush(bool optional)
{
    return QBrush(optional ? LegendOptionalColor() : LegendMandatoryColor(), Qt::SolidPattern);
}

// Text colours of listed rows: dark blue for optional items, grey for mandatory ones.
inline QColor TextOptionalColor()
{
    return QColor(37, 66, 100);
}

inline QColor TextMandatoryColor()
{
    return QColor(192, 192, 192);
}

// Alignment values of the table cells: left or right, centred vertically.
inline QVariant CellAlignment(Qt::AlignmentFlag horizontal)
{
    return QVariant::fromValue(int(horizontal | Qt::AlignVCenter));
}

// Alignment of the text columns of a standards table: the name and the unit left, the value
// right; nothing for any other column.
inline QVariant NameValueUnitAlignment(int column, int nameColumn, int valueColumn, int unitColumn)
{
    if (column == nameColumn || column == unitColumn)
        return CellAlignment(Qt::AlignLeft);
    if (column == valueColumn)
        return CellAlignment(Qt::AlignRight);
    return QVariant();
}

// The horizontal header of a table whose section texts are given (translated in the generic object
// context; a section beyond the list gets an empty text): the header font and the texts. Nothing
// for any other orientation or role, which then gets the base model's answer.
inline std::optional<QVariant> ApsTableHeader(const char* const* texts, int count, int section,
                                              Qt::Orientation orientation, int role)
{
    if (orientation != Qt::Horizontal)
        return std::nullopt;
    if (role == Qt::FontRole)
        return QVariant(ApsTableHeaderFont());
    if (role != Qt::DisplayRole)
        return std::nullopt;
    if (section < 0 || section >= count || !texts[section] || !*texts[section])
        return QVariant(QString());
    return QVariant(QCoreApplication::translate("QObject", texts[section]));
}
} // namespace AcsEditor
