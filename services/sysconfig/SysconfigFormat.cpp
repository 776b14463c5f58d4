/*
 * Converts between one sysconfig line and its key and value. ParseLine and FormatLine share
 * IsEscaped, so the characters that gain a backslash on writing are exactly those that lose it on
 * reading.
 */
#include "SysconfigFormat.h"

namespace Sysconfig
{
namespace
{
bool IsEscaped(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$') || c == QLatin1Char('`');
}

QString Unescape(const QString& quoted)
{
    QString value;
    value.reserve(quoted.size());
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        // Skips the backslash only before a character that FormatLine would escape: \$ becomes $,
        // while \n keeps both characters. A backslash at the very end stays too.
        if (quoted.at(i) == QLatin1Char('\\') && i + 1 < quoted.size() && IsEscaped(quoted.at(i + 1)))
            ++i;
        value.append(quoted.at(i));
    }
    return value;
}
}

bool ParseLine(const QString& line, QString& key, QString& value)
{
    const qsizetype comment = line.indexOf(QLatin1Char('#'));
    const QString content = comment >= 0 ? line.left(comment) : line;
    const qsizetype equals = content.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    key = content.left(equals).trimmed();
    value = content.mid(equals + 1).trimmed();
    // Unquoted values skip this step and keep their backslashes.
    if (value.startsWith(QLatin1Char('"')))
        value = Unescape(value.mid(1, value.size() - 2));
    return true;
}

QString FormatLine(const QString& key, const QString& value)
{
    QString escaped;
    escaped.reserve(value.size() + 2);
    for (const QChar c : value) {
        if (IsEscaped(c))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return key + QStringLiteral("=\"") + escaped + QLatin1Char('"');
}
}
