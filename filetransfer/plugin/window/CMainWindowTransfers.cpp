// The transfer window's operations: upload, download and removal of the selected files, to
// and from the instrument (in chunks, with a progress dialog) or a drive. The selection, the
// questions about it and the refresh are the window's; each file goes to the plug-in's
// transfer part, which asks and reports through the window as its port.

#include "CMainWindow.h"

#include "ShowEvent.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/plugin/transfer/FileCopy.h"
#include "filetransfer/plugin/transfer/FileTransferPluginCodes.h"
#include "filetransfer/plugin/transfer/TransferTexts.h"
#include "filetransfer/widgets/CProgressDlg.h"
#include "filetransfer/widgets/CWaitDialogHelper.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>

namespace FileTransfer
{

namespace
{
// Rounds up, so that even a file of 1 octet counts as a step: 0 gives 0, 1024 gives 1 and 1025
// gives 2.
int Kilobytes(qint64 octets)
{
    return int((octets + 1023) / 1024);
}

// A type added here makes on_m_pDownload_clicked call UnzipResultFile after the download.
bool IsResultArchiveType(int fileType)
{
    return fileType == FT_SAMPLETRACK || fileType == FT_RESULT_AS || fileType == FT_LOADING_INFORMATION_AS;
}

// A transfer's progress dialog, counted in kilobytes; reset when the transfer ends. One that
// resumes a transfer after a message is shown with its first step.
class CDialogProgress : public ITransferPort::IProgress
{
public:
    // The maximum goes through the same rounding as each later value, so the full size lands
    // exactly on the end of the range: 1500 octets give a range of 0 to 2, and Advance(1500) sets
    // 2.
    CDialogProgress(QWidget* pParent, const QString& text, qint64 octets, bool resumed)
        : m_dialog(pParent, text, 0, Kilobytes(octets))
    {
        if (resumed)
            m_dialog.setMinimumDuration(0);
    }
    ~CDialogProgress() override { m_dialog.reset(); }

    bool Canceled() const override { return m_dialog.wasCanceled(); }
    // Takes the total so far, not the size of the last step, because setValue is absolute. The cap
    // keeps the value in range when more octets are counted than were announced.
    void Advance(qint64 octets) override { m_dialog.setValue(qMin(m_dialog.maximum(), Kilobytes(octets))); }

private:
    CProgressDlg m_dialog;
};

// The wait dialog of an operation without steps.
class CWaitNote : public ITransferPort::IProgress
{
public:
    CWaitNote(QWidget* pParent, const QString& text) : m_wait(pParent, text, 500) { m_wait.Show(); }

    // Work that runs under this note cannot be cancelled through it. Advance drops its count, as
    // there is no range to move in.
    bool Canceled() const override { return false; }
    void Advance(qint64) override {}

private:
    CWaitDialogHelper m_wait;
};
}

// ------------------------------------------------------------------ upload

void CMainWindow::on_m_pUpload_clicked()
{
    CMethodTrace trace(*this, "CMainWindow::on_m_pUpload_clicked");
    QList<ItemInfo> items;
    if (!GetSolidItemInfos(items, false))
        return;
    // Read once, before any message box opens, so that the questions, the uploads and the refresh
    // all work with the same carrier.
    const int carrierType = GetCurrentCarrierType();
    // Worded for the whole selection before the first file moves, while the lists still show both
    // sites as they were.
    const QString question = OverwriteQuestion(items, true);
    m_bTransferInProgress = true;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    bool success = true;
    // "Yes to All" on a drive's overwrite question stands for the rest of the selection.
    bool overwriteAll = false;
    for (const ItemInfo& item : items) {
        // These three states mean that the comparison paired the file with one on the carrier. Any
        // other state is treated as new there.
        const bool existsOnCarrier = item.m_nState == ITEM_IDENTICAL || item.m_nState == ITEM_NEWER
                                     || item.m_nState == ITEM_OLDER;
        // Asked at the first paired file and at most once per click: the result is stored as Yes
        // or No, never as NoButton, so even a box closed without a choice counts as No and does
        // not come back.
        if (existsOnCarrier && answer == QMessageBox::NoButton)
            answer = CZELMessageBox::question(this, Translate("ZEL"), question, QMessageBox::Yes | QMessageBox::No,
                                              QMessageBox::NoButton)
                             == QMessageBox::Yes
                         ? QMessageBox::Yes
                         : QMessageBox::No;
        // A stop (the console ends) cancels the whole transfer, a question open then with it.
        if (CFileTransfers::IsStopping()) {
            success = false;
            break;
        }
        // A No skips only the paired files. With a new A, a paired B and a new C, A and C are
        // still uploaded and B is left as it is. Skipping does not clear success.
        if (existsOnCarrier && answer != QMessageBox::Yes)
            continue;
        // Only a file the carrier has is overwritten; a new one is uploaded as new.
        bool overwrite = existsOnCarrier || overwriteAll;
        // Upload takes overwrite by reference and may turn it on. A false here ends the loop, so
        // the files after the failed one are not tried.
        if (!Upload(item, carrierType, overwrite)) {
            success = false;
            break;
        }
        // Only a file that is new by the lists can tell something here: it went in with overwrite
        // false, so true afterwards comes from the answer given inside Upload. For a paired file
        // the flag was already true before the call and proves nothing.
        overwriteAll = overwriteAll || (carrierType == CARRIER_DRIVE && overwrite && !existsOnCarrier);
    }
    // Both breaks lead here as well, so the flag is cleared and the lists are rebuilt after a
    // failure or a stop too.
    m_bTransferInProgress = false;
    // INFO together with ok set makes ShowEvent head the notice with "succeeded, but note the
    // following". A failed or stopped upload must not get here, hence the test of success.
    if (success && carrierType == CARRIER_REMOTE && NeedsUploadNotice(EFileType(GetCurrentFileType()))) {
        CProcEvent notice(FileTransferCodes::UploadNotice, INFO);
        ShowEvent(this, true, notice, Translate("Uploading"), true);
    }
    RefreshAll(carrierType);
}

QString CMainWindow::OverwriteQuestion(const QList<ItemInfo>& items, bool toRemote) const
{
    const QLocale locale = QLocale::system();
    const QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    QList<TransferTexts::SOverwrittenFile> files;
    for (const ItemInfo& item : items) {
        // An upload asks for the files the lists paired; a download for every name the local side has.
        const bool paired = item.m_nState == ITEM_IDENTICAL || item.m_nState == ITEM_NEWER
                            || item.m_nState == ITEM_OLDER;
        // Passing the item's own site makes the search run in the opposite list, so the same code
        // serves both directions. The partner may differ in case alone when no name matches
        // exactly.
        const std::optional<ItemInfo> there = FindEntryOnOtherSite(item, item.m_nSite);
        if (!there || (toRemote && !paired))
            continue;
        TransferTexts::SOverwrittenFile file;
        file.name = item.m_sName;
        // Compared in whole seconds, so that a difference in milliseconds alone does not count as
        // newer: 10:00:05.100 over 10:00:05.900 is no replacement of a newer file, over
        // 10:00:06.000 it is. Without two valid times no claim is made, and the file is listed by
        // name only.
        file.replacesNewer = item.m_modified.isValid() && there->m_modified.isValid()
                             && item.m_modified.toSecsSinceEpoch() < there->m_modified.toSecsSinceEpoch();
        if (file.replacesNewer) {
            file.newerTime = locale.toString(there->m_modified.toLocalTime(), format);
            file.olderTime = locale.toString(item.m_modified.toLocalTime(), format);
        }
        files.append(file);
    }
    return TransferTexts::OverwriteQuestion(files, toRemote);
}

// The carrier's entry is looked up in the remote list as it was last built, so it describes the
// file before this upload. It is empty when the carrier had no such name.
bool CMainWindow::Upload(const ItemInfo& item, int carrierType, bool& overwrite)
{
    return m_transfers.Upload(item, carrierType, overwrite, FindEntryOnOtherSite(item, SITE_LOCAL));
}

void CMainWindow::RemovePartialUpload(const ItemInfo& item, bool update, const std::optional<ItemInfo>& before)
{
    m_transfers.RemovePartialUpload(item, update, before);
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
        const QString question = OverwriteQuestion(items, false);
        m_bTransferInProgress = true;
        bool unpack = false;
        bool overwriteAll = false;
        for (const ItemInfo& item : items) {
            if (IsResultArchiveType(item.m_nFileType))
                unpack = true;
            // Looks in the local list. Unlike in the upload, a No ends the whole download: files
            // after this one are not fetched, even those that are new here, while files already
            // fetched stay.
            if (IsEntryExistOnOtherSite(item, SITE_REMOTE) && !overwriteAll) {
                if (CZELMessageBox::question(this, Translate("ZEL"), question, QMessageBox::Yes | QMessageBox::No,
                                             QMessageBox::NoButton)
                    != QMessageBox::Yes)
                    break;
                // The question named all files concerned, so one Yes covers the rest of the
                // selection.
                if (items.size() > 1)
                    overwriteAll = true;
            }
            // Kept apart from overwriteAll, because the line after Download must know whether
            // overwrite was true through the list or became true through an answer given during
            // the call.
            const bool listed = IsEntryExistOnOtherSite(item, SITE_REMOTE);
            bool overwrite = overwriteAll || listed;
            bool transferred = false;
            // The return value decides whether the loop goes on, transferred whether there is a
            // new file to unpack. It starts as false for each item, so a result from the file
            // before cannot leak in.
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
    // The time includes the waiting for the user's answers, and the line is written even when
    // nothing was selected.
    GetTracer().Debug("[###][ID: 19][###][%d ms] File transfered.", int(timer.elapsed()));
}

bool CMainWindow::Download(const ItemInfo& item, int carrierType, bool& overwrite, bool* pTransferred)
{
    return m_transfers.Download(item, carrierType, overwrite, pTransferred);
}

bool CMainWindow::Download(const ItemInfo& item, int carrierType, bool& overwrite, const QString& destination,
                           bool temporary, bool* pTransferred)
{
    return m_transfers.Download(item, carrierType, overwrite, destination, temporary, pTransferred);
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
    // The local selection wins: the remote one is read only when no local file is selected, so one
    // click never removes files from both sites. GetSolidItemInfos clears the list first, so
    // nothing is mixed.
    if (!GetSolidItemInfos(items, false) && !GetSolidItemInfos(items, true))
        return;
    const int carrierType = GetCurrentCarrierType();
    m_bTransferInProgress = true;
    for (const ItemInfo& item : items) {
        // The first failure ends the removal. Files removed before it stay removed, and the
        // refresh below shows what is left.
        if (!Remove(item, carrierType))
            break;
    }
    m_bTransferInProgress = false;
    RefreshAll(carrierType);
}

bool CMainWindow::Remove(const ItemInfo& item, int carrierType)
{
    return m_transfers.Remove(item, carrierType);
}

// ------------------------------------------------------------------ file work

CInetAddress CMainWindow::InstrumentAddress() const
{
    return m_transfers.Instrument().Address();
}

// AddListItem passes an event here and shows its text as the cell's tool tip when its code is not
// 0.
FileCopy::ESignature CMainWindow::CheckSignature(const QString& path, IProcEvent* pWhyNotChecked) const
{
    return FileCopy::CheckSignature(path, pWhyNotChecked);
}

bool CMainWindow::ReadFile(const QString& path, QString& text, QString* pError)
{
    return FileCopy::ReadFile(path, text, pError);
}

bool CMainWindow::CopyToPlace(const QString& source, const QString& destination, const FileInfo& times, QString& error)
{
    return FileCopy::CopyToPlace(source, destination, times, error);
}

bool CMainWindow::RefusedAsLink(const QString& destination, const QString& context)
{
    return m_transfers.RefusedAsLink(destination, context);
}

bool CMainWindow::CopyFileAndTimestamps(const QString& source, const QString& destination, QString& error)
{
    return FileCopy::CopyFileAndTimestamps(source, destination, error);
}

void CMainWindow::SetFileTime(const QString& path, const FileInfo& info)
{
    FileCopy::SetFileTime(path, info);
}

bool CMainWindow::UnzipResultFile(const ItemInfo& item)
{
    return m_transfers.UnzipResultFile(item);
}

// ------------------------------------------------------------------ the port of the file work

bool CMainWindow::Overwrite(const QString& path, bool& yesToAll)
{
    // The path is put in after PlainMessage has handled the text, so characters in a file name are
    // not taken for markup by it.
    const QMessageBox::StandardButton answer = CZELMessageBox::question(
        this, QCoreApplication::applicationName(),
        TransferTexts::PlainMessage(
            Translate("<html>There</b> already exists a file called\n<b>'%1'</b>\n in the current directory. "
                      "Overwrite?</html>"))
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No, QMessageBox::Yes);
    // Written on every answer, so the caller's old value never survives a No. Anything but the two
    // Yes buttons refuses.
    yesToAll = answer == QMessageBox::YesToAll;
    return answer == QMessageBox::Yes || answer == QMessageBox::YesToAll;
}

// Apart from a stop, the result follows the event and not ok: an unset event or a warning returns
// true even when ok is false, and an event of type ERROR returns false even when ok is true.
bool CMainWindow::Report(bool ok, IProcEvent& event, const QString& context)
{
    // A call that a stop cut is no fault to show: the console ends, and the work stops.
    if (CFileTransfers::IsStopping())
        return false;
    return ShowEvent(this, ok, event, context, true);
}

// The caller owns the progress and must hold it for the whole transfer, since destroying it resets
// the dialog.
std::unique_ptr<ITransferPort::IProgress> CMainWindow::BeginTransfer(const QString& text, qint64 octets, bool resumed)
{
    return std::make_unique<CDialogProgress>(this, text, octets, resumed);
}

std::unique_ptr<ITransferPort::IProgress> CMainWindow::BeginWait(const QString& text)
{
    return std::make_unique<CWaitNote>(this, text);
}

} // namespace FileTransfer
