#pragma once

#include <QString>

// File names exchanged with the instrument's file manager are bare names of one directory:
// not empty, not ".", and without "/", "\", ".." or a zero character. Anything else could
// reach outside the type's directory and is refused on both sides.
bool IsBareFileName(const QString& name);

// Error code of a file the file manager refuses (a name that is not bare, a file it cannot
// take); p1 the name.
constexpr int FILE_INVALID = 200004;
