#include "CSafeSaveFile.h"

#include "MoveFile.h"
#include "SystemError.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
// Attempts at a free temporary name before giving up.
constexpr int kNameAttempts = 100;
// Room left in a name for the dot and the random part.
constexpr qsizetype kNameStemLength = 200;

QString RandomPart()
{
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < 8; ++i)
        text += QLatin1Char(digits[QRandomGenerator::global()->bounded(int(sizeof(digits) - 1))]);
    return text;
}

// Creates a new file of a fresh name beginning with stem; the open descriptor (the name in
// path) or -1 with errno set.
int CreateUnique(const QString& stem, mode_t mode, QString& path)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        path = stem + RandomPart();
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                              mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

QString ErrnoText()
{
    return SystemErrorText(errno);
}
}

CSafeSaveFile::CSafeSaveFile(const QString& path, EMode mode) : m_path(path), m_eMode(mode) {}

CSafeSaveFile::~CSafeSaveFile()
{
    Cancel();
}

bool CSafeSaveFile::WriteAll(QIODevice& device, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = device.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

bool CSafeSaveFile::Write(const QByteArray& data)
{
    if (!m_pTemporary || !m_file.isOpen())
        return Fail(EError::WriteFailed, QStringLiteral("%1 is not open").arg(m_path));
    errno = 0;
    if (WriteAll(m_file, data))
        return true;
    return Fail(EError::WriteFailed, errno != 0 ? ErrnoText() : m_file.errorString());
}

bool CSafeSaveFile::IsLink(const QString& path)
{
    struct stat status
    {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool CSafeSaveFile::NameTaken(const QString& path)
{
    struct stat status
    {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

bool CSafeSaveFile::Fail(EError error, const QString& text)
{
    m_error = error;
    m_errorString = text;
    return false;
}

bool CSafeSaveFile::CheckName()
{
    struct stat status
    {};
    if (::lstat(QFile::encodeName(m_path).constData(), &status) != 0) {
        if (errno == ENOENT)
            return true;
        return Fail(EError::OpenFailed, ErrnoText());
    }
    if (S_ISLNK(status.st_mode))
        return Fail(EError::NameIsLink, QStringLiteral("%1 is a symbolic link").arg(m_path));
    if (!S_ISREG(status.st_mode))
        return Fail(EError::NameNotAFile, QStringLiteral("%1 is not a plain file").arg(m_path));
    if (m_eMode == EMode::KeepExisting)
        return Fail(EError::NameTaken, QStringLiteral("%1 exists already").arg(m_path));
    // KeepBeside: a plain file of the name stays, the new one is kept beside it.
    return true;
}

bool CSafeSaveFile::Open()
{
    Cancel();
    m_error = EError::None;
    m_errorString.clear();
    m_stored = SStored();
    if (!CheckName())
        return false;
    const QFileInfo target(m_path);
    struct stat status
    {};
    const bool replacing = m_eMode == EMode::Replace && ::lstat(QFile::encodeName(m_path).constData(), &status) == 0
                           && S_ISREG(status.st_mode);
    // Marked as the temporary file of a save that runs, so that no reader of the folder takes it
    // for a file, and a later process removes it when this one is cut off.
    m_pTemporary = std::make_unique<CSaveTemporary>();
    if (!m_pTemporary->Create(target.absolutePath(), target.fileName(), 0666)) { // less the umask, as any new file
        const QString reason = ErrnoText();
        m_pTemporary.reset();
        return Fail(EError::OpenFailed, reason);
    }
    // A replaced file keeps its permissions.
    if (replacing)
        ::fchmod(m_pTemporary->Descriptor(), status.st_mode & 07777);
    // The file is written through a descriptor of its own; the temporary keeps its lock.
    const int fd = ::fcntl(m_pTemporary->Descriptor(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0 || !m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = fd < 0 ? ErrnoText() : m_file.errorString();
        if (fd >= 0)
            ::close(fd);
        Cancel();
        return Fail(EError::OpenFailed, reason);
    }
    return true;
}

bool CSafeSaveFile::Commit()
{
    if (!m_pTemporary || !m_file.isOpen())
        return Fail(EError::WriteFailed, QStringLiteral("%1 is not open").arg(m_path));
    // The reason of a failed write is the error of the call that failed (the disk full, say),
    // taken before anything else may change it.
    QString reason;
    errno = 0;
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        reason = errno != 0 ? ErrnoText() : m_file.errorString();
    else if (::fsync(m_file.handle()) != 0)
        reason = ErrnoText();
    errno = 0;
    m_file.close();
    if (reason.isEmpty() && m_file.error() != QFileDevice::NoError)
        reason = errno != 0 ? ErrnoText() : m_file.errorString();
    if (!reason.isEmpty()) {
        Cancel();
        return Fail(EError::WriteFailed, reason);
    }
    // Checked again: the name may have changed while the file was written. The rename itself
    // replaces a link that appeared since, never what it points to.
    if (!CheckName()) {
        Cancel();
        return false;
    }
    const QString temporary = m_pTemporary->Path();
    if (m_eMode == EMode::KeepBeside) {
        m_stored = StoreWithoutReplacing(temporary, m_path);
        if (m_stored.how == EStored::Failed) {
            const QString error = m_stored.error;
            Cancel();
            return Fail(EError::RenameFailed, error);
        }
        m_pTemporary->Release();
        m_pTemporary.reset();
        return true;
    }
    QString error;
    const bool renamed = m_eMode == EMode::Replace ? std::rename(QFile::encodeName(temporary).constData(),
                                                                 QFile::encodeName(m_path).constData())
                                                         == 0
                                                   : RenameWithoutReplacing(temporary, m_path, &error);
    if (!renamed) {
        if (m_eMode == EMode::Replace)
            error = ErrnoText();
        Cancel();
        return Fail(NameTaken(m_path) && m_eMode == EMode::KeepExisting ? EError::NameTaken : EError::RenameFailed,
                    error);
    }
    m_pTemporary->Release();
    m_pTemporary.reset();
    return true;
}

void CSafeSaveFile::Cancel()
{
    if (m_file.isOpen())
        m_file.close();
    // The temporary file goes with it.
    m_pTemporary.reset();
}

bool CSafeSaveFile::RenameWithoutReplacing(const QString& from, const QString& to, QString* pError)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int result = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // The file system does not know the flag: a hard link fails where the name is taken.
        result = ::link(source.constData(), target.constData());
        if (result == 0)
            ::unlink(source.constData());
        else if (errno != EEXIST && !NameTaken(to))
            result = std::rename(source.constData(), target.constData()); // no hard links either (FAT)
        else
            errno = EEXIST;
    }
    if (result != 0 && pError) {
        const int error = errno;
        *pError = ErrnoText();
        errno = error;
    }
    return result == 0;
}

QString CSafeSaveFile::MoveToPrivateName(const QString& path, const QString& prefix, QString* pError)
{
    // The name is taken by an empty file of ours first, which the rename then replaces.
    const QString stem = QFileInfo(path).absolutePath() + QLatin1Char('/') + prefix.left(kNameStemLength);
    QString privatePath;
    const int fd = CreateUnique(stem, 0600, privatePath);
    if (fd < 0) {
        if (pError)
            *pError = ErrnoText();
        return QString();
    }
    ::close(fd);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(privatePath).constData()) != 0) {
        if (pError)
            *pError = ErrnoText();
        ::unlink(QFile::encodeName(privatePath).constData());
        return QString();
    }
    return privatePath;
}
}
