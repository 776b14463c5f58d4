#include "CSessionRights.h"

#include "console/contract/ConsoleSession.h"
#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "core/stubs/SessionInfo.h"
#include "platform/klog/KFileTrace.h"

KLOG_FILE_CATEGORY("ProcessDefinition.SessionRights");

namespace AcsEditor
{
const QString CSessionRights::kAuthenticRight = QStringLiteral("SetKelmoraFlag");

void CSessionRights::Update(const IOption& options)
{
    m_bAllowed = false;
    m_strUserName.clear();

    const SConsoleSession session = SConsoleSession::Read(&options);
    if (!session.hasSessionId)
        return;

    CRemoteSessionManagerStub stub(CInetAddress(session.host.toLatin1().toStdString(), session.port));
    // A reply counts only when the call went through and the instrument reported no event (an
    // ended session is answered with one).
    CProcEvent rightEvent;
    bool allowed = false;
    if (stub.IsAllowed(session.sessionId, kAuthenticRight, allowed, rightEvent) && !rightEvent.IsSet())
        m_bAllowed = allowed;
    else
        KLOG_FILE_TRACER().Debug("The session manager did not tell the right to save maker-standard sets (%d)",
                                 rightEvent.GetCode());

    SessionInfo info;
    CProcEvent sessionEvent;
    if (stub.GetSession(session.sessionId, info, sessionEvent) && !sessionEvent.IsSet())
        m_strUserName = info.m_sAccount;
    else
        KLOG_FILE_TRACER().Debug("The session manager did not tell the session's account (%d)", sessionEvent.GetCode());
}
} // namespace AcsEditor
