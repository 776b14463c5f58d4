#include "CFolderLock.h"

#include "CFolder.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace platform
{
namespace
{
// The system's list of locks is read up to this size at most (some 60,000 locks).
constexpr qsizetype kMaxLockList = 4 * 1024 * 1024;
// A process's status is read up to this size at most; its user ids come early in it.
constexpr qsizetype kMaxProcessStatus = 16 * 1024;

// The text of a file the system makes (its size is not known beforehand), up to limit octets;
// false when it cannot be opened.
bool ReadSystemFile(const char* path, qsizetype limit, QByteArray& text)
{
    const CDescriptor fd(::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.IsOpen())
        return false;
    text.clear();
    char buffer[8192];
    while (text.size() < limit) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        text.append(buffer, qsizetype(std::min<ssize_t>(got, limit - text.size())));
    }
    return true;
}

// The effective user id of the process, -1 where it cannot be seen.
qint64 AccountOf(qint64 process)
{
    QByteArray status;
    if (!ReadSystemFile(QByteArray("/proc/" + QByteArray::number(process) + "/status").constData(), kMaxProcessStatus,
                        status))
        return -1;
    for (const QByteArray& line : status.split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        // Real, effective, saved and file-system user ids.
        const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
        bool read = false;
        const qint64 effective = ids.size() >= 2 ? ids.at(1).toLongLong(&read) : -1;
        return read ? effective : -1;
    }
    return -1;
}
} // namespace

std::vector<SLockHolder> FileLockHolders(const SFileStatus& file, bool* pListed)
{
    std::vector<SLockHolder> holders;
    QByteArray list;
    const bool listed = ReadSystemFile("/proc/locks", kMaxLockList, list);
    if (pListed)
        *pListed = listed;
    if (!listed)
        return holders;
    const quint64 major = file.device >> 32;
    const quint64 minor = file.device & 0xffffffffu;
    // "1: FLOCK  ADVISORY  WRITE 4711 fe:00:10953330 0 EOF"; a process that waits for the lock
    // has "->" after the number.
    for (const QByteArray& line : list.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "FLOCK")
            continue;
        const QList<QByteArray> where = fields.at(5).split(':');
        if (where.size() != 3)
            continue;
        bool read[4] = {};
        const qint64 process = fields.at(4).toLongLong(&read[0]);
        const quint64 onMajor = where.at(0).toULongLong(&read[1], 16);
        const quint64 onMinor = where.at(1).toULongLong(&read[2], 16);
        const quint64 inode = where.at(2).toULongLong(&read[3]);
        if (!read[0] || !read[1] || !read[2] || !read[3] || process <= 0 || onMajor != major || onMinor != minor
            || inode != file.inode)
            continue;
        SLockHolder holder;
        holder.process = process;
        holder.exclusive = fields.at(3) == "WRITE";
        holder.account = AccountOf(process);
        holders.push_back(holder);
    }
    std::stable_sort(holders.begin(), holders.end(),
                     [](const SLockHolder& a, const SLockHolder& b) { return a.exclusive && !b.exclusive; });
    return holders;
}

int CFolderLock::Take(const CFolder& folder)
{
    Release();
    if (!folder.IsOpen())
        return EBADF;
    // A descriptor of its own, opened for reading (a lock needs one that is not a mere path), of
    // the very folder opened.
    CDescriptor fd(::openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen())
        return errno;
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? EWOULDBLOCK : errno;
    m_fd = std::move(fd);
    return 0;
}

SLockHolder CFolderLock::Holder(const CFolder& folder)
{
    SFileStatus status;
    if (!folder.IsOpen() || !folder.ReadStatus(status))
        return SLockHolder();
    bool listed = false;
    const std::vector<SLockHolder> holders = FileLockHolders(status, &listed);
    if (listed)
        return holders.empty() || !holders.front().exclusive ? SLockHolder() : holders.front();
    // Without the list: a look whether it can be locked now (shared, given back at once).
    SLockHolder holder;
    const CDescriptor fd(::openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen() && ::flock(fd.Get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        holder.process = -1;
    return holder;
}
} // namespace platform
