#pragma once

#include <QString>

// The "sysconfig" file: lines KEY=value or KEY="value" that a shell can
// source; "#" starts a comment that runs to the end of the line; other lines
// are kept as they are.
namespace Sysconfig
{
// Reads one line: the text before the first "#", split at its first "=";
// key and value trimmed; a value that begins with a double quote loses its
// first and last character, and backslash escapes inside it are undone.
// False for a line without "=".
bool ParseLine(const QString& line, QString& key, QString& value);

// KEY="value" with backslash, double quote, dollar and back quote escaped,
// so that sourcing the line gives the value back unchanged.
QString FormatLine(const QString& key, const QString& value);
}
