#include "BoundedXmlFile.h"

#include <QFile>

#include <string_view>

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
    const SXmlBoundsCheck check = CheckXmlBounds(std::string_view(bytes.constData(), bytes.size()), bounds);
    if (check.within)
        return true;
    const QString reason = QString::fromStdString(check.reason);
    return Refuse(why, check.line > 0 ? QStringLiteral("line %1: %2").arg(check.line).arg(reason) : reason);
}

bool ReadBoundedXmlFile(const QString& path, QByteArray& bytes, const SXmlBounds& bounds, QString* why)
{
    bytes.clear();
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return Refuse(why, input.errorString());
    // One byte more than allowed tells a file that is too large without reading all of it.
    QByteArray read = input.read(qint64(bounds.maxBytes) + 1);
    if (!IsXmlWithinBounds(read, bounds, why))
        return false;
    bytes = std::move(read);
    return true;
}
