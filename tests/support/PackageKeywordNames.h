#pragma once

// The names every field that names a package refuses: the two keywords in any letter case, with
// blanks around them, and the message each is refused with.

#include <QString>
#include <QStringList>

inline QStringList PackageKeywordNames()
{
    return {QStringLiteral("new"),    QStringLiteral("NEW "),   QStringLiteral(" New"),
            QStringLiteral("others"), QStringLiteral("OTHERS"), QStringLiteral(" oThErS ")};
}

inline QString PackageKeywordRefusal(const QString& name)
{
    return name.trimmed().compare(QLatin1String("new"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("New is a keyword, it cannot be used as a name of package.")
               : QStringLiteral("Others is a keyword, it cannot be used as a name of package.");
}
