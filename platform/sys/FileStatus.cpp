#include "FileStatus.h"

#include <QFile>

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

namespace platform
{
namespace
{
qint64 Milliseconds(const struct statx_timestamp& time)
{
    return qint64(time.tv_sec) * 1000 + qint64(time.tv_nsec) / 1000000;
}
} // namespace

bool ReadFileStatus(const QString& path, SFileStatus& status)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct statx result = {};
    if (::statx(AT_FDCWD, native.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME,
                &result)
        != 0)
        return false;
    status.size = qint64(result.stx_size);
    status.regular = (result.stx_mask & STATX_TYPE) && S_ISREG(result.stx_mode);
    status.birthMs = (result.stx_mask & STATX_BTIME) ? Milliseconds(result.stx_btime) : -1;
    status.changeMs = Milliseconds(result.stx_ctime);
    status.modifiedMs = Milliseconds(result.stx_mtime);
    status.accessedMs = Milliseconds(result.stx_atime);
    return true;
}

QStringList ListFileNames(const QString& directory)
{
    QStringList names;
    std::error_code error;
    std::filesystem::directory_iterator entries(QFile::encodeName(directory).toStdString(), error);
    if (error)
        return names;
    // Stepped with an error code: a folder that goes away while it is read ends the list
    // rather than throwing.
    for (const std::filesystem::directory_iterator end; !error && entries != end; entries.increment(error)) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(entries->path().filename().native()));
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('.')))
            names.append(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
QList<QByteArray> ListUndecodableFileNames(const QString& directory, bool withHidden, qsizetype limit)
{
    QList<QByteArray> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(QFile::encodeName(directory).toStdString(), error);
    for (const std::filesystem::directory_iterator end; !error && entries != end && names.size() < limit;
         entries.increment(error)) {
        const std::string name = entries->path().filename().native();
        if (QByteArrayView(name).isValidUtf8() || (!withHidden && name.starts_with('.')))
            continue;
        std::error_code typeError;
        if (entries->symlink_status(typeError).type() == std::filesystem::file_type::regular)
            names.append(QByteArray::fromStdString(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace platform
