#pragma once

#include "core/procevent/CProcEvent.h"
#include "filetransfer/shared/filemanager/FileInfo.h"
#include "filetransfer/shared/filetypes/FileTypes.h"

#include <QString>

#include <functional>

class IRemoteFileManager;
class QIODevice;

namespace FileTransfer
{
// One file moved to or from the instrument's file manager in chunks, without any window: the
// transfer window adds its progress dialog and message boxes through the hooks.
class CChunkedTransfer
{
public:
    // Octets per upload request.
    static constexpr qint64 UploadChunkSize = 102400;

    enum EResult
    {
        Done,
        Failed,  // the instrument or the local file failed; the event tells why
        Canceled // the user cancelled; nothing was completed
    };

    struct SHooks
    {
        // The session id; asked before every request.
        std::function<QString()> sessionId;
        // Whether the user cancelled; asked before every chunk.
        std::function<bool()> canceled;
        // Progress: the octets transferred so far.
        std::function<void(qint64 octets)> progress;
        // Every message: each reply whose event is set, and each event the transfer sets itself
        // (then with result false). The answer tells whether a reply's message lets the
        // transfer go on; the hook is where messages are shown.
        std::function<bool(bool result, CProcEvent& event)> outcome;
    };

    // Sends the source from its current position as the file of the info (a new file, or
    // with update an existing one) under the transfer id. A refusal without message stops with
    // RefusedWithoutReason in the event. A cancel stops before the last chunk is sent, so the
    // instrument never completes the file. pAccepted counts the chunks the instrument took.
    static EResult Upload(IRemoteFileManager& manager, EFileType type, const FileInfo& info, QIODevice& source,
                          bool update, qint32 transferId, const SHooks& hooks, CProcEvent& event,
                          int* pAccepted = nullptr);

    // Receives the instrument's file of the info into the target until the last chunk; info
    // ends as the instrument's last record of the file. Any failed step (the instrument, a
    // write, a total short of the size the instrument gave) is Failed with its event.
    static EResult Download(IRemoteFileManager& manager, EFileType type, FileInfo& info, QIODevice& target,
                            qint32 transferId, const SHooks& hooks, CProcEvent& event);
};

} // namespace FileTransfer
