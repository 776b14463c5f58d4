#include "AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
bool OpenForAppend(QFile& file, const QString& path)
{
    if (file.isOpen() || path.isEmpty())
        return false;
    // Not blocking: a pipe without a reader must not hold the caller; a plain file ignores it.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0)
        return false;
    struct stat status
    {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
} // namespace platform
