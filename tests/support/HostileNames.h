#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <fcntl.h>
#include <unistd.h>

// Outside names that try to leave their log line: a line break followed by a line in the log's
// own form, a carriage return, C0 controls (ESC with a screen-clearing sequence, SOH, DEL), C1
// controls (the 8-bit CSI, NEL and the ends of the range), the Unicode line and paragraph
// separators, and the invisible format characters: a right-to-left override that shows the rest
// of the line backwards, the isolates, the marks and a byte-order mark. forgedLine is the line of
// the log a name would pass off as its own; suffix ends every name (".xml" for files of a listing).
inline QStringList HostileNames(const QString& forgedLine, const QString& suffix = QString())
{
    return {
        QStringLiteral("j\n") + forgedLine + suffix,
        QStringLiteral("cr\r") + forgedLine + suffix,
        QString::fromUtf16(u"c0\u001b[2J\u0001\u007f") + suffix,
        QString::fromUtf16(u"c1\u009b31m\u0085\u0080\u009f") + suffix,
        QString::fromUtf16(u"ls\u2028ps\u2029") + suffix,
        QString::fromUtf16(u"rlo\u202elmx.exe\u2066\u2067\u2069\u200f\u061c|bom\ufeff") + suffix,
    };
}

// Whether a line as a log holds it (without its line end) has no C0 or C1 control, no DEL, no
// line or paragraph separator and no invisible format character: nothing that ends the line
// early, drives a terminal or shows the line in another order, also where the log is Latin-1.
inline bool HoldsNoControl(QStringView line)
{
    for (const QChar c : line) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return false;
        default: break;
        }
    }
    return true;
}

// A file name that is no UTF-8 text (two bytes that are never UTF-8 and a stray continuation
// byte), as the file system holds it: no QString names it, so Qt's listings leave it out.
inline const QByteArray kUndecodableName = QByteArrayLiteral("j\xff\xfe\x9b"
                                                             "2K.xml");
// Its printable form in the logs.
inline const QString kUndecodablePrintable = QStringLiteral("j\\xff\\xfe\\x9b2K.xml");

// A file of a name given in bytes (kUndecodableName unless told) written into a folder, and
// removed again at the end: QTemporaryDir cannot remove it, as no listing of Qt shows it.
class CUndecodableFile
{
public:
    CUndecodableFile(const QString& folder, const QByteArray& content, const QByteArray& name = kUndecodableName)
        : m_path(QFile::encodeName(folder) + '/' + name)
    {
        const int fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
        m_written = ::close(fd) == 0 && written;
    }
    ~CUndecodableFile() { ::unlink(m_path.constData()); }
    CUndecodableFile(const CUndecodableFile&) = delete;
    CUndecodableFile& operator=(const CUndecodableFile&) = delete;

    bool IsWritten() const { return m_written; }

private:
    QByteArray m_path;
    bool m_written = false;
};
