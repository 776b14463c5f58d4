#pragma once

#include "SessionInfo.h"
#include "core/broker/CObject.h"

#include <QString>

#include <cstdint>
#include <vector>

class IProcEvent;

// The instrument's session manager.
class IRemoteSessionManager : public virtual CObject
{
public:
    static constexpr const char* TypeId = "IDL:RemoteSessionManager:1.7";
    static constexpr std::uint8_t ObjectKey = 0x01;
    // The instrument's own codes of a refused login, in the event of Login: the user or the
    // password is not known, the account is locked.
    static constexpr int LoginRefused = 230002;
    static constexpr int LoginLocked = 230006;

    // Opens a session; the session id comes back with the instrument's message in the event.
    virtual bool Login(const QString& user, const QString& password, QString& sessionId, IProcEvent& event) = 0;
    virtual bool Logout(const QString& sessionId, IProcEvent& event) = 0;
    virtual bool GetSession(const QString& sessionId, SessionInfo& info, IProcEvent& event) = 0;
    // Appends every session to the list.
    virtual bool GetAllSessions(std::vector<SessionInfo>& sessions, IProcEvent& event) = 0;
    // The answer to the question is the new value of allowed.
    virtual bool IsAllowed(const QString& sessionId, const QString& right, bool& allowed, IProcEvent& event) = 0;
    // Announces a login made elsewhere: the record's client and account.
    virtual bool RemoteLogin(const SessionInfo& record, IProcEvent& event) = 0;
};
