#include "BoundedXmlFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace
{
bool Refuse(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}
} // namespace

bool IsXmlWithinBounds(const QByteArray& bytes, const SXmlBounds& bounds, QString* why)
{
    if (bytes.size() > bounds.maxBytes)
        return Refuse(why, QStringLiteral("larger than %1 bytes").arg(bounds.maxBytes));
    QXmlStreamReader reader(bytes);
    int depth = 0;
    // Each turn consumes input, so the loop ends with the document.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > bounds.maxDepth)
                return Refuse(why, QStringLiteral("elements nested deeper than %1").arg(bounds.maxDepth));
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError())
        return Refuse(why, reader.errorString());
    return true;
}

bool ReadBoundedXmlFile(const QString& path, QByteArray& bytes, const SXmlBounds& bounds, QString* why)
{
    bytes.clear();
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return Refuse(why, input.errorString());
    // One byte more than allowed tells a file that is too large without reading all of it.
    QByteArray read = input.read(bounds.maxBytes + 1);
    if (!IsXmlWithinBounds(read, bounds, why))
        return false;
    bytes = std::move(read);
    return true;
}
