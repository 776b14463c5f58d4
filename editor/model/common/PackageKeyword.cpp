#include "PackageKeyword.h"

EPackageKeyword PackageKeyword(const QString& name)
{
    const QString word = name.trimmed();
    if (word.compare(QLatin1String("new"), Qt::CaseInsensitive) == 0)
        return EPackageKeyword::New;
    if (word.compare(QLatin1String("others"), Qt::CaseInsensitive) == 0)
        return EPackageKeyword::Others;
    return EPackageKeyword::None;
}
