/*
 * Downloads one file from an instrument into a PC folder and then, unless it is to be kept there,
 * removes it from the instrument. Execute finds the opened folder and brackets the attempt with
 * the record of reported causes; Download fetches the chunks into a temporary file and commits it;
 * AfterDownload does the removal. The order protects the data: the instrument's file is touched
 * only after the local one is committed. Every failed transfer goes through ReportFailure, whose
 * false keeps the job for the next cycle.
 */
#include "CJobInstrumentToPc.h"

#include "CTransferFolders.h"
#include "JobPaths.h"
#include "transferservice/TransferServiceCodes.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "filetransfer/shared/FileTransferCodes.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "filetransfer/shared/filemanager/FileInfo.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"
#include "platform/process/CStopRequest.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/FileStatus.h"
#include "transferconfig/model/CInstrumentConfiguration.h"

using platform::CSafeSaveFile;

namespace
{
// Shared by all download jobs of the process and raised before use, so the first transfer id is 1
// and the chunks of one attempt carry the same id.
qint32 s_downloadCounter = 0;

// Why a received chunk ends the download, or null when it is taken: an empty chunk that is not
// the last, or more octets than the file's announced size.
const char* RefuseChunk(qint64 chunkSize, bool last, qint64 received, qint64 announced)
{
    // An empty chunk in mid-transfer would bring the loop no nearer to its end; an empty last
    // chunk is fine and is how an empty file arrives. With 100 octets announced and 80 received, a
    // chunk of 20 is taken and one of 30 is refused.
    if (chunkSize == 0 && !last)
        return "an empty chunk that is not the last";
    if (received + chunkSize > announced)
        return "more octets than the announced size";
    return nullptr;
}

// The failure of a DownloadFile call, as traced.
void TraceDownloadError(const CKTracer& tracer, int code, const QString& localPath, EFileType type)
{
    // Held in a variable because the pointers passed to the tracer below must stay valid.
    const QByteArray path = CKTracer::Printable(localPath);
    if (BrokerError::IsBrokerCode(code))
        tracer.Error("DownloadFile returned error code %i for file '%s' because of timeout: COMMUNICATION_ERROR", code,
                     path.constData());
    else if (code == FileManagerCode::FileTypeNotSupported)
        tracer.Error("DownloadFile returned error code %i for file '%s': COMMUNICATION_ERROR, invalid file type %i for "
                     "instrument",
                     code, path.constData(), int(type));
    else if (code == FileManagerCode::TransferFailed)
        tracer.Error("DownloadFile returned error code %i for file '%s': COMMUNICATION_ERROR", code, path.constData());
    else if (code == FileManagerCode::ActionNotAllowed)
        tracer.Error(
            "DownloadFile returned error code %i for file '%s' because of disallowed actions: COMMUNICATION_ERROR",
            code, path.constData());
    else
        tracer.Error("DownloadFile returned **unknown** error code %i for file '%s': COMMUNICATION_ERROR", code,
                     path.constData());
}
} // namespace

CJobInstrumentToPc::CJobInstrumentToPc(const QString& instrumentName, const QString& localDirectory,
                                       const QString& fileName, EFileType fileType, bool keepOnInstrument)
    : CJob(instrumentName, localDirectory, fileName, fileType), m_bKeepOnInstrument(keepOnInstrument)
{}

CJobInstrumentToPc::~CJobInstrumentToPc() = default;

bool CJobInstrumentToPc::Execute(const SJobContext& context)
{
    // The folder as the cycle opened it: a folder not opened in this cycle (left out, missing)
    // is not written into, and the download waits on the instrument.
    const platform::CFolder* folder = context.folders.Find(m_strLocalDirectory);
    if (!folder) {
        GetTracer().Info("File '%s' waits: its folder '%s' is not worked in this cycle",
                         CKTracer::Printable(m_strFileName).constData(),
                         CKTracer::Printable(m_strLocalDirectory).constData());
        // Returned without ReportFailure, so waiting is not counted as an attempt and does not use
        // up the job's single logged event.
        return false;
    }
    // Download has many returns; bracketing the call here makes sure End follows each of them.
    m_causes.Begin();
    const bool done = Download(context, *folder);
    m_causes.End();
    return done;
}

bool CJobInstrumentToPc::IsNameTaken(const SJobContext& context, const platform::CFolder& folder)
{
    // Something other than a plain file at the name (a link, wherever it leads, a folder, a FIFO)
    // is not written in place of nor through, and does not go away by itself: the download waits
    // for the name without asking the instrument, and says so once while it lasts.
    platform::SFileStatus existing;
    // A failed status read lets the download go on as if the name were free; the save file then
    // has to deal with whatever is there.
    if (!folder.ReadStatus(m_strFileName, existing) || existing.IsPlain())
        return false;
    const QString kind = QLatin1String(platform::FileKindText(existing.kind));
    // The kind is part of the cause, so a link replaced by a folder is reported anew. No attempt
    // is counted, and a later transfer failure can still be logged.
    if (m_causes.Note(QStringLiteral("name taken by ") + kind)) {
        const CProcEvent taken(TransferServiceEvents::DOWNLOAD_NAME_TAKEN, ERROR, m_strFileName, m_strLocalDirectory,
                               kind);
        TraceEvent(GetTracer(), EKLogLevel::Error, taken);
        LogEvent(context.log, taken);
    }
    return true;
}

bool CJobInstrumentToPc::Download(const SJobContext& context, const platform::CFolder& folder)
{
    if (IsNameTaken(context, folder))
        return false;
    const CCredential& credential = context.instrument.GetCredential();
    const QString sessionId = credential.GetSessionId();
    CRemoteFileManagerStub stub(
        CInetAddress(credential.GetHostname().toLatin1().constData(), context.instrument.GetPort()));
    EActionType actions = ACTION_NONE;
    CProcEvent allowedEvent;
    stub.GetAllowedAction(m_eFileType, actions, sessionId, allowedEvent);

    m_time = QDateTime::currentDateTime();
    const QString localPath = GetLocalPath();
    // The size of a local plain file of the name, never that of what a link there leads to.
    platform::SFileStatus existing;
    const bool plain = folder.ReadStatus(m_strFileName, existing) && existing.IsPlain();
    // Passed to each DownloadFile call and read back afterwards: its size starts as the local one
    // and is later taken as the size the instrument reports.
    FileInfo info(m_strFileName, plain ? existing.size : 0, m_time, m_time, m_time, false);

    // Written under a temporary name beside the file, in the folder opened, and put in place
    // without replacing anything: a local file of the name stays as it is, and a name that is a
    // link is refused, never written through.
    CSafeSaveFile saveFile(folder, m_strFileName, CSafeSaveFile::EMode::KeepBeside);
    // Opened before the first chunk is requested, so a local problem costs no transfer.
    if (!saveFile.Open()) {
        GetTracer().Error("Local file open failed for file %s: TRANSFER_LOCAL_ERROR",
                          CKTracer::Printable(localPath).constData());
        GetTracer().Error("%s", CKTracer::Printable(saveFile.ErrorString()).constData());
        return ReportFailure(TransferServiceEvents::DOWNLOAD_FAILED, context.log);
    }
    QFile& file = saveFile.Device();

    const qint32 transferId = ++s_downloadCounter;
    CProcEvent event;
    bool called = true;
    bool written = true;
    bool last = false;
    qint64 received = 0;
    // Negative while no size has been listed for the job; the size in the first reply then becomes
    // the limit.
    qint64 announced = m_nAnnouncedSize;
    const char* refused = nullptr;
    // Any of the four conditions ends the loop, and the checks after it tell them apart. A new way
    // out needs its own check there, before Commit.
    while (called && written && !last && !refused) {
        // Looked at before each chunk, so a stop waits for one call at most and not for the whole
        // file.
        if (platform::CStopRequest::IsRaised()) {
            refused = "the service is stopping";
            break;
        }
        QByteArray chunk;
        // Cleared for each call, so the code examined after the loop belongs to the last one.
        event.Reset();
        called = stub.DownloadFile(m_eFileType, info, sessionId, transferId, chunk, last, event);
        if (called) {
            if (announced < 0)
                announced = info.m_nSize;
            refused = RefuseChunk(chunk.size(), last, received, announced);
            // A refused chunk is neither written nor counted, so the trace below gives the octets
            // that were accepted.
            if (!refused) {
                written = platform::CSafeSaveFile::WriteAll(file, chunk);
                received += chunk.size();
            }
        }
    }
    if (refused) {
        saveFile.Cancel();
        GetTracer().Error("DownloadFile for file '%s' given up after %lld octets: %s: COMMUNICATION_ERROR",
                          CKTracer::Printable(localPath).constData(), static_cast<long long>(received), refused);
        return ReportFailure(TransferServiceEvents::DOWNLOAD_FAILED, context.log);
    }

    if (!called) {
        saveFile.Cancel();
        TraceDownloadError(GetTracer(), event.GetCode(), localPath, m_eFileType);
        return ReportFailure(TransferServiceEvents::DOWNLOAD_FAILED, context.log);
    }
    // The limit above comes from the listing, but completeness is measured against the size in the
    // last reply. Listed with 100 octets and now reported with 80, a file is complete at 80;
    // reported with 120 and ended at 100, it fails as "100 of 120 bytes received".
    if (!written || received != info.m_nSize) {
        // The error text is taken before Cancel, which works on the same file.
        const QString reason = !written ? file.errorString()
                                        : QStringLiteral("%1 of %2 bytes received").arg(received).arg(info.m_nSize);
        saveFile.Cancel();
        GetTracer().Error("Local file write failed for file %s: %s: TRANSFER_LOCAL_ERROR",
                          CKTracer::Printable(localPath).constData(), CKTracer::Printable(reason).constData());
        return ReportFailure(TransferServiceEvents::DOWNLOAD_FAILED, context.log);
    }
    if (!saveFile.Commit()) {
        GetTracer().Error("Local file write failed for file %s: %s: TRANSFER_LOCAL_ERROR",
                          CKTracer::Printable(localPath).constData(),
                          CKTracer::Printable(saveFile.ErrorString()).constData());
        return ReportFailure(TransferServiceEvents::DOWNLOAD_FAILED, context.log);
    }

    // Read only after Commit, which settles the name; the job keeps both values beyond this call.
    m_strStoredPath = saveFile.StoredPath();
    m_eStored = saveFile.Stored();
    // The event is for a file that stays beside the existing one; when KeepsDownloadedFile is
    // false, a different name is only traced.
    if (m_eStored == platform::EStored::Beside && KeepsDownloadedFile())
        ReportKeptBeside(localPath, m_strStoredPath, context.log);
    else if (m_eStored != platform::EStored::AsNamed)
        GetTracer().Info("The downloaded file '%s' is stored as '%s'", CKTracer::Printable(m_strFileName).constData(),
                         CKTracer::Printable(m_strStoredPath).constData());
    GetTracer().Info("DownloadFile succeeded for file '%s'", CKTracer::Printable(m_strFileName).constData());
    // The call succeeded, so a code here is information and does not fail the job.
    if (event.GetCode() != 0) {
        GetTracer().Info("DownloadFile for file '%s' reports the following %s (code %d)",
                         CKTracer::Printable(m_strFileName).constData(), JobPaths::MessageTypeName(event.GetType()),
                         event.GetCode());
        TraceEvent(GetTracer(), event);
    }
    return AfterDownload(context, stub, info, sessionId);
}

bool CJobInstrumentToPc::AfterDownload(const SJobContext& context, CRemoteFileManagerStub& stub, const FileInfo& info,
                                       const QString& sessionId)
{
    const QString host = context.instrument.GetCredential().GetHostname();
    int outcome = 0;
    if (!m_bKeepOnInstrument) {
        CProcEvent event;
        const bool removed = stub.RemoveFile(m_eFileType, info.m_sName, sessionId, event);
        outcome = event.GetCode();
        // Gives a refusal without a code a value other than 0, which stands for success below.
        // Conversely, a code reported with a successful removal also counts as a failure.
        if (!removed && outcome == 0)
            outcome = -1;
    }
    if (outcome != 0) {
        GetTracer().Warn("%s", CKTracer::Printable(QStringLiteral("Remove file '%1' on instrument %2 failed with "
                                                                  "error code %3")
                                                       .arg(GetLocalPath(), host, QString::number(outcome)))
                                   .constData());
        // The local file is already in place, but the job stays queued and its next Execute starts
        // again with the download.
        return ReportFailure(TransferServiceEvents::REMOVE_FAILED, context.log);
    }
    TraceEvent(GetTracer(), EKLogLevel::Info,
               CProcEvent(TransferServiceEvents::DOWNLOAD_DONE, INFO, host, GetLocalPath()));
    return true;
}

bool CJobInstrumentToPc::OnFailure(const SJobContext& context)
{
    // Nothing local is touched when the instrument is offline; the attempt counts like any other,
    // so only a first failure is logged.
    return ReportFailure(TransferServiceEvents::DOWNLOAD_FAILED, context.log);
}
