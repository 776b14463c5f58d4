#pragma once

#include <QString>

namespace platform
{
// The reason for the user of a failed system call by its error number, in words that do not
// depend on the locale of the C library ("no space left on the disk", "the file system is
// read-only", "no rights (permission denied)"); a number without words of its own gets the
// system's text. Written to follow a colon: it starts in lower case and has no full stop.
QString SystemErrorText(int errorNumber);

// Why a file at path cannot be opened for writing, as a store that makes its folder when missing
// and then opens or creates the file: the error number of the call that refuses it (EISDIR for a
// folder of the name, ENOTDIR for a file in the place of a folder on the way, EACCES, EROFS ...),
// 0 when nothing refuses it now. Nothing is made or changed: folders and the file are looked at,
// never created.
int WriteRefusal(const QString& path);
} // namespace platform
