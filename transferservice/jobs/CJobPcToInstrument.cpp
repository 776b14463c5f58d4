#include "CJobPcToInstrument.h"

#include "CPendingMoves.h"
#include "CTransferFolders.h"
#include "CUploadListings.h"
#include "JobPaths.h"
#include "transferservice/TransferServiceCodes.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "filetransfer/shared/FileTransferCodes.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "filetransfer/shared/filemanager/FileInfo.h"
#include "filetransfer/shared/filemanager/FileNameCheck.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/PlainFile.h"
#include "platform/sys/SystemError.h"
#include "transferconfig/model/CInstrumentConfiguration.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

namespace
{
qint32 s_uploadCounter = 0;
constexpr qint32 DefaultChunkSize = 102400;

// Name, size and the three time stamps of the local file as the instrument is told them; the
// creation time is the birth time where the file system keeps one, else the last status change.
FileInfo LocalFileInfo(const QString& name, const platform::SFileStatus& status)
{
    const auto local = [](qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms); };
    return FileInfo(name, status.size, local(status.birthMs >= 0 ? status.birthMs : status.changeMs),
                    local(status.modifiedMs), local(status.accessedMs), false);
}
} // namespace

CJobPcToInstrument::CJobPcToInstrument(const QString& instrumentName, const QString& localDirectory,
                                       const QString& fileName, EFileType fileType, const QString& sentDirectory,
                                       const QString& failedDirectory, qint32 chunkSize, qint32 retryLimit)
    : CJob(instrumentName, localDirectory, fileName, fileType)
    , m_strSentDirectory(sentDirectory)
    , m_strFailedDirectory(failedDirectory)
    , m_nChunkSize(chunkSize)
    , m_nRetryLimit(retryLimit)
{}

CJobPcToInstrument::~CJobPcToInstrument() = default;

bool CJobPcToInstrument::IsRefusal(int code)
{
    return code == FileManagerCode::FileTypeNotSupported || code == FileManagerCode::FileInvalid;
}

bool CJobPcToInstrument::Execute(const SJobContext& context)
{
    // The folder as the cycle opened it: a folder not opened in this cycle (left out, missing)
    // is not read, and the job waits.
    const platform::CFolder* folder = context.folders.Find(m_strLocalDirectory);
    if (!folder) {
        GetTracer().Info("File '%s' waits: its folder '%s' is not worked in this cycle",
                         CKTracer::Printable(m_strFileName).constData(),
                         CKTracer::Printable(m_strLocalDirectory).constData());
        return false;
    }
    const CCredential& credential = context.instrument.GetCredential();
    const QString host = credential.GetHostname();
    const QString sessionId = credential.GetSessionId();
    CRemoteFileManagerStub stub(CInetAddress(host.toLatin1().constData(), context.instrument.GetPort()));
    EActionType actions = ACTION_NONE;
    CProcEvent allowedEvent;
    stub.GetAllowedAction(m_eFileType, actions, sessionId, allowedEvent);
    m_time = QDateTime::currentDateTime();

    // Only the plain file of the name is sent, never what a link there leads to; what is sent
    // and what the instrument is told of it are the file opened, in the folder opened.
    const QString localPath = GetLocalPath();
    QFile file;
    QString error;
    platform::EPlainOpen opened = folder->OpenPlainFile(file, m_strFileName, &error);
    platform::SFileStatus status;
    if (opened == platform::EPlainOpen::Opened && !platform::ReadFileStatus(file, status)) {
        error = platform::SystemErrorText(errno);
        file.close();
    }
    // The service's own files are never sent, whatever name they have now (the folder's
    // listing names them).
    if (file.isOpen()) {
        const QString own = context.folders.OwnFileOf(status);
        if (!own.isEmpty()) {
            error = QStringLiteral("it is %1 of the service").arg(own);
            opened = platform::EPlainOpen::NotPlain;
            file.close();
        }
    }
    if (!file.isOpen()) {
        GetTracer().Error("File open failed for file %s: %s: TRANSFER_FAILED",
                          CKTracer::Printable(localPath).constData(), CKTracer::Printable(error).constData());
        // Gone, or no longer a plain file: there is nothing to send, and what took the name
        // stays where it is (the next scan reports it).
        if (opened == platform::EPlainOpen::Missing || opened == platform::EPlainOpen::NotPlain)
            return true;
        return OnFailedTransfer(context, host);
    }
    const FileInfo info = LocalFileInfo(m_strFileName, status);

    // Whether the instrument holds the file already, from the batch's one list of the file type.
    CProcEvent listEvent;
    const CUploadListings::EHeld held = context.uploadListings.Holds(stub, m_strInstrumentName, m_eFileType, sessionId,
                                                                     m_strFileName, listEvent);
    if (held == CUploadListings::EHeld::NotListed) {
        LogEvent(context.log, listEvent);
        GetTracer().Error(
            "Could not determine whether file %s already exists on instrument. I will assume it does not exist.",
            CKTracer::Printable(m_strFileName).constData());
    } else if (held == CUploadListings::EHeld::Yes) {
        GetTracer().Info("File %s already exists on instrument. It will be overwritten.",
                         CKTracer::Printable(m_strFileName).constData());
    }
    const bool exists = held == CUploadListings::EHeld::Yes;

    // A chunk size that is not positive would never reach the end of the file.
    const qint32 chunkSize = m_nChunkSize > 0 ? m_nChunkSize : DefaultChunkSize;
    const qint32 transferId = ++s_uploadCounter;
    CProcEvent event;
    bool sent = true;
    bool last = false;
    // The octets the instrument was told of, and no more: a file that grows meanwhile does not
    // keep the upload going.
    qint64 remaining = info.m_nSize;
    while (sent && !last) {
        const QByteArray chunk = file.read(std::min<qint64>(chunkSize, remaining));
        remaining -= chunk.size();
        last = remaining <= 0 || chunk.isEmpty();
        event.Reset();
        sent = exists ? stub.UpdateFile(m_eFileType, info, sessionId, transferId, chunk, last, event)
                      : stub.UploadFile(m_eFileType, info, sessionId, transferId, chunk, last, event);
    }
    file.close();
    if (sent)
        context.uploadListings.Sent(m_strInstrumentName, m_eFileType, sessionId, m_strFileName);
    else
        context.uploadListings.Failed(m_strInstrumentName, m_eFileType, sessionId, m_strFileName);

    if (sent) {
        GetTracer().Info("Upload succeeded for file '%s'", CKTracer::Printable(m_strFileName).constData());
        if (event.GetCode() != 0) {
            GetTracer().Info("Upload for file '%s' reports the following %s (code %d)",
                             CKTracer::Printable(m_strFileName).constData(), JobPaths::MessageTypeName(event.GetType()),
                             event.GetCode());
            TraceEvent(GetTracer(), event);
        }
        return OnSuccess(context, host);
    }

    const int code = event.GetCode();
    const QByteArray path = CKTracer::Printable(localPath);
    if (BrokerError::IsBrokerCode(code))
        GetTracer().Error("Upload returned error code %i for file '%s' because of timeout: TRANSFER_FAILED", code,
                          path.constData());
    else if (code == FileManagerCode::FileTypeNotSupported)
        GetTracer().Error("UploadFile returned error code %i for file '%s': FileManagerCode::FileInvalid, invalid file "
                          "type %i for instrument",
                          code, path.constData(), int(m_eFileType));
    else if (code == FileManagerCode::TransferFailed)
        GetTracer().Error("UploadFile returned error code %i for file '%s': TRANSFER_FAILED", code, path.constData());
    else if (code == FileManagerCode::FileInvalid)
        GetTracer().Error("UploadFile returned error code %i for file '%s': FileManagerCode::FileInvalid", code,
                          path.constData());
    else
        GetTracer().Error("UploadFile returned **unknown** error code %i for file '%s': TRANSFER_FAILED", code,
                          path.constData());
    return IsRefusal(code) ? OnInvalidFile(context, host) : OnFailedTransfer(context, host);
}

bool CJobPcToInstrument::OnFailure(const SJobContext& context)
{
    return OnFailedTransfer(context, context.instrument.GetCredential().GetHostname());
}

void CJobPcToInstrument::MoveInto(const SJobContext& context, const QString& directory)
{
    const platform::CFolder* from = context.folders.Find(m_strLocalDirectory);
    const platform::CFolder* to = context.folders.Find(directory);
    if (from && to && JobPaths::MoveTimeStamped(*from, m_strFileName, *to))
        return;
    TraceEvent(GetTracer(), EKLogLevel::Error,
               CProcEvent(TransferServiceEvents::MOVE_FAILED, ERROR, m_strFileName, directory));
    // Not offered again: the move is tried again in the next cycles.
    context.pendingMoves.Add(GetLocalPath(), directory);
}

bool CJobPcToInstrument::OnSuccess(const SJobContext& context, const QString& host)
{
    TraceEvent(GetTracer(), EKLogLevel::Info,
               CProcEvent(TransferServiceEvents::UPLOAD_DONE, INFO, host, GetLocalPath()));
    MoveInto(context, m_strSentDirectory);
    return true;
}

bool CJobPcToInstrument::OnInvalidFile(const SJobContext& context, const QString& host)
{
    LogEvent(context.log, CProcEvent(TransferServiceEvents::UPLOAD_REFUSED, ERROR, host, GetLocalPath()));
    MoveInto(context, m_strFailedDirectory);
    return true;
}

bool CJobPcToInstrument::OnFailedTransfer(const SJobContext& context, const QString& host)
{
    ++m_nAttempts;
    if (m_nRetryLimit == -1 || m_nAttempts < quint32(m_nRetryLimit)) {
        if (m_nAttempts == 1)
            LogEvent(context.log, CProcEvent(TransferServiceEvents::UPLOAD_RETRY, ERROR, host, GetLocalPath()));
        return false;
    }
    LogEvent(context.log, CProcEvent(TransferServiceEvents::UPLOAD_GIVEN_UP, ERROR, host, GetLocalPath()));
    MoveInto(context, m_strFailedDirectory);
    return true;
}
