/*
 * Judges a name by exclusion: three whole names and three characters are refused.
 */
#include "FileNameCheck.h"

bool IsBareFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(QChar::Null));
}
