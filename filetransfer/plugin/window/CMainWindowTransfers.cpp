// The transfer window's operations: upload, download and removal of the selected files, to
// and from the instrument (in chunks, with a progress dialog) or a drive.

#include "CMainWindow.h"

#include "ShowEvent.h"
#include "checksum/signature/ISignatureTool.h"
#include "checksum/signature/SignatureToolForFile.h"
#include "console/contract/ConsoleSession.h"
#include "console/contract/IPlugin.h"
#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/plugin/transfer/CChunkedTransfer.h"
#include "filetransfer/plugin/transfer/FileTransferPluginCodes.h"
#include "filetransfer/plugin/transfer/TransferPaths.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "filetransfer/widgets/CProgressDlg.h"
#include "filetransfer/widgets/CWaitDialogHelper.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/kzip/CZip.h"
#include "platform/sys/CSafeSaveFile.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using platform::CSafeSaveFile;

namespace
{
// Transfer ids of the plug-in, one counter per direction, never reset.
qint32 s_nUploadId = 0;
qint32 s_nDownloadId = 0;

int Kilobytes(qint64 octets)
{
    return int((octets + 1023) / 1024);
}

bool IsResultArchiveType(int fileType)
{
    return fileType == FT_SAMPLETRACK || fileType == FT_RESULT_AS || fileType == FT_LOADING_INFORMATION_AS;
}

// A transfer with the window's progress dialog and message boxes.
CChunkedTransfer::SHooks Hooks(CProgressDlg& progress, const QString& context, std::function<QString()> sessionId)
{
    CChunkedTransfer::SHooks hooks;
    hooks.sessionId = std::move(sessionId);
    hooks.canceled = [&progress]() { return progress.wasCanceled(); };
    hooks.progress = [&progress](qint64 octets) { progress.setValue(qMin(progress.maximum(), Kilobytes(octets))); };
    hooks.outcome = [context](bool result, CProcEvent& event) { return ShowEvent(result, event, context, true); };
    return hooks;
}
}

// ------------------------------------------------------------------ upload

void CMainWindow::on_m_pUpload_clicked()
{
    CMethodTrace trace(*this, "CMainWindow::on_m_pUpload_clicked");
    QList<ItemInfo> items;
    if (!GetSolidItemInfos(items, false))
        return;
    const int carrierType = GetCurrentCarrierType();
    const QString question = items.size() > 1
                                 ? Translate("At least one of the selected files already exists on the remote side.\n"
                                             "Do you really want to overwrite the file?")
                                 : Translate("Do you really want to overwrite this file?");
    m_bTransferInProgress = true;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    bool success = true;
    // "Yes to All" on a drive's overwrite question stands for the rest of the selection.
    bool overwriteAll = false;
    for (const ItemInfo& item : items) {
        const bool existsOnCarrier = item.m_nState == ITEM_IDENTICAL || item.m_nState == ITEM_NEWER
                                     || item.m_nState == ITEM_OLDER;
        if (existsOnCarrier && answer == QMessageBox::NoButton)
            answer = CZELMessageBox::question(this, Translate("ZEL"), question, QMessageBox::Yes | QMessageBox::No,
                                              QMessageBox::NoButton)
                             == QMessageBox::Yes
                         ? QMessageBox::Yes
                         : QMessageBox::No;
        if (existsOnCarrier && answer != QMessageBox::Yes)
            continue;
        // Only a file the carrier has is overwritten; a new one is uploaded as new.
        bool overwrite = existsOnCarrier || overwriteAll;
        if (!Upload(item, carrierType, overwrite)) {
            success = false;
            break;
        }
        overwriteAll = overwriteAll || (carrierType == CARRIER_DRIVE && overwrite && !existsOnCarrier);
    }
    m_bTransferInProgress = false;
    if (success && carrierType == CARRIER_REMOTE && NeedsUploadNotice(EFileType(GetCurrentFileType()))) {
        CProcEvent notice(FileTransferCodes::UploadNotice, INFO);
        ShowEvent(true, notice, Translate("Uploading"), true);
    }
    RefreshAll(carrierType);
}

bool CMainWindow::Upload(const ItemInfo& item, int carrierType, bool& overwrite)
{
    CMethodTrace trace(*this, "CMainWindow::Upload");
    const QString localPath = GetLocalFilePath(item);
    if (carrierType == CARRIER_REMOTE) {
        QFile file(localPath);
        if (!file.open(QIODevice::ReadOnly)) {
            Warn(PlainMessage(Translate("<html>Failed to open\n<b>'%1'</b></html>.\n%2"))
                     .arg(file.fileName(), file.errorString()));
            GetTracer().Error("Failed to open %s error is %s", qUtf8Printable(file.fileName()),
                              qUtf8Printable(file.errorString()));
            return false;
        }
        const std::optional<ItemInfo> before = FindEntryOnOtherSite(item, SITE_LOCAL);
        CRemoteFileManagerStub stub(InstrumentAddress());
        const qint32 transferId = ++s_nUploadId;
        CProgressDlg progress(this, Translate("Transfering... <b>'%1'</b>.").arg(item.m_sName.toHtmlEscaped()), 0,
                              Kilobytes(item.m_nSize));
        GetTracer().Debug("Transfering... %s", qUtf8Printable(item.m_sName));
        const QString context = (overwrite ? Translate("Updating") : Translate("Uploading"))
                                + QStringLiteral(" '%1'").arg(item.m_sName);
        const auto sessionId = [this]() {
            const QString id = SConsoleSession::Read(m_pConsoleOptions).sessionId;
            GetTracer().Debug("Session id is... %s", qUtf8Printable(id.left(8)));
            return id;
        };
        CProcEvent event;
        int accepted = 0;
        const CChunkedTransfer::EResult result = CChunkedTransfer::Upload(
            stub, EFileType(item.m_nFileType), item, file, overwrite, transferId, Hooks(progress, context, sessionId),
            event, &accepted);
        progress.reset();
        if (result != CChunkedTransfer::Done) {
            // Refused at the first chunk, the instrument holds nothing of ours: a file of the
            // name there is somebody else's.
            if (accepted > 0)
                RemovePartialUpload(item, overwrite, before);
            return false;
        }
        return true;
    }
    if (carrierType == CARRIER_DRIVE) {
        const QString destination = GetCarrierFilePath(item);
        if (RefusedAsLink(destination, Translate("Uploading") + QStringLiteral(" '%1'").arg(item.m_sName)))
            return false;
        if (QFileInfo::exists(destination) && !overwrite && !Overwrite(destination, overwrite))
            return true;
        QString error;
        if (!CopyToPlace(localPath, destination, item, error)) {
            Warn(PlainMessage(Translate("<html>Failed to upload\n<b>'%1'</b>.\n%2.</html>")).arg(localPath, error));
            GetTracer().Error("Failed to upload %s error is %s", qUtf8Printable(localPath), qUtf8Printable(error));
            return false;
        }
        return true;
    }
    return true;
}

void CMainWindow::RemovePartialUpload(const ItemInfo& item, bool update, const std::optional<ItemInfo>& before)
{
    const QString sessionId = SConsoleSession::Read(m_pConsoleOptions).sessionId;
    CRemoteFileManagerStub stub(InstrumentAddress());
    CProcEvent event;
    std::vector<FileInfo> infos;
    if (!stub.GetFileInfos(EFileType(item.m_nFileType), infos, sessionId, event))
        return;
    const auto found = std::find_if(infos.begin(), infos.end(),
                                    [&](const FileInfo& info) { return info.m_sName == item.m_sName; });
    if (found == infos.end())
        return;
    // A file that was there before and is unchanged stays.
    if (update && before && found->m_nSize == before->m_nSize && found->m_modified == before->m_modified)
        return;
    GetTracer().Info("Removing the incomplete upload of %s", qUtf8Printable(item.m_sName));
    stub.RemoveFile(EFileType(item.m_nFileType), item.m_sName, sessionId, event);
}

// ------------------------------------------------------------------ download

void CMainWindow::on_m_pDownload_clicked()
{
    CMethodTrace trace(*this, "CMainWindow::on_m_pDownload_clicked");
    QElapsedTimer timer;
    timer.start();
    QList<ItemInfo> items;
    if (GetSolidItemInfos(items, true)) {
        const int carrierType = GetCurrentCarrierType();
        const QString question = items.size() > 1 ? Translate(
                                     "At least one of the selected files already exists on the local side.\n"
                                     "Do you really want to overwrite the file?")
                                                  : Translate("Do you really want to overwrite this file?");
        m_bTransferInProgress = true;
        bool unpack = false;
        bool overwriteAll = false;
        for (const ItemInfo& item : items) {
            if (IsResultArchiveType(item.m_nFileType))
                unpack = true;
            if (IsEntryExistOnOtherSite(item, SITE_REMOTE) && !overwriteAll) {
                if (CZELMessageBox::question(this, Translate("ZEL"), question, QMessageBox::Yes | QMessageBox::No,
                                             QMessageBox::NoButton)
                    != QMessageBox::Yes)
                    break;
                if (items.size() > 1)
                    overwriteAll = true;
            }
            const bool listed = IsEntryExistOnOtherSite(item, SITE_REMOTE);
            bool overwrite = overwriteAll || listed;
            bool transferred = false;
            if (!Download(item, carrierType, overwrite, &transferred))
                break;
            // "Yes to All" on a drive's overwrite question stands for the rest of the selection.
            overwriteAll = overwriteAll || (carrierType == CARRIER_DRIVE && overwrite && !listed);
            if (unpack && transferred)
                UnzipResultFile(item);
        }
        m_bTransferInProgress = false;
        RefreshAll(carrierType);
    }
    GetTracer().Debug("[###][ID: 19][###][%d ms] File transfered.", int(timer.elapsed()));
}

bool CMainWindow::Download(const ItemInfo& item, int carrierType, bool& overwrite, bool* pTransferred)
{
    CMethodTrace trace(*this, "CMainWindow::Download");
    if (pTransferred)
        *pTransferred = false;
    const QString localPath = GetLocalFilePath(item);
    if (carrierType == CARRIER_REMOTE) {
        if (RefusedAsLink(localPath, Translate("Downloading '%1'").arg(item.m_sName)))
            return false;
        const QString temporary = GetTempFilePath(item);
        if (!Download(item, carrierType, overwrite, temporary, true))
            return false;
        QString error;
        if (!CopyFileAndTimestamps(temporary, localPath, error)) {
            Warn(PlainMessage(Translate("<html>Failed to open\n<b>'%1'</b></html>.\n%2")).arg(item.m_sName, error));
            GetTracer().Error("Failed to open %s error is %s", qUtf8Printable(item.m_sName), qUtf8Printable(error));
            return false;
        }
        if (pTransferred)
            *pTransferred = true;
        return true;
    }
    return Download(item, carrierType, overwrite, QString(), false, pTransferred);
}

bool CMainWindow::Download(const ItemInfo& item, int carrierType, bool& overwrite, const QString& destination,
                           bool temporary, bool* pTransferred)
{
    CMethodTrace trace(*this, "CMainWindow::Download");
    if (pTransferred)
        *pTransferred = false;
    if (carrierType == CARRIER_REMOTE) {
        if (temporary)
            m_tempFile.setFileName(destination);
        QFile file(destination);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Warn(PlainMessage(Translate("<html>Failed to open\n<b>'%1'</b></html>.\n%2"))
                     .arg(file.fileName(), file.errorString()));
            GetTracer().Error("Failed to open %s, error is %s", qUtf8Printable(file.fileName()),
                              qUtf8Printable(file.errorString()));
            return false;
        }
        CRemoteFileManagerStub stub(InstrumentAddress());
        const qint32 transferId = ++s_nDownloadId;
        qDebug("Downloading %s", qUtf8Printable(item.m_sName));
        CProgressDlg progress(this, Translate("Transfering... <b>'%1'</b>.").arg(item.m_sName.toHtmlEscaped()), 0,
                              Kilobytes(item.m_nSize));
        FileInfo info = item;
        const QString sessionId = SConsoleSession::Read(m_pConsoleOptions).sessionId;
        GetTracer().Debug("Session id is... %s", qUtf8Printable(sessionId.left(8)));
        CProcEvent event;
        const CChunkedTransfer::EResult result = CChunkedTransfer::Download(
            stub, EFileType(item.m_nFileType), info, file, transferId,
            Hooks(progress, Translate("Downloading '%1'").arg(item.m_sName), [sessionId]() { return sessionId; }),
            event);
        progress.reset();
        const bool flushed = file.flush();
        const QString flushError = flushed ? QString() : file.errorString();
        file.close();
        qDebug("Finished downloading %s", qUtf8Printable(item.m_sName));
        if (result != CChunkedTransfer::Done || !flushed) {
            if (result == CChunkedTransfer::Done) {
                CProcEvent failure(FileTransferCodes::WriteFailed, ERROR, item.m_sName, flushError);
                ShowEvent(false, failure, Translate("Downloading '%1'").arg(item.m_sName), true);
            }
            // Nothing half-received stays behind.
            QFile::remove(destination);
            return false;
        }
        SetFileTime(destination, info);
        if (pTransferred)
            *pTransferred = true;
        return true;
    }
    if (carrierType == CARRIER_DRIVE) {
        const QString target = GetLocalFilePath(item);
        if (RefusedAsLink(target, Translate("Downloading '%1'").arg(item.m_sName)))
            return false;
        if (QFileInfo::exists(target) && !overwrite && !Overwrite(target, overwrite))
            return true;
        const QString source = GetCarrierFilePath(item);
        QString error;
        if (!CopyFileAndTimestamps(source, target, error)) {
            Warn(PlainMessage(Translate("<html>Failed to download\n<b>'%1'</b>.\n%2.</html>")).arg(source, error));
            GetTracer().Error("Failed to download %s, error is %s", qUtf8Printable(source), qUtf8Printable(error));
            return false;
        }
        if (pTransferred)
            *pTransferred = true;
        return true;
    }
    return true;
}

// ------------------------------------------------------------------ removal

void CMainWindow::on_m_pRemove_clicked()
{
    CMethodTrace trace(*this, "CMainWindow::on_m_pRemove_clicked");
    if (CZELMessageBox::question(
            this, Translate("ZEL"),
            Translate("This file will be deleted permanently. Do you really want to delete this file?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    QList<ItemInfo> items;
    if (!GetSolidItemInfos(items, false) && !GetSolidItemInfos(items, true))
        return;
    const int carrierType = GetCurrentCarrierType();
    m_bTransferInProgress = true;
    for (const ItemInfo& item : items) {
        if (!Remove(item, carrierType))
            break;
    }
    m_bTransferInProgress = false;
    RefreshAll(carrierType);
}

bool CMainWindow::Remove(const ItemInfo& item, int carrierType)
{
    const auto removeFile = [this](const QString& path) {
        QFile file(path);
        if (file.remove())
            return true;
        Warn(PlainMessage(Translate("<html>Failed to remove\n<b>'%1'</b>.\n%2.</html>")).arg(path, file.errorString()));
        return false;
    };
    if (item.m_nSite == SITE_LOCAL)
        return removeFile(GetLocalFilePath(item));
    if (item.m_nSite != SITE_REMOTE)
        return true;
    if (carrierType == CARRIER_REMOTE) {
        CRemoteFileManagerStub stub(InstrumentAddress());
        CWaitDialogHelper wait(this, Translate("Deleting... <b>'%1'</b>.").arg(item.m_sName.toHtmlEscaped()), 500);
        wait.Show();
        CProcEvent event;
        const bool result = stub.RemoveFile(EFileType(item.m_nFileType), item.m_sName,
                                          SConsoleSession::Read(m_pConsoleOptions).sessionId, event);
        if (!result && !event.IsSet())
            event.Set(FileTransferCodes::RefusedWithoutReason, ERROR, item.m_sName);
        return ShowEvent(result, event, Translate("Deleting") + QStringLiteral(" '%1'").arg(item.m_sName), true);
    }
    if (carrierType == CARRIER_DRIVE)
        return removeFile(GetCarrierFilePath(item));
    return true;
}

// ------------------------------------------------------------------ helpers

CInetAddress CMainWindow::InstrumentAddress() const
{
    const SConsoleSession session = SConsoleSession::Read(m_pConsoleOptions);
    return CInetAddress(session.host.toLatin1().toStdString(), session.port);
}

bool CMainWindow::Overwrite(const QString& path, bool& yesToAll)
{
    const QMessageBox::StandardButton answer = CZELMessageBox::question(
        QApplication::activeWindow(), QCoreApplication::applicationName(),
        PlainMessage(Translate("<html>There</b> already exists a file called\n<b>'%1'</b>\n in the current directory. "
                               "Overwrite?</html>"))
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No, QMessageBox::Yes);
    yesToAll = answer == QMessageBox::YesToAll;
    return answer == QMessageBox::Yes || answer == QMessageBox::YesToAll;
}

bool CMainWindow::CheckSignature(const QString& path) const
{
    QString text;
    if (!ReadFile(path, text, nullptr))
        return false;
    CProcEvent event;
    return GetSignatureToolForFile(QFileInfo(path))->Verify(event, text, -1);
}

bool CMainWindow::ReadFile(const QString& path, QString& text, QString* pError)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (pError)
            *pError = file.errorString();
        return false;
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    text = stream.readAll();
    return true;
}

bool CMainWindow::CopyToPlace(const QString& source, const QString& destination, const FileInfo& times, QString& error)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        error = input.errorString();
        return false;
    }
    // Written under a temporary name next to the destination and renamed into place: a
    // failed copy leaves the old file as it was, and a link at the name is never written through.
    CSafeSaveFile saveFile(destination);
    if (!saveFile.Open()) {
        error = saveFile.ErrorString();
        return false;
    }
    QFile& output = saveFile.Device();
    char buffer[64 * 1024];
    for (;;) {
        const qint64 count = input.read(buffer, sizeof(buffer));
        if (count < 0) {
            error = input.errorString();
            return false;
        }
        if (count == 0)
            break;
        if (!CSafeSaveFile::WriteAll(output, QByteArray::fromRawData(buffer, count))) {
            error = output.errorString();
            return false;
        }
    }
    if (!saveFile.Commit()) {
        error = saveFile.ErrorString();
        return false;
    }
    SetFileTime(destination, times);
    return true;
}

bool CMainWindow::RefusedAsLink(const QString& destination, const QString& context)
{
    if (!CSafeSaveFile::IsLink(destination))
        return false;
    GetTracer().Error("Refused to write %s: it is a symbolic link", CKTracer::Printable(destination).constData());
    CProcEvent event(FileTransferCodes::WriteFailed, ERROR, destination, Translate("it is a symbolic link"));
    ShowEvent(false, event, context, true);
    return true;
}

bool CMainWindow::CopyFileAndTimestamps(const QString& source, const QString& destination, QString& error)
{
    GetTracer().Debug("Source is %s,  Destination is %s", qUtf8Printable(source), qUtf8Printable(destination));
    return CopyToPlace(source, destination, FileInfo(QFileInfo(source), false), error);
}

void CMainWindow::SetFileTime(const QString& path, const FileInfo& info)
{
    GetTracer().Debug("File path is %s", qUtf8Printable(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A file's birth time cannot be set here; its modification and access times can.
    if (info.m_modified.isValid())
        file.setFileTime(info.m_modified.toUTC(), QFileDevice::FileModificationTime);
    if (info.m_read.isValid())
        file.setFileTime(info.m_read.toUTC(), QFileDevice::FileAccessTime);
}

bool CMainWindow::UnzipResultFile(const ItemInfo& item)
{
    TraceMethodBegin("CMainWindow::UnzipResultFile");
    const QString archive = GetLocalFilePath(item);
    // Unpacked from a private name and removed only when every entry is in place; an entry of
    // the archive's own name refuses the archive, which then stays as it was.
    CZip zip(archive, QString());
    if (zip.extractAndRemove(TransferPaths::LocalTypeDir(m_pPlugin, item.m_nFileType)))
        return true;
    if (!zip.RemovalFailed()) {
        CProcEvent event(FileTransferCodes::ArchiveNotUnpacked, WARNING, item.m_sName, zip.GetLastError());
        ShowEvent(false, event, Translate("Unpacking '%1'").arg(item.m_sName), true);
    }
    return false;
}
