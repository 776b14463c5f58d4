#pragma once

#include "FileStatus.h"

#include <QFile>
#include <QString>

namespace platform
{
// What OpenPlainFile found at the name.
enum class EPlainOpen
{
    Opened,   // the plain file is open
    Missing,  // nothing has the name
    NotPlain, // a symbolic link, a folder, a FIFO, a device or another special file has it
    Failed    // a plain file that cannot be opened (its rights, too many open files, ...)
};

// Opens the plain file at path for reading, as the programs read what others can put into a
// shared folder. A symbolic link at the name is not followed (a link is NotPlain) unless links
// are followed, as for a file the caller was named by its owner, and nothing but a plain file is
// opened: the name is examined first, so that a device is not even opened (opening one may
// act), and what was opened is examined once more, so that a name changed in between is refused
// as well. The opening never blocks (a FIFO put at the name in between does not hold the
// caller); once the file is found plain it reads as any file. The file owns the handle and
// closes it; opened on the handle it has no file name, and its object name is path. pError: why
// the file was not opened.
EPlainOpen OpenPlainFile(QFile& file, const QString& path, QString* pError = nullptr,
                         ELinks links = ELinks::NotFollowed);

// Opens the plain file at path for appending, write-only; the file is made (0666 less the umask)
// when nothing has the name. A symbolic link at the name, dangling or not, is never followed:
// like a folder, a pipe, a device or anything but a plain file it is refused, and the result is
// false with file left closed. The file owns the opened handle and closes it.
bool OpenForAppend(QFile& file, const QString& path);
} // namespace platform
