#include "CPidFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
CPidFile::~CPidFile()
{
    Release();
}

bool CPidFile::Acquire(const QString& path, QString& error)
{
    Release();
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            error = QStringLiteral("cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            error = QStringLiteral("the service is running already (%1)").arg(path);
            return false;
        }
        // The holder before may have removed its file between this open and this lock: only the
        // lock on the file that stands at the path counts.
        struct stat held = {};
        struct stat current = {};
        if (::fstat(fd, &held) != 0 || ::stat(name.constData(), &current) != 0 || held.st_dev != current.st_dev
            || held.st_ino != current.st_ino) {
            ::close(fd);
            continue;
        }
        const QByteArray id = QByteArray::number(qint64(::getpid())) + '\n';
        if (::ftruncate(fd, 0) != 0 || ::write(fd, id.constData(), size_t(id.size())) != id.size()) {
            ::close(fd);
            error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        m_fd = fd;
        m_path = path;
        return true;
    }
    error = QStringLiteral("cannot lock %1").arg(path);
    return false;
}

void CPidFile::Release()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no other process can take the file in between.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

qint64 CPidFile::RunningProcessId(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    qint64 pid = 0;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        char buffer[32] = {};
        const ssize_t read = ::pread(fd, buffer, sizeof(buffer) - 1, 0);
        pid = read > 0 ? QByteArray(buffer, int(read)).trimmed().toLongLong() : 0;
        // Locked while the service writes its id: it runs all the same.
        if (pid <= 0)
            pid = -1;
    }
    ::close(fd);
    return pid;
}
}
