/*
 * Builds log lines for two editors and appends them to one file. The four public writers only
 * choose a kind and hand it to Write, which gets the path from GetFilePath, stamps the text with
 * the current local time through FormatLine and appends the result. SetLogDirectory has to come
 * before the first record that is to be kept. Text goes into the line unchanged, so callers pass
 * outside text through Printable or PrintableUtf8 first.
 */
#include "CEditorLog.h"

#include "platform/klog/CKTracer.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/PlainFile.h"

#include <QFile>

CEditorLog& CEditorLog::Instance()
{
    // Built on the first call, and only once even when several threads make that call together.
    static CEditorLog log(QStringLiteral("ACS_APSEditor.log"), QStringLiteral("ACSEditor"),
                          QStringLiteral("APSEditor"));
    return log;
}

CEditorLog::CEditorLog(const QString& fileName, const QString& acsTag, const QString& apsTag)
    : m_strFileName(fileName), m_strAcsTag(acsTag), m_strApsTag(apsTag)
{}

bool CEditorLog::SetLogDirectory(const QString& directory)
{
    // Directories are compared as text, so "/log" and "/log/" count as different.
    if (directory.isEmpty() || directory == m_strDirectory)
        return false;
    m_strDirectory = directory;
    return true;
}

QString CEditorLog::Printable(QStringView text)
{
    return QString::fromUtf8(CKTracer::Printable(text));
}

QString CEditorLog::PrintableUtf8(QByteArrayView bytes)
{
    return QString::fromUtf8(CKTracer::PrintableUtf8(bytes));
}

QString CEditorLog::GetFilePath() const
{
    return m_strDirectory.isEmpty() ? QString() : m_strDirectory + QLatin1Char('/') + m_strFileName;
}

QString CEditorLog::FormatLine(ELine kind, const QDateTime& time, const QString& text) const
{
    const bool acs = kind == ELine::AcsError || kind == ELine::AcsInfo;
    const bool error = kind == ELine::AcsError || kind == ELine::ApsError;
    const QString stamp = time.toString(acs ? QStringLiteral("yyyy-MM-dd hh:mm:ss")
                                            : QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    // INFO has a second space after it so that both levels take seven characters and the tags line
    // up.
    return stamp + (error ? QStringLiteral(" ERROR ") : QStringLiteral(" INFO  ")) + (acs ? m_strAcsTag : m_strApsTag)
           + QStringLiteral(": ") + text + QLatin1Char('\n');
}

void CEditorLog::Write(ELine kind, const QString& text)
{
    QFile file;
    if (!platform::OpenForAppend(file, GetFilePath()))
        return;
    platform::CSafeSaveFile::WriteAll(file, FormatLine(kind, QDateTime::currentDateTime(), text).toLatin1());
}

void CEditorLog::WriteAcsError(const QString& text)
{
    Write(ELine::AcsError, text);
}

void CEditorLog::WriteAcsInfo(const QString& text)
{
    Write(ELine::AcsInfo, text);
}

void CEditorLog::WriteApsError(const QString& text)
{
    Write(ELine::ApsError, text);
}

void CEditorLog::WriteApsInfo(const QString& text)
{
    Write(ELine::ApsInfo, text);
}
