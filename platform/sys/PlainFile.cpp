#include "PlainFile.h"

#include "CFolder.h"
#include "SystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform
{
namespace
{
void SetError(QString* pError, const QString& text)
{
    if (pError)
        *pError = text;
}

// Hands the open descriptor to file when it is a plain file, in the mode; closes it otherwise.
EPlainOpen AdoptPlainFile(int fd, QFile& file, QIODevice::OpenMode mode)
{
    SFileStatus status;
    const bool plain = ReadDescriptorStatus(fd, status) && status.IsPlain();
    if (plain && file.open(fd, mode, QFileDevice::AutoCloseHandle))
        return EPlainOpen::Opened;
    ::close(fd);
    return plain ? EPlainOpen::Failed : EPlainOpen::NotPlain;
}
} // namespace

EPlainOpen OpenPlainFile(QFile& file, const QString& path, QString* pError, ELinks links)
{
    if (file.isOpen() || path.isEmpty()) {
        SetError(pError, QStringLiteral("no file to open"));
        return EPlainOpen::Failed;
    }
    // The name itself: opened in its folder as every plain file is (CFolder::OpenPlainFile); the
    // steps on the way are looked up as the system looks them up.
    QString name;
    SFolderOpening opening;
    const CFolder folder = OpenFolderOf(path, name, &opening);
    if (!folder.IsOpen()) {
        SetError(pError, SystemErrorText(opening.error));
        return opening.result == EFolderOpen::Missing || opening.result == EFolderOpen::NotAFolder ? EPlainOpen::Missing
                                                                                                   : EPlainOpen::Failed;
    }
    const EPlainOpen opened = folder.OpenPlainFile(file, name, pError, links);
    if (opened == EPlainOpen::Opened)
        file.setObjectName(path);
    return opened;
}

bool OpenForAppend(QFile& file, const QString& path)
{
    if (file.isOpen() || path.isEmpty())
        return false;
    // Not blocking: a pipe without a reader must not hold the caller; a plain file ignores it.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    return fd >= 0 && AdoptPlainFile(fd, file, QIODevice::WriteOnly | QIODevice::Append) == EPlainOpen::Opened;
}
} // namespace platform
