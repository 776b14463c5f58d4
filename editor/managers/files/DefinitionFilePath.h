#pragma once

#include <QString>

namespace AcsEditor
{
// The absolute path of the file name taken relative to the directory.
QString GetAbsoluteFilePath(const QString& directory, const QString& fileName);

// Whether the text names a file directly inside a folder: not empty, no folder part (no "/" or
// "\"), and neither "." nor "..".
bool IsBareFileName(const QString& fileName);
} // namespace AcsEditor
