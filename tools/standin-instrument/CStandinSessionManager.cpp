#include "CStandinSessionManager.h"

#include "cdr/CNetStream.h"
#include "cdr/IDecoder.h"
#include "klog/CKTracer.h"
#include "procevent/CProcEvent.h"
#include "stubs/SessionIdText.h"

#include <QRandomGenerator>

namespace
{
const CKTracer& Tracer()
{
    static const CKTracer tracer("Standin.SessionManager");
    return tracer;
}

QString NewSessionId()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex();
}
} // namespace

CStandinSessionManager::CStandinSessionManager(CStandinContext& context)
    : CStandinServant<IRemoteSessionManager>(context)
{
}

CStandinSessionManager::~CStandinSessionManager()
{
    COrb::UnregisterService(this);
}

bool CStandinSessionManager::Login(const QString& user, const QString& password, QString& sessionId, IProcEvent& event)
{
    if (!m_context.config.CheckPassword(user, password)) {
        Tracer().Info("Login refused for '%s'", qPrintable(user));
        event.Set(LoginRefused, ERROR, user);
        return false;
    }
    SessionInfo info;
    info.m_sAccount = user;
    info.m_loginTime = QDateTime::currentDateTime();
    info.m_lastActivity = info.m_loginTime;
    sessionId = NewSessionId();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_sessions.insert(sessionId, info);
    }
    Tracer().Info("Session %s opened for '%s'", qPrintable(ShortSessionId(sessionId)), qPrintable(user));
    event.Reset();
    return true;
}

bool CStandinSessionManager::Logout(const QString& sessionId, IProcEvent& event)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_sessions.remove(sessionId) == 0) {
        event.Set(UnknownSession, ERROR, ShortSessionId(sessionId));
        return false;
    }
    Tracer().Info("Session %s closed", qPrintable(ShortSessionId(sessionId)));
    event.Reset();
    return true;
}

bool CStandinSessionManager::GetSession(const QString& sessionId, SessionInfo& info, IProcEvent& event)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_sessions.find(sessionId);
    if (found == m_sessions.end()) {
        event.Set(UnknownSession, ERROR, ShortSessionId(sessionId));
        return false;
    }
    found->m_lastActivity = QDateTime::currentDateTime();
    info = *found;
    event.Reset();
    return true;
}

bool CStandinSessionManager::GetAllSessions(std::vector<SessionInfo>& sessions, IProcEvent& event)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (const SessionInfo& info : std::as_const(m_sessions))
        sessions.push_back(info);
    event.Reset();
    return true;
}

bool CStandinSessionManager::IsAllowed(const QString& sessionId, const QString& right, bool& allowed, IProcEvent& event)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_sessions.find(sessionId);
    if (found == m_sessions.end()) {
        allowed = false;
        event.Set(UnknownSession, ERROR, ShortSessionId(sessionId));
        return true;
    }
    allowed = m_context.config.HasRight(found->m_sAccount, right);
    event.Reset();
    return true;
}

bool CStandinSessionManager::RemoteLogin(const SessionInfo& record, IProcEvent& event)
{
    if (!m_context.config.FindUser(record.m_sAccount)) {
        event.Set(LoginRefused, ERROR, record.m_sAccount);
        return false;
    }
    SessionInfo info(record);
    info.m_bRemote = true;
    info.m_loginTime = QDateTime::currentDateTime();
    info.m_lastActivity = info.m_loginTime;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_sessions.insert(NewSessionId(), info);
    }
    Tracer().Info("Remote login of '%s' from '%s'", qPrintable(record.m_sAccount), qPrintable(record.m_sClient));
    event.Reset();
    return true;
}

bool CStandinSessionManager::Serve(CServerRequest& request)
{
    const std::string operation = request.GetOperation();
    IDecoder* in = request.GetRequestStream();
    IEncoder* out = request.GetReplyStream();
    CProcEvent event;

    if (operation == "Login") {
        const QString user = in->ReadQString();
        const QString password = in->ReadQString();
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        QString sessionId;
        const bool result = Login(user, password, sessionId, event);
        event.Marshal(out);
        out->WriteQString(sessionId);
        out->WriteBoolean(result);
        return true;
    }
    if (operation == "Logout") {
        const QString sessionId = in->ReadQString();
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        const bool result = Logout(sessionId, event);
        event.Marshal(out);
        out->WriteBoolean(result);
        return true;
    }
    if (operation == "GetSession") {
        const QString sessionId = in->ReadQString();
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        SessionInfo info;
        const bool result = GetSession(sessionId, info, event);
        CNetStream stream(out);
        stream << info;
        event.Marshal(out);
        out->WriteBoolean(result);
        return true;
    }
    if (operation == "GetAllSessions") {
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        std::vector<SessionInfo> sessions;
        GetAllSessions(sessions, event);
        out->WriteLong(qint32(sessions.size()));
        CNetStream stream(out);
        for (const SessionInfo& info : sessions)
            stream << info;
        event.Marshal(out);
        return true;
    }
    if (operation == "IsAllowed") {
        const QString sessionId = in->ReadQString();
        const QString right = in->ReadQString();
        bool allowed = in->ReadBoolean();
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        IsAllowed(sessionId, right, allowed, event);
        out->WriteBoolean(allowed);
        event.Marshal(out);
        return true;
    }
    if (operation == "RemoteLogin") {
        SessionInfo record;
        record.m_sClient = in->ReadQString();
        record.m_sAccount = in->ReadQString();
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        const bool result = RemoteLogin(record, event);
        event.Marshal(out);
        out->WriteBoolean(result);
        return true;
    }
    return false;
}
