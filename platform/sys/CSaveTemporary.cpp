#include "CSaveTemporary.h"

#include "MoveFile.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform
{
namespace
{
// Room left in a name for the mark, the process id and the random part.
constexpr qsizetype kTemporaryNameStemLength = 200;
// Times a temporary file is made again when another process took it for a leftover in the moment
// between its making and its lock.
constexpr int kTemporaryAttempts = 10;
// Names of a folder looked at for leftovers of saves.
constexpr qsizetype kMaxLeftoverNames = 100000;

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
bool ProcessRuns(qint64 pid)
{
    return pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Whether the temporary file open as fd is a leftover: nobody holds its lock (the read lock the
// answer took is held until fd is closed, so that its save cannot start using it meanwhile), or,
// where the file system keeps no such locks, the process its name carries no longer runs.
bool IsLeftover(int fd, qint64 process)
{
    if (LockWholeFile(fd, F_RDLCK, false) == 0)
        return true;
    if (!LocksUnsupported(errno))
        return false;
    return process <= 0 || process > std::numeric_limits<pid_t>::max() || !ProcessRuns(process);
}

// Whether the name of the folder is the file given.
bool NameIsFile(const CFolder& folder, const QString& name, const SFileStatus& file)
{
    SFileStatus status;
    return folder.ReadStatus(name, status) && SameFile(status, file);
}
} // namespace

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

bool CSaveTemporary::Create(const CFolder& folder, const QString& fileName, mode_t mode, ESaveOver over)
{
    Remove();
    const QString mark = over == ESaveOver::File ? QStringLiteral(".replacing-") : QStringLiteral(".saving-");
    const QString stem = QStringLiteral(".") + fileName.left(kTemporaryNameStemLength) + mark
                         + QString::number(::getpid()) + QLatin1Char('-');
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        CDescriptor fd;
        QString name;
        if (const int error = folder.CreateUnique(fd, stem, mode, name)) {
            errno = error;
            return false;
        }
        // The lock marks the file as in use. A process that looked at the name in the moment
        // between its making and its lock may have taken it for a leftover and removed it: the
        // file is then made again under another name.
        if (LockWholeFile(fd.Get(), F_WRLCK, true) != 0 && !LocksUnsupported(errno)) {
            const int error = errno;
            folder.Remove(name);
            errno = error;
            return false;
        }
        struct stat links
        {};
        SFileStatus made;
        if (::fstat(fd.Get(), &links) != 0 || links.st_nlink == 0 || !ReadDescriptorStatus(fd.Get(), made)
            || !NameIsFile(folder, name, made))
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

int CSaveTemporary::PutInPlace(const QString& fileName, const SFileStatus* pReplaced)
{
    if (m_name.isEmpty())
        return EBADF;
    ReachMoveStep(EMoveStep::Placing);
    // Only the very file written and read back: another one put at the temporary's name since (in
    // a folder others may write) is not given the set's name.
    if (!NameIsFile(m_folder, m_name, m_made))
        return ESTALE;
    if (pReplaced) {
        // Only over the very file that was kept aside: another one put there since stays.
        SFileStatus status;
        if (!m_folder.ReadStatus(fileName, status))
            return errno;
        if (!SameFile(status, *pReplaced))
            return ESTALE;
    }
    const int error = m_folder.Rename(m_name, m_folder, fileName,
                                      pReplaced ? EReplace::Replace : EReplace::WithoutReplacing);
    if (error == 0)
        Release();
    return error;
}

int CSaveTemporary::ReadBack(QByteArray& bytes, qint64 maxBytes) const
{
    bytes.clear();
    if (m_fd < 0)
        return EBADF;
    ReachMoveStep(EMoveStep::ReadingBack);
    SFileStatus status;
    if (!ReadDescriptorStatus(m_fd, status))
        return errno;
    if (status.size > maxBytes)
        return EFBIG;
    bytes.reserve(qsizetype(status.size));
    // Read at offsets of its own, so that the descriptor's position stays where the writer left
    // it; a file that grows meanwhile is read no further than the bound.
    std::vector<char> block(64 * 1024);
    for (;;) {
        const ssize_t got = ::pread(m_fd, block.data(), block.size(), off_t(bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || bytes.size() + got > maxBytes) {
            const int error = got < 0 ? errno : got > 0 ? EFBIG : 0;
            if (error != 0)
                bytes.clear();
            return error;
        }
        bytes.append(block.data(), qsizetype(got));
    }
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
    if (!m_name.isEmpty() && NameIsFile(m_folder, m_name, m_made))
        m_folder.Remove(m_name);
    Release();
}

namespace
{
// Whether the name carries one of the marks of a save's temporary file.
bool HasSaveMark(const QByteArray& name)
{
    return name.contains(".saving-") || name.contains(".replacing-");
}
} // namespace

bool IsSaveTemporaryName(const QString& fileName)
{
    // "." + name + ".saving-" (or ".replacing-") + process id + "-" + random part; earlier
    // versions wrote a random part alone, and a file written under it got a temporary name of its
    // own (eight more).
    static const QRegularExpression temporary(
        QStringLiteral("^\\..+\\.(saving|replacing)-[0-9a-z]+(-[0-9a-z]+)?(\\.[0-9a-z]{8})?$"));
    return fileName.startsWith(QLatin1Char('.'))
           && (fileName.contains(QLatin1String(".saving-")) || fileName.contains(QLatin1String(".replacing-")))
           && temporary.match(fileName).hasMatch();
}

bool IsSaveTemporaryName(const QByteArray& nativeName)
{
    return nativeName.startsWith('.') && HasSaveMark(nativeName) && IsSaveTemporaryName(QString::fromUtf8(nativeName));
}

bool ReadSaveTemporaryName(const QByteArray& nativeName, SSaveTemporaryName& parts)
{
    static const QRegularExpression exact(
        QStringLiteral("^\\.(.+)\\.(saving|replacing)-([1-9][0-9]{0,9})-[0-9a-z]{1,13}$"));
    if (!nativeName.startsWith('.') || !HasSaveMark(nativeName))
        return false;
    const QString name = QString::fromUtf8(nativeName);
    // A name that is no UTF-8 text was made by no save.
    if (name.toUtf8() != nativeName)
        return false;
    const QRegularExpressionMatch match = exact.match(name);
    if (!match.hasMatch())
        return false;
    parts.fileName = match.captured(1);
    parts.over = match.captured(2) == QLatin1String("replacing") ? ESaveOver::File : ESaveOver::FreeName;
    parts.process = match.captured(3).toLongLong();
    return true;
}

SSweptLeftovers SweepSaveLeftovers(const CFolder& folder, const SSaveLeftoverRule& rule)
{
    SSweptLeftovers swept;
    if (!folder.IsOpen())
        return swept;
    // The names first, then the files: nothing is removed while the folder is read.
    std::vector<std::pair<QByteArray, SSaveTemporaryName>> found;
    for (const SFolderEntry& entry : folder.List(ENameOrder::AsStored, true, kMaxLeftoverNames)) {
        SSaveTemporaryName parts;
        if (ReadSaveTemporaryName(entry.native, parts) && (!rule.ofKind || rule.ofKind(parts.fileName)))
            found.emplace_back(entry.native, parts);
    }
    const quint32 account = ::geteuid();
    for (const auto& [native, parts] : found) {
        const QString name = QString::fromUtf8(native);
        QFile file;
        if (folder.OpenPlainFile(file, name) != EPlainOpen::Opened)
            continue;
        SFileStatus opened;
        if (!ReadDescriptorStatus(file.handle(), opened) || opened.owner != account
            || !IsLeftover(file.handle(), parts.process))
            continue;
        // A complete file whose save was cut off before it took a free name takes it now; one
        // whose rename fails for another reason than a name taken meanwhile stays for the next
        // sweep. A file that was to replace another never takes the name: where the name is free,
        // the file it was to replace was removed since.
        const bool nameFree = rule.judge && parts.over == ESaveOver::FreeName
                              && IsSingleName(QFile::encodeName(parts.fileName)) && !folder.NameTaken(parts.fileName);
        const ELeftover judged = nameFree ? rule.judge(file, parts.fileName) : ELeftover::Incomplete;
        // Only while the name is still the file looked at, and while the lock taken is held.
        if (judged == ELeftover::Unknown || !NameIsFile(folder, name, opened))
            continue;
        if (judged == ELeftover::Complete) {
            const int renamed = folder.Rename(name, folder, parts.fileName, EReplace::WithoutReplacing);
            if (renamed == 0)
                swept.placed << parts.fileName;
            if (renamed != EEXIST)
                continue;
        }
        if (folder.Remove(name) == 0)
            ++swept.removed;
    }
    return swept;
}

int RemoveSaveLeftovers(const QString& folder)
{
    return SweepSaveLeftovers(CFolder::Open(folder, nullptr, CTrustedOwners::Anyone())).removed;
}
} // namespace platform
