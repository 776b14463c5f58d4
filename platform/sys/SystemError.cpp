/*
 * Words error numbers for the user and finds out which error number a write to a path would meet.
 * WriteRefusal looks at the path itself first and climbs to the nearest existing folder only when
 * nothing is there. Its non-zero results can be passed to SystemErrorText, while its 0 means no
 * refusal.
 */
#include "SystemError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
QString Tr(const char* text)
{
    // Context and phrase together are the key of a translation, so changing either one loses the
    // translated text.
    return QCoreApplication::translate("platform::SystemError", text);
}
} // namespace

QString SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC: return Tr("no space left on the disk");
    case EDQUOT: return Tr("the disk quota is used up");
    case EROFS: return Tr("the file system is read-only");
    case EACCES:
    case EPERM: return Tr("no rights (permission denied)");
    case EXDEV: return Tr("not on the same file system");
    case ENOENT: return Tr("no such file or folder");
    case ENOTDIR: return Tr("a part of the path is not a folder");
    case EISDIR: return Tr("a folder has the name");
    case EEXIST: return Tr("the name is taken");
    case ENAMETOOLONG: return Tr("the name is too long");
    case ELOOP: return Tr("too many symbolic links in the path");
    case EIO: return Tr("the disk could not be read or written (input/output error)");
    case EBUSY: return Tr("the file or folder is in use");
    case EMLINK: return Tr("the folder holds too many entries");
    case ENOTEMPTY: return Tr("the folder is not empty");
    default: return qt_error_string(errorNumber);
    }
}

int WriteRefusal(const QString& path)
{
    // An absolute name makes the climb below end at "/".
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat status = {};
    if (::stat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        // Opened as the store opens it, without blocking on a FIFO; closed at once.
        const int descriptor = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        // Without O_CREAT or O_TRUNC the file keeps its content; a FIFO that has no reader fails
        // with ENXIO instead of waiting.
        if (descriptor < 0)
            return errno;
        ::close(descriptor);
        return 0;
    }
    // Only a missing name leads to the climb. A file used as a folder on the way, for example,
    // ends here with ENOTDIR.
    if (errno != ENOENT)
        return errno;
    // The nearest folder on the way that is there must take a new entry (a new folder or the file).
    QByteArray folder = name;
    for (int guard = 0; guard < 4096; ++guard) {
        const int slash = folder.lastIndexOf('/');
        // "/data/a/b.txt" is shortened to "/data/a", "/data" and then "/", where the slash at
        // index 0 must be kept.
        folder = slash > 0 ? folder.left(slash) : QByteArray("/");
        if (::stat(folder.constData(), &status) == 0) {
            if (!S_ISDIR(status.st_mode))
                return ENOTDIR;
            // A new entry needs both write and search rights on the folder; access checks them for
            // the real user, not the effective one.
            return ::access(folder.constData(), W_OK | X_OK) == 0 ? 0 : errno;
        }
        if (errno != ENOENT)
            return errno;
        if (folder == "/")
            break;
    }
    return ENOENT;
}
} // namespace platform
