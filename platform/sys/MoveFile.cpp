#include "MoveFile.h"

#include "CSafeSaveFile.h"
#include "SystemError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform
{
namespace
{
// The bytes copied at a time.
constexpr size_t kCopyBlock = 256 * 1024;
// Attempts at a free name for a temporary file before giving up.
constexpr int kTemporaryNameAttempts = 100;
// Room left in a name for the mark, the process id and the random part.
constexpr qsizetype kTemporaryNameStemLength = 200;
// Names of a folder looked at for leftovers of saves.
constexpr qsizetype kMaxLeftoverNames = 100000;

std::atomic<MoveStepObserver> s_stepObserver{nullptr};

void ReachStep(EMoveStep step)
{
    if (const MoveStepObserver observer = s_stepObserver.load())
        observer(step);
}

QString TrMove(const char* text)
{
    return QCoreApplication::translate("platform::MoveFile", text);
}

// An open file descriptor, closed with the object.
class CDescriptor
{
public:
    explicit CDescriptor(int fd = -1) : m_fd(fd) {}
    ~CDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Hands the descriptor over: the object no longer closes it.
    int Take()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether nothing was written to the file or changed its status between the two looks.
bool Unchanged(const struct stat& a, const struct stat& b)
{
    return SameFile(a, b) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec
           && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec
           && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// An open file description lock over the whole file: F_WRLCK by the process that writes it,
// F_RDLCK by one that looks whether that process still runs. The result of fcntl, errno set.
int LockWholeFile(int fd, short type, bool wait)
{
    struct flock lock
    {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    int result = 0;
    do
        result = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
    while (result != 0 && errno == EINTR);
    return result;
}

// Whether the file system refuses such locks as such (rather than because a lock is held).
bool LocksUnsupported(int error)
{
    return error == EINVAL || error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

// Whether the process id names a process of the machine (one of another account included).
bool ProcessRuns(pid_t pid)
{
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

// The process id a temporary name carries; 0 for a name without one.
pid_t ProcessOfName(const QString& name)
{
    static const QRegularExpression pid(QStringLiteral("\\.saving-(\\d{1,10})-[0-9a-z]+$"));
    const QRegularExpressionMatch match = pid.match(name);
    return match.hasMatch() ? pid_t(match.captured(1).toLongLong()) : 0;
}

// Whether the temporary file open as fd is a leftover: nobody holds its lock (the read lock the
// answer took is held until fd is closed, so that its save cannot start using it meanwhile), or,
// where the file system keeps no such locks, the process its name carries no longer runs.
bool IsLeftover(int fd, const QString& name)
{
    if (LockWholeFile(fd, F_RDLCK, false) == 0)
        return true;
    if (!LocksUnsupported(errno))
        return false;
    const pid_t pid = ProcessOfName(name);
    return pid <= 0 || !ProcessRuns(pid);
}

// Writes all of the bytes; the error number of the failed write, or 0.
int WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        data += written;
        size -= size_t(written);
    }
    return 0;
}

// Flushes the folder's entries to the disk; a file system that cannot flush a folder (it keeps
// no such thing) counts as flushed. The error number, or 0.
int FlushFolder(const QString& folder)
{
    CDescriptor fd(::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen())
        return errno;
    if (::fsync(fd.Get()) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

// Removes the file of the name when it is still the file given.
void RemoveIfSame(const QString& path, const struct stat& file)
{
    struct stat status
    {};
    if (::lstat(Native(path).constData(), &status) == 0 && SameFile(status, file))
        ::unlink(Native(path).constData());
}

// Whether the plain file at path (the name itself) holds exactly the size bytes of the file open
// as fd.
bool HoldsSameBytes(const QString& path, int fd, off_t size)
{
    CDescriptor other(::open(Native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    struct stat status
    {};
    if (!other.IsOpen() || ::fstat(other.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != size)
        return false;
    std::vector<char> mine(kCopyBlock);
    std::vector<char> theirs(kCopyBlock);
    for (off_t offset = 0; offset < size;) {
        const size_t want = size_t(std::min<off_t>(off_t(kCopyBlock), size - offset));
        const ssize_t a = ::pread(fd, mine.data(), want, offset);
        const ssize_t b = ::pread(other.Get(), theirs.data(), want, offset);
        if (a <= 0 || a != b || std::memcmp(mine.data(), theirs.data(), size_t(a)) != 0)
            return false;
        offset += a;
    }
    return true;
}

// The name from the number first on, before the first free one, that holds the bytes of the file
// open as fd already; empty when none does.
QString FindCopy(int fd, off_t size, int first, int count, const std::function<QString(int)>& nameAt)
{
    for (int number = first; number <= count; ++number) {
        const QString path = nameAt(number);
        if (!CSafeSaveFile::NameTaken(path))
            break;
        if (HoldsSameBytes(path, fd, size))
            return path;
    }
    return QString();
}

// The move into another file system: the copy, its flush, its name, the removal of the file.
// The names are tried from the number first on.
SMovedFile MoveByCopy(const QString& from, int first, int count, const std::function<QString(int)>& nameAt)
{
    SMovedFile moved;
    const QByteArray source = Native(from);
    CDescriptor in(::open(source.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    struct stat before
    {};
    if (!in.IsOpen() || ::fstat(in.Get(), &before) != 0) {
        moved.error = TrMove("the file cannot be read: %1").arg(SystemErrorText(errno));
        return moved;
    }
    if (!S_ISREG(before.st_mode)) {
        moved.error = TrMove("%1 is not a plain file").arg(QFileInfo(from).fileName());
        return moved;
    }
    const QString folder = QFileInfo(nameAt(first)).absolutePath();
    const QString changed = TrMove("the file changed while it was copied to the other file system");
    struct stat after
    {};
    struct stat named
    {};
    const auto unchanged = [&] {
        return ::fstat(in.Get(), &after) == 0 && Unchanged(before, after) && ::lstat(source.constData(), &named) == 0
               && SameFile(before, named);
    };
    // Only while it is the file that was copied, and once the copy is on the disk, is the file
    // removed.
    const auto removeFile = [&](const QString& copyPath) {
        ReachStep(EMoveStep::BeforeRemoval);
        if (!unchanged()) {
            moved.error = changed;
            return false;
        }
        if (::unlink(source.constData()) != 0) {
            moved.error = TrMove("the file cannot be removed after its copy to the other file system: %1")
                              .arg(SystemErrorText(errno));
            return false;
        }
        // The copy is whole on the disk already: a removal that is not is no loss.
        FlushFolder(QFileInfo(from).absolutePath());
        moved.path = copyPath;
        return true;
    };

    // A move cut off after its copy was named left the file and its copy: the copy is taken as
    // it is, flushed again, and only the file is removed.
    const QString copied = FindCopy(in.Get(), before.st_size, first, count, nameAt);
    if (!copied.isEmpty()) {
        CDescriptor copy(::open(Native(copied).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
        if (!copy.IsOpen() || ::fsync(copy.Get()) != 0)
            moved.error = TrMove("the copy on the other file system cannot be written: %1").arg(SystemErrorText(errno));
        else if (const int error = FlushFolder(folder))
            moved.error = TrMove("the folder %1 cannot be written to the disk: %2").arg(folder, SystemErrorText(error));
        else
            removeFile(copied);
        return moved;
    }

    // The copy, under a temporary name in the folder of the names, readable only by its owner
    // until it is complete.
    ReachStep(EMoveStep::BeforeCopy);
    CSaveTemporary out;
    if (!out.Create(folder, QFileInfo(from).fileName(), 0600)) {
        moved.error = TrMove("the copy on the other file system cannot be made: %1").arg(SystemErrorText(errno));
        return moved;
    }
    const auto fail = [&](const QString& error) {
        moved.error = error;
        return moved;
    };
    const auto failWritten = [&](int error) {
        return fail(TrMove("the copy on the other file system cannot be written: %1").arg(SystemErrorText(error)));
    };

    // A file that grows while it is read is not read on beyond the size it had.
    std::vector<char> buffer(kCopyBlock);
    qint64 done = 0;
    for (;;) {
        const ssize_t got = ::read(in.Get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(TrMove("the file cannot be read: %1").arg(SystemErrorText(errno)));
        if (got == 0)
            break;
        done += got;
        if (done > before.st_size)
            return fail(changed);
        if (const int error = WriteAll(out.Descriptor(), buffer.data(), size_t(got)))
            return failWritten(error);
    }
    // Its permissions and times, as a rename would have kept them (where the file system keeps
    // them at all).
    ::fchmod(out.Descriptor(), before.st_mode & 0777);
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ::futimens(out.Descriptor(), times);
    ReachStep(EMoveStep::Flushing);
    if (::fsync(out.Descriptor()) != 0)
        return failWritten(errno);
    if (done != before.st_size || !unchanged())
        return fail(changed);

    // Its name: the first free one.
    int number = first;
    QString copyPath;
    for (; number <= count; ++number) {
        const QString path = nameAt(number);
        QString error;
        if (CSafeSaveFile::RenameWithoutReplacing(out.Path(), path, &error)) {
            copyPath = path;
            break;
        }
        if (!CSafeSaveFile::NameTaken(path))
            return fail(error);
    }
    if (number > count) {
        moved.allTaken = true;
        return fail(SystemErrorText(EEXIST));
    }
    // From now on the copy is no temporary file: a failure removes it under its name.
    struct stat copy
    {};
    ::fstat(out.Descriptor(), &copy);
    out.Release();
    ReachStep(EMoveStep::Named);
    const auto failNamed = [&](const QString& error) {
        RemoveIfSame(copyPath, copy);
        return fail(error);
    };
    if (const int error = FlushFolder(folder))
        return failNamed(TrMove("the folder %1 cannot be written to the disk: %2").arg(folder, SystemErrorText(error)));
    if (!removeFile(copyPath))
        return failNamed(moved.error);
    return moved;
}
} // namespace

SMovedFile MoveFileToFreeName(const QString& from, int count, const std::function<QString(int)>& nameAt)
{
    SMovedFile moved;
    struct stat status
    {};
    if (::lstat(Native(from).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        moved.error = TrMove("%1 is a link or not a plain file").arg(QFileInfo(from).fileName());
        return moved;
    }
    for (int number = 1; number <= count; ++number) {
        const QString path = nameAt(number);
        QString error;
        if (CSafeSaveFile::RenameWithoutReplacing(from, path, &error)) {
            moved.path = path;
            return moved;
        }
        if (errno == EXDEV)
            return MoveByCopy(from, number, count, nameAt);
        // Only a taken name sends the file on to the next one.
        if (!CSafeSaveFile::NameTaken(path)) {
            moved.error = error;
            return moved;
        }
    }
    moved.allTaken = true;
    moved.error = SystemErrorText(EEXIST);
    return moved;
}

bool MoveFileWithoutReplacing(const QString& from, const QString& to, QString* pError)
{
    const SMovedFile moved = MoveFileToFreeName(from, 1, [&to](int) { return to; });
    if (moved.path.isEmpty() && pError)
        *pError = moved.error;
    return !moved.path.isEmpty();
}

void SetMoveStepObserver(MoveStepObserver observer)
{
    s_stepObserver.store(observer);
}

// ---- Temporary files of saves and moves ----

CSaveTemporary::~CSaveTemporary()
{
    Remove();
}

bool CSaveTemporary::Create(const QString& folder, const QString& fileName, mode_t mode)
{
    Remove();
    const QString stem = folder + QStringLiteral("/.") + fileName.left(kTemporaryNameStemLength)
                         + QStringLiteral(".saving-") + QString::number(::getpid()) + QLatin1Char('-');
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const QString path = stem + QString::number(QRandomGenerator::global()->generate64(), 36);
        const QByteArray native = Native(path);
        CDescriptor fd(::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode));
        if (!fd.IsOpen()) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // The lock marks the file as in use. A process that looked at the name in the moment
        // between its making and its lock may have taken it for a leftover and removed it: the
        // file is then made again under another name.
        if (LockWholeFile(fd.Get(), F_WRLCK, true) != 0 && !LocksUnsupported(errno)) {
            const int error = errno;
            ::unlink(native.constData());
            errno = error;
            return false;
        }
        struct stat opened
        {};
        struct stat atName
        {};
        if (::fstat(fd.Get(), &opened) != 0 || opened.st_nlink == 0 || ::lstat(native.constData(), &atName) != 0
            || !SameFile(opened, atName))
            continue;
        m_fd = fd.Take();
        m_path = path;
        m_device = opened.st_dev;
        m_inode = opened.st_ino;
        return true;
    }
    errno = EEXIST;
    return false;
}

void CSaveTemporary::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

void CSaveTemporary::Remove()
{
    if (!m_path.isEmpty()) {
        struct stat status
        {};
        status.st_dev = m_device;
        status.st_ino = m_inode;
        RemoveIfSame(m_path, status);
    }
    Release();
}

bool IsSaveTemporaryName(const QString& fileName)
{
    // "." + name + ".saving-" + process id + "-" + random part; earlier versions wrote a random
    // part alone, and a file written under it got a temporary name of its own (eight more).
    static const QRegularExpression temporary(
        QStringLiteral("^\\..+\\.saving-[0-9a-z]+(-[0-9a-z]+)?(\\.[0-9a-z]{8})?$"));
    return fileName.startsWith(QLatin1Char('.')) && fileName.contains(QLatin1String(".saving-"))
           && temporary.match(fileName).hasMatch();
}

bool IsSaveTemporaryName(const QByteArray& nativeName)
{
    return nativeName.startsWith('.') && nativeName.contains(".saving-")
           && IsSaveTemporaryName(QString::fromUtf8(nativeName));
}

int RemoveSaveLeftovers(const QString& folder)
{
    CDescriptor directory(::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen())
        return 0;
    // The names first, then the files: nothing is removed while the folder is read.
    std::vector<QByteArray> names;
    {
        const int listed = ::dup(directory.Get());
        DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
        if (!entries) {
            if (listed >= 0)
                ::close(listed);
            return 0;
        }
        qsizetype seen = 0;
        while (const struct dirent* entry = ::readdir(entries)) {
            if (++seen > kMaxLeftoverNames)
                break;
            const QByteArray name(entry->d_name);
            if (IsSaveTemporaryName(name))
                names.push_back(name);
        }
        ::closedir(entries);
    }
    int removed = 0;
    for (const QByteArray& name : names) {
        CDescriptor file(
            ::openat(directory.Get(), name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
        struct stat opened
        {};
        if (!file.IsOpen() || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)
            || !IsLeftover(file.Get(), QString::fromUtf8(name)))
            continue;
        // Removed while the lock taken is held, and only while the name is still that file.
        struct stat atName
        {};
        if (::fstatat(directory.Get(), name.constData(), &atName, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, atName)
            && ::unlinkat(directory.Get(), name.constData(), 0) == 0)
            ++removed;
    }
    return removed;
}
} // namespace platform
