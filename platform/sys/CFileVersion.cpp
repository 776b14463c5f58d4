/*
 * Turns a version text of four numbers joined by points into its parts, all or none, and finds the
 * path of the running program.
 */
#include "CFileVersion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

CFileVersion::CFileVersion(const QString& versionText)
{
    const QStringList parts = versionText.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return;
    std::array<int, 4> values{};
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts[i];
        // Five digits at most keep toUInt far from overflow; the largest value accepted is 65535.
        if (part.isEmpty() || part.size() > 5)
            return;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return;
        }
        const uint value = part.toUInt();
        if (value > 0xFFFF)
            return;
        values[static_cast<size_t>(i)] = static_cast<int>(value);
    }
    // Stored only once all four have passed: 1.2.3.70000 fails at its last part and leaves
    // 0.0.0.0.
    m_parts = values;
}

int CFileVersion::GetPart(int index) const
{
    return index >= 0 && index < 4 ? m_parts[static_cast<size_t>(index)] : 0;
}

QString CFileVersion::GetText() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_parts[0]).arg(m_parts[1]).arg(m_parts[2]).arg(m_parts[3]);
}

QString CFileVersion::GetModulePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.exists() ? self.canonicalFilePath() : QString();
}
