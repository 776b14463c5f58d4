/*
 * Opens one output and appends lines to it, holding a single mutex through both Open and Write so
 * that lines from different threads cannot mix.
 */
#include "CRequestLog.h"

#include <cstdio>

bool CRequestLog::Open(const QString& path, QString& error)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const bool opened = path.isEmpty()
                            ? m_file.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered)
                            : (m_file.setFileName(path), m_file.open(QIODevice::WriteOnly | QIODevice::Append));
    if (!opened)
        error = QStringLiteral("cannot open the request log %1: %2").arg(path, m_file.errorString());
    return opened;
}

void CRequestLog::Write(const QString& line)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Lines are dropped silently until an Open has succeeded.
    if (!m_file.isOpen())
        return;
    m_file.write(line.toUtf8() + '\n');
    m_file.flush();
}
