#pragma once

#include "CRemoteComponentStub.h"
#include "IRemoteSessionManager.h"
#include "platform/klog/CKTracerSupport.h"

// Client of the instrument's session manager ("IDL:RemoteSessionManager:1.7", key 0x01).
// Use one stub per task (a login, a rights check) and destroy it afterwards.
class CRemoteSessionManagerStub : public CRemoteComponentStub<IRemoteSessionManager>, public CKTracerSupport
{
public:
    explicit CRemoteSessionManagerStub(const IAddress& address);
    ~CRemoteSessionManagerStub() override;

    bool Login(const QString& user, const QString& password, QString& sessionId, IProcEvent& event) override;
    bool Logout(const QString& sessionId, IProcEvent& event) override;
    bool GetSession(const QString& sessionId, SessionInfo& info, IProcEvent& event) override;
    bool GetAllSessions(std::vector<SessionInfo>& sessions, IProcEvent& event) override;
    bool IsAllowed(const QString& sessionId, const QString& right, bool& allowed, IProcEvent& event) override;
    bool RemoteLogin(const SessionInfo& record, IProcEvent& event) override;

    const char* GetTracerCategory() const override;
};
