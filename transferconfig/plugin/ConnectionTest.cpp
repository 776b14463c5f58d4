/*
 * Checks an instrument by a real login, a file listing and a logout, each as a remote call to the
 * same address.
 */
#include "ConnectionTest.h"

#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "filetransfer/shared/filemanager/FileInfo.h"
#include "transferconfig/model/CInstrumentConfiguration.h"

bool TestInstrumentConnection(const CInstrumentConfiguration& instrument, IProcEvent& event)
{
    const CCredential& credential = instrument.GetCredential();
    const CInetAddress address(credential.GetHostname().toLatin1().constData(), instrument.GetPort());
    QString sessionId;
    // A failed login leaves no session to close, so the test ends here with the login's event.
    if (!CRemoteSessionManagerStub(address).Login(credential.GetUsername(), credential.GetPassword(), sessionId, event))
        return false;
    std::vector<FileInfo> files;
    const bool listed = CRemoteFileManagerStub(address).GetFileInfos(FT_LOG, files, sessionId, event);
    // The session of the test ends with it, whatever the listing gave.
    CProcEvent logoutEvent;
    // The logout gets an event of its own, so that it cannot overwrite the listing's event that
    // the caller is to see.
    CRemoteSessionManagerStub(address).Logout(sessionId, logoutEvent);
    return listed;
}
