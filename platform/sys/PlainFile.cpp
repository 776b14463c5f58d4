#include "PlainFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
void SetError(QString* pError, const QString& text)
{
    if (pError)
        *pError = text;
}

// Hands the open descriptor to file when it is a plain file, in the mode; closes it otherwise.
EPlainOpen AdoptPlainFile(int fd, QFile& file, QIODevice::OpenMode mode)
{
    struct stat status
    {};
    const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (plain && file.open(fd, mode, QFileDevice::AutoCloseHandle))
        return EPlainOpen::Opened;
    ::close(fd);
    return plain ? EPlainOpen::Failed : EPlainOpen::NotPlain;
}
} // namespace

EPlainOpen OpenPlainFile(QFile& file, const QString& path, QString* pError, ELinks links)
{
    if (file.isOpen() || path.isEmpty()) {
        SetError(pError, QStringLiteral("no file to open"));
        return EPlainOpen::Failed;
    }
    SFileStatus status;
    if (!ReadFileStatus(path, status, links)) {
        const int error = errno;
        SetError(pError, qt_error_string(error));
        return error == ENOENT || error == ENOTDIR ? EPlainOpen::Missing : EPlainOpen::Failed;
    }
    if (!status.IsPlain()) {
        SetError(pError,
                 QStringLiteral("%1 is %2, not a plain file").arg(path, QLatin1String(FileKindText(status.kind))));
        return EPlainOpen::NotPlain;
    }
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (links == ELinks::Followed ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        const int error = errno;
        SetError(pError, qt_error_string(error));
        if (error == ELOOP)
            return EPlainOpen::NotPlain;
        return error == ENOENT ? EPlainOpen::Missing : EPlainOpen::Failed;
    }
    // Not blocking was for the opening only: a plain file reads the same either way, and the
    // reads need no special care.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        SetError(pError, qt_error_string(errno));
        ::close(fd);
        return EPlainOpen::Failed;
    }
    const EPlainOpen opened = AdoptPlainFile(fd, file, QIODevice::ReadOnly);
    if (opened == EPlainOpen::Opened)
        file.setObjectName(path);
    else if (opened == EPlainOpen::NotPlain)
        SetError(pError, QStringLiteral("%1 is no longer a plain file").arg(path));
    else if (opened == EPlainOpen::Failed)
        SetError(pError, file.errorString());
    return opened;
}

bool OpenForAppend(QFile& file, const QString& path)
{
    if (file.isOpen() || path.isEmpty())
        return false;
    // Not blocking: a pipe without a reader must not hold the caller; a plain file ignores it.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    return fd >= 0 && AdoptPlainFile(fd, file, QIODevice::WriteOnly | QIODevice::Append) == EPlainOpen::Opened;
}
} // namespace platform
