/*
 * Splits the octets at line breaks before decoding them, which cuts no character in two, since the
 * octet 0x0A never occurs inside a longer UTF-8 sequence.
 */
#include "PageText.h"

#include <QIODevice>

namespace PageText
{
bool ReadUtf8(QIODevice& file, qint64 maxOctets, QString& text)
{
    text.clear();
    const QByteArray octets = file.read(maxOctets + 1);
    if (octets.size() > maxOctets)
        return false;
    for (qsizetype start = 0; start < octets.size();) {
        qsizetype end = octets.indexOf('\n', start);
        if (end < 0)
            end = octets.size();
        QString line = QString::fromUtf8(octets.constData() + start, end - start);
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        text += line + QLatin1Char('\n');
        start = end + 1;
    }
    // "a\nb" becomes "a\nb\n\n"; an empty file gives one line break.
    text += QLatin1Char('\n');
    return true;
}
} // namespace PageText
