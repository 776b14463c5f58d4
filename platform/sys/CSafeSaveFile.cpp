#include "CSafeSaveFile.h"

#include "CSaveTemporary.h"
#include "SystemError.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
QString SaveErrnoText()
{
    return SystemErrorText(errno);
}

// The folder of a path the user names, reached as the system reaches it, and the last name;
// error: why it cannot be opened.
CFolder OpenSaveFolder(const QString& path, QString& name, int* pError = nullptr)
{
    SFolderOpening opening;
    CFolder opened = OpenFolderOf(path, name, &opening);
    if (pError)
        *pError = opening.error;
    return opened;
}
} // namespace

CSafeSaveFile::CSafeSaveFile(const QString& path, EMode mode) : m_path(path), m_eMode(mode) {}

CSafeSaveFile::CSafeSaveFile(const CFolder& folder, const QString& name, EMode mode)
    : m_path(folder.PathOf(name)), m_folder(folder.Duplicate()), m_name(name), m_eMode(mode)
{}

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
    return Fail(EError::WriteFailed, errno != 0 ? SaveErrnoText() : m_file.errorString());
}

bool CSafeSaveFile::IsLink(const QString& path)
{
    QString name;
    SFileStatus status;
    return OpenFolderOf(path, name).ReadStatus(name, status) && status.kind == EFileKind::Link;
}

bool CSafeSaveFile::NameTaken(const QString& path)
{
    QString name;
    return OpenFolderOf(path, name).NameTaken(name);
}

bool CSafeSaveFile::Fail(EError error, const QString& text)
{
    m_error = error;
    m_errorString = text;
    return false;
}

bool CSafeSaveFile::OpenFolder()
{
    if (m_folder.IsOpen())
        return true;
    int error = 0;
    m_folder = OpenSaveFolder(m_path, m_name, &error);
    return m_folder.IsOpen() || Fail(EError::OpenFailed, SystemErrorText(error));
}

bool CSafeSaveFile::CheckName()
{
    SFileStatus status;
    if (!m_folder.ReadStatus(m_name, status)) {
        if (errno == ENOENT)
            return true;
        return Fail(EError::OpenFailed, SaveErrnoText());
    }
    if (status.kind == EFileKind::Link)
        return Fail(EError::NameIsLink, QStringLiteral("%1 is a symbolic link").arg(m_path));
    if (!status.IsPlain())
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
    if (!OpenFolder() || !CheckName())
        return false;
    SFileStatus status;
    const bool replacing = m_eMode == EMode::Replace && m_folder.ReadStatus(m_name, status) && status.IsPlain();
    // Marked as the temporary file of a save that runs, so that no reader of the folder takes it
    // for a file, and a later process removes it when this one is cut off.
    m_pTemporary = std::make_unique<CSaveTemporary>();
    if (!m_pTemporary->Create(m_folder, m_name, 0666)) { // less the umask, as any new file
        const QString reason = SaveErrnoText();
        m_pTemporary.reset();
        return Fail(EError::OpenFailed, reason);
    }
    // A replaced file keeps its permissions, unless others were asked for: set before anything is
    // written, so that no other account reads a secret in between.
    if (m_permissions != 0) {
        if (::fchmod(m_pTemporary->Descriptor(), mode_t(m_permissions)) != 0) {
            const QString reason = SaveErrnoText();
            Cancel();
            return Fail(EError::OpenFailed, reason);
        }
    } else if (replacing) {
        ::fchmod(m_pTemporary->Descriptor(), mode_t(status.permissions));
    }
    // The file is written through a descriptor of its own; the temporary keeps its lock.
    CDescriptor fd(::fcntl(m_pTemporary->Descriptor(), F_DUPFD_CLOEXEC, 0));
    if (!fd.IsOpen() || !m_file.open(fd.Get(), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = fd.IsOpen() ? m_file.errorString() : SaveErrnoText();
        Cancel();
        return Fail(EError::OpenFailed, reason);
    }
    fd.Release();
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
        reason = errno != 0 ? SaveErrnoText() : m_file.errorString();
    else if (::fsync(m_file.handle()) != 0)
        reason = SaveErrnoText();
    errno = 0;
    m_file.close();
    if (reason.isEmpty() && m_file.error() != QFileDevice::NoError)
        reason = errno != 0 ? SaveErrnoText() : m_file.errorString();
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
    if (m_eMode == EMode::KeepBeside) {
        m_stored = StoreWithoutReplacing(m_folder, m_pTemporary->Name(), m_folder, m_name);
        if (m_stored.how == EStored::Failed) {
            const QString error = m_stored.error;
            Cancel();
            return Fail(EError::RenameFailed, error);
        }
        m_pTemporary->Release();
        m_pTemporary.reset();
        return true;
    }
    const int renamed = m_folder.Rename(m_pTemporary->Name(), m_folder, m_name,
                                        m_eMode == EMode::Replace ? EReplace::Replace : EReplace::WithoutReplacing);
    if (renamed != 0) {
        Cancel();
        return Fail(renamed == EEXIST && m_eMode == EMode::KeepExisting ? EError::NameTaken : EError::RenameFailed,
                    SystemErrorText(renamed));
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
} // namespace platform
