/*
 * Parses a dotted version text into four 16-bit numbers and returns them singly or joined again.
 */
#include "CFileVersion.h"

#include <QStringList>

CFileVersion::CFileVersion(const QString& versionText)
{
    const QStringList parts = versionText.split(QLatin1Char('.'));
    if (parts.size() != int(m_parts.size()))
        return;
    std::array<unsigned short, 4> numbers{};
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const uint number = parts.at(i).toUInt(&ok, 10);
        if (!ok || number > 0xffff)
            return;
        numbers[size_t(i)] = static_cast<unsigned short>(number);
    }
    m_parts = numbers;
}

unsigned short CFileVersion::GetPart(int index) const
{
    if (index < 0 || index >= int(m_parts.size()))
        return 0;
    return m_parts[size_t(index)];
}

QString CFileVersion::GetText() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_parts[0]).arg(m_parts[1]).arg(m_parts[2]).arg(m_parts[3]);
}
