// The page "Auto Transfer": showing the configuration, the controls that change it, and loading
// and saving it.

#include "CMainWidget.h"

#include "CoreModuleType.h"
#include "PluginLog.h"
#include "PrintingModule.h"
#include "ZELGUIControls/CZELMessageBox.h"
#include "core/procevent/CProcEvent.h"
#include "editor/managers/log/CEditorLog.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/service/ServiceRecord.h"
#include "transferconfig/model/TransferConfigCodes.h"
#include "transferconfig/model/TransferConfigurationFile.h"
#include "transferconfig/printing/TransferPrintingApi.h"

#include <QDir>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidgetItem>

#include <algorithm>

namespace TransferConfig
{

using namespace TransferConfigEvents;

namespace
{
// Keeps the page's controls and the edited configuration in step and moves that configuration
// between memory and disk. ShowConfiguration copies m_edited into the controls with their signals
// blocked; each slot carries one control's change back into m_edited and then calls UpdateButtons.
// Loading and storing both end with m_saved equal to m_edited when they succeed, and that equality
// is what "no unsaved changes" means. A reload has to run in the order load, repair, show, and a
// save writes the configuration file before it records the root directory.
constexpr int MillisecondsPerDay = 24 * 60 * 60 * 1000;
const QColor EvenRow(243, 247, 252);
const QColor OddRow(230, 239, 249);
} // namespace

// ---- Showing the configuration ---------------------------------------------------------------

QString CMainWidget::OrientationText(int orientation)
{
    // Zero is portrait and every other value is landscape. The result is translated, and
    // ShowConfiguration looks for exactly this text in the combo boxes, so their entries must read
    // the same in the current language.
    return orientation != 0 ? tr("Landscape") : tr("Portrait");
}

int CMainWidget::OrientationFromText(const QString& text)
{
    // Reverse of OrientationText, by the same translated word. Whatever is not "Portrait" gives 1,
    // including the empty text that a combo box returns for index -1.
    return text == tr("Portrait") ? 0 : 1;
}

void CMainWidget::ShowConfiguration()
{
    // The controls only show the configuration: nothing they signal while being filled may
    // write back into it.
    const QSignalBlocker blockStartup(m_cbServiceStartupOption);
    const QSignalBlocker blockToInstrument(m_cbTransferRackfilesFromPCToInstrument);
    const QSignalBlocker blockToPc(m_cbTransferRackfilesFromInstrumentToPC);
    const QSignalBlocker blockResults(m_cbPrintingResultfilesEnabled);
    const QSignalBlocker blockLoading(m_cbPrintingLoadingInformationEnabled);
    const QSignalBlocker blockResultOrientation(m_comboOrientationResultfiles);
    const QSignalBlocker blockLoadingOrientation(m_comboOrientationLoadingfiles);
    const QSignalBlocker blockSleep(m_dtServiceSleep);

    // The startup type is asked of the service controller only when the service is installed.
    // Without it the box is greyed and keeps the check mark it had.
    m_cbServiceStartupOption->setEnabled(m_bServiceInstalled);
    if (m_bServiceInstalled)
        m_cbServiceStartupOption->setChecked(m_serviceController.GetStartupType() == platform::SERVICE_AUTO_START);

    m_cbTransferRackfilesFromPCToInstrument->setChecked(
        CoreModuleType::IsTransferToInstrumentEnabled(m_edited, FT_PLATEFILE));
    m_cbTransferRackfilesFromInstrumentToPC->setChecked(CoreModuleType::IsTransferToPCEnabled(m_edited, FT_PLATEFILE));
    const CDirectoryConfiguration results = CoreModuleType::GetDirectoryConfiguration(m_edited, FT_SAMPLETRACK);
    const CDirectoryConfiguration resultsAs = CoreModuleType::GetDirectoryConfiguration(m_edited, FT_RESULT_AS);
    const CDirectoryConfiguration loading = CoreModuleType::GetDirectoryConfiguration(m_edited,
                                                                                      FT_LOADING_INFORMATION_AS);
    // One box stands for two file types, so it is checked when either of them prints. With
    // FT_SAMPLETRACK off and FT_RESULT_AS on it shows checked, and both keep their own values
    // until the user toggles it.
    m_cbPrintingResultfilesEnabled->setChecked(results.GetPrintHtmlFiles() || resultsAs.GetPrintHtmlFiles());
    m_cbPrintingLoadingInformationEnabled->setChecked(loading.GetPrintHtmlFiles());
    // The orientation for results is read from FT_SAMPLETRACK alone, although the slot of that
    // combo box writes it to FT_RESULT_AS too.
    for (const auto& [combo, orientation] :
         {std::pair{m_comboOrientationResultfiles, int(results.GetPrinterOrientation())},
          std::pair{m_comboOrientationLoadingfiles, int(loading.GetPrinterOrientation())}}) {
        // The entry is found by its text, so the order of the entries in the form does not matter.
        // When no entry matches, findText gives -1 and the selection stays as it was.
        const int index = combo->findText(OrientationText(orientation), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            combo->setCurrentIndex(index);
    }

    m_lbPrinterName->setText(m_edited.GetPrinterName());
    // The time edit shows hours, minutes and seconds up to a day.
    const int sleepMs = int(std::min<unsigned>(m_edited.GetServiceSleepMs(), MillisecondsPerDay - 1000));
    // QTime wraps at midnight, so a sleep of 86,400,000 ms would show as 00:00:00; the cap of
    // 86,399,000 ms shows 23:59:59 instead. A sleep of 90,000 ms shows as 00:01:30. Because the
    // signals are blocked, a capped value is only displayed and m_edited keeps the longer one.
    m_dtServiceSleep->setTime(QTime(0, 0).addMSecs(sleepMs));

    FillInstrumentList();
    ShowDeletionOfRecords();
    // The blocked slots could not call UpdateButtons while the controls were filled, so it is
    // called once here.
    UpdateButtons();
}

void CMainWidget::ShowDeletionOfRecords()
{
    // Which files leave the instrument after their transfer is fixed by the default table of
    // "CoreModule"; the box tells whether any do and cannot be changed.
    bool deletes = false;
    for (const auto& [name, type] : m_edited.GetInstrumentTypes()) {
        if (name != QLatin1String(CoreModuleType::TYPE_NAME))
            continue;
        // A single directory is enough to check the box: one that brings files from the instrument
        // to the PC and does not keep them there. Directories in the other direction do not count,
        // whatever their keep flag says.
        for (const CDirectoryConfiguration& directory : type.GetDirectoryConfigurations())
            deletes = deletes || (!directory.IsFromPcToInstrument() && !directory.GetKeepFilesOnInstrument());
    }
    const QSignalBlocker block(m_cbDeleteElectronicRecordsOnSuccessfulTransfer);
    m_cbDeleteElectronicRecordsOnSuccessfulTransfer->setChecked(deletes);
    m_cbDeleteElectronicRecordsOnSuccessfulTransfer->setEnabled(false);
    m_cbDeleteElectronicRecordsOnSuccessfulTransfer->setToolTip(
        tr("Results, start batch confirmations and loading information are removed from the instrument once they have "
           "been "
           "transferred; log files, rack files and cycler exports are kept."));
}

void CMainWidget::InitInstrumentList()
{
    CMethodTrace trace(*this, "CMainWidget::InitInstrumentList");
    m_lbInstruments->setColumnCount(1);
    m_lbInstruments->setHorizontalHeaderLabels({tr("List of instruments")});
    m_lbInstruments->verticalHeader()->hide();
    // Several rows can be selected at once because removing and testing both work on the whole
    // selection. Selecting entire rows is also what makes selectedRows() return them.
    m_lbInstruments->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lbInstruments->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The cells are display text built from the configuration; an edit in place would not reach
    // m_edited.
    m_lbInstruments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lbInstruments->resizeColumnsToContents();
    m_lbInstruments->resizeRowsToContents();
    m_lbInstruments->horizontalHeader()->setStretchLastSection(true);
}

void CMainWidget::FillInstrumentList()
{
    // The table is rebuilt from nothing instead of being patched, which keeps row numbers and
    // instrument indices equal after an addition or a removal. The selection is lost with the old
    // rows.
    m_lbInstruments->setRowCount(0);
    for (const CInstrumentConfiguration& instrument : m_edited.GetInstruments())
        AddInstrumentRow(QStringLiteral("%1 (%2)").arg(instrument.GetInstrumentName()).arg(instrument.GetPort()));
    m_lbInstruments->resizeColumnsToContents();
    m_lbInstruments->resizeRowsToContents();
    m_lbInstruments->horizontalHeader()->setStretchLastSection(true);
}

void CMainWidget::AddInstrumentRow(const QString& text)
{
    // Row i shows instrument i of the edited configuration.
    const int row = m_lbInstruments->rowCount();
    // The row count taken before the insertion is the index of the new last row: with two rows
    // present the new one is row 2 and gets the even colour.
    m_lbInstruments->insertRow(row);
    auto* item = new QTableWidgetItem(text);
    item->setBackground(QBrush(row % 2 == 0 ? EvenRow : OddRow));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The table takes ownership of the item here and deletes it with its row.
    m_lbInstruments->setItem(row, 0, item);
}

// ---- The controls ----------------------------------------------------------------------------

void CMainWidget::on_m_cbTransferRackfilesFromPCToInstrument_toggled(bool checked)
{
    CoreModuleType::SetTransferFromPCToInstrumentEnabled(m_edited, FT_PLATEFILE, checked);
    UpdateButtons();
}

void CMainWidget::on_m_cbTransferRackfilesFromInstrumentToPC_toggled(bool checked)
{
    CoreModuleType::SetTransferFromInstrumentToPCEnabled(m_edited, FT_PLATEFILE, checked);
    // The deletion box is worked out from the directories in m_edited, which the call above may
    // have changed, so it is worked out again.
    ShowDeletionOfRecords();
    UpdateButtons();
}

void CMainWidget::on_m_cbPrintingResultfilesEnabled_toggled(bool checked)
{
    // Both file types behind the box get the same value, so after a toggle they agree even if they
    // were loaded with different settings.
    CoreModuleType::SetPrintingEnabled(m_edited, FT_SAMPLETRACK, checked);
    CoreModuleType::SetPrintingEnabled(m_edited, FT_RESULT_AS, checked);
    UpdateButtons();
}

void CMainWidget::on_m_comboOrientationResultfiles_currentIndexChanged(int index)
{
    // The text of the entry decides, not its index, so the entries may be reordered in the form
    // without changing what is stored.
    const int orientation = OrientationFromText(m_comboOrientationResultfiles->itemText(index));
    CoreModuleType::SetPrinterOrientation(m_edited, FT_SAMPLETRACK, orientation);
    CoreModuleType::SetPrinterOrientation(m_edited, FT_RESULT_AS, orientation);
    UpdateButtons();
}

void CMainWidget::on_m_cbPrintingLoadingInformationEnabled_toggled(bool checked)
{
    CoreModuleType::SetPrintingEnabled(m_edited, FT_LOADING_INFORMATION_AS, checked);
    UpdateButtons();
}

void CMainWidget::on_m_comboOrientationLoadingfiles_currentIndexChanged(int index)
{
    CoreModuleType::SetPrinterOrientation(m_edited, FT_LOADING_INFORMATION_AS,
                                          OrientationFromText(m_comboOrientationLoadingfiles->itemText(index)));
    UpdateButtons();
}

void CMainWidget::on_m_pBtnPrinterSettings_clicked()
{
    // The printing system's dialog comes with the printing module, loaded here the first time.
    const ITransferPrinting* printing = PrintingModule::Module();
    // Without the module there is no dialog to open; its loading error is shown and the printer
    // stays as it was.
    if (!printing) {
        CZELMessageBox::warning(this, tr("Select Printer"), PrintingModule::Error(), QMessageBox::Ok,
                                QMessageBox::NoButton);
        return;
    }
    const QString printerName = printing->SelectPrinter(tr("Select Printer"));
    // An empty name means that no printer was chosen, and it must not replace the one already
    // configured.
    if (printerName.isEmpty())
        return;
    m_lbPrinterName->setText(printerName);
    m_edited.SetPrinterName(printerName);
    UpdateButtons();
}

void CMainWidget::on_m_dtServiceSleep_timeChanged(const QTime& time)
{
    // Whole seconds are stored as milliseconds: 00:01:30 gives (0 * 60 + 1) * 60 + 30 = 90
    // seconds, so 90,000. The largest time, 23:59:59, gives 86,399,000, which fits an unsigned
    // value.
    m_edited.SetServiceSleepMs(unsigned((time.hour() * 60 + time.minute()) * 60 + time.second()) * 1000u);
    UpdateButtons();
}

// ---- Loading and saving ----------------------------------------------------------------------

bool CMainWidget::LoadConfiguration(const QString& path)
{
    using TransferConfigurationFile::EReading;
    const TransferConfigurationFile::SReading reading = m_files.Load(path, m_edited);
    // A file that is there but was not read whole is told of now, before anything is written
    // over it.
    const QString shown = QDir::toNativeSeparators(path);
    const QString unread = TransferConfigurationFile::Describe(reading.unread);
    // The two warnings differ in what follows: after a partial reading the page goes on with what
    // was read, after an unreadable file the load fails. A failure with no file to keep is not
    // shown here; ReloadConfiguration shows its own message for that case.
    if (reading.how == EReading::Partly)
        ShowAndLogEvent(CProcEvent(CONFIGURATION_READ_IN_PART, WARNING, shown, unread), "Configuration not read whole");
    else if (reading.how != EReading::Whole && !m_files.GetFileToKeep().isEmpty())
        ShowAndLogEvent(CProcEvent(CONFIGURATION_NOT_READABLE, WARNING, shown, unread), "Configuration not read");
    if (reading.how != EReading::Whole && reading.how != EReading::Partly)
        return false;
    // This point is reached for a whole and for a partial reading. From here the two
    // configurations are equal, so whatever FixConfiguration changes afterwards counts as an
    // unsaved change. On failure m_saved is left untouched.
    m_saved = m_edited;
    return true;
}

bool CMainWidget::ReloadConfiguration()
{
    if (LoadConfiguration(GetConfigurationFilePath())) {
        // The repair must come before the display, or the controls would show values that m_edited
        // no longer holds.
        FixConfiguration();
        ShowConfiguration();
        return true;
    }
    // A file that is there but cannot be read has been told of.
    if (m_files.GetFileToKeep().isEmpty())
        CZELMessageBox::warning(this, tr("Loading configuration failed"),
                                tr("Failed to load the configuration from file '%1'.").arg(GetConfigurationFilePath()),
                                QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}

void CMainWidget::FixConfiguration()
{
    CMethodTrace trace(*this, "CMainWidget::FixConfiguration");
    // Has to run first, because the next call passes on the read time-out held in m_edited.
    SetReadTimeoutFromNetConfig();
    CoreModuleType::FixConfiguration(m_edited, m_edited.GetReadTimeoutMs(), m_strDataDirectory);
}

bool CMainWidget::StoreConfiguration()
{
    const QString path = GetConfigurationFilePath();
    const QString shown = QDir::toNativeSeparators(path);
    // Save reports through this list. INFO events are notes that are shown in either case; the
    // first event of another type is taken as the reason when saving fails.
    std::list<CProcEvent> events;
    const bool saved = m_files.Save(path, m_edited, &events);
    // Where a file that was not read whole is kept is told whether the writing succeeds or not.
    for (const CProcEvent& event : events) {
        if (event.GetType() == INFO)
            ShowAndLogEvent(event, "Configuration kept");
    }
    if (saved) {
        PluginLog().WriteAcsInfo(QStringLiteral("Configuration saved to file '%1'.").arg(CEditorLog::Printable(shown)));
        // Only a successful write moves m_saved. After a failure the two configurations still
        // differ, so the changes stay marked as unsaved and can be saved again.
        m_saved = m_edited;
        UpdateButtons();
        return true;
    }
    // A refusal (a folder name that leads out of the base directory, an installation that cannot
    // encipher the passwords, a file that cannot be kept) is shown as it is.
    const auto refusal = std::find_if(events.begin(), events.end(),
                                      [](const CProcEvent& event) { return event.GetType() != INFO; });
    // When Save failed without giving a reason, a general event with the file's path is shown, so
    // that no failure passes silently.
    ShowAndLogEvent(refusal != events.end()
                        ? *refusal
                        : CProcEvent(CONFIGURATION_NOT_SAVED, WARNING, shown, QString(), QString(), QString()),
                    "Saving failed");
    return false;
}

void CMainWidget::on_m_pbSaveConfiguration_clicked()
{
    // The root directory is recorded only after the file has been written. If either step fails,
    // the controls are not filled again.
    if (StoreConfiguration() && SaveRootDirectory(GetConfigurationFilePath()))
        ShowConfiguration();
}

bool CMainWidget::ConfirmAutomaticSave(const QString& text)
{
    // With nothing to save the action may go on at once, without a question and without writing.
    if (!HasUnsavedChanges())
        return true;
    if (CZELMessageBox::question(this, tr("Automatic saving"),
                                 tr("%1 will automatically save your configuration.").arg(text),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton)
        != QMessageBox::Ok)
        return false;
    // Agreeing is not enough: the action goes on only when both the file and the root directory
    // were saved.
    return StoreConfiguration() && SaveRootDirectory(GetConfigurationFilePath());
}

} // namespace TransferConfig
