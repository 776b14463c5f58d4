/*
 * Reads file statuses through statx and lists folder names as both bytes and text. The path,
 * descriptor and folder variants all end in ReadStatus, which alone fills an SFileStatus;
 * SameFile, Unchanged and ChangeStamp then work on such results without touching the disk. The
 * listings go through CFolder, and each takes one side of the decoded flag: names that map back to
 * their bytes, or plain files whose names do not.
 */
#include "FileStatus.h"

#include "CFolder.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace platform
{
namespace
{
// The nanoseconds count forward from the second, before 1970 too: -1 s and 500000000 ns give -1000
// + 500 = -500.
qint64 Milliseconds(const struct statx_timestamp& time)
{
    return qint64(time.tv_sec) * 1000 + qint64(time.tv_nsec) / 1000000;
}

qint64 Nanoseconds(const struct statx_timestamp& time)
{
    return qint64(time.tv_sec) * 1000000000 + qint64(time.tv_nsec);
}

EFileKind KindOf(const struct statx& result)
{
    // Without this bit statx did not supply the type, and the mode's type bits tell nothing.
    if (!(result.stx_mask & STATX_TYPE))
        return EFileKind::Other;
    const mode_t mode = result.stx_mode;
    if (S_ISREG(mode))
        return EFileKind::Plain;
    if (S_ISDIR(mode))
        return EFileKind::Folder;
    if (S_ISLNK(mode))
        return EFileKind::Link;
    if (S_ISFIFO(mode))
        return EFileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return EFileKind::Device;
    if (S_ISSOCK(mode))
        return EFileKind::Socket;
    return EFileKind::Other;
}

// The status statx gave (dirfd, path and flags as statx takes them).
bool ReadStatus(int dirfd, const char* path, int flags, SFileStatus& status)
{
    // A local result, so that a failed call leaves the caller's status untouched.
    struct statx result = {};
    if (::statx(dirfd, path, flags | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME, &result) != 0)
        return false;
    status.kind = KindOf(result);
    status.size = qint64(result.stx_size);
    // Major number in the upper 32 bits, minor in the lower: 8 and 1 give 0x800000001, so
    // different pairs never meet in one value.
    status.device = (quint64(result.stx_dev_major) << 32) | result.stx_dev_minor;
    status.inode = result.stx_ino;
    status.owner = result.stx_uid;
    status.permissions = result.stx_mode & 07777;
    status.names = result.stx_nlink;
    status.birthMs = (result.stx_mask & STATX_BTIME) ? Milliseconds(result.stx_btime) : -1;
    status.changeMs = Milliseconds(result.stx_ctime);
    status.modifiedMs = Milliseconds(result.stx_mtime);
    status.accessedMs = Milliseconds(result.stx_atime);
    status.changeNs = Nanoseconds(result.stx_ctime);
    status.modifiedNs = Nanoseconds(result.stx_mtime);
    return true;
}
} // namespace

QByteArray ChangeStamp(const SFileStatus& status)
{
    QByteArray stamp = QByteArray::number(int(status.kind)) + ' ' + QByteArray::number(status.device) + ' '
                       + QByteArray::number(status.inode);
    // A folder's size and times move as names come and go in it, so its stamp ends at the inode.
    // The fields must stay those that Unchanged compares, or the two would disagree.
    if (status.kind != EFileKind::Folder)
        stamp += ' ' + QByteArray::number(status.size) + ' ' + QByteArray::number(status.modifiedNs) + ' '
                 + QByteArray::number(status.changeNs);
    return stamp;
}

const char* FileKindText(EFileKind kind)
{
    switch (kind) {
    case EFileKind::Plain: return "a plain file";
    case EFileKind::Folder: return "a folder";
    case EFileKind::Link: return "a symbolic link";
    case EFileKind::Pipe: return "a FIFO";
    case EFileKind::Device: return "a device";
    case EFileKind::Socket: return "a socket";
    case EFileKind::Other: break;
    }
    return "a file of unknown kind";
}

bool ReadFileStatus(const QString& path, SFileStatus& status, ELinks links)
{
    if (path.isEmpty())
        return false;
    return ReadNativeFileStatus(QFile::encodeName(path), status, links);
}

bool ReadNativeFileStatus(const QByteArray& nativePath, SFileStatus& status, ELinks links)
{
    if (nativePath.isEmpty())
        return false;
    return ReadStatus(AT_FDCWD, nativePath.constData(), links == ELinks::Followed ? 0 : AT_SYMLINK_NOFOLLOW, status);
}

bool ReadFileStatus(const QFile& file, SFileStatus& status)
{
    return ReadDescriptorStatus(file.handle(), status);
}

bool ReadDescriptorStatus(int fd, SFileStatus& status)
{
    // The empty path with AT_EMPTY_PATH examines the descriptor itself. Negative values are
    // refused first: -1 is what a QFile that is not open gives, and AT_FDCWD, negative as well,
    // would examine the current folder.
    return fd >= 0 && ReadStatus(fd, "", AT_EMPTY_PATH, status);
}

bool ReadFileStatusAt(int folderFd, const QByteArray& name, SFileStatus& status, ELinks links)
{
    if (name.isEmpty()) {
        // No system call is made for an empty name, so errno is set here for the caller to read.
        errno = ENOENT;
        return false;
    }
    return ReadStatus(folderFd, name.constData(), links == ELinks::Followed ? 0 : AT_SYMLINK_NOFOLLOW, status);
}

bool SameFile(const SFileStatus& a, const SFileStatus& b)
{
    // Inode numbers are unique only within one file system, hence the device too.
    return a.device == b.device && a.inode == b.inode;
}

bool Unchanged(const SFileStatus& before, const SFileStatus& after)
{
    if (!SameFile(before, after) || before.kind != after.kind)
        return false;
    // The change time counts beside the modification time: a program can set the latter back after
    // a write of equal length, but doing so moves the former.
    return before.kind == EFileKind::Folder
           || (before.size == after.size && before.modifiedNs == after.modifiedNs && before.changeNs == after.changeNs);
}

bool DecodeFileName(const QByteArray& native, QString& name)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // The conversion runs on this assignment, so hasError() may be asked only afterwards. On
    // failure name still receives the text with its replacement characters.
    name = decoder.decode(native);
    return !decoder.hasError() && QFile::encodeName(name) == native;
}

namespace
{
// Every name of the folder at the path, reached as the system reaches it, as CFolder::List gives them.
std::vector<SFolderEntry> ListFolder(const QString& directory, ENameOrder order, bool withHidden, CFolder& folder)
{
    // The folder goes back to the caller open, so that it can examine the listed names in that
    // same folder.
    folder = CFolder::Open(directory, nullptr, CTrustedOwners::Anyone());
    return folder.IsOpen() ? folder.List(order, withHidden) : std::vector<SFolderEntry>();
}
} // namespace

QStringList ListFileNames(const QString& directory, ENameOrder order)
{
    QStringList names;
    CFolder folder;
    for (SFolderEntry& entry : ListFolder(directory, order, false, folder)) {
        if (entry.decoded)
            names.append(std::move(entry.name));
    }
    return names;
}

QList<QByteArray> ListUndecodableFileNames(const QString& directory, bool withHidden, qsizetype limit)
{
    QList<QByteArray> names;
    CFolder folder;
    for (const SFolderEntry& entry : ListFolder(directory, ENameOrder::AsStored, withHidden, folder)) {
        // The limit cuts in stored order, before the sort: with more matches than limit, those
        // found first are kept, not the lowest in byte order.
        if (names.size() >= limit)
            break;
        SFileStatus status;
        // The status is read only for undecodable names, which spares a system call for each of
        // the others.
        if (!entry.decoded && folder.ReadNativeStatus(entry.native, status) && status.IsPlain())
            names.append(entry.native);
    }
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace platform
