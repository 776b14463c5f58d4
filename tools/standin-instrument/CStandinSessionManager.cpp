/*
 * Keeps the open sessions in memory and answers the remote session operations on them. A request
 * reaches Serve from the base class, which has its arguments decoded, calls the matching method
 * and encodes the results. Sessions expire without a timer: the methods that look at the session
 * table first drop the idle ones, by the replaceable clock. One mutex guards the table and the
 * clock; it is not recursive, so DropIdleSessions expects it held, while UseSession takes it
 * itself and must be called without it.
 */
#include "CStandinSessionManager.h"

#include "core/cdr/CNetStream.h"
#include "core/cdr/IDecoder.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/SessionIdText.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"

#include <QRandomGenerator>

KLOG_FILE_CATEGORY("Standin.SessionManager")

namespace
{
// Four random words from the operating system's generator make 16 bytes, written as 32 hex digits.
// The id alone identifies a session in later requests, so it must not be predictable.
QString NewSessionId()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex();
}
} // namespace

// The default clock gives UTC, so changes of the local time zone or summer time do not affect the
// idle time.
CStandinSessionManager::CStandinSessionManager(CStandinContext& context)
    : CStandinServant<IRemoteSessionManager>(context), m_clock([] { return QDateTime::currentDateTimeUtc(); })
{}

// Unregisters while the session table and mutex still exist; the base destructor repeats the call
// only after these members are gone.
CStandinSessionManager::~CStandinSessionManager()
{
    COrb::UnregisterService(this);
}

// Takes the lock because requests on other threads may be reading the clock.
void CStandinSessionManager::SetClock(Clock clock)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_clock = std::move(clock);
}

void CStandinSessionManager::DropIdleSessions(const QDateTime& now)
{
    // Widened before multiplying: as a 32-bit int the product would overflow above 2147483
    // seconds.
    const qint64 idleMs = qint64(m_context.options.sessionIdleSeconds) * 1000;
    for (auto session = m_sessions.begin(); session != m_sessions.end();) {
        // The limit itself still counts as open: with 1800 s a session unused for exactly 1800000
        // ms stays, and one more millisecond ends it. If the clock was set back, the difference is
        // negative and the session stays.
        if (session->m_lastActivity.msecsTo(now) > idleMs) {
            KLOG_FILE_TRACER().Info("Session %s of '%s' ended after %d s unused",
                                    CKTracer::Printable(ShortSessionId(session.key())).constData(),
                                    CKTracer::Printable(session->m_sAccount).constData(),
                                    m_context.options.sessionIdleSeconds);
            // erase returns the next entry, so the loop advances by itself only when nothing was
            // removed.
            session = m_sessions.erase(session);
        } else {
            ++session;
        }
    }
}

// Expired sessions are removed even by this query, but m_lastActivity is left alone, so polling it
// does not keep a session alive.
bool CStandinSessionManager::IsOpen(const QString& sessionId)
{
    std::lock_guard<std::mutex> guard(m_lock);
    DropIdleSessions(m_clock());
    return m_sessions.contains(sessionId);
}

bool CStandinSessionManager::CheckRight(const QString& sessionId, const QString& right, IProcEvent& event)
{
    // Only the account is needed: no local time is worked out.
    SessionInfo session;
    // On failure the event already holds UnknownSession. The lock is released again on return, and
    // the right is checked on the copy.
    if (!UseSession(sessionId, session, event))
        return false;
    if (!m_context.config.HasRight(session.m_sAccount, right)) {
        event.Set(RightMissing, ERROR, session.m_sAccount, right);
        return false;
    }
    event.Reset();
    return true;
}

bool CStandinSessionManager::Login(const QString& user, const QString& password, QString& sessionId, IProcEvent& event)
{
    // An unknown user and a wrong password get the same answer, so a caller cannot tell which
    // names exist.
    if (!m_context.config.CheckPassword(user, password)) {
        KLOG_FILE_TRACER().Info("Login refused for '%s'", CKTracer::Printable(user).constData());
        event.Set(LoginRefused, ERROR, user);
        return false;
    }
    // Only who knows the password learns that the account is locked.
    if (m_context.config.IsLocked(user)) {
        KLOG_FILE_TRACER().Info("Login refused for '%s': the account is locked", CKTracer::Printable(user).constData());
        event.Set(LoginLocked, ERROR, user);
        return false;
    }
    {
        // The count and the insertion share one lock; otherwise two logins at once could both take
        // the last free place.
        std::lock_guard<std::mutex> guard(m_lock);
        const QDateTime now = m_clock();
        DropIdleSessions(now);
        // Counted after the idle sessions are dropped, so expired ones take no place. With a limit
        // of 64, the login that finds 64 open is refused.
        if (m_sessions.size() >= m_context.options.maxSessions) {
            KLOG_FILE_TRACER().Warn("Login of '%s' refused: %d sessions are open",
                                    CKTracer::Printable(user).constData(), int(m_sessions.size()));
            event.Set(TooManySessions, ERROR, m_context.options.maxSessions);
            return false;
        }
        SessionInfo info;
        info.m_sAccount = user;
        // The login time is kept in local time as it is sent to callers, whereas the last activity
        // stays as the clock gives it for the idle check.
        info.m_loginTime = now.toLocalTime();
        info.m_lastActivity = now;
        // Set only on success; a refused login leaves the caller's text untouched. The same user
        // may log in again and gets a further session with its own id.
        sessionId = NewSessionId();
        m_sessions.insert(sessionId, info);
    }
    KLOG_FILE_TRACER().Info("Session %s opened for '%s'", CKTracer::Printable(ShortSessionId(sessionId)).constData(),
                            CKTracer::Printable(user).constData());
    event.Reset();
    return true;
}

bool CStandinSessionManager::Logout(const QString& sessionId, IProcEvent& event)
{
    std::lock_guard<std::mutex> guard(m_lock);
    DropIdleSessions(m_clock());
    // A session that has just expired was removed by the line before, so logging it out answers
    // UnknownSession, like a second logout.
    if (m_sessions.remove(sessionId) == 0) {
        event.Set(UnknownSession, ERROR, ShortSessionId(sessionId));
        return false;
    }
    KLOG_FILE_TRACER().Info("Session %s closed", CKTracer::Printable(ShortSessionId(sessionId)).constData());
    event.Reset();
    return true;
}

// Looks up the session, renews its last activity and hands out a copy, which stays valid after the
// lock is released even if another thread ends the session.
bool CStandinSessionManager::UseSession(const QString& sessionId, SessionInfo& info, IProcEvent& event)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const QDateTime now = m_clock();
    DropIdleSessions(now);
    auto found = m_sessions.find(sessionId);
    if (found == m_sessions.end()) {
        event.Set(UnknownSession, ERROR, ShortSessionId(sessionId));
        return false;
    }
    found->m_lastActivity = now;
    info = *found;
    event.Reset();
    return true;
}

bool CStandinSessionManager::GetSession(const QString& sessionId, SessionInfo& info, IProcEvent& event)
{
    if (!UseSession(sessionId, info, event))
        return false;
    // Changes the caller's copy alone. The value is the time of this very call, since UseSession
    // has just renewed it.
    info.m_lastActivity = info.m_lastActivity.toLocalTime();
    return true;
}

bool CStandinSessionManager::GetAllSessions(std::vector<SessionInfo>& /*sessions*/, IProcEvent& event)
{
    // The request carries no session: nobody is known to ask, so nobody learns who is logged in.
    event.Set(NotAccepted, ERROR, QStringLiteral("GetAllSessions"));
    return false;
}

// Returns true even for an unknown session: the answer is in allowed, and the event tells why.
// Unlike CheckRight, a right the user lacks gives false with a reset event, not RightMissing.
bool CStandinSessionManager::IsAllowed(const QString& sessionId, const QString& right, bool& allowed, IProcEvent& event)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const QDateTime now = m_clock();
    DropIdleSessions(now);
    auto found = m_sessions.find(sessionId);
    if (found == m_sessions.end()) {
        allowed = false;
        event.Set(UnknownSession, ERROR, ShortSessionId(sessionId));
        return true;
    }
    found->m_lastActivity = now;
    // found points into the table, so the lock must be held until this line is done.
    allowed = m_context.config.HasRight(found->m_sAccount, right);
    event.Reset();
    return true;
}

bool CStandinSessionManager::RemoteLogin(const SessionInfo& record, IProcEvent& event)
{
    // A remote login names a user but carries no password: it opens no session.
    KLOG_FILE_TRACER().Info("Refused a remote login of '%s' from '%s'",
                            CKTracer::Printable(record.m_sAccount).constData(),
                            CKTracer::Printable(record.m_sClient).constData());
    event.Set(NotAccepted, ERROR, QStringLiteral("RemoteLogin"));
    return false;
}

// The order of reads and writes in each branch is the wire format and differs between operations:
// IsAllowed sends its boolean before the event, Logout after it. False, for an unknown operation
// or unreadable arguments, is returned before anything is written to the reply.
bool CStandinSessionManager::Serve(CServerRequest& request)
{
    const std::string operation = request.GetOperation();
    IDecoder* in = request.GetRequestStream();
    IEncoder* out = request.GetReplyStream();
    CProcEvent event;

    if (operation == "Login") {
        const QString user = in->ReadQString();
        const QString password = in->ReadQString();
        // The event travels both ways: the caller's is read to complete the arguments, then Login
        // sets or resets it before it is sent back.
        event.Unmarshal(in);
        // One check after the last read covers the reads before it, and it must come before the
        // values are used.
        if (!request.ArgumentsValid())
            return false;
        QString sessionId;
        const bool result = Login(user, password, sessionId, event);
        event.Marshal(out);
        // Sent after a refusal too, then as an empty text, so the reply keeps its layout.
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
        // If the session is unknown, this default record is sent in its place and the false result
        // marks it as void.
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
        // The count goes first so that the reader knows how many records follow. The list stays
        // empty here, so the reply is 0 and the NotAccepted event.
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
        // The incoming value is overwritten by IsAllowed, but it must be read to bring the stream
        // to the event behind it.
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
