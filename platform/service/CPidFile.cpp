#include "CPidFile.h"

#include "platform/sys/SystemError.h"

#include <QFile>

#include <cerrno>
#include <sys/file.h>
#include <unistd.h>

namespace platform
{
CPidFile::~CPidFile()
{
    Release();
}

bool CPidFile::Acquire(const QString& path, QString& error)
{
    QString name;
    SFolderOpening opening;
    const CFolder folder = OpenFolderOf(path, name, &opening);
    if (!folder.IsOpen()) {
        Release();
        error = QStringLiteral("cannot open %1: %2").arg(path, SystemErrorText(opening.error));
        return false;
    }
    return Acquire(folder, name, error);
}

bool CPidFile::Acquire(const CFolder& from, const QString& name, QString& error)
{
    Release();
    const QString path = from.PathOf(name);
    CFolder folder = from.Duplicate();
    if (!folder.IsOpen()) {
        error = QStringLiteral("cannot open %1: %2").arg(path, SystemErrorText(errno));
        return false;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        CDescriptor fd;
        if (const int opened = folder.OpenOrCreate(fd, name, 0644)) {
            error = QStringLiteral("cannot open %1: %2").arg(path, SystemErrorText(opened));
            return false;
        }
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            error = QStringLiteral("the service is running already (%1)").arg(path);
            return false;
        }
        // The holder before may have removed its file between this open and this lock: only the
        // lock on the file that stands at the name counts.
        SFileStatus held;
        SFileStatus current;
        if (!ReadDescriptorStatus(fd.Get(), held) || !folder.ReadStatus(name, current) || !SameFile(held, current))
            continue;
        const QByteArray id = QByteArray::number(qint64(::getpid())) + '\n';
        if (::ftruncate(fd.Get(), 0) != 0 || ::write(fd.Get(), id.constData(), size_t(id.size())) != id.size()) {
            error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        m_fd = fd.Release();
        m_folder = std::move(folder);
        m_name = name;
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
    m_folder.Remove(m_name);
    ::close(m_fd);
    m_fd = -1;
    m_folder = CFolder();
    m_name.clear();
}

qint64 CPidFile::RunningProcessId(const QString& path)
{
    QString name;
    const CFolder folder = OpenFolderOf(path, name);
    return RunningProcessId(folder, name);
}

qint64 CPidFile::RunningProcessId(const CFolder& folder, const QString& name)
{
    QFile file;
    if (folder.OpenPlainFile(file, name) != EPlainOpen::Opened)
        return 0;
    qint64 pid = 0;
    if (::flock(file.handle(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        char buffer[32] = {};
        const ssize_t read = ::pread(file.handle(), buffer, sizeof(buffer) - 1, 0);
        pid = read > 0 ? QByteArray(buffer, int(read)).trimmed().toLongLong() : 0;
        // Locked while the service writes its id: it runs all the same.
        if (pid <= 0)
            pid = -1;
    }
    return pid;
}
}
