#pragma once

#include <QString>

// The "LangConfig" file of the translation directory: the code of the
// instrument's language as the file's whole content (Latin-1, no line end).
namespace LanguageFile
{
// Writes the code under a temporary name that replaces the file only once it
// is complete; false when the file cannot be written.
bool Write(const QString& path, const QString& language);
}
