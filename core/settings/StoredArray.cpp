#include "StoredArray.h"

#include <QSettings>

#include <algorithm>

QList<int> StoredArrayIndices(QSettings& settings, const QString& array)
{
    const int declared = settings.beginReadArray(array);
    settings.endArray();
    if (declared <= 0)
        return {};

    // Each entry is the group "<array>/<n>" with n counted from 1.
    settings.beginGroup(array);
    const QStringList groups = settings.childGroups();
    settings.endGroup();

    QList<int> indices;
    indices.reserve(std::min<qsizetype>(groups.size(), declared));
    for (const QString& group : groups) {
        bool isNumber = false;
        const int number = group.toInt(&isNumber);
        // Only the spelling the array itself reads ("7", not "07") counts.
        if (isNumber && number >= 1 && number <= declared && group == QString::number(number))
            indices.append(number - 1);
    }
    std::sort(indices.begin(), indices.end());
    return indices;
}
