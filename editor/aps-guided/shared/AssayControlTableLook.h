#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariant>

namespace AcsEditor
{
// The look both assay control tables share.

// The legend square of a mandatory control.
inline const QColor kAssayControlMandatoryColor(0, 112, 69);

// The background of a row counted from 0: (230, 239, 249) for even rows, (243, 247, 252) for odd.
inline QColor AssayControlRowColor(int row)
{
    return row % 2 == 0 ? QColor(230, 239, 249) : QColor(243, 247, 252);
}

// "Arial", 8 points, normal weight.
inline QFont AssayControlHeaderFont()
{
    return QFont(QStringLiteral("Arial"), 8, QFont::Normal);
}

// The alignment of a cell in a table whose name, concentration and unit columns follow each other
// from nameColumn: names and units to the left, concentrations to the right; nothing elsewhere.
inline QVariant AssayControlAlignment(int column, int nameColumn)
{
    if (column == nameColumn || column == nameColumn + 2)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (column == nameColumn + 1)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

// The horizontal header of a table whose name, concentration and unit columns follow each other
// from nameColumn: the font, and the three titles (other sections an empty text). An invalid value
// for what the base model answers.
inline QVariant AssayControlHeaderData(int section, Qt::Orientation orientation, int role, int nameColumn)
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::FontRole)
        return AssayControlHeaderFont();
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (section - nameColumn) {
    case 0: return QObject::tr("Name");
    case 1: return QObject::tr("Conc");
    case 2: return QObject::tr("Unit");
    default: return QString();
    }
}
} // namespace AcsEditor
