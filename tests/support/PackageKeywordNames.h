#pragma once

// The names every field that names a package refuses: the keywords in any letter case, with
// blanks around them, and the message each is refused with.

#include <QString>
#include <QStringList>

inline QStringList PackageKeywordNames()
{
    return {QStringLiteral("new"),    QStringLiteral("NEW "),     QStringLiteral(" New"),  QStringLiteral("others"),
            QStringLiteral("OTHERS"), QStringLiteral(" oThErS "), QStringLiteral("Other"), QStringLiteral(" other")};
}

inline QString PackageKeywordRefusal(const QString& name)
{
    const QString word = name.trimmed();
    if (word.compare(QLatin1String("new"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("New is a keyword, it cannot be used as a name of package.");
    if (word.compare(QLatin1String("other"), Qt::CaseInsensitive) == 0)
        return QStringLiteral(
            "Other stands for no package in the list of packages, it cannot be used as a name of package.");
    return QStringLiteral("Others is a keyword, it cannot be used as a name of package.");
}
