/*
 * Moves one file in chunks between a local device and the instrument's file manager. Upload and
 * Download both loop over single requests: each reply passes through Continue, which decides
 * whether the loop goes on, and the octets so far are then reported. Messages that the loops raise
 * themselves go through Report to the same outcome hook that sees the replies. A hook may be left
 * empty. No state is kept between calls, and the devices are neither opened nor closed here.
 */
#include "CChunkedTransfer.h"

#include "FileTransferPluginCodes.h"
#include "filetransfer/shared/filemanager/IRemoteFileManager.h"
#include "platform/sys/CSafeSaveFile.h"

#include <QIODevice>

namespace FileTransfer
{

namespace
{
QString SessionOf(const CChunkedTransfer::SHooks& hooks)
{
    return hooks.sessionId ? hooks.sessionId() : QString();
}

bool IsCanceled(const CChunkedTransfer::SHooks& hooks)
{
    return hooks.canceled && hooks.canceled();
}

// An event of the transfer's own goes the way of the instrument's messages.
CChunkedTransfer::EResult Report(const CChunkedTransfer::SHooks& hooks, CProcEvent& event,
                                 CChunkedTransfer::EResult result)
{
    // The hook's answer is not used: the transfer has already ended, so only the given result
    // counts.
    if (hooks.outcome)
        hooks.outcome(false, event);
    return result;
}

// The reply of one request: shown when it carries a message; whether the transfer goes on. A
// message of type ERROR stops; so does a false answer without a message (nothing may be taken
// for granted after it), and with falseStops any false answer.
bool Continue(const CChunkedTransfer::SHooks& hooks, bool result, CProcEvent& event, const QString& name,
              bool falseStops)
{
    if (event.IsSet()) {
        const bool goOn = hooks.outcome ? hooks.outcome(result, event) : event.GetType() != ERROR;
        // An upload passes falseStops as false, so a false reply with an accepted warning still
        // goes on to the next chunk; a download passes true and stops there.
        return goOn && (result || !falseStops);
    }
    if (!result) {
        event.Set(FileTransferCodes::RefusedWithoutReason, ERROR, name);
        if (hooks.outcome)
            hooks.outcome(result, event);
        return false;
    }
    return true;
}
}

CChunkedTransfer::EResult CChunkedTransfer::Upload(IRemoteFileManager& manager, EFileType type, const FileInfo& info,
                                                   QIODevice& source, bool update, qint32 transferId,
                                                   const SHooks& hooks, CProcEvent& event, int* pAccepted)
{
    int accepted = 0;
    if (pAccepted)
        *pAccepted = 0;
    qint64 sent = 0;
    bool last = false;
    while (!last) {
        const QString sessionId = SessionOf(hooks);
        // A source of 250000 octets goes out as 102400, 102400 and 45200, the third marked last.
        const QByteArray chunk = source.read(UploadChunkSize);
        // An empty read with octets still available is a read error; taken for the end, it would
        // complete a truncated file at the instrument.
        if (chunk.isEmpty() && source.bytesAvailable() > 0) {
            event.Set(FileTransferCodes::WriteFailed, ERROR, info.m_sName, source.errorString());
            return Report(hooks, event, Failed);
        }
        // An empty source still makes one request: an empty chunk marked last.
        last = source.atEnd() || chunk.isEmpty();
        if (IsCanceled(hooks)) {
            event.Set(FileTransferCodes::UploadCanceled, WARNING, info.m_sName);
            return Report(hooks, event, Canceled);
        }
        CProcEvent reply;
        const bool result = update ? manager.UpdateFile(type, info, sessionId, transferId, chunk, last, reply)
                                   : manager.UploadFile(type, info, sessionId, transferId, chunk, last, reply);
        if (!Continue(hooks, result, reply, info.m_sName, false)) {
            event = reply;
            return Failed;
        }
        if (pAccepted)
            *pAccepted = ++accepted;
        sent += chunk.size();
        if (hooks.progress)
            hooks.progress(sent);
    }
    event.Reset();
    return Done;
}

CChunkedTransfer::EResult CChunkedTransfer::Download(IRemoteFileManager& manager, EFileType type, FileInfo& info,
                                                     QIODevice& target, qint32 transferId, const SHooks& hooks,
                                                     CProcEvent& event)
{
    // Kept apart because the requests may rewrite info, while the messages and the name check
    // below need the name asked for.
    const QString name = info.m_sName;
    const QString sessionId = SessionOf(hooks);
    qint64 received = 0;
    bool last = false;
    QByteArray chunk; // one buffer for every chunk
    while (!last) {
        // Asked only before a request: a cancel after the last chunk has arrived no longer stops
        // the download.
        if (IsCanceled(hooks)) {
            event.Set(FileTransferCodes::DownloadCanceled, WARNING, name);
            return Report(hooks, event, Canceled);
        }
        CProcEvent reply;
        const bool result = manager.DownloadFile(type, info, sessionId, transferId, chunk, last, reply);
        if (!Continue(hooks, result, reply, name, true)) {
            event = reply;
            return Failed;
        }
        if (!platform::CSafeSaveFile::WriteAll(target, chunk)) {
            event.Set(FileTransferCodes::WriteFailed, ERROR, name, target.errorString());
            return Report(hooks, event, Failed);
        }
        received += chunk.size();
        if (hooks.progress)
            hooks.progress(received);
        // The instrument names the file it sends: it must stay the file asked for.
        if (info.m_sName != name) {
            event.Set(FileTransferCodes::DownloadIncomplete, ERROR, name, received, info.m_nSize);
            return Report(hooks, event, Failed);
        }
    }
    // The size is the one info holds after the last request, which may differ from the listed one.
    // With 300000 given and 250000 received, the result is Failed although every request
    // succeeded.
    if (received != info.m_nSize) {
        event.Set(FileTransferCodes::DownloadIncomplete, ERROR, name, received, info.m_nSize);
        return Report(hooks, event, Failed);
    }
    event.Reset();
    return Done;
}

} // namespace FileTransfer
