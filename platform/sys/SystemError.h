#pragma once

#include <QString>

namespace platform
{
// The reason for the user of a failed system call by its error number, in words that do not
// depend on the locale of the C library ("no space left on the disk", "the file system is
// read-only", "no rights (permission denied)"); a number without words of its own gets the
// system's text. Written to follow a colon: it starts in lower case and has no full stop.
QString SystemErrorText(int errorNumber);
} // namespace platform
