#pragma once

#include "console/contract/ConsoleSession.h"
#include "core/broker/CInetAddress.h"
#include "filetransfer/shared/filetypes/FileTypes.h"

#include <QString>

#include <memory>
#include <vector>

class CProcEvent;
class CRemoteFileManagerStub;
class IProcEvent;

namespace FileTransfer
{
// The instrument as the console's session names it, and the stubs of its file manager: the one
// place of the file transfer plug-in that reads the session's options ("Host", "Port",
// "SessionId", "ReadTimeout") and builds stubs. Read anew on every call, so that it follows the
// console's session.
class CInstrumentAccess
{
public:
    explicit CInstrumentAccess(const IOption* pConsoleOptions);

    // The session as the console's options hold it now: read it once per operation.
    SConsoleSession Session() const;
    QString Host() const;
    int Port() const;
    QString SessionId() const;
    // The instrument as the options name it now ("Host", "Port").
    CInetAddress Address() const;
    // Whether the console has a session with an instrument to ask (a session id and a host).
    bool HasSession() const;
    // Whether the console's options hold a session id at all.
    bool SessionIdSet() const;

    // A stub of the file manager of the instrument of the options.
    std::unique_ptr<CRemoteFileManagerStub> FileManager() const;

    // ---- questions to the file manager at host and port
    // Whether it answers as a file manager.
    static bool CheckConnection(const QString& host, int port, CProcEvent& event);
    // The file types it offers.
    static bool GetFileTypes(const QString& host, int port, const QString& sessionId, std::vector<EFileType>& types,
                             IProcEvent& event);
    // Whether an event's code says that the instrument could not be reached or stopped answering
    // (a broker failure of the connection), rather than refused a request.
    static bool IsConnectionFailure(int code);
    // The actions it allows on a file type.
    static bool GetAllowedAction(const QString& host, int port, EFileType type, EActionType& allowed,
                                 const QString& sessionId, IProcEvent& event);

private:
    static std::unique_ptr<CRemoteFileManagerStub> FileManager(const QString& host, int port);

    const IOption* m_pConsoleOptions;
};

} // namespace FileTransfer
