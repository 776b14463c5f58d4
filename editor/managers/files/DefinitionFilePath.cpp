/*
 * Joins a file name to its folder and tells whether a name stays directly inside one.
 */
#include "DefinitionFilePath.h"

#include <QDir>

namespace AcsEditor
{
QString GetAbsoluteFilePath(const QString& directory, const QString& fileName)
{
    // An absolute fileName comes back unchanged, whatever the directory.
    return QDir(directory).absoluteFilePath(fileName);
}

bool IsBareFileName(const QString& fileName)
{
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'))
           && fileName != QLatin1String(".") && fileName != QLatin1String("..");
}
} // namespace AcsEditor
