#pragma once

#include <QFile>
#include <QString>

namespace AcsEditor
{
// The text of a resource read as Latin-1; empty when there is no such resource.
inline QString ReadLatin1Resource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

// The console's global style sheet (empty when the console provides none).
inline QString LoadGlobalStyleSheet()
{
    return ReadLatin1Resource(QStringLiteral(":/qss/KelmoraGlobalStyle.qss"));
}

// The global style sheet, a line feed, then the style sheet resource ":/<name>.qss". The frame
// and the widgets below it style themselves with it.
inline QString LoadStyleSheet(const QString& name)
{
    return LoadGlobalStyleSheet() + QLatin1Char('\n')
           + ReadLatin1Resource(QStringLiteral(":/") + name + QStringLiteral(".qss"));
}
} // namespace AcsEditor
