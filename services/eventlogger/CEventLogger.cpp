/*
 * Builds one process event per call and writes it to the logger chosen at construction. The
 * severity methods differ only in the type they hand to Log, where the session text is added.
 */
#include "CEventLogger.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "services/ServicesCodes.h"

CEventLogger::CEventLogger(const char* category, const QString& session) : m_logger(category), m_session(session) {}

void CEventLogger::Log(int code, int type, const QVariant& p1, const QVariant& p2, const QVariant& p3) const
{
    const CProcEvent event(code, type, m_session, p1, p2, p3);
    LogEvent(m_logger, event);
}

void CEventLogger::LogInfo(int code, const QVariant& p1, const QVariant& p2, const QVariant& p3) const
{
    Log(code, INFO, p1, p2, p3);
}

void CEventLogger::LogWarning(int code, const QVariant& p1, const QVariant& p2, const QVariant& p3) const
{
    Log(code, WARNING, p1, p2, p3);
}

void CEventLogger::LogError(int code, const QVariant& p1, const QVariant& p2, const QVariant& p3) const
{
    Log(code, ERROR, p1, p2, p3);
}

void CEventLogger::LogValueChanged(const QString& key, const QString& value) const
{
    // The third parameter stays an empty QVariant.
    LogInfo(EventLoggerCode::ValueChanged, key, value, QVariant());
}

// Without the header's const char* overload a string literal would land here, because pointer to
// bool is a standard conversion and wins over the conversion to QString.
void CEventLogger::LogValueChanged(const QString& key, bool value) const
{
    LogValueChanged(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void CEventLogger::LogValueChanged(const QString& key, int value) const
{
    LogValueChanged(key, QString::number(value));
}
