/*
 * Turns session calls into broker requests. Each operation checks the remote type first, then
 * writes its arguments with the caller's event last, and reads the reply in exactly the order the
 * remote side wrote it. Results are decoded into locals and reach the caller's variables only
 * after CheckReply accepts the whole reply, so a failed call leaves them as they were; the event
 * may have changed by then.
 */
#include "CRemoteSessionManagerStub.h"

#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CNetStream.h"
#include "platform/klog/CMethodTrace.h"

CRemoteSessionManagerStub::CRemoteSessionManagerStub(const IAddress& address)
    : CRemoteComponentStub<IRemoteSessionManager>(address)
{}

CRemoteSessionManagerStub::~CRemoteSessionManagerStub() = default;

const char* CRemoteSessionManagerStub::GetTracerCategory() const
{
    return "kClient";
}

bool CRemoteSessionManagerStub::Login(const QString& user, const QString& password, QString& sessionId,
                                      IProcEvent& event)
{
    // The password goes onto the wire and nowhere else: no trace line carries arguments.
    CMethodTrace trace(*this, "CRemoteSessionManagerStub::Login");
    if (!CheckType(event))
        return false;
    CRequestPtr request = NewRequest("Login");
    request->WriteQString(user);
    request->WriteQString(password);
    event.Marshal(request->GetEncoder());
    if (!Invoke(*request, event))
        return false;
    // The session id sits between event and result in this reply, so InvokeWithEvent, which
    // expects the result right after the event, does not fit.
    event.Unmarshal(request->GetDecoder());
    QString newSessionId = request->ReadQString();
    const bool result = request->ReadBoolean();
    if (!request->CheckReply(event))
        return false;
    // Handed over even when the result is false; callers must go by the return value.
    sessionId = newSessionId;
    return result;
}

bool CRemoteSessionManagerStub::Logout(const QString& sessionId, IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteSessionManagerStub::Logout");
    if (!CheckType(event))
        return false;
    CRequestPtr request = NewRequest("Logout");
    request->WriteQString(sessionId);
    // False covers both a failed call and a remote refusal; the event has to tell them apart.
    return InvokeWithEvent(*request, event);
}

bool CRemoteSessionManagerStub::GetSession(const QString& sessionId, SessionInfo& info, IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteSessionManagerStub::GetSession");
    if (!CheckType(event))
        return false;
    CRequestPtr request = NewRequest("GetSession");
    request->WriteQString(sessionId);
    event.Marshal(request->GetEncoder());
    if (!Invoke(*request, event))
        return false;
    // Starts as a copy of the caller's record, so decoding never touches info itself.
    SessionInfo received(info);
    CNetStream stream(request->GetDecoder());
    stream >> received;
    event.Unmarshal(request->GetDecoder());
    const bool result = request->ReadBoolean();
    if (!request->CheckReply(event))
        return false;
    info = received;
    return result;
}

bool CRemoteSessionManagerStub::GetAllSessions(std::vector<SessionInfo>& sessions, IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteSessionManagerStub::GetAllSessions");
    if (!CheckType(event))
        return false;
    CRequestPtr request = NewRequest("GetAllSessions");
    event.Marshal(request->GetEncoder());
    if (!Invoke(*request, event))
        return false;
    IDecoder* decoder = request->GetDecoder();
    const qint32 count = decoder->ReadLong();
    std::vector<SessionInfo> received;
    CNetStream stream(decoder);
    // The count is the peer's word: records are taken only as long as the body holds them.
    for (qint32 i = 0; i < count && !decoder->HasFailed(); ++i) {
        SessionInfo info;
        stream >> info;
        if (!decoder->HasFailed())
            received.push_back(info);
    }
    // Read from the same decoder right behind the records, so the loop must have consumed exactly
    // those that were sent. A zero or negative count takes none.
    event.Unmarshal(decoder);
    if (!request->CheckReply(event))
        return false;
    // Appends: sessions already in the caller's vector stay in front.
    sessions.insert(sessions.end(), received.begin(), received.end());
    return true;
}

bool CRemoteSessionManagerStub::IsAllowed(const QString& sessionId, const QString& right, bool& allowed,
                                          IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteSessionManagerStub::IsAllowed", CMethodTrace::EndOnly);
    if (!CheckType(event))
        return false;
    CRequestPtr request = NewRequest("IsAllowed");
    request->WriteQString(sessionId);
    request->WriteQString(right);
    // The incoming value of allowed is sent too, so the caller must have initialised it.
    request->WriteBoolean(allowed);
    event.Marshal(request->GetEncoder());
    if (!Invoke(*request, event))
        return false;
    // Here the answer comes before the event, the reverse of Login's reply; swapping the two reads
    // would misread both.
    const bool answer = request->ReadBoolean();
    event.Unmarshal(request->GetDecoder());
    if (!request->CheckReply(event))
        return false;
    allowed = answer;
    // True says only that the question was answered; the permission itself is in allowed.
    return true;
}

bool CRemoteSessionManagerStub::RemoteLogin(const SessionInfo& record, IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteSessionManagerStub::RemoteLogin");
    if (!CheckType(event))
        return false;
    CRequestPtr request = NewRequest("RemoteLogin");
    // Only client and account of the record are sent; its other fields have no effect.
    request->WriteQString(record.m_sClient);
    request->WriteQString(record.m_sAccount);
    return InvokeWithEvent(*request, event);
}
