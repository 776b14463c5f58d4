#include "MoveFile.h"

#include "CSafeSaveFile.h"
#include "CSaveTemporary.h"
#include "FreeName.h"
#include "SystemError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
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

std::atomic<MoveStepObserver> s_stepObserver{nullptr};

QString TrMove(const char* text)
{
    return QCoreApplication::translate("platform::MoveFile", text);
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

// Opens the plain file of the name to be copied, with its status; false, with the reason for the
// user in error (notPlain, naming the file, where it is no plain file), when it cannot be read.
bool OpenToCopy(const CFolder& from, const QString& fromName, QFile& in, SFileStatus& status, QString& error,
                const QString& notPlain)
{
    QString why;
    const EPlainOpen opened = from.OpenPlainFile(in, fromName, &why);
    if (opened == EPlainOpen::NotPlain) {
        error = notPlain.arg(fromName);
        return false;
    }
    if (opened != EPlainOpen::Opened || !ReadFileStatus(in, status)) {
        error = TrMove("the file cannot be read: %1").arg(opened == EPlainOpen::Opened ? SystemErrorText(errno) : why);
        return false;
    }
    return true;
}

// What a copy does with the file once its copy is whole under its name.
enum class EAfterCopy
{
    Remove, // a move: the file goes
    Keep    // a kept copy: the file stays
};

// The move into another file system: the copy, its flush, its name, the removal of the file
// (unless it is kept). The names are tried from the number first on.
SMovedFile MoveByCopy(const CFolder& from, const QString& fromName, const CFolder& to, int first, int count,
                      const std::function<QString(int)>& nameAt, EAfterCopy after = EAfterCopy::Remove)
{
    SMovedFile moved;
    QFile in;
    QString error;
    SFileStatus before;
    if (!OpenToCopy(from, fromName, in, before, moved.error, TrMove("%1 is not a plain file")))
        return moved;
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
        if (after == EAfterCopy::Keep) {
            moved.number = number;
            moved.path = to.PathOf(nameAt(number));
            ReachMoveStep(EMoveStep::InBackup);
            return true;
        }
        ReachMoveStep(EMoveStep::BeforeRemoval);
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
        ReachMoveStep(EMoveStep::InBackup);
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
    ReachMoveStep(EMoveStep::BeforeCopy);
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

    // Written as every file is (CSafeSaveFile::WriteAll), straight to the descriptor.
    QFile output;
    if (!output.open(out.Descriptor(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return failWritten(EBADF);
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
        errno = 0;
        if (!CSafeSaveFile::WriteAll(output, QByteArray::fromRawData(buffer.data(), qsizetype(got))))
            return failWritten(errno != 0 ? errno : ENOSPC);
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
    ReachMoveStep(EMoveStep::Flushing);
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
    ReachMoveStep(EMoveStep::Named);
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
        ReachMoveStep(EMoveStep::InBackup);
        return moved;
    }
    if (crossing > 0)
        return MoveByCopy(from, fromName, to, crossing, count, nameAt);
    moved.allTaken = taken.error == EEXIST;
    moved.error = SystemErrorText(taken.error);
    return moved;
}

SMovedFile KeepCopyAtFreeName(const CFolder& from, const QString& fromName, const CFolder& to, int count,
                              const std::function<QString(int)>& nameAt)
{
    SMovedFile kept;
    QFile in;
    SFileStatus file;
    if (!OpenToCopy(from, fromName, in, file, kept.error, TrMove("%1 is a link or not a plain file")))
        return kept;
    // A link or a copy that a save cut off after it made it is taken as it is: its folder is
    // flushed again, and none is made twice.
    if (const int found = FindCopy(to, in.handle(), file.size, 1, count, nameAt)) {
        if (const int flushed = to.Flush()) {
            kept.error =
                TrMove("the folder %1 cannot be written to the disk: %2").arg(to.Path(), SystemErrorText(flushed));
            return kept;
        }
        kept.number = found;
        kept.path = to.PathOf(nameAt(found));
        ReachMoveStep(EMoveStep::InBackup);
        return kept;
    }
    // A hard link where the file system allows one; a copy where it does not.
    const QByteArray source = QFile::encodeName(fromName);
    int crossing = 0;
    const SFreeName taken = TakeFirstFreeName(count, [&](int number) {
        const QByteArray target = QFile::encodeName(nameAt(number));
        if (!IsSingleName(source) || !IsSingleName(target))
            return EINVAL;
        if (::linkat(from.Descriptor(), source.constData(), to.Descriptor(), target.constData(), 0) == 0)
            return 0;
        const int failed = errno;
        if (failed != EEXIST)
            crossing = number;
        return failed;
    });
    if (taken.number == 0) {
        if (crossing > 0)
            return MoveByCopy(from, fromName, to, crossing, count, nameAt, EAfterCopy::Keep);
        kept.allTaken = taken.error == EEXIST;
        kept.error = SystemErrorText(taken.error);
        return kept;
    }
    // The link names the file that was opened (another one put at the name in between is no
    // backup of it), and it is on the disk before it counts.
    const QString name = nameAt(taken.number);
    SFileStatus linked;
    const bool read = to.ReadStatus(name, linked);
    if (!read || !SameFile(linked, file)) {
        // What the link names is another file, put at the name in between: the link goes.
        if (read)
            RemoveIfSame(to, name, linked);
        kept.error = TrMove("the file changed while it was kept in %1").arg(to.Path());
        return kept;
    }
    if (const int flushed = to.Flush()) {
        RemoveIfSame(to, name, linked);
        kept.error = TrMove("the folder %1 cannot be written to the disk: %2").arg(to.Path(), SystemErrorText(flushed));
        return kept;
    }
    kept.number = taken.number;
    kept.path = to.PathOf(name);
    ReachMoveStep(EMoveStep::InBackup);
    return kept;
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

void ReachMoveStep(EMoveStep step)
{
    if (const MoveStepObserver observer = s_stepObserver.load())
        observer(step);
}

} // namespace platform
