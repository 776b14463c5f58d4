/*
 * Turns the console's options into a snapshot of the session and into stubs for the instrument's
 * file manager. The member getters read the options anew through Session(), so two getters called
 * in a row may describe two different sessions. The static questions take host and port from the
 * caller instead, which lets one operation work throughout with the values it read at its start.
 */
#include "CInstrumentAccess.h"

#include "core/broker/BrokerErrors.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"

namespace FileTransfer
{

CInstrumentAccess::CInstrumentAccess(const IOption* pConsoleOptions) : m_pConsoleOptions(pConsoleOptions) {}

SConsoleSession CInstrumentAccess::Session() const
{
    return SConsoleSession::Read(m_pConsoleOptions);
}

QString CInstrumentAccess::Host() const
{
    return Session().host;
}

int CInstrumentAccess::Port() const
{
    return Session().port;
}

QString CInstrumentAccess::SessionId() const
{
    return Session().sessionId;
}

CInetAddress CInstrumentAccess::Address() const
{
    // One snapshot supplies both parts; calling Host() and then Port() would read the options
    // twice and could pair the values of two sessions.
    const SConsoleSession session = Session();
    return CInetAddress(session.host.toLatin1().toStdString(), session.port);
}

bool CInstrumentAccess::HasSession() const
{
    return Session().CanCallInstrument();
}

bool CInstrumentAccess::SessionIdSet() const
{
    return Session().hasSessionId;
}

std::unique_ptr<CRemoteFileManagerStub> CInstrumentAccess::FileManager() const
{
    return std::make_unique<CRemoteFileManagerStub>(Address());
}

std::unique_ptr<CRemoteFileManagerStub> CInstrumentAccess::FileManager(const QString& host, int port)
{
    // The host has to be plain Latin-1, as toLatin1 does not preserve other characters.
    return std::make_unique<CRemoteFileManagerStub>(CInetAddress(host.toLatin1().toStdString(), port));
}

bool CInstrumentAccess::CheckConnection(const QString& host, int port, CProcEvent& event)
{
    // The stub is a temporary that lives until the call has returned, so nothing is left open for
    // a later question.
    return FileManager(host, port)->CheckType(event);
}

bool CInstrumentAccess::GetFileTypes(const QString& host, int port, const QString& sessionId,
                                     std::vector<EFileType>& types, IProcEvent& event)
{
    return FileManager(host, port)->GetFileTypes(types, sessionId, event);
}

bool CInstrumentAccess::GetAllowedAction(const QString& host, int port, EFileType type, EActionType& allowed,
                                         const QString& sessionId, IProcEvent& event)
{
    return FileManager(host, port)->GetAllowedAction(type, allowed, sessionId, event);
}

bool CInstrumentAccess::IsConnectionFailure(int code)
{
    return BrokerError::IsConnectionFailure(code);
}

} // namespace FileTransfer
