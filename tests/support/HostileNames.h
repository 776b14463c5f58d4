#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Outside names that try to leave their log line: a line break followed by a line in the log's
// own form, a carriage return, C0 controls (ESC with a screen-clearing sequence, SOH, DEL), C1
// controls (the 8-bit CSI, NEL and the ends of the range) and the Unicode line and paragraph
// separators. forgedLine is the line of the log a name would pass off as its own; suffix ends
// every name (".xml" for files of a listing).
inline QStringList HostileNames(const QString& forgedLine, const QString& suffix = QString())
{
    return {
        QStringLiteral("j\n") + forgedLine + suffix,
        QStringLiteral("cr\r") + forgedLine + suffix,
        QString::fromUtf16(u"c0\u001b[2J\u0001\u007f") + suffix,
        QString::fromUtf16(u"c1\u009b31m\u0085\u0080\u009f") + suffix,
        QString::fromUtf16(u"ls\u2028ps\u2029") + suffix,
    };
}

// Whether a line as a log holds it (without its line end) has no C0 or C1 control and no DEL:
// nothing that ends the line early or drives a terminal, also where the log is Latin-1.
inline bool HoldsNoControl(QStringView line)
{
    for (const QChar c : line) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            return false;
    }
    return true;
}
