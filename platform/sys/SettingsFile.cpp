#include "SettingsFile.h"

#include "CFolder.h"
#include "CSafeSaveFile.h"
#include "ProcessTempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <cerrno>
#include <functional>
#include <mutex>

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

// Qt's INI reader and writer at work on a copy of the contents, in a private folder under a name
// this process has never used, so that no memory of Qt's takes part: with the settings there, the
// copy's contents afterwards (work may change them).
bool WithIniCopy(const QByteArray& current, const std::function<void(QSettings&)>& work, QByteArray* pAfter)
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
        work(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    if (!pAfter)
        return true;
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *pAfter = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// The file's keys with the key set, as Qt's INI writer writes them.
bool Merge(const QByteArray& current, const QString& key, const QVariant& value, QByteArray& merged)
{
    return WithIniCopy(
        current, [&](QSettings& settings) { settings.setValue(key, value); }, &merged);
}
} // namespace

bool WriteSettingsValue(const QString& path, const QString& key, const QVariant& value, int* pError, QString* pCause)
{
    QString folderPath;
    QString name;
    SplitPath(QFileInfo(path).absoluteFilePath(), folderPath, name);
    SFolderOpening opening;
    const CFolder folder = CFolder::OpenHolding(folderPath, 0755, &opening);
    if (!folder.IsOpen()) {
        if (pCause && opening.IsUntrusted())
            *pCause = OpeningFaultText(opening, QStringLiteral("this program's account"));
        return Refuse(pError, opening.error);
    }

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

SOwnSettings ReadOwnSettings(const QString& path)
{
    SOwnSettings read;
    QFile file;
    read.result = CFolder::OpenOwnFile(file, path, &read.opening);
    if (read.result != EPlainOpen::Opened)
        return read;
    // The keys of the file last read at the path, while it is that very file unchanged (its
    // number, size and times of change): a key read for every signature costs a few calls then.
    static std::mutex s_mutex;
    static QHash<QString, QPair<QByteArray, QVariantMap>> s_read;
    SFileStatus status;
    const QByteArray stamp = ReadFileStatus(file, status) ? ChangeStamp(status) : QByteArray();
    {
        const std::lock_guard<std::mutex> lock(s_mutex);
        const auto known = s_read.constFind(path);
        if (!stamp.isEmpty() && known != s_read.cend() && known->first == stamp) {
            read.values = known->second;
            return read;
        }
    }
    const QByteArray contents = file.read(kMaxSettingsSize + 1);
    const bool whole = file.error() == QFileDevice::NoError && contents.size() <= kMaxSettingsSize;
    if (!whole
        || !WithIniCopy(
            contents,
            [&read](QSettings& settings) {
                for (const QString& key : settings.allKeys())
                    read.values.insert(key, settings.value(key));
            },
            nullptr)) {
        read.result = EPlainOpen::Failed;
        read.opening.result = EFolderOpen::Failed;
        read.opening.step = path;
        read.opening.error = whole ? EIO : EFBIG;
        read.values.clear();
        return read;
    }
    if (!stamp.isEmpty()) {
        const std::lock_guard<std::mutex> lock(s_mutex);
        s_read.insert(path, {stamp, read.values});
    }
    return read;
}
} // namespace platform
