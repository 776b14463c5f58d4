#include "CEditorLog.h"

#include <QDateTime>
#include <QFile>

CEditorLog& CEditorLog::Instance()
{
    static CEditorLog log;
    return log;
}

void CEditorLog::SetNames(const QString& fileName, const QString& componentTag)
{
    m_strFileName = fileName;
    m_strComponentTag = componentTag;
}

bool CEditorLog::SetLogDirectory(const QString& directory)
{
    if (directory.isEmpty() || directory == m_strDirectory)
        return false;
    m_strDirectory = directory;
    return true;
}

QString CEditorLog::GetFilePath() const
{
    return m_strDirectory.isEmpty() ? QString() : m_strDirectory + QLatin1Char('/') + m_strFileName;
}

QString CEditorLog::FormatLine(const QString& level, const QString& text) const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + level + m_strComponentTag
           + QStringLiteral(": ") + text + QLatin1Char('\n');
}

void CEditorLog::Write(const QString& level, const QString& text)
{
    const QString path = GetFilePath();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text))
        return;
    file.write(FormatLine(level, text).toLatin1());
}

void CEditorLog::WriteAcsError(const QString& text)
{
    Write(QStringLiteral(" ERROR "), text);
}

void CEditorLog::WriteAcsInfo(const QString& text)
{
    Write(QStringLiteral(" INFO  "), text);
}

bool IsLatinText(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool allowed = (u >= 0x20 && u < 0x7F) || u == '\n' || u == '\r' || u == '\t';
        if (!allowed)
            return false;
    }
    return true;
}
