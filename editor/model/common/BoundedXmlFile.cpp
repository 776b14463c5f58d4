#include "BoundedXmlFile.h"

#include "platform/klog/KFileTrace.h"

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

// The document's bytes decoded as DecodeBoundedXml does, a declaration the decision overrules
// traced with the source's name (empty for bytes of no file).
bool Decode(const QByteArray& bytes, QString& text, const SXmlBounds& bounds, QString* why, const QString& source)
{
    text.clear();
    const std::string_view whole(bytes.constData(), std::size_t(bytes.size()));
    const SXmlBoundsCheck check = CheckXmlBounds(whole, bounds);
    if (!check.within)
        return Refuse(why, check);
    if (!check.overruled.empty()) {
        const QByteArray file = source.isEmpty() ? QByteArray()
                                                 : QByteArrayLiteral(", file '") + CKTracer::Printable(source) + '\'';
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

bool ReadBoundedXmlFile(const QString& path, QString& text, const SXmlBounds& bounds, QString* why)
{
    text.clear();
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        if (why)
            *why = input.errorString();
        return false;
    }
    // One byte more than allowed tells a file that is too large without reading all of it.
    return Decode(input.read(qint64(bounds.maxBytes) + 1), text, bounds, why, path);
}

bool DecodeBoundedXml(const QByteArray& bytes, QString& text, const SXmlBounds& bounds, QString* why)
{
    return Decode(bytes, text, bounds, why, QString());
}
