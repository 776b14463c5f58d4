#pragma once

#include "CStandinServant.h"

#include "core/stubs/IRemoteSessionManager.h"

#include <QDateTime>
#include <QHash>

#include <functional>

#include <mutex>

// The session manager of the stand-in instrument ("IDL:RemoteSessionManager:1.7", key 0x01):
// logins against the users file, sessions in memory, rights per user.
//
// Only a login with the user's password opens a session, and only for an account that is not
// locked. A session that has not been used
// for the command line's idle time ends, and no more than its number of sessions are open at
// once. The session list (which names the users) is given to nobody, since its request carries
// no session, and remote logins, which carry no password, are not accepted.
class CStandinSessionManager : public CStandinServant<IRemoteSessionManager>
{
public:
    // Codes of the instrument's own messages in the answers. A refused login answers with the
    // session manager's codes, as the instrument does.
    enum ECode
    {
        LoginRefused = IRemoteSessionManager::LoginRefused, // p1 the user name: unknown, or the password wrong
        LoginLocked = IRemoteSessionManager::LoginLocked,   // p1 the user name: the account is locked
        UnknownSession = 10102,                             // p1 the session id, shortened (also when it has ended)
        TooManySessions = 10103,                            // p1 the number of sessions open at once at most
        RightMissing = 10104,                               // p1 the user name, p2 the right
        NotAccepted = 10105                                 // p1 the operation
    };
    using Clock = std::function<QDateTime()>;

    explicit CStandinSessionManager(CStandinContext& context);
    ~CStandinSessionManager() override;

    // The time the sessions are judged by (the current time unless a test sets another).
    void SetClock(Clock clock);
    // Whether the session is open; does not count as a use of it.
    bool IsOpen(const QString& sessionId);
    // Whether the user of the session holds the right; false with RightMissing (or
    // UnknownSession) on the event otherwise. Counts as a use of the session.
    bool CheckRight(const QString& sessionId, const QString& right, IProcEvent& event);

    bool Login(const QString& user, const QString& password, QString& sessionId, IProcEvent& event) override;
    bool Logout(const QString& sessionId, IProcEvent& event) override;
    bool GetSession(const QString& sessionId, SessionInfo& info, IProcEvent& event) override;
    bool GetAllSessions(std::vector<SessionInfo>& sessions, IProcEvent& event) override;
    bool IsAllowed(const QString& sessionId, const QString& right, bool& allowed, IProcEvent& event) override;
    bool RemoteLogin(const SessionInfo& record, IProcEvent& event) override;

protected:
    bool Serve(CServerRequest& request) override;

private:
    // With the lock held: ends the sessions unused for longer than the idle time.
    void DropIdleSessions(const QDateTime& now);
    // The open session, marked as used now; its times stay in UTC.
    bool UseSession(const QString& sessionId, SessionInfo& info, IProcEvent& event);

    std::mutex m_lock;
    QHash<QString, SessionInfo> m_sessions; // by session id
    Clock m_clock;
};
