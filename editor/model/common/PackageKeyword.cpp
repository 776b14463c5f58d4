/*
 * Sorts package names into reserved words and ordinary ones, and gives the translated text that
 * refuses a reserved word. Every check here goes through PackageKeyword, so blanks and letter case
 * count the same throughout. The refusal text doubles as the test: an empty one means the name
 * passes, which is how the filter for known packages decides.
 */
#include "PackageKeyword.h"

#include <QCoreApplication>

EPackageKeyword PackageKeyword(const QString& name)
{
    // Only outer blanks go: " NEW " is New, while "New kit" is None.
    const QString word = name.trimmed();
    if (word.compare(QLatin1String("new"), Qt::CaseInsensitive) == 0)
        return EPackageKeyword::New;
    if (word.compare(QLatin1String("others"), Qt::CaseInsensitive) == 0)
        return EPackageKeyword::Others;
    if (word.compare(QLatin1String("other"), Qt::CaseInsensitive) == 0)
        return EPackageKeyword::Other;
    return EPackageKeyword::None;
}

QString PackageKeywordMessage(const QString& name)
{
    switch (PackageKeyword(name)) {
    case EPackageKeyword::New:
        return QCoreApplication::translate("PackageKeyword",
                                           "New is a keyword, it cannot be used as a name of package.");
    case EPackageKeyword::Others:
        return QCoreApplication::translate("PackageKeyword",
                                           "Others is a keyword, it cannot be used as a name of package.");
    case EPackageKeyword::Other:
        return QCoreApplication::translate(
            "PackageKeyword",
            "Other stands for no package in the list of packages, it cannot be used as a name of package.");
    case EPackageKeyword::None: break;
    }
    return QString();
}

QString KnownPackageRefusal(const QString& name)
{
    // Other is left out here, so a stored package of that name stays selectable.
    const EPackageKeyword keyword = PackageKeyword(name);
    return keyword == EPackageKeyword::New || keyword == EPackageKeyword::Others ? PackageKeywordMessage(name)
                                                                                 : QString();
}

void RemovePackageKeywords(QStringList& packages)
{
    packages.removeIf([](const QString& package) { return !KnownPackageRefusal(package).isEmpty(); });
}
