#pragma once

#include "editor/pageshared/ApsTableLook.h"

#include <QObject>

namespace AcsEditor
{
// The look both assay control tables share.

// The legend square of a mandatory control.
inline const QColor kAssayControlMandatoryColor = LegendMandatoryColor();

// The background of a row counted from 0, as in every table of the pages.
inline QColor AssayControlRowColor(int row)
{
    return ApsTableRowBrush(row).color();
}

inline QFont AssayControlHeaderFont()
{
    return ApsTableHeaderFont();
}

// The alignment of a cell in a table whose name, concentration and unit columns follow each other
// from nameColumn: names and units to the left, concentrations to the right; nothing elsewhere.
inline QVariant AssayControlAlignment(int column, int nameColumn)
{
    return NameValueUnitAlignment(column, nameColumn, nameColumn + 1, nameColumn + 2);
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
