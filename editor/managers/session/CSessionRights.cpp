#include "CSessionRights.h"

#include "ISessionCallWait.h"
#include "console/contract/ConsoleSession.h"
#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "core/stubs/SessionInfo.h"
#include "platform/klog/KFileTrace.h"
#include "platform/process/CMiddlewareSettings.h"

KLOG_FILE_CATEGORY("ProcessDefinition.SessionRights");

namespace AcsEditor
{
namespace
{
// The round of this thread, innermost first.
thread_local CSessionRights::CRound* t_pRound = nullptr;

// Shows the round's wait for as long as one call waits.
class CCallWait
{
public:
    CCallWait(ISessionCallWait* pWait, const SConsoleSession& session) : m_pWait(pWait)
    {
        if (m_pWait)
            m_pWait->BeginWait(session.host, session.port, CMiddlewareSettings::GetInstance().GetReadTimeout());
    }
    ~CCallWait()
    {
        if (m_pWait)
            m_pWait->EndWait();
    }
    CCallWait(const CCallWait&) = delete;
    CCallWait& operator=(const CCallWait&) = delete;

private:
    ISessionCallWait* m_pWait;
};
} // namespace

const QString CSessionRights::kAuthenticRight = QStringLiteral("SetKelmoraFlag");

CSessionRights::CRound::CRound(ISessionCallWait* pWait) : m_pWait(pWait), m_pOuter(t_pRound)
{
    t_pRound = this;
}

CSessionRights::CRound::~CRound()
{
    t_pRound = m_pOuter;
}

void CSessionRights::Update(const IOption& options)
{
    m_bAllowed = false;
    m_strUserName.clear();

    const SConsoleSession session = SConsoleSession::Read(&options);
    if (!session.hasSessionId)
        return;

    CRound* pRound = t_pRound;
    const QString asked =
        QStringLiteral("%1:%2:%3").arg(session.host, QString::number(session.port), session.sessionId);
    if (pRound && pRound->m_asked == asked) {
        // Asked once in the round: its answers, or none when the instrument gave none.
        m_bAllowed = pRound->m_bAllowed;
        m_strUserName = pRound->m_strUserName;
        return;
    }
    ISessionCallWait* pWait = pRound ? pRound->m_pWait : nullptr;
    // What the round keeps of this session, however the asking ends.
    const auto keep = [&] {
        if (!pRound)
            return;
        pRound->m_asked = asked;
        pRound->m_bAllowed = m_bAllowed;
        pRound->m_strUserName = m_strUserName;
    };
    // An instrument that cannot be used now is asked nothing more: each further call would wait as
    // long again.
    const auto unusable = [&](const CProcEvent& event) {
        if (!BrokerError::IsConnectionFailure(event.GetCode()))
            return false;
        KLOG_FILE_TRACER().Warn("The session manager of %s:%d did not answer (%d): the session's rights are not known",
                                CKTracer::Printable(session.host).constData(), session.port, event.GetCode());
        keep();
        if (pWait)
            pWait->NotAnswering(session.host, session.port, CMiddlewareSettings::GetInstance().GetReadTimeout(), event);
        return true;
    };

    CRemoteSessionManagerStub stub(CInetAddress(session.host.toLatin1().toStdString(), session.port));
    // A reply counts only when the call went through and the instrument reported no event (an
    // ended session is answered with one).
    CProcEvent rightEvent;
    bool allowed = false;
    bool answered = false;
    {
        const CCallWait wait(pWait, session);
        answered = stub.IsAllowed(session.sessionId, kAuthenticRight, allowed, rightEvent);
    }
    if (answered && !rightEvent.IsSet()) {
        m_bAllowed = allowed;
    } else {
        KLOG_FILE_TRACER().Debug("The session manager did not tell the right to save maker-standard sets (%d)",
                                 rightEvent.GetCode());
        if (unusable(rightEvent))
            return;
    }

    SessionInfo info;
    CProcEvent sessionEvent;
    {
        const CCallWait wait(pWait, session);
        answered = stub.GetSession(session.sessionId, info, sessionEvent);
    }
    if (answered && !sessionEvent.IsSet()) {
        m_strUserName = info.m_sAccount;
    } else {
        KLOG_FILE_TRACER().Debug("The session manager did not tell the session's account (%d)", sessionEvent.GetCode());
        if (unusable(sessionEvent))
            return;
    }
    keep();
}
} // namespace AcsEditor
