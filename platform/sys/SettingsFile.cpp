#include "SettingsFile.h"

#include "CFolder.h"
#include "CSafeSaveFile.h"
#include "ProcessTempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>

namespace platform
{
namespace
{
// A settings file larger than this is no settings file of the suite's.
constexpr qint64 kMaxSettingsSize = 4 * 1024 * 1024;

bool Refuse(int* pError, int error)
{
    if (pError)
        *pError = error;
    return false;
}

// What stands at the name instead of a plain file, as an error number.
int NotPlainError(const CFolder& folder, const QString& name)
{
    SFileStatus status;
    if (!folder.ReadStatus(name, status))
        return errno;
    switch (status.kind) {
    case EFileKind::Folder: return EISDIR;
    case EFileKind::Link: return ELOOP;
    default: return EINVAL;
    }
}

// The file's keys with the key set, as Qt's INI writer writes them; merged in a private folder
// under a name this process has never used, so that no memory of Qt's takes part.
bool Merge(const QByteArray& current, const QString& key, const QVariant& value, QByteArray& merged)
{
    const std::unique_ptr<QTemporaryDir> scratch = MakeProcessTempDir(QStringLiteral("settings"));
    if (!scratch->isValid())
        return false;
    const QString copy = scratch->filePath(QStringLiteral("settings.conf"));
    {
        QFile file(copy);
        if (!file.open(QIODevice::WriteOnly) || !CSafeSaveFile::WriteAll(file, current))
            return false;
    }
    {
        QSettings settings(copy, QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    merged = file.readAll();
    return file.error() == QFileDevice::NoError;
}
} // namespace

bool WriteSettingsValue(const QString& path, const QString& key, const QVariant& value, int* pError)
{
    QString folderPath;
    QString name;
    SplitPath(QFileInfo(path).absoluteFilePath(), folderPath, name);
    QDir().mkpath(folderPath);
    SFolderOpening opening;
    const CFolder folder = CFolder::Open(folderPath, &opening, CTrustedOwners::Anyone());
    if (!folder.IsOpen())
        return Refuse(pError, opening.error);

    QByteArray current;
    QFile file;
    errno = 0;
    switch (folder.OpenPlainFile(file, name)) {
    case EPlainOpen::Opened:
        current = file.read(kMaxSettingsSize + 1);
        if (file.error() != QFileDevice::NoError)
            return Refuse(pError, EIO);
        if (current.size() > kMaxSettingsSize)
            return Refuse(pError, EFBIG);
        break;
    case EPlainOpen::Missing: break;
    case EPlainOpen::NotPlain: return Refuse(pError, NotPlainError(folder, name));
    case EPlainOpen::Failed: return Refuse(pError, errno);
    }
    file.close();

    QByteArray merged;
    if (!Merge(current, key, value, merged))
        return Refuse(pError, 0);
    CSafeSaveFile save(folder, name);
    if (!save.Open() || !save.Write(merged) || !save.Commit()) {
        switch (save.Error()) {
        case CSafeSaveFile::EError::NameIsLink: return Refuse(pError, ELOOP);
        case CSafeSaveFile::EError::NameNotAFile: return Refuse(pError, NotPlainError(folder, name));
        default: return Refuse(pError, 0);
        }
    }
    return true;
}
} // namespace platform
