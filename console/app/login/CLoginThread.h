#pragma once

#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"

#include <QString>
#include <QThread>

// One login attempt on a thread of its own: asks the instrument's system management for its
// software version, refuses an instrument of another version than the supported one, then
// logs in at the session manager. Everything is set before the thread starts and read only
// after it finished; the thread shows nothing.
class CLoginThread : public QThread
{
    Q_OBJECT

public:
    CLoginThread(const CInetAddress& address, const QString& user, const QString& password);
    ~CLoginThread() override;

    // Checks the instrument's version: true when it is the supported one. Otherwise false, and
    // the event holds 360000, 360001 or the broker's failure.
    static bool CheckVersion(const CInetAddress& address, CProcEvent& event);

    QString GetHost() const;
    int GetPort() const { return m_address.GetPort(); }
    QString GetUser() const { return m_user; }
    QString GetSessionId() const { return m_sessionId; }
    CProcEvent GetProcEvent() const { return m_event; }
    bool IsLoggedIn() const { return m_loggedIn; }

protected:
    void run() override;

    // The outcome of the attempt, as run leaves it.
    void SetResult(bool loggedIn, const QString& sessionId, const CProcEvent& event);

private:
    CInetAddress m_address;
    QString m_user;
    QString m_password;
    QString m_sessionId;
    CProcEvent m_event;
    bool m_loggedIn = false;
};
