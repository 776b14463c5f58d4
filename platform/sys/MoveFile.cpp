#include "MoveFile.h"

#include "FreeName.h"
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
int WriteAllOf(int fd, const char* data, size_t size)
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

// Removes the name of the folder when it is still the file given.
void RemoveIfSame(const CFolder& folder, const QString& name, const SFileStatus& file)
{
    SFileStatus status;
    if (folder.ReadStatus(name, status) && SameFile(status, file))
        folder.Remove(name);
}

// Whether the plain file of the name (the name itself) holds exactly the size bytes of the file
// open as fd.
bool HoldsSameBytes(const CFolder& folder, const QString& name, int fd, qint64 size)
{
    QFile other;
    if (folder.OpenPlainFile(other, name) != EPlainOpen::Opened || other.size() != size)
        return false;
    std::vector<char> mine(kCopyBlock);
    std::vector<char> theirs(kCopyBlock);
    for (qint64 offset = 0; offset < size;) {
        const size_t want = size_t(std::min<qint64>(qint64(kCopyBlock), size - offset));
        const ssize_t a = ::pread(fd, mine.data(), want, off_t(offset));
        const ssize_t b = ::pread(other.handle(), theirs.data(), want, off_t(offset));
        if (a <= 0 || a != b || std::memcmp(mine.data(), theirs.data(), size_t(a)) != 0)
            return false;
        offset += a;
    }
    return true;
}

// The number of the name from first on, before the first free one, that holds the bytes of the
// file open as fd already; 0 when none does.
int FindCopy(const CFolder& folder, int fd, qint64 size, int first, int count,
             const std::function<QString(int)>& nameAt)
{
    for (int number = first; number <= count; ++number) {
        const QString name = nameAt(number);
        if (!folder.NameTaken(name))
            break;
        if (HoldsSameBytes(folder, name, fd, size))
            return number;
    }
    return 0;
}

// The move into another file system: the copy, its flush, its name, the removal of the file.
// The names are tried from the number first on.
SMovedFile MoveByCopy(const CFolder& from, const QString& fromName, const CFolder& to, int first, int count,
                      const std::function<QString(int)>& nameAt)
{
    SMovedFile moved;
    QFile in;
    QString error;
    const EPlainOpen opened = from.OpenPlainFile(in, fromName, &error);
    SFileStatus before;
    if (opened == EPlainOpen::NotPlain) {
        moved.error = TrMove("%1 is not a plain file").arg(fromName);
        return moved;
    }
    if (opened != EPlainOpen::Opened || !ReadFileStatus(in, before)) {
        moved.error =
            TrMove("the file cannot be read: %1").arg(opened == EPlainOpen::Opened ? SystemErrorText(errno) : error);
        return moved;
    }
    const QString changed = TrMove("the file changed while it was copied to the other file system");
    const auto unchanged = [&] {
        SFileStatus after;
        SFileStatus named;
        return ReadFileStatus(in, after) && Unchanged(before, after) && from.ReadStatus(fromName, named)
               && SameFile(before, named);
    };
    // Only while it is the file that was copied, and once the copy is on the disk, is the file
    // removed.
    const auto removeFile = [&](int number) {
        ReachStep(EMoveStep::BeforeRemoval);
        if (!unchanged()) {
            moved.error = changed;
            return false;
        }
        if (const int removed = from.Remove(fromName)) {
            moved.error = TrMove("the file cannot be removed after its copy to the other file system: %1")
                              .arg(SystemErrorText(removed));
            return false;
        }
        // The copy is whole on the disk already: a removal that is not is no loss.
        from.Flush();
        moved.number = number;
        moved.path = to.PathOf(nameAt(number));
        return true;
    };

    // A move cut off after its copy was named left the file and its copy: the copy is taken as
    // it is, flushed again, and only the file is removed.
    if (const int copied = FindCopy(to, in.handle(), before.size, first, count, nameAt)) {
        QFile copy;
        if (to.OpenPlainFile(copy, nameAt(copied), &error) != EPlainOpen::Opened || ::fsync(copy.handle()) != 0)
            moved.error = TrMove("the copy on the other file system cannot be written: %1")
                              .arg(copy.isOpen() ? SystemErrorText(errno) : error);
        else if (const int flushed = to.Flush())
            moved.error =
                TrMove("the folder %1 cannot be written to the disk: %2").arg(to.Path(), SystemErrorText(flushed));
        else
            removeFile(copied);
        return moved;
    }

    // The copy, under a temporary name in the folder of the names, readable only by its owner
    // until it is complete.
    ReachStep(EMoveStep::BeforeCopy);
    CSaveTemporary out;
    if (!out.Create(to, fromName, 0600)) {
        moved.error = TrMove("the copy on the other file system cannot be made: %1").arg(SystemErrorText(errno));
        return moved;
    }
    const auto fail = [&](const QString& text) {
        moved.error = text;
        return moved;
    };
    const auto failWritten = [&](int number) {
        return fail(TrMove("the copy on the other file system cannot be written: %1").arg(SystemErrorText(number)));
    };

    // A file that grows while it is read is not read on beyond the size it had.
    std::vector<char> buffer(kCopyBlock);
    qint64 done = 0;
    for (;;) {
        const ssize_t got = ::read(in.handle(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(TrMove("the file cannot be read: %1").arg(SystemErrorText(errno)));
        if (got == 0)
            break;
        done += got;
        if (done > before.size)
            return fail(changed);
        if (const int written = WriteAllOf(out.Descriptor(), buffer.data(), size_t(got)))
            return failWritten(written);
    }
    // Its permissions and times, as a rename would have kept them (where the file system keeps
    // them at all).
    ::fchmod(out.Descriptor(), mode_t(before.permissions & 0777));
    struct stat times
    {};
    if (::fstat(in.handle(), &times) == 0) {
        const struct timespec kept[2] = {times.st_atim, times.st_mtim};
        ::futimens(out.Descriptor(), kept);
    }
    ReachStep(EMoveStep::Flushing);
    if (::fsync(out.Descriptor()) != 0)
        return failWritten(errno);
    if (done != before.size || !unchanged())
        return fail(changed);

    // Its name: the first free one.
    const SFreeName taken = TakeFirstFreeName(count - first + 1, [&](int number) {
        return to.Rename(out.Name(), to, nameAt(first + number - 1), EReplace::WithoutReplacing);
    });
    if (taken.number == 0) {
        moved.allTaken = taken.error == EEXIST;
        return fail(SystemErrorText(taken.error));
    }
    const int number = first + taken.number - 1;
    // From now on the copy is no temporary file: a failure removes it under its name.
    SFileStatus copy;
    ReadDescriptorStatus(out.Descriptor(), copy);
    out.Release();
    ReachStep(EMoveStep::Named);
    const auto failNamed = [&](const QString& text) {
        RemoveIfSame(to, nameAt(number), copy);
        return fail(text);
    };
    if (const int flushed = to.Flush())
        return failNamed(
            TrMove("the folder %1 cannot be written to the disk: %2").arg(to.Path(), SystemErrorText(flushed)));
    if (!removeFile(number))
        return failNamed(moved.error);
    return moved;
}
} // namespace

SMovedFile MoveFileToFreeName(const CFolder& from, const QString& fromName, const CFolder& to, int count,
                              const std::function<QString(int)>& nameAt)
{
    SMovedFile moved;
    SFileStatus status;
    if (!from.ReadStatus(fromName, status) || !status.IsPlain()) {
        moved.error = TrMove("%1 is a link or not a plain file").arg(fromName);
        return moved;
    }
    int crossing = 0;
    const SFreeName taken = TakeFirstFreeName(count, [&](int number) {
        const int error = from.Rename(fromName, to, nameAt(number), EReplace::WithoutReplacing);
        if (error == EXDEV)
            crossing = number;
        return error;
    });
    if (taken.number > 0) {
        moved.number = taken.number;
        moved.path = to.PathOf(nameAt(taken.number));
        return moved;
    }
    if (crossing > 0)
        return MoveByCopy(from, fromName, to, crossing, count, nameAt);
    moved.allTaken = taken.error == EEXIST;
    moved.error = SystemErrorText(taken.error);
    return moved;
}

SMovedFile MoveFileToFreeName(const QString& from, int count, const std::function<QString(int)>& nameAt)
{
    // A path the user names: its folders are reached as the system reaches them.
    QString fromName;
    QString toName;
    SFolderOpening opening;
    const CFolder source = OpenFolderOf(from, fromName, &opening);
    const CFolder target = source.IsOpen() ? OpenFolderOf(nameAt(1), toName, &opening) : CFolder();
    if (!target.IsOpen()) {
        SMovedFile moved;
        moved.error = SystemErrorText(opening.error);
        return moved;
    }
    SMovedFile moved = MoveFileToFreeName(source, fromName, target, count,
                                          [&nameAt](int number) { return QFileInfo(nameAt(number)).fileName(); });
    // Named as the caller names it.
    if (moved.number > 0)
        moved.path = nameAt(moved.number);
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
    SFolderOpening opening;
    const CFolder opened = CFolder::Open(folder, &opening, CTrustedOwners::Anyone());
    if (!opened.IsOpen()) {
        errno = opening.error;
        return false;
    }
    return Create(opened, fileName, mode);
}

bool CSaveTemporary::Create(const CFolder& folder, const QString& fileName, mode_t mode)
{
    Remove();
    const QString stem = QStringLiteral(".") + fileName.left(kTemporaryNameStemLength) + QStringLiteral(".saving-")
                         + QString::number(::getpid()) + QLatin1Char('-');
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const QString name = stem + QString::number(QRandomGenerator::global()->generate64(), 36);
        const QByteArray native = QFile::encodeName(name);
        if (!IsSingleName(native)) {
            errno = EINVAL;
            return false;
        }
        CDescriptor fd(::openat(folder.Descriptor(), native.constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode));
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
            ::unlinkat(folder.Descriptor(), native.constData(), 0);
            errno = error;
            return false;
        }
        struct stat links
        {};
        SFileStatus made;
        SFileStatus atName;
        if (::fstat(fd.Get(), &links) != 0 || links.st_nlink == 0 || !ReadDescriptorStatus(fd.Get(), made)
            || !folder.ReadStatus(name, atName) || !SameFile(made, atName))
            continue;
        m_fd = fd.Release();
        m_folder = folder.Duplicate();
        m_name = name;
        m_made = made;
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
    m_name.clear();
    m_folder = CFolder();
}

void CSaveTemporary::Remove()
{
    if (!m_name.isEmpty())
        RemoveIfSame(m_folder, m_name, m_made);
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
    const CFolder directory = CFolder::Open(folder, nullptr, CTrustedOwners::Anyone());
    if (!directory.IsOpen())
        return 0;
    // The names first, then the files: nothing is removed while the folder is read.
    std::vector<QByteArray> names;
    for (const SFolderEntry& entry : directory.List(ENameOrder::AsStored, true, kMaxLeftoverNames)) {
        if (IsSaveTemporaryName(entry.native))
            names.push_back(entry.native);
    }
    int removed = 0;
    for (const QByteArray& name : names) {
        CDescriptor file(::openat(directory.Descriptor(), name.constData(),
                                  O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
        SFileStatus opened;
        if (!file.IsOpen() || !ReadDescriptorStatus(file.Get(), opened) || !opened.IsPlain()
            || !IsLeftover(file.Get(), QString::fromUtf8(name)))
            continue;
        // Removed while the lock taken is held, and only while the name is still that file.
        SFileStatus atName;
        if (directory.ReadNativeStatus(name, atName) && SameFile(opened, atName)
            && ::unlinkat(directory.Descriptor(), name.constData(), 0) == 0)
            ++removed;
    }
    return removed;
}
} // namespace platform
