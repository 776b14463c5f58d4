#pragma once

#include <QColor>
#include <QFont>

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
} // namespace AcsEditor
