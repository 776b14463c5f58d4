#include "BoundedXmlFile.h"

#include "platform/klog/KFileTrace.h"
#include "platform/sys/CFileReports.h"
#include "platform/sys/PlainFile.h"

#include <QFile>

#include <string>
#include <string_view>

KLOG_FILE_CATEGORY("ProcessDefinition.XmlFile")

namespace
{
bool Refuse(QString* why, const SXmlBoundsCheck& check)
{
    if (why) {
        const QString reason = QString::fromStdString(check.reason);
        *why = check.line > 0 ? QStringLiteral("line %1: %2").arg(check.line).arg(reason) : reason;
    }
    return false;
}

// Whether the overruling of the declared encoding by UTF-8 is to be traced for the file: once per
// file as it is, however often it is read (a folder's files are read at every opening); bytes of
// no file every time.
bool FirstOverruling(const QFile* file, const std::string& declared)
{
    static platform::CFileReports reports;
    return !file || reports.Note(*file, "UTF-8 under " + QByteArray::fromStdString(declared));
}

// The document's bytes decoded as DecodeBoundedXml does, a declaration the decision overrules
// traced once per file with its name (the path it was opened by; none for bytes of no file).
bool Decode(const QByteArray& bytes, QString& text, const SXmlBounds& bounds, QString* why, const QFile* source)
{
    text.clear();
    const std::string_view whole(bytes.constData(), std::size_t(bytes.size()));
    const SXmlBoundsCheck check = CheckXmlBounds(whole, bounds);
    if (!check.within)
        return Refuse(why, check);
    if (!check.overruled.empty() && FirstOverruling(source, check.overruled)) {
        const QByteArray file = !source
                                    ? QByteArray()
                                    : QByteArrayLiteral(", file '") + CKTracer::Printable(source->objectName()) + '\'';
        KLOG_FILE_TRACER().Warn("The declaration names encoding %s, but the text is UTF-8: read as UTF-8%s",
                                CKTracer::Printable(QString::fromStdString(check.overruled)).constData(),
                                file.constData());
    }
    // Decoded by the bounds' own decision, as every reader decodes it; nothing is replaced.
    if (check.encoding == EXmlEncoding::Utf8) {
        if (const SXmlBoundsCheck decoded = DecodeXmlText(whole, check); !decoded.within)
            return Refuse(why, decoded);
        text = QString::fromUtf8(QByteArrayView(bytes).sliced(qsizetype(check.markBytes)));
        return true;
    }
    std::string utf8;
    if (const SXmlBoundsCheck decoded = DecodeXmlText(whole, check, &utf8); !decoded.within)
        return Refuse(why, decoded);
    text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    return true;
}
} // namespace

bool ReadBoundedXmlFile(const QString& path, QString& text, const SXmlBounds& bounds, QString* why, bool* pNotPlain)
{
    text.clear();
    if (pNotPlain)
        *pNotPlain = false;
    // A name found in a folder others may write: a plain file only, opened without blocking, so
    // that a FIFO or a device exchanged for the file neither holds the reader nor is read.
    QFile input;
    QString error;
    const platform::EPlainOpen opened = platform::OpenPlainFile(input, path, &error);
    if (opened != platform::EPlainOpen::Opened) {
        if (pNotPlain)
            *pNotPlain = opened == platform::EPlainOpen::NotPlain;
        if (why)
            *why = error;
        return false;
    }
    // One byte more than allowed tells a file that is too large without reading all of it.
    return Decode(input.read(qint64(bounds.maxBytes) + 1), text, bounds, why, &input);
}

bool DecodeBoundedXml(const QByteArray& bytes, QString& text, const SXmlBounds& bounds, QString* why)
{
    return Decode(bytes, text, bounds, why, nullptr);
}
