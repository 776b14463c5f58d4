#pragma once

#include "CStandinServant.h"

#include "stubs/IRemoteSessionManager.h"

#include <QHash>

#include <mutex>

// The session manager of the stand-in instrument ("IDL:RemoteSessionManager:1.7", key 0x01):
// logins against the users file, sessions in memory, rights per user.
class CStandinSessionManager : public CStandinServant<IRemoteSessionManager>
{
public:
    // Codes of the instrument's own messages in the answers.
    enum ECode
    {
        LoginRefused = 10101,  // p1 the user name
        UnknownSession = 10102 // p1 the session id, shortened
    };

    explicit CStandinSessionManager(CStandinContext& context);
    ~CStandinSessionManager() override;

    bool Login(const QString& user, const QString& password, QString& sessionId, IProcEvent& event) override;
    bool Logout(const QString& sessionId, IProcEvent& event) override;
    bool GetSession(const QString& sessionId, SessionInfo& info, IProcEvent& event) override;
    bool GetAllSessions(std::vector<SessionInfo>& sessions, IProcEvent& event) override;
    bool IsAllowed(const QString& sessionId, const QString& right, bool& allowed, IProcEvent& event) override;
    bool RemoteLogin(const SessionInfo& record, IProcEvent& event) override;

protected:
    bool Serve(CServerRequest& request) override;

private:
    std::mutex m_lock;
    QHash<QString, SessionInfo> m_sessions; // by session id
};
