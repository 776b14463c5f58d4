// The transfer agent's calls to the instruments' session and file managers: login, logout and
// the file types an instrument offers, each within the broker's call time-out.

#include "CFileTransferAgent.h"

#include "transferservice/TransferServiceCodes.h"

#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "core/stubs/IRemoteSessionManager.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"

bool CFileTransferAgent::Login(CInstrumentConfiguration& instrument)
{
    CCredential& credential = instrument.GetCredential();
    CRemoteSessionManagerStub stub(CInetAddress(credential.GetHostname().toLatin1().constData(), instrument.GetPort()));
    QString sessionId;
    CProcEvent event;
    if (stub.Login(credential.GetUsername(), credential.GetPassword(), sessionId, event)) {
        credential.SetSessionId(sessionId);
        return true;
    }
    if (event.GetCode() == IRemoteSessionManager::LoginRefused
        || event.GetCode() == IRemoteSessionManager::LoginLocked) {
        // A locked account is told from a wrong user name or password by the instrument's code, in
        // the catalogue's words and with the configured user name (no text of the instrument's).
        const CProcEvent cause(event.GetCode(), ERROR, credential.GetUsername());
        const CProcEvent refused(TransferServiceEvents::LOGIN_REFUSED, ERROR, credential.GetHostname(),
                                 ProcEventToVariant(cause), event.GetCode());
        TraceEvent(GetTracer(), EKLogLevel::Error, refused);
        LogEvent(m_log, refused);
    }
    return false;
}

bool CFileTransferAgent::Logout(CInstrumentConfiguration& instrument)
{
    CCredential& credential = instrument.GetCredential();
    const QString sessionId = credential.GetSessionId();
    if (sessionId.isEmpty())
        return true;
    CRemoteSessionManagerStub stub(CInetAddress(credential.GetHostname().toLatin1().constData(), instrument.GetPort()));
    CProcEvent event;
    const bool result = stub.Logout(sessionId, event);
    credential.SetSessionId(QString());
    return result;
}

bool CFileTransferAgent::GetFileTypes(CInstrumentConfiguration& instrument, std::vector<EFileType>& types)
{
    const CCredential& credential = instrument.GetCredential();
    if (credential.GetSessionId().isEmpty())
        return true;
    CRemoteFileManagerStub stub(CInetAddress(credential.GetHostname().toLatin1().constData(), instrument.GetPort()));
    CProcEvent event;
    return stub.GetFileTypes(types, credential.GetSessionId(), event);
}

bool CFileTransferAgent::IsOnline(const CInstrumentConfiguration& instrument) const
{
    return !m_offlineInstruments.contains(instrument.GetInstrumentName());
}
