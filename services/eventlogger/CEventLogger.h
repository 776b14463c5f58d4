#pragma once

#include "platform/klog/CKLogger.h"

#include <QString>
#include <QVariant>

// Turns the changes and failures of one operation into process events of a
// named log ("Log.System"). Made on the stack for the operation; every event
// carries the caller's session text as its first parameter ("<no session>"
// where the operation has no caller).
class CEventLogger
{
public:
    static constexpr const char* NoSession = "<no session>";

    CEventLogger(const char* category, const QString& session);

    void LogInfo(int code, const QVariant& p1 = QVariant(), const QVariant& p2 = QVariant(),
                 const QVariant& p3 = QVariant()) const;
    void LogWarning(int code, const QVariant& p1 = QVariant(), const QVariant& p2 = QVariant(),
                    const QVariant& p3 = QVariant()) const;
    void LogError(int code, const QVariant& p1 = QVariant(), const QVariant& p2 = QVariant(),
                  const QVariant& p3 = QVariant()) const;

    // Event 150102 (INFO): the key and the new value's text.
    void LogValueChanged(const QString& key, const QString& value) const;
    void LogValueChanged(const QString& key, const char* value) const
    {
        LogValueChanged(key, QString::fromUtf8(value));
    }
    // "true" or "false".
    void LogValueChanged(const QString& key, bool value) const;
    // The decimal number.
    void LogValueChanged(const QString& key, int value) const;

    const QString& GetSession() const { return m_session; }

private:
    void Log(int code, int type, const QVariant& p1, const QVariant& p2, const QVariant& p3) const;

    CKLogger m_logger;
    QString m_session;
};
