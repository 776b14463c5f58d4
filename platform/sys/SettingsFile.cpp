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
// Files whose last reading is remembered at most.
constexpr qsizetype kMaxRememberedFiles = 64;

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

SOwnFile ReadOwnFile(const QString& path, qint64 maxBytes, const CTrustedOwners& owners)
{
    // The last reading of each path (for these owners and this many bytes), with its way.
    struct SRemembered
    {
        CCheckedWay way;
        SOwnFile read;
    };
    static std::mutex s_mutex;
    static QHash<QString, SRemembered> s_remembered;
    QString key = path + QLatin1Char('\n') + QString::number(maxBytes);
    for (const quint32 account : owners.Accounts())
        key += QLatin1Char(' ') + QString::number(account);
    {
        const std::lock_guard<std::mutex> lock(s_mutex);
        const auto known = s_remembered.constFind(key);
        if (known != s_remembered.cend() && known->way.StillSo()) {
            SOwnFile read = known->read;
            read.remembered = true;
            return read;
        }
    }

    SOwnFile read;
    CCheckedWay way;
    QFile file;
    read.result = CFolder::OpenOwnFile(file, path, &read.opening, owners, &way);
    if (read.result == EPlainOpen::Opened) {
        read.contents = file.read(maxBytes + 1);
        if (file.error() != QFileDevice::NoError) {
            read.result = EPlainOpen::Failed;
            read.opening.result = EFolderOpen::Failed;
            read.opening.step = path;
            read.opening.error = EIO;
            read.contents.clear();
            return read;
        }
        read.whole = read.contents.size() <= maxBytes;
        read.contents.truncate(maxBytes);
    }
    if (way.IsComplete()) {
        const std::lock_guard<std::mutex> lock(s_mutex);
        // A handful of files are read to run; a program that reads many paths starts anew.
        if (s_remembered.size() >= kMaxRememberedFiles)
            s_remembered.clear();
        s_remembered.insert(key, SRemembered{std::move(way), read});
    }
    return read;
}

SOwnSettings ReadOwnSettings(const QString& path)
{
    SOwnSettings read;
    const SOwnFile file = ReadOwnFile(path, kMaxSettingsSize);
    read.result = file.result;
    read.opening = file.opening;
    read.remembered = file.remembered;
    if (read.result != EPlainOpen::Opened)
        return read;
    // The keys of the contents last read at the path: parsed again only when they changed.
    static std::mutex s_mutex;
    static QHash<QString, QPair<QByteArray, QVariantMap>> s_read;
    if (file.whole) {
        const std::lock_guard<std::mutex> lock(s_mutex);
        const auto known = s_read.constFind(path);
        if (known != s_read.cend() && known->first == file.contents) {
            read.values = known->second;
            return read;
        }
    }
    if (!file.whole
        || !WithIniCopy(
            file.contents,
            [&read](QSettings& settings) {
                for (const QString& key : settings.allKeys())
                    read.values.insert(key, settings.value(key));
            },
            nullptr)) {
        read.result = EPlainOpen::Failed;
        read.opening.result = EFolderOpen::Failed;
        read.opening.step = path;
        read.opening.error = file.whole ? EIO : EFBIG;
        read.values.clear();
        return read;
    }
    const std::lock_guard<std::mutex> lock(s_mutex);
    if (s_read.size() >= kMaxRememberedFiles)
        s_read.clear();
    s_read.insert(path, {file.contents, read.values});
    return read;
}
} // namespace platform
