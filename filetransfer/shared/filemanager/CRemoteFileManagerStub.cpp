/*
 * Turns each file manager operation into one request: the arguments are checked, written in wire
 * order and sent, and the reply is decoded in the order the instrument wrote it. NewTypeRequest
 * and NewFileRequest build the common head of a request; the operation then adds its own
 * arguments. CallForResults finishes the operations whose results come before the event,
 * InvokeWithEvent those with an answer only, while DownloadFile and Notify decode their own reply
 * layouts. Types, actions, records and chunks are collected in locals and reach the caller only
 * after CheckReply has accepted the reply; the event is overwritten directly.
 */
#include "CRemoteFileManagerStub.h"

#include "FileNameCheck.h"
#include "core/cdr/CNetStream.h"
#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/CProcEventListMarshaller.h"
#include "filetransfer/shared/FileTransferCodes.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"

#include <cstring>

// The category of the warning that GetFileInfos traces for an entry it leaves out.
KLOG_FILE_CATEGORY("FileManager")

namespace
{
// False with FileManagerCode::FileInvalid when the name is not a bare file name.
bool CheckFileName(const QString& name, IProcEvent& event)
{
    if (IsBareFileName(name))
        return true;
    // The name goes into the event as p1, so the message can show what was refused.
    event.Set(FileManagerCode::FileInvalid, ERROR, name);
    return false;
}

// A count of records in a reply; a negative one makes the reply undecodable.
qint32 ReadCount(IDecoder* pDecoder)
{
    // The count is signed on the wire. With -1 the readers' loops end at once, just as with 0;
    // only the failure mark tells such a reply from an empty list.
    const qint32 count = pDecoder->ReadLong();
    if (count < 0)
        pDecoder->SetFailed();
    return count;
}

// The instrument's event, which replaces the caller's, and its answer.
bool ReadEventAndResult(IDecoder* pDecoder, IProcEvent& event)
{
    // The event stands before the answer on the wire, so the two reads cannot be swapped.
    // CallForResults calls this after the results, DownloadFile before them.
    event.Unmarshal(pDecoder);
    return pDecoder->ReadBoolean();
}
} // namespace

CRemoteFileManagerStub::CRemoteFileManagerStub(const IAddress& address)
    : CRemoteComponentStub<IRemoteFileManager>(address)
{}

CRemoteFileManagerStub::~CRemoteFileManagerStub() = default;

CRequestPtr CRemoteFileManagerStub::NewTypeRequest(const char* operation, EFileType type, IProcEvent& event)
{
    // The check fills the event when it fails, so callers that get null return false without
    // setting a message of their own.
    if (!CheckType(event))
        return nullptr;
    CRequestPtr request = NewRequest(operation);
    // The type is the first argument of every request built here; whatever the operation needs is
    // written behind it.
    request->WriteULong(quint32(type));
    return request;
}

CRequestPtr CRemoteFileManagerStub::NewFileRequest(const char* operation, EFileType type, const FileInfo& info,
                                                   const QString& sessionId, qint32 transferId, IProcEvent& event)
{
    // The name is checked before the type because the type check already talks to the instrument:
    // a name such as "../run.xml" is refused without any call.
    if (!CheckFileName(info.m_sName, event))
        return nullptr;
    CRequestPtr request = NewTypeRequest(operation, type, event);
    if (!request)
        return nullptr;
    // The stream writes through the request's own encoder, so the record lands directly behind the
    // type and the plain writes below continue after it. The resulting order is type, record,
    // session id, transfer id.
    CNetStream stream(request->GetEncoder());
    stream << info;
    request->WriteQString(sessionId);
    request->WriteLong(transferId);
    return request;
}

// Two outcomes are kept apart: the return value says whether the reply could be used, result what
// the instrument answered. Callers test the first before they look at the second.
bool CRemoteFileManagerStub::CallForResults(CRequest& request, const QString& sessionId, IProcEvent& event,
                                            const std::function<void(IDecoder*)>& readResults, bool& result)
{
    // The session id and the event close the argument list, so the caller must have written all
    // other arguments before this call.
    request.WriteQString(sessionId);
    event.Marshal(request.GetEncoder());
    if (!Invoke(request, event))
        return false;

    IDecoder* pDecoder = request.GetDecoder();
    // The reader must consume exactly the operation's results; a field too few or too many would
    // shift the event and the answer behind them.
    readResults(pDecoder);
    result = ReadEventAndResult(pDecoder, event);
    // Checked after the last read, so a failure in any field counts, including one the reader
    // marked itself.
    return request.CheckReply(event);
}

bool CRemoteFileManagerStub::GetFileTypes(std::vector<EFileType>& types, const QString& sessionId, IProcEvent& event)
{
    if (!CheckType(event))
        return false;
    CRequestPtr request = NewRequest("GetFileTypes");
    std::vector<EFileType> received;
    bool result = false;
    const auto read = [&received](IDecoder* pDecoder) {
        const qint32 count = ReadCount(pDecoder);
        // The failure test ends the loop early: when a reply announces 1000000 entries but holds
        // 3, the loop stops once a read has failed instead of running to the count. Nothing is
        // reserved from the count for the same reason.
        for (qint32 i = 0; i < count && !pDecoder->HasFailed(); ++i)
            received.push_back(EFileType(pDecoder->ReadULong()));
    };
    if (!CallForResults(*request, sessionId, event, read, result))
        return false;
    // Appended behind what the caller already has, and also when the instrument's answer is false.
    types.insert(types.end(), received.begin(), received.end());
    return result;
}

bool CRemoteFileManagerStub::GetAllowedAction(EFileType type, EActionType& actions, const QString& sessionId,
                                              IProcEvent& event)
{
    CRequestPtr request = NewTypeRequest("GetAllowedAction", type, event);
    quint32 bits = 0;
    bool result = false;
    const auto read = [&bits](IDecoder* pDecoder) { bits = pDecoder->ReadULong(); };
    // A null request is tested first, so it is never dereferenced; the event then already holds
    // the reason from the type check.
    if (!request || !CallForResults(*request, sessionId, event, read, result))
        return false;
    // The number is a set of action bits and is taken over as it came; several actions can be set
    // at once.
    actions = EActionType(bits);
    return result;
}

bool CRemoteFileManagerStub::UpdateFile(EFileType type, const FileInfo& info, const QString& sessionId,
                                        qint32 transferId, const QByteArray& chunk, bool last, IProcEvent& event)
{
    return SendFileChunk(QStringLiteral("UpdateFile"), type, info, sessionId, transferId, chunk, last, event);
}

bool CRemoteFileManagerStub::UploadFile(EFileType type, const FileInfo& info, const QString& sessionId,
                                        qint32 transferId, const QByteArray& chunk, bool last, IProcEvent& event)
{
    return SendFileChunk(QStringLiteral("UploadFile"), type, info, sessionId, transferId, chunk, last, event);
}

bool CRemoteFileManagerStub::SendFileChunk(const QString& operation, EFileType type, const FileInfo& info,
                                           const QString& sessionId, qint32 transferId, const QByteArray& chunk,
                                           bool last, IProcEvent& event)
{
    // The converted operation name is a temporary that lives until this statement ends, which
    // covers the whole call.
    CRequestPtr request = NewFileRequest(operation.toLocal8Bit().constData(), type, info, sessionId, transferId, event);
    if (!request)
        return false;
    // The chunk and the end mark follow the common head; an empty chunk is sent like any other.
    request->WriteByteArray(chunk);
    request->WriteBoolean(last);
    return InvokeWithEvent(*request, event);
}

bool CRemoteFileManagerStub::DownloadFile(EFileType type, FileInfo& info, const QString& sessionId, qint32 transferId,
                                          QByteArray& chunk, bool& last, IProcEvent& event)
{
    CRequestPtr request = NewFileRequest("DownloadFile", type, info, sessionId, transferId, event);
    if (!request)
        return false;
    // The caller's last is sent as well as received: the instrument gets its present value and the
    // reply replaces it.
    request->WriteBoolean(last);
    event.Marshal(request->GetEncoder());
    if (!Invoke(*request, event))
        return false;

    IDecoder* pDecoder = request->GetDecoder();
    // Here the event and the answer come first and the record, chunk and end mark follow, which is
    // why CallForResults cannot serve this operation.
    const bool result = ReadEventAndResult(pDecoder, event);
    FileInfo receivedInfo;
    CNetStream in(pDecoder);
    in >> receivedInfo;
    // The chunk is read where it lies in the reply and copied once, into the caller's storage.
    const QByteArrayView receivedChunk = pDecoder->ReadByteArrayView();
    const bool receivedLast = request->ReadBoolean();
    // Until this check has passed, the values read above may be leftovers of a failed decode, so
    // none has been handed out yet.
    if (!request->CheckReply(event))
        return false;
    // The received name is checked as strictly as a sent one. On refusal the instrument's event is
    // replaced by FileInvalid and info, chunk and last keep their old values.
    if (!CheckFileName(receivedInfo.m_sName, event))
        return false;
    info = receivedInfo;
    // The view points into the reply, which goes with the request at the end of this method, so
    // the bytes must be copied out here.
    chunk.resize(receivedChunk.size());
    // An empty view may have a null pointer, which memcpy does not accept even for a length of 0.
    if (!receivedChunk.isEmpty())
        std::memcpy(chunk.data(), receivedChunk.data(), size_t(receivedChunk.size()));
    last = receivedLast;
    return result;
}

bool CRemoteFileManagerStub::GetFileInfos(EFileType type, std::vector<FileInfo>& infos, const QString& sessionId,
                                          IProcEvent& event)
{
    CRequestPtr request = NewTypeRequest("GetFileInfos", type, event);
    std::vector<FileInfo> received;
    bool result = false;
    const auto read = [&received](IDecoder* pDecoder) {
        const qint32 count = ReadCount(pDecoder);
        CNetStream in(pDecoder);
        for (qint32 i = 0; i < count && !pDecoder->HasFailed(); ++i) {
            // A fresh record for each entry, so no field of the previous one can remain.
            FileInfo info;
            in >> info;
            received.push_back(info);
        }
    };
    if (!request || !CallForResults(*request, sessionId, event, read, result))
        return false;
    // An entry that names a file outside the type's directory is left out; the rest is taken.
    for (const FileInfo& info : received) {
        // Judged one by one after the whole reply was accepted: of "a.xml", "x/b.xml" and "c.xml"
        // the first and the last are appended, in that order.
        if (IsBareFileName(info.m_sName))
            infos.push_back(info);
        else
            KLOG_FILE_TRACER().Warn("Left out the listed file '%s' of type %u: it is no bare file name",
                                    CKTracer::Printable(info.m_sName).constData(), unsigned(type));
    }
    return result;
}

bool CRemoteFileManagerStub::RemoveFile(EFileType type, const QString& fileName, const QString& sessionId,
                                        IProcEvent& event)
{
    // As in NewFileRequest, the name is checked before the type check sends anything.
    if (!CheckFileName(fileName, event))
        return false;
    CRequestPtr request = NewTypeRequest("RemoveFile", type, event);
    if (!request)
        return false;
    request->WriteQString(fileName);
    request->WriteQString(sessionId);
    return InvokeWithEvent(*request, event);
}

bool CRemoteFileManagerStub::Notify(quint32 first, quint32 second, quint32 third, const QString& text,
                                    std::list<CProcEvent>& events)
{
    // The call's own failure joins the list at every way out.
    CPendingProcEvent pending(&events);
    // Both checks and the call report into this event rather than into one of the caller's.
    CProcEvent& event = pending.GetEvent();
    if (!CheckType(event))
        return false;
    CRequestPtr request = NewRequest("Notify");
    request->WriteULong(first);
    request->WriteULong(second);
    request->WriteULong(third);
    // The text goes out as UTF-8 bytes through WriteString, unlike the names and session ids of
    // the other operations, which use WriteQString.
    request->WriteString(text.toStdString());
    CProcEventListMarshaller(&events).Marshal(request->GetEncoder());
    if (!Invoke(*request, event))
        return false;

    IDecoder* pDecoder = request->GetDecoder();
    // The list that was sent also takes the instrument's events. They are read before the reply is
    // checked, so a reply that fails later can still leave events in it.
    CProcEventListMarshaller(&events).Unmarshal(pDecoder);
    const bool result = pDecoder->ReadBoolean();
    if (!request->CheckReply(event))
        return false;
    return result;
}
