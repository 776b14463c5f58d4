/*
 * Judges a folder name by its text alone, without looking at the disk.
 */
#include "FolderNames.h"

#include <QStringList>

namespace FolderNames
{
bool StaysInside(const QString& name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool drive = path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
    if (path.startsWith(QLatin1Char('/')) || drive)
        return false;
    int depth = 0;
    for (const QString& step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (step == QLatin1String(".."))
            --depth;
        else if (step != QLatin1String("."))
            ++depth;
        // Checked after each step: "a/../../b" goes 1, 0, -1 and is refused there, though it would
        // end at 0.
        if (depth < 0)
            return false;
    }
    return true;
}
}
