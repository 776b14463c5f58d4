#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

// The text of an HTML page handed to the printing child.
namespace PageText
{
// Reads the open file as UTF-8 text, line by line: a byte-order mark that begins a line is
// dropped, every line ends with a line break, and one more follows the last. False, with the
// text empty, when the file holds more than maxOctets.
bool ReadUtf8(QIODevice& file, qint64 maxOctets, QString& text);
} // namespace PageText
