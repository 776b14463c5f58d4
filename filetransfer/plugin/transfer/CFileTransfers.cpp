/*
 * Carries out uploads, downloads, removals and unpacking for single list entries, choosing by
 * carrier type between the instrument and a drive. Instrument transfers run through
 * CChunkedTransfer, with hooks that tie its progress, cancel and messages to the port; drive
 * transfers are whole-file copies through FileCopy. CopyToDrive, CopyFromDrive and the first
 * Download keep one order: link refusal, overwrite question, stop check, then the copy. A false
 * answer tells the caller to end its run, while a file skipped at the question gives true unless
 * the process is stopping. The transfer counters are shared by all objects; the temporary folder
 * belongs to one.
 */
#include "CFileTransfers.h"

#include "CChunkedTransfer.h"
#include "FileCopy.h"
#include "FileTransferPluginCodes.h"
#include "ITransferPort.h"
#include "TransferPaths.h"
#include "TransferTexts.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/plugin/carriers/ICarrier.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/kzip/CZip.h"
#include "platform/process/CMiddlewareSettings.h"
#include "platform/process/CStopRequest.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/PlainFile.h"
#include "platform/sys/ProcessTempDir.h"
#include "platform/sys/SystemError.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace FileTransfer
{

using platform::CSafeSaveFile;

namespace
{
// Transfer ids of the plug-in, one counter per direction, never reset.
qint32 s_nUploadId = 0;
qint32 s_nDownloadId = 0;

// The progress of one transfer: shown while the transfer runs and ended before any message of
// it is shown, so that no progress dialog comes up over the message and takes its input; begun
// again when the transfer goes on after a message. The first call to the instrument may wait up
// to the read time-out before any octet moves (a slow instrument): a wait note that names the
// instrument and that bound is on the screen, painted, until the first octets arrive.
class CTransferProgress
{
public:
    // Members are initialised in declaration order: the progress is begun first and the wait note
    // second, so the note comes up later. Destruction runs the other way round.
    CTransferProgress(ITransferPort& port, QString text, qint64 octets, const QString& firstCallNote)
        : m_port(port)
        , m_text(std::move(text))
        , m_octets(octets)
        , m_pProgress(m_port.BeginTransfer(m_text, m_octets, false))
        , m_pFirstCall(m_port.BeginWait(firstCallNote))
    {}

    // The remembered flag keeps a cancel visible after End has dropped the dialog that held it;
    // without it, a cancel pressed just before a message would be lost.
    bool Canceled() const { return m_bCanceled || (m_pProgress && m_pProgress->Canceled()); }
    void Advance(qint64 octets)
    {
        m_pFirstCall.reset();
        // After End the progress is begun anew with the same text and total; the last argument,
        // false at the first start, is true here. The octets are the total so far, not the size of
        // one chunk, so the new progress picks up where the old one stood.
        if (!m_pProgress)
            m_pProgress = m_port.BeginTransfer(m_text, m_octets, true);
        m_pProgress->Advance(octets);
    }
    // May be called repeatedly: the outcome hook ends the progress before a message, and the
    // transfer methods end it again after the loop.
    void End()
    {
        m_pFirstCall.reset();
        if (!m_pProgress)
            return;
        m_bCanceled = m_bCanceled || m_pProgress->Canceled();
        m_pProgress.reset();
    }

private:
    ITransferPort& m_port;
    const QString m_text;
    const qint64 m_octets;
    bool m_bCanceled = false;
    std::unique_ptr<ITransferPort::IProgress> m_pProgress;
    std::unique_ptr<ITransferPort::IProgress> m_pFirstCall;
};

// A transfer with the port's progress and messages.
CChunkedTransfer::SHooks Hooks(ITransferPort& port, CTransferProgress& progress, const QString& context,
                               std::function<QString()> sessionId)
{
    // The lambdas hold references to port and progress, so both must outlive the hooks; the
    // callers keep progress as a local until the transfer has returned. The context is copied.
    CChunkedTransfer::SHooks hooks;
    hooks.sessionId = std::move(sessionId);
    hooks.canceled = [&progress]() { return progress.Canceled(); };
    hooks.progress = [&progress](qint64 octets) { progress.Advance(octets); };
    hooks.outcome = [&port, &progress, context](bool result, CProcEvent& event) {
        progress.End();
        return port.Report(result, event, context);
    };
    return hooks;
}
}

CFileTransfers::CFileTransfers(ITransferPort& port, const IOption* pPluginOptions, const ICarrier* pCarrier,
                               const IOption* pConsoleOptions)
    : m_port(port), m_pPluginOptions(pPluginOptions), m_pCarrier(pCarrier), m_instrument(pConsoleOptions)
{}

CFileTransfers::~CFileTransfers()
{
    // The temporary copy goes before its folder.
    m_tempFile.Cleanup();
}

// ------------------------------------------------------------------ paths

QString CFileTransfers::LocalFilePath(const ItemInfo& item) const
{
    return TransferPaths::LocalFilePath(m_pPluginOptions, item);
}

QString CFileTransfers::CarrierFilePath(const ItemInfo& item) const
{
    return TransferPaths::CarrierFilePath(m_pCarrier, item);
}

QString CFileTransfers::TempFilePath(const FileInfo& info)
{
    if (!m_pTempDir)
        m_pTempDir = platform::MakeProcessTempDir(QLatin1String(kTempDirPrefix));
    // A folder that could not be made is dropped, so the next call tries again instead of meeting
    // the same failure for good.
    if (!m_pTempDir->isValid()) {
        GetTracer().Error("No private temporary folder: %s",
                          CKTracer::Printable(m_pTempDir->errorString()).constData());
        m_pTempDir.reset();
        return QString();
    }
    return QDir(m_pTempDir->path()).absoluteFilePath(info.m_sName);
}

bool CFileTransfers::IsStopping()
{
    return platform::CStopRequest::IsRaised();
}

int CFileTransfers::RemoveAbandonedTempDirs()
{
    return platform::RemoveAbandonedTempDirs(QLatin1String(kTempDirPrefix));
}

// ------------------------------------------------------------------ upload

bool CFileTransfers::Upload(const ItemInfo& item, int carrierType, bool& overwrite,
                            const std::optional<ItemInfo>& before)
{
    CMethodTrace trace(*this, "CFileTransfers::Upload");
    if (IsStopping())
        return false;
    // The instrument upload takes overwrite by value, as the choice between updating and creating;
    // the drive copy gets the caller's variable, since it may have to ask. A carrier type that is
    // neither does nothing and lets the caller go on.
    switch (carrierType) {
    case CARRIER_REMOTE: return UploadToInstrument(item, overwrite, before);
    case CARRIER_DRIVE: return CopyToDrive(item, overwrite);
    default: return true;
    }
}

bool CFileTransfers::UploadToInstrument(const ItemInfo& item, bool update, const std::optional<ItemInfo>& before)
{
    // The plain file the list showed: a link or anything else put at its name since is not read.
    const QString path = LocalFilePath(item);
    QFile file;
    QString error;
    if (platform::OpenPlainFile(file, path, &error) != platform::EPlainOpen::Opened) {
        WarnNotOpened(path, error);
        return false;
    }
    const auto pStub = m_instrument.FileManager();
    const qint32 transferId = ++s_nUploadId;
    // The name is escaped because it stands inside markup: an ampersand or angle bracket in it
    // would otherwise be read as part of that markup.
    CTransferProgress progress(
        m_port, TransferTexts::Translate("Transfering... <b>'%1'</b>.").arg(item.m_sName.toHtmlEscaped()), item.m_nSize,
        FirstCallNote(item, false));
    GetTracer().Debug("Transfering... %s", CKTracer::Printable(item.m_sName).constData());
    const QString context = (update ? TransferTexts::Translate("Updating") : TransferTexts::Translate("Uploading"))
                            + QStringLiteral(" '%1'").arg(item.m_sName);
    // Called once per chunk, so a session id that changes during a long upload is picked up. Only
    // its first 8 characters are traced.
    const auto sessionId = [this]() {
        const QString id = m_instrument.SessionId();
        GetTracer().Debug("Session id is... %s", CKTracer::Printable(id.left(8)).constData());
        return id;
    };
    CProcEvent event;
    int accepted = 0;
    const CChunkedTransfer::EResult result = CChunkedTransfer::Upload(
        *pStub, EFileType(item.m_nFileType), item, file, update, transferId,
        Hooks(m_port, progress, context, sessionId), event, &accepted);
    progress.End();
    if (result != CChunkedTransfer::Done) {
        // Refused at the first chunk, the instrument holds nothing of ours: a file of the
        // name there is somebody else's.
        if (accepted > 0)
            RemovePartialUpload(item, update, before);
        return false;
    }
    return true;
}

bool CFileTransfers::CopyToDrive(const ItemInfo& item, bool& overwrite)
{
    const QString localPath = LocalFilePath(item);
    const QString destination = CarrierFilePath(item);
    // The link check comes before the question, so the user is not asked about a destination that
    // would be refused anyway.
    if (RefusedAsLink(destination, TransferTexts::Translate("Uploading") + QStringLiteral(" '%1'").arg(item.m_sName)))
        return false;
    // The question is put only when the name is taken and overwrite is not already set. A no skips
    // this file and answers true, so the run goes on; if the process was asked to stop while the
    // question was open, the answer is false.
    if (CSafeSaveFile::NameTaken(destination) && !overwrite && !m_port.Overwrite(destination, overwrite))
        return !IsStopping();
    if (IsStopping())
        return false;
    QString error;
    if (!FileCopy::CopyToPlace(localPath, destination, item, error)) {
        // Path and error go in with a single arg call: two chained calls would take a %2 inside
        // the path for the place of the error.
        m_port.Warn(
            TransferTexts::PlainMessage(TransferTexts::Translate("<html>Failed to upload\n<b>'%1'</b>.\n%2.</html>"))
                .arg(localPath, error));
        GetTracer().Error("Failed to upload %s error is %s", CKTracer::Printable(localPath).constData(),
                          CKTracer::Printable(error).constData());
        return false;
    }
    return true;
}

void CFileTransfers::RemovePartialUpload(const ItemInfo& item, bool update, const std::optional<ItemInfo>& before)
{
    // Errors in this cleanup are not shown: the transfer has already reported why it ended, and
    // the event here only serves the calls.
    const QString sessionId = m_instrument.SessionId();
    const auto pStub = m_instrument.FileManager();
    CProcEvent event;
    std::vector<FileInfo> infos;
    // Without a list there is no telling whose file it is, so nothing is removed.
    if (!pStub->GetFileInfos(EFileType(item.m_nFileType), infos, sessionId, event))
        return;
    // Names are compared exactly, unlike the case-insensitive order of ItemInfo, so a file
    // differing only in case is not taken for the upload.
    const auto found = std::find_if(infos.begin(), infos.end(),
                                    [&](const FileInfo& info) { return info.m_sName == item.m_sName; });
    if (found == infos.end())
        return;
    // A file that was there before and is unchanged stays.
    if (update && before && found->m_nSize == before->m_nSize && found->m_modified == before->m_modified)
        return;
    // Reached for a new upload, for an update with no earlier entry, and for an update whose file
    // now differs in size or time. Listed with 5000 octets before and 102400 now, the file is
    // removed; with 5000 and the same time it would have stayed.
    GetTracer().Info("Removing the incomplete upload of %s", CKTracer::Printable(item.m_sName).constData());
    pStub->RemoveFile(EFileType(item.m_nFileType), item.m_sName, sessionId, event);
}

// ------------------------------------------------------------------ download

bool CFileTransfers::Download(const ItemInfo& item, int carrierType, bool& overwrite, bool* pTransferred)
{
    CMethodTrace trace(*this, "CFileTransfers::Download");
    // Set before the first return, so a skip, a stop and a failure all leave it false.
    if (pTransferred)
        *pTransferred = false;
    if (IsStopping())
        return false;
    switch (carrierType) {
    case CARRIER_REMOTE: {
        // Received straight into a temporary file next to the local file and renamed over it:
        // the octets are written once, and the old file stays until the new one is complete.
        const QString localPath = LocalFilePath(item);
        if (RefusedAsLink(localPath, TransferTexts::Translate("Downloading '%1'").arg(item.m_sName)))
            return false;
        // A local file the list did not show (it came after the last refresh) is replaced only
        // when the user says so.
        if (CSafeSaveFile::NameTaken(localPath) && !overwrite && !m_port.Overwrite(localPath, overwrite))
            return !IsStopping();
        if (IsStopping())
            return false;
        return DownloadFromInstrument(item, localPath, false, pTransferred);
    }
    case CARRIER_DRIVE: return CopyFromDrive(item, overwrite, pTransferred);
    default: return true;
    }
}

bool CFileTransfers::Download(const ItemInfo& item, int carrierType, bool& overwrite, const QString& destination,
                              bool temporary, bool* pTransferred)
{
    CMethodTrace trace(*this, "CFileTransfers::Download");
    if (pTransferred)
        *pTransferred = false;
    if (IsStopping())
        return false;
    // The instrument branch puts no overwrite question and leaves the flag untouched, so a caller
    // that wants one must ask beforehand. The drive branch uses neither destination nor temporary.
    switch (carrierType) {
    case CARRIER_REMOTE: return DownloadFromInstrument(item, destination, temporary, pTransferred);
    case CARRIER_DRIVE: return CopyFromDrive(item, overwrite, pTransferred);
    default: return true;
    }
}

bool CFileTransfers::DownloadFromInstrument(const ItemInfo& item, const QString& destination, bool temporary,
                                            bool* pTransferred)
{
    // Registered before anything is written, so the destructor's Cleanup knows the copy however
    // the download ends.
    if (temporary)
        m_tempFile.setFileName(destination);
    // A failure names the file: the temporary copy by its path, a local file by its name.
    const QString shownName = temporary ? destination : item.m_sName;
    CSafeSaveFile saveFile(destination);
    if (!saveFile.Open()) {
        WarnNotOpened(shownName, saveFile.ErrorString());
        return false;
    }
    QFile& file = saveFile.Device();
    const auto pStub = m_instrument.FileManager();
    const qint32 transferId = ++s_nDownloadId;
    qDebug("Downloading %s", qUtf8Printable(item.m_sName));
    CTransferProgress progress(
        m_port, TransferTexts::Translate("Transfering... <b>'%1'</b>.").arg(item.m_sName.toHtmlEscaped()), item.m_nSize,
        FirstCallNote(item, true));
    // A copy, because the transfer may overwrite it with the instrument's record: its size is
    // checked against the octets received, and its times go to the finished file.
    FileInfo info = item;
    const QString sessionId = m_instrument.SessionId();
    GetTracer().Debug("Session id is... %s", CKTracer::Printable(sessionId.left(8)).constData());
    const QString context = TransferTexts::Translate("Downloading '%1'").arg(item.m_sName);
    CProcEvent event;
    const CChunkedTransfer::EResult result = CChunkedTransfer::Download(
        *pStub, EFileType(item.m_nFileType), info, file, transferId,
        Hooks(m_port, progress, context, [sessionId]() { return sessionId; }), event);
    progress.End();
    // Octets may still sit in the device's buffer, and a full disk can show only when they are
    // flushed. This must succeed before Commit, or an incomplete file would replace the old one.
    const bool flushed = result == CChunkedTransfer::Done && file.flush();
    qDebug("Finished downloading %s", qUtf8Printable(item.m_sName));
    if (result != CChunkedTransfer::Done || !flushed) {
        // Only a failed flush needs a message here; the chunked transfer has reported its own
        // failures through the hooks.
        if (result == CChunkedTransfer::Done) {
            CProcEvent failure(FileTransferCodes::WriteFailed, ERROR, item.m_sName, file.errorString());
            m_port.Report(false, failure, context);
        }
        // Nothing half-received stays behind.
        saveFile.Cancel();
        if (temporary)
            QFile::remove(destination);
        return false;
    }
    if (!saveFile.Commit()) {
        WarnNotOpened(shownName, saveFile.ErrorString());
        if (temporary)
            QFile::remove(destination);
        return false;
    }
    // Set after the commit, on the final name, with the times of the instrument's last record
    // rather than those of the list.
    FileCopy::SetFileTime(destination, info);
    if (pTransferred)
        *pTransferred = true;
    return true;
}

QString CFileTransfers::FirstCallNote(const ItemInfo& item, bool download) const
{
    const SConsoleSession session = m_instrument.Session();
    return TransferTexts::TransferWaitNote(download, item.m_sName, session.host, session.port,
                                           CMiddlewareSettings::GetInstance().GetReadTimeout());
}

bool CFileTransfers::CopyFromDrive(const ItemInfo& item, bool& overwrite, bool* pTransferred)
{
    // The same steps as CopyToDrive with the sides exchanged: the local directory is now the one
    // guarded against links and unasked overwriting.
    const QString target = LocalFilePath(item);
    if (RefusedAsLink(target, TransferTexts::Translate("Downloading '%1'").arg(item.m_sName)))
        return false;
    if (CSafeSaveFile::NameTaken(target) && !overwrite && !m_port.Overwrite(target, overwrite))
        return !IsStopping();
    if (IsStopping())
        return false;
    const QString source = CarrierFilePath(item);
    QString error;
    if (!FileCopy::CopyFileAndTimestamps(source, target, error)) {
        m_port.Warn(
            TransferTexts::PlainMessage(TransferTexts::Translate("<html>Failed to download\n<b>'%1'</b>.\n%2.</html>"))
                .arg(source, error));
        GetTracer().Error("Failed to download %s, error is %s", CKTracer::Printable(source).constData(),
                          CKTracer::Printable(error).constData());
        return false;
    }
    if (pTransferred)
        *pTransferred = true;
    return true;
}

bool CFileTransfers::UnzipResultFile(const ItemInfo& item)
{
    CMethodTrace trace(*this, "CFileTransfers::UnzipResultFile");
    const QString archive = LocalFilePath(item);
    // Unpacked from a private name and removed only when every entry is in place; an entry of
    // the archive's own name refuses the archive, which then stays as it was.
    // An entry never replaces a local file: it is kept beside it under a time-stamped name.
    CZip zip(archive, QString());
    zip.SetKeepExisting(true);
    if (zip.extractAndRemove(TransferPaths::LocalTypeDir(m_pPluginOptions, item.m_nFileType))) {
        const QString context = TransferTexts::Translate("Unpacking '%1'").arg(item.m_sName);
        // Kept files are no failure: each pair, the local name and the name given to the entry, is
        // traced and reported as a warning, and the answer stays true whatever the port replies.
        for (const auto& kept : zip.GetKeptBeside()) {
            GetTracer().Warn("Unpacking %s: %s is kept, the entry of its name is stored as %s",
                             CKTracer::Printable(archive).constData(), CKTracer::Printable(kept.first).constData(),
                             CKTracer::Printable(kept.second).constData());
            CProcEvent event(FileTransferCodes::KeptBeside, WARNING, kept.first, kept.second);
            m_port.Report(true, event, context);
        }
        return true;
    }
    // ArchiveNotUnpacked would be the wrong message when the zip says that the removal is what
    // failed; the answer is false in both cases.
    if (!zip.RemovalFailed()) {
        CProcEvent event(FileTransferCodes::ArchiveNotUnpacked, WARNING, item.m_sName, zip.GetLastError());
        m_port.Report(false, event, TransferTexts::Translate("Unpacking '%1'").arg(item.m_sName));
    }
    return false;
}

// ------------------------------------------------------------------ removal

bool CFileTransfers::Remove(const ItemInfo& item, int carrierType)
{
    if (IsStopping())
        return false;
    // The entry's own site decides first: a local entry is removed locally whatever the carrier
    // type, and only a remote one reaches the switch.
    if (item.m_nSite == SITE_LOCAL)
        return RemoveLocalFile(LocalFilePath(item));
    if (item.m_nSite != SITE_REMOTE)
        return true;
    switch (carrierType) {
    case CARRIER_REMOTE: {
        const auto pStub = m_instrument.FileManager();
        auto pWait = m_port.BeginWait(
            TransferTexts::Translate("Deleting... <b>'%1'</b>.").arg(item.m_sName.toHtmlEscaped()));
        CProcEvent event;
        const bool result = pStub->RemoveFile(EFileType(item.m_nFileType), item.m_sName, m_instrument.SessionId(),
                                              event);
        // The wait note goes before the answer is shown.
        pWait.reset();
        // A refusal without a message gets one, so that the port has a reason to show; otherwise
        // the event passes on as the instrument left it.
        if (!result && !event.IsSet())
            event.Set(FileTransferCodes::RefusedWithoutReason, ERROR, item.m_sName);
        return m_port.Report(result, event,
                             TransferTexts::Translate("Deleting") + QStringLiteral(" '%1'").arg(item.m_sName));
    }
    case CARRIER_DRIVE: return RemoveLocalFile(CarrierFilePath(item));
    default: return true;
    }
}

bool CFileTransfers::RemoveLocalFile(const QString& path)
{
    // The name itself (a link, not what it leads to), in its folder.
    QString name;
    platform::SFolderOpening opening;
    const platform::CFolder folder = platform::OpenFolderOf(path, name, &opening);
    // The code comes from the step that failed: the opening when the folder cannot be opened,
    // otherwise the removal. Only 0 counts as removed.
    const int error = folder.IsOpen() ? folder.Remove(name) : opening.error;
    if (error == 0)
        return true;
    m_port.Warn(
        TransferTexts::PlainMessage(TransferTexts::Translate("<html>Failed to remove\n<b>'%1'</b>.\n%2.</html>"))
            .arg(path, platform::SystemErrorText(error)));
    return false;
}

void CFileTransfers::WarnNotOpened(const QString& name, const QString& error)
{
    m_port.Warn(TransferTexts::PlainMessage(TransferTexts::Translate("<html>Failed to open\n<b>'%1'</b></html>.\n%2"))
                    .arg(name, error));
    GetTracer().Error("Failed to open %s, error is %s", CKTracer::Printable(name).constData(),
                      CKTracer::Printable(error).constData());
}

bool CFileTransfers::RefusedAsLink(const QString& destination, const QString& context)
{
    // True means refused: the callers then return false at once, which ends the run rather than
    // skipping the file. The port's answer is not used, since no reply could make the link
    // acceptable.
    if (!CSafeSaveFile::IsLink(destination))
        return false;
    GetTracer().Error("Refused to write %s: it is a symbolic link", CKTracer::Printable(destination).constData());
    CProcEvent event(FileTransferCodes::WriteFailed, ERROR, destination,
                     TransferTexts::Translate("it is a symbolic link"));
    m_port.Report(false, event, context);
    return true;
}

} // namespace FileTransfer
