#pragma once

#include <QFile>
#include <QString>

namespace platform
{
// Opens the plain file at path for appending, write-only; the file is made (0666 less the umask)
// when nothing has the name. A symbolic link at the name, dangling or not, is never followed:
// like a folder, a pipe, a device or anything but a plain file it is refused, and the result is
// false with file left closed. The file owns the opened handle and closes it.
bool OpenForAppend(QFile& file, const QString& path);
} // namespace platform
