#include "MoveFile.h"

#include "CSafeSaveFile.h"
#include "SystemError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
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
// Attempts at a free name for the copy before giving up.
constexpr int kCopyNameAttempts = 100;
// Room left in a name for the dot and the random part.
constexpr qsizetype kCopyNameStemLength = 200;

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
    // Closes it; false, with errno set, when the close reports an error (a write that the disk
    // did not take after all).
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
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

// A new file of a fresh hidden name in the folder, named after fileName, open for writing and
// readable only by its owner until it is complete; the descriptor (its name in created) or -1 with errno set.
int CreateHidden(const QString& folder, const QString& fileName, QString& created)
{
    const QString stem = folder + QStringLiteral("/.") + fileName.left(kCopyNameStemLength) + QLatin1Char('.');
    for (int attempt = 0; attempt < kCopyNameAttempts; ++attempt) {
        created = stem + QString::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = ::open(Native(created).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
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

    // The copy, under a hidden name in the folder of the names.
    const QString folder = QFileInfo(nameAt(first)).absolutePath();
    QString copyPath;
    CDescriptor out(CreateHidden(folder, QFileInfo(from).fileName(), copyPath));
    if (!out.IsOpen()) {
        moved.error = TrMove("the copy on the other file system cannot be made: %1").arg(SystemErrorText(errno));
        return moved;
    }
    struct stat copy
    {};
    if (::fstat(out.Get(), &copy) != 0) {
        moved.error = TrMove("the copy on the other file system cannot be made: %1").arg(SystemErrorText(errno));
        ::unlink(Native(copyPath).constData());
        return moved;
    }
    const auto fail = [&](const QString& error) {
        moved.error = error;
        RemoveIfSame(copyPath, copy);
        return moved;
    };
    const auto failWritten = [&](int error) {
        return fail(TrMove("the copy on the other file system cannot be written: %1").arg(SystemErrorText(error)));
    };
    const QString changed = TrMove("the file changed while it was copied to the other file system");

    // A file that grows while it is read is not read on beyond the size it had.
    std::vector<char> buffer(kCopyBlock);
    qint64 copied = 0;
    for (;;) {
        const ssize_t got = ::read(in.Get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(TrMove("the file cannot be read: %1").arg(SystemErrorText(errno)));
        if (got == 0)
            break;
        copied += got;
        if (copied > before.st_size)
            return fail(changed);
        if (const int error = WriteAll(out.Get(), buffer.data(), size_t(got)))
            return failWritten(error);
    }
    // Its permissions and times, as a rename would have kept them (where the file system keeps
    // them at all).
    ::fchmod(out.Get(), before.st_mode & 0777);
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ::futimens(out.Get(), times);
    if (::fsync(out.Get()) != 0 || !out.Close())
        return failWritten(errno);
    struct stat after
    {};
    struct stat named
    {};
    const auto unchanged = [&] {
        return ::fstat(in.Get(), &after) == 0 && Unchanged(before, after) && ::lstat(source.constData(), &named) == 0
               && SameFile(before, named);
    };
    if (copied != before.st_size || !unchanged())
        return fail(changed);

    // Its name: the first free one.
    int number = first;
    for (; number <= count; ++number) {
        const QString path = nameAt(number);
        QString error;
        if (CSafeSaveFile::RenameWithoutReplacing(copyPath, path, &error)) {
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
    if (const int error = FlushFolder(folder))
        return fail(TrMove("the folder %1 cannot be written to the disk: %2").arg(folder, SystemErrorText(error)));

    // Only now, and only while it is the file that was copied, is the file removed.
    if (!unchanged())
        return fail(changed);
    if (::unlink(source.constData()) != 0)
        return fail(TrMove("the file cannot be removed after its copy to the other file system: %1")
                        .arg(SystemErrorText(errno)));
    // The copy is whole on the disk already: a removal that is not is no loss.
    FlushFolder(QFileInfo(from).absolutePath());
    moved.path = copyPath;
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
} // namespace platform
