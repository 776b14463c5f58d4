#include "SystemError.h"

#include <QCoreApplication>

#include <cerrno>

namespace platform
{
namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("platform::SystemError", text);
}
} // namespace

QString SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC: return Tr("no space left on the disk");
    case EDQUOT: return Tr("the disk quota is used up");
    case EROFS: return Tr("the file system is read-only");
    case EACCES:
    case EPERM: return Tr("no rights (permission denied)");
    case EXDEV: return Tr("not on the same file system");
    case ENOENT: return Tr("no such file or folder");
    case ENOTDIR: return Tr("a part of the path is not a folder");
    case EISDIR: return Tr("a folder has the name");
    case EEXIST: return Tr("the name is taken");
    case ENAMETOOLONG: return Tr("the name is too long");
    case ELOOP: return Tr("too many symbolic links in the path");
    case EIO: return Tr("the disk could not be read or written (input/output error)");
    case EBUSY: return Tr("the file or folder is in use");
    case EMLINK: return Tr("the folder holds too many entries");
    case ENOTEMPTY: return Tr("the folder is not empty");
    default: return qt_error_string(errorNumber);
    }
}
} // namespace platform
