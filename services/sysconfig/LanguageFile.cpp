/*
 * Stores the language code through QSaveFile, so a write that fails leaves the earlier file as it
 * was.
 */
#include "LanguageFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace LanguageFile
{
bool Write(const QString& path, const QString& language)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(language.toLatin1());
    return file.commit();
}
}
