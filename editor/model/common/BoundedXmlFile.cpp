#include "BoundedXmlFile.h"

#include <QFile>
#include <QStringDecoder>

#include <string_view>

namespace
{
bool Refuse(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

QStringConverter::Encoding QtEncoding(EXmlEncoding encoding)
{
    switch (encoding) {
    case EXmlEncoding::Latin1: return QStringConverter::Latin1;
    case EXmlEncoding::Utf16LE: return QStringConverter::Utf16LE;
    case EXmlEncoding::Utf16BE: return QStringConverter::Utf16BE;
    case EXmlEncoding::Utf32LE: return QStringConverter::Utf32LE;
    case EXmlEncoding::Utf32BE: return QStringConverter::Utf32BE;
    case EXmlEncoding::Utf8: break;
    }
    return QStringConverter::Utf8;
}
} // namespace

bool ReadBoundedXmlFile(const QString& path, QString& text, const SXmlBounds& bounds, QString* why)
{
    text.clear();
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return Refuse(why, input.errorString());
    // One byte more than allowed tells a file that is too large without reading all of it.
    return DecodeBoundedXml(input.read(qint64(bounds.maxBytes) + 1), text, bounds, why);
}

bool DecodeBoundedXml(const QByteArray& bytes, QString& text, const SXmlBounds& bounds, QString* why)
{
    text.clear();
    const SXmlBoundsCheck check = CheckXmlBounds(std::string_view(bytes.constData(), bytes.size()), bounds);
    if (!check.within) {
        const QString reason = QString::fromStdString(check.reason);
        return Refuse(why, check.line > 0 ? QStringLiteral("line %1: %2").arg(check.line).arg(reason) : reason);
    }
    QStringDecoder decoder(QtEncoding(check.encoding));
    QString decoded = decoder.decode(QByteArrayView(bytes).sliced(qsizetype(check.markBytes)));
    if (decoder.hasError())
        return Refuse(why, QStringLiteral("bytes that are not %1").arg(QLatin1String(XmlEncodingName(check.encoding))));
    text = std::move(decoded);
    return true;
}
