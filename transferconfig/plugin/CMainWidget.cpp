#include "CMainWidget.h"

#include "ConfigPluginNames.h"
#include "ConnectionTest.h"
#include "CoreModuleType.h"
#include "PluginLog.h"
#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELMessageBox.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/ConsoleSession.h"
#include "console/contract/IOption.h"
#include "console/contract/IPluginManager.h"
#include "core/broker/CMiddlewareSettings.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/CProcEvent.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/managers/textinput/TextInputChecks.h"
#include "filetransfer/shared/filemanager/FileNameCheck.h"
#include "filetransfer/shared/mru/IMruDirManager.h"
#include "platform/klog/CKLog.h"
#include "platform/service/ServiceRecord.h"
#include "transferconfig/model/TransferConfigCodes.h"
#include "transferconfig/model/TransferServiceNames.h"
#include "transferconfig/printing/CHtmlPrinter.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableWidgetItem>
#include <QUuid>

#include <algorithm>

using namespace TransferConfigEvents;

namespace
{
constexpr int ModeUnlocalized = 0;
constexpr int MillisecondsPerDay = 24 * 60 * 60 * 1000;
const QColor EvenRow(243, 247, 252);
const QColor OddRow(230, 239, 249);
const QColor GroupFill(230, 230, 230);

QString ServiceName()
{
    return QString::fromLatin1(TransferServiceNames::SERVICE_NAME);
}

// The console's read time-out; the broker's default when the option is missing or no number.
int ConsoleReadTimeout(const IOption* consoleOptions)
{
    return SConsoleSession::Read(consoleOptions).readTimeout.value_or(CMiddlewareSettings::DefaultReadTimeout);
}

QString ServiceProgramName()
{
    return QString::fromLatin1(TransferServiceNames::PROGRAM_NAME);
}

// A PDF file for the test page in the folder that the service prints into, when one is set.
QString TestPagePdfFile()
{
    platform::ApplySystemSettingsDirectory();
    const QSettings settings(QSettings::SystemScope, QString::fromLatin1(TransferServiceNames::ORGANISATION),
                             ServiceName());
    const QString folder = settings.value(QString::fromLatin1(TransferServiceNames::PDF_OUTPUT_DIR_KEY)).toString();
    if (folder.isEmpty())
        return QString();
    QString file = folder + QStringLiteral("/Testpage.pdf");
    for (int number = 2; QFileInfo::exists(file); ++number)
        file = folder + QStringLiteral("/Testpage_%1.pdf").arg(number);
    return file;
}
} // namespace

CMainWidget::CMainWidget(IOption* consoleOptions, IOption* pluginOptions, IMruDirManager* mruDirs,
                         IPluginManager* pluginManager, QWidget* parent)
    : CPluginBaseWidget(parent)
    , m_pPluginManager(pluginManager)
    , m_pConsoleOptions(consoleOptions)
    , m_pPluginOptions(pluginOptions)
    , m_pMruDirs(mruDirs)
    , m_strProgramDirectory(QCoreApplication::applicationDirPath())
    , m_serviceController(ServiceName())
    , m_pListDelegate(std::make_unique<CZELGDPllusTableViewQItemDelegate>())
{
    TraceMethodBegin("CMainWidget::CMainWidget");
    PluginLog();
    CMiddlewareSettings::GetInstance().SetReadTimeout(ConsoleReadTimeout(m_pConsoleOptions));
    setupUi(this);
    for (CGBToplevel* group : {grpPollingInterval, grpPrinterSetup, grpInstruments})
        group->SetFillBoxColor(GroupFill);
    m_lbInstruments->setItemDelegate(m_pListDelegate.get());
    grpInfoBox->SetVerticalTextSpacingDepth(37);
    connect(&m_serviceController, &CZELServiceController::ServiceStatusChanged, this, &CMainWidget::UpdateButtons);
    InitInstrumentList();
    ServiceButton->SetXferServiceState(XferServiceStart);
    RestartServiceButton->SetXferServiceState(XferServiceRestart);
    InitInfoText();
    SetProgramDirectory(m_strProgramDirectory);
    pBtnWarnInstrument->hide();
    pBtnWarnPort->hide();
    ShowDeletionOfRecords();
    TraceMethodEnd("CMainWidget::CMainWidget");
}

CMainWidget::~CMainWidget()
{
    // The table goes before the delegate it uses.
    delete m_lbInstruments;
}

const char* CMainWidget::GetTracerCategory() const
{
    return ConfigPluginNames::TRACER_CATEGORY;
}

QString CMainWidget::TranslateText(const char* text) const
{
    return QCoreApplication::translate("CMainWidget", text);
}

void CMainWidget::SetProgramDirectory(const QString& directory)
{
    m_strProgramDirectory = directory;
    m_strServiceProgram = directory + QLatin1Char('/') + ServiceProgramName();
}

// ---- Directories, logging and settings -------------------------------------------------------

QString CMainWidget::GetConfigurationFilePath() const
{
    return CConfigurationFiles::ConfigurationFilePath(m_strHomeDirectory);
}

QString CMainWidget::GetSchemaFilePath() const
{
    return CConfigurationFiles::SchemaFilePath(m_strApplicationDirectory);
}

QString CMainWidget::GetInstrumentDirectory(const QString& instrumentName) const
{
    return m_edited.GetBaseDirectory() + QLatin1Char('/') + instrumentName;
}

bool CMainWidget::IsConfigurationFilePresent() const
{
    return QFileInfo::exists(GetConfigurationFilePath());
}

QString CMainWidget::PluginLogDirectory() const
{
    QString base;
    if (m_pPluginManager) {
        const QVariant option = m_pPluginManager->GetPluginOption(
            QUuid(QString::fromLatin1(ConfigPluginNames::FILE_TRANSFER_PLUGIN_ID)), QStringLiteral("LOG"));
        if (option.isValid())
            base = QDir::fromNativeSeparators(option.toString());
    }
    if (base.isEmpty())
        base = GetApplicationPath(PATH_LOG);
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + QLatin1String(ConfigPluginNames::LOG_SUB_DIRECTORY);
}

bool CMainWidget::SetDirectories()
{
    m_strApplicationDirectory = CConfigurationFiles::ApplicationDirectory(m_strProgramDirectory);

    const QString logDirectory = PluginLogDirectory();
    if (logDirectory != PluginLog().GetLogDirectory()) {
        QDir().mkpath(logDirectory);
        PluginLog().SetLogDirectory(logDirectory);
    }

    const QFileInfo properties(m_strApplicationDirectory + QStringLiteral("/data/config/klog.properties"));
    if (!properties.exists())
        CZELMessageBox::warning(
            this, tr("File not found"),
            tr("The file %1 could not be found. Logging of Auto Transfer Plugin will not work correctly.")
                .arg(properties.absoluteFilePath()),
            QMessageBox::Ok, QMessageBox::NoButton);
    CKLog::Initialize(properties.fileName().toLocal8Bit().constData(),
                      properties.absolutePath().toLocal8Bit().constData(),
                      GetApplicationPath(PATH_LOG).toLocal8Bit().constData());

    TraceMethodBegin("CMainWidget::SetDirectories");
    m_files.SetSchemaFilePath(GetSchemaFilePath());
    if (!QFileInfo::exists(GetSchemaFilePath()))
        ShowAndLogEvent(CProcEvent(SCHEMA_NOT_FOUND, ERROR, QDir::toNativeSeparators(GetSchemaFilePath())),
                        "File not found");
    TraceMethodEnd("CMainWidget::SetDirectories");
    return SetHomeDirectory();
}

bool CMainWidget::SetHomeDirectory()
{
    const QString home = QDir::fromNativeSeparators(
        m_pPluginOptions->GetOption(QLatin1String(ConfigPluginNames::OPTION_DIR)).toString());
    const bool changed = !m_strHomeDirectory.isEmpty() && m_strHomeDirectory != home;
    m_strHomeDirectory = home;
    m_strDataDirectory = home + QStringLiteral("/data");
    return changed;
}

void CMainWidget::SetReadTimeoutFromNetConfig()
{
    TraceMethodBegin("CMainWidget::SetReadTimeoutFromNetConfig");
    m_edited.SetReadTimeoutMs(unsigned(std::max(0, CMiddlewareSettings::GetInstance().GetReadTimeout())));
    TraceMethodEnd("CMainWidget::SetReadTimeoutFromNetConfig");
}

bool CMainWidget::SaveRootDirectory()
{
    if (CConfigurationFiles::WriteRootDirectory(m_strHomeDirectory))
        return true;
    ShowAndLogEvent(CProcEvent(SETTINGS_NOT_WRITABLE, WARNING), "Saving failed");
    return false;
}

// ---- Activation and console events -----------------------------------------------------------

void CMainWidget::customEvent(QEvent* event)
{
    if (event->type() == kConsoleEventPluginActivated) {
        const auto* activated = static_cast<CPluginActivatedEvent*>(event);
        if (activated->GetId() != QUuid(QString::fromLatin1(ConfigPluginNames::PLUGIN_ID)))
            return;
        TraceMethodBegin("CMainWidget::customEvent");
        Initialize();
        ShowConfiguration();
        TraceMethodEnd("CMainWidget::customEvent");
    } else if (event->type() == kConsoleEventOptionChanged) {
        TraceMethodBegin("CMainWidget::customEvent");
        OnOptionChanged();
        TraceMethodEnd("CMainWidget::customEvent");
    }
}

void CMainWidget::closeEvent(QCloseEvent* event)
{
    TraceMethodBegin("CMainWidget::closeEvent");
    event->accept();
    TraceMethodEnd("CMainWidget::closeEvent");
}

bool CMainWidget::Initialize()
{
    TraceMethodBegin("CMainWidget::Initialize");
    const bool changed = SetDirectories();
    UpdateAddButton();
    if (!m_bInitialized) {
        LoadConfiguration(GetConfigurationFilePath());
        FixConfiguration();
        CheckServiceInstalled();
    }
    m_bInitialized = true;
    pBtnWarnInstrument->hide();
    pBtnWarnPort->hide();
    TraceMethodEnd("CMainWidget::Initialize");
    return changed;
}

void CMainWidget::OnOptionChanged()
{
    TraceMethodBegin("CMainWidget::OnOptionChanged");
    if (m_pMruDirs)
        m_pMruDirs->AddDir(m_pPluginOptions->GetOption(QLatin1String(ConfigPluginNames::OPTION_DIR)).toString());
    if (SetHomeDirectory())
        OnRootDirectoryChanged();

    CMiddlewareSettings& broker = CMiddlewareSettings::GetInstance();
    const int previous = broker.GetReadTimeout();
    broker.SetReadTimeout(ConsoleReadTimeout(m_pConsoleOptions));
    SetReadTimeoutFromNetConfig();
    if (broker.GetReadTimeout() != previous) {
        UpdateButtons();
        if (IsServiceRunning() && !m_saved.GetInstruments().empty())
            CZELMessageBox::warning(
                this, QStringLiteral("Option changes not yet in effect"),
                tr("In order for your changed options to be used by the %1, you must save the %1 configuration.")
                    .arg(ServiceName()),
                QMessageBox::Ok, QMessageBox::NoButton);
    }
    TraceMethodEnd("CMainWidget::OnOptionChanged");
}

void CMainWidget::OnRootDirectoryChanged()
{
    TraceMethodBegin("CMainWidget::OnRootDirectoryChanged");
    if (IsServiceRunning())
        CZELMessageBox::warning(
            this, tr("Changed root directory not yet in effect"),
            tr("The %1 will use the new root directory when it is started the next time and the configuration "
               "has been saved. You may do this by pressing the 'Restart' button.")
                .arg(ServiceName()),
            QMessageBox::Ok, QMessageBox::NoButton);
    FixConfiguration();
    ShowConfiguration();
    if (IsConfigurationFilePresent()) {
        if (CZELMessageBox::question(
                this, tr("Load new configuration"),
                tr("The new root directory already contains a configuration file. Do you want to load it and "
                   "discard the current configuration?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
            == QMessageBox::Yes)
            ReloadConfiguration();
    } else {
        // Nothing is stored under the new root yet: the page's configuration counts as unsaved.
        m_saved = CFileTransferAgentConfiguration();
        UpdateButtons();
    }
    TraceMethodEnd("CMainWidget::OnRootDirectoryChanged");
}

// ---- Showing the configuration ---------------------------------------------------------------

QString CMainWidget::OrientationText(int orientation)
{
    return orientation != 0 ? tr("Landscape") : tr("Portrait");
}

int CMainWidget::OrientationFromText(const QString& text)
{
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
    m_cbPrintingResultfilesEnabled->setChecked(results.GetPrintHtmlFiles() || resultsAs.GetPrintHtmlFiles());
    m_cbPrintingLoadingInformationEnabled->setChecked(loading.GetPrintHtmlFiles());
    for (const auto& [combo, orientation] :
         {std::pair{m_comboOrientationResultfiles, int(results.GetPrinterOrientation())},
          std::pair{m_comboOrientationLoadingfiles, int(loading.GetPrinterOrientation())}}) {
        const int index = combo->findText(OrientationText(orientation), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            combo->setCurrentIndex(index);
    }

    m_lbPrinterName->setText(m_edited.GetPrinterName());
    // The time edit shows hours, minutes and seconds up to a day.
    const int sleepMs = int(std::min<unsigned>(m_edited.GetServiceSleepMs(), MillisecondsPerDay - 1000));
    m_dtServiceSleep->setTime(QTime(0, 0).addMSecs(sleepMs));

    FillInstrumentList();
    ShowDeletionOfRecords();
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
    TraceMethodBegin("CMainWidget::InitInstrumentList");
    m_lbInstruments->setColumnCount(1);
    m_lbInstruments->setHorizontalHeaderLabels({tr("List of instruments")});
    m_lbInstruments->verticalHeader()->hide();
    m_lbInstruments->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lbInstruments->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lbInstruments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lbInstruments->resizeColumnsToContents();
    m_lbInstruments->resizeRowsToContents();
    m_lbInstruments->horizontalHeader()->setStretchLastSection(true);
    TraceMethodEnd("CMainWidget::InitInstrumentList");
}

void CMainWidget::FillInstrumentList()
{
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
    m_lbInstruments->insertRow(row);
    auto* item = new QTableWidgetItem(text);
    item->setBackground(QBrush(row % 2 == 0 ? EvenRow : OddRow));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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
    ShowDeletionOfRecords();
    UpdateButtons();
}

void CMainWidget::on_m_cbPrintingResultfilesEnabled_toggled(bool checked)
{
    CoreModuleType::SetPrintingEnabled(m_edited, FT_SAMPLETRACK, checked);
    CoreModuleType::SetPrintingEnabled(m_edited, FT_RESULT_AS, checked);
    UpdateButtons();
}

void CMainWidget::on_m_comboOrientationResultfiles_currentIndexChanged(int index)
{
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
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(tr("Select Printer"));
    dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    if (dialog.exec() != QDialog::Accepted || printer.printerName().isEmpty())
        return;
    m_lbPrinterName->setText(printer.printerName());
    m_edited.SetPrinterName(printer.printerName());
    UpdateButtons();
}

void CMainWidget::on_m_dtServiceSleep_timeChanged(const QTime& time)
{
    m_edited.SetServiceSleepMs(unsigned((time.hour() * 60 + time.minute()) * 60 + time.second()) * 1000u);
    UpdateButtons();
}

// ---- Instruments -----------------------------------------------------------------------------

void CMainWidget::on_m_dfInstrument_textChanged()
{
    TraceMethodBegin("CMainWidget::on_m_dfInstrument_textChanged");
    if (CheckLatinTextInput(pBtnWarnInstrument, m_dfInstrument, m_strWarningText))
        pBtnWarnInstrument->hide();
    UpdateAddButton();
    TraceMethodEnd("CMainWidget::on_m_dfInstrument_textChanged");
}

void CMainWidget::on_m_dfPort_textChanged()
{
    TraceMethodBegin("CMainWidget::on_m_dfPort_textChanged");
    if (CheckLatinTextInput(pBtnWarnPort, m_dfPort, m_strWarningText))
        pBtnWarnPort->hide();
    UpdateAddButton();
    TraceMethodEnd("CMainWidget::on_m_dfPort_textChanged");
}

void CMainWidget::UpdateAddButton()
{
    m_pbAddInstrument->setEnabled(IsLatinText(static_cast<const QWidget*>(m_dfInstrument))
                                  && IsLatinText(static_cast<const QWidget*>(m_dfPort)));
}

void CMainWidget::on_pBtnWarnInstrument_clicked()
{
    TraceMethodBegin("CMainWidget::on_pBtnWarnInstrument_clicked");
    CZELMessageBox::warning(this, tr("Invalid Instrument Name"), CProcEvent::TranslateText(m_strWarningText, 1),
                            QMessageBox::Ok, QMessageBox::NoButton);
    TraceMethodEnd("CMainWidget::on_pBtnWarnInstrument_clicked");
}

void CMainWidget::on_pBtnWarnPort_clicked()
{
    TraceMethodBegin("CMainWidget::on_pBtnWarnPort_clicked");
    CZELMessageBox::warning(this, tr("Invalid Port No."), CProcEvent::TranslateText(m_strWarningText, 1),
                            QMessageBox::Ok, QMessageBox::NoButton);
    TraceMethodEnd("CMainWidget::on_pBtnWarnPort_clicked");
}

void CMainWidget::on_m_dfInstrument_returnPressed()
{
    on_m_pbAddInstrument_clicked();
}

void CMainWidget::on_m_dfPort_returnPressed()
{
    on_m_pbAddInstrument_clicked();
}

void CMainWidget::on_m_dfPassword_returnPressed()
{
    on_m_pbAddInstrument_clicked();
}

void CMainWidget::on_m_pbAddInstrument_clicked()
{
    // Return in a field adds as the button does, and only while the button may.
    if (!m_pbAddInstrument->isEnabled())
        return;
    const QString name = m_dfInstrument->text();
    QString port = m_dfPort->text();
    const QString password = m_dfPassword->text();
    if (port.isEmpty())
        port = QStringLiteral("80");
    if (name.isEmpty()) {
        CZELMessageBox::information(this, tr("Cannot add instrument"), tr("Please fill out the instrument field."),
                                    QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    // The name is also the instrument's folder below the base directory: one plain name only.
    if (!IsBareFileName(name)) {
        CZELMessageBox::information(this, tr("Cannot add instrument"),
                                    tr("The instrument name must not contain '/' or '\\' and must not be '.' or '..'."),
                                    QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    bool ok = false;
    const ushort number = port.toUShort(&ok, 10);
    if (!ok || number == 0) {
        CZELMessageBox::information(this, tr("Invalid port number"),
                                    tr("Please enter a numeric port number between 1 and 65535 (inclusive)."),
                                    QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    m_edited.AddInstrument(
        CInstrumentConfiguration(name, QString::fromLatin1(CoreModuleType::TYPE_NAME), number,
                                 CCredential(name, password, QString::fromLatin1(CoreModuleType::USER_NAME))));
    FillInstrumentList();
    m_dfInstrument->clear();
    m_dfPort->clear();
    m_dfPassword->clear();
    UpdateButtons();
}

void CMainWidget::on_m_pbRemoveInstrument_clicked()
{
    // By index, highest first, so that every index still names the row it was selected as.
    std::vector<int> rows;
    for (const QModelIndex& index : m_lbInstruments->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    CFileTransferAgentConfiguration::InstrumentList& instruments = m_edited.GetInstruments();
    for (const int row : rows) {
        if (row >= 0 && row < int(instruments.size()))
            instruments.erase(instruments.begin() + row);
    }
    FillInstrumentList();
    UpdateButtons();
}

void CMainWidget::on_m_pbTestInstrument_pressed()
{
    std::vector<CInstrumentConfiguration> instruments;
    const QModelIndexList selected = m_lbInstruments->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        if (m_edited.GetInstruments().empty()) {
            CZELMessageBox::information(this, tr("Test connection"), tr("no instruments to be checked"),
                                        QMessageBox::Ok, QMessageBox::NoButton);
            return;
        }
        instruments = m_edited.GetInstruments();
    } else {
        for (const QModelIndex& index : selected) {
            if (index.row() < int(m_edited.GetInstruments().size()))
                instruments.push_back(m_edited.GetInstruments()[size_t(index.row())]);
        }
    }
    for (const CInstrumentConfiguration& instrument : instruments)
        TestInstrument(instrument);
}

bool CMainWidget::TestInstrument(const CInstrumentConfiguration& instrument)
{
    CProcEvent event;
    const bool connected = TestInstrumentConnection(instrument, event);
    const QString text = tr("Testing connection to '%1' %2")
                             .arg(instrument.GetInstrumentName(), connected ? tr("succeeded.") : tr("failed."));
    if (connected)
        CZELMessageBox::information(this, tr("Test connection"), text, QMessageBox::Ok, QMessageBox::NoButton);
    else
        CZELMessageBox::warning(this, tr("Test connection"), text + QLatin1Char('\n') + event.GetMessageText(1),
                                QMessageBox::Ok, QMessageBox::NoButton);
    return connected;
}

// ---- Loading and saving ----------------------------------------------------------------------

bool CMainWidget::LoadConfiguration(const QString& path)
{
    if (!m_files.Load(path, m_edited))
        return false;
    m_saved = m_edited;
    return true;
}

bool CMainWidget::ReloadConfiguration()
{
    if (LoadConfiguration(GetConfigurationFilePath())) {
        FixConfiguration();
        ShowConfiguration();
        return true;
    }
    CZELMessageBox::warning(this, tr("Loading configuration failed"),
                            tr("Failed to load the configuration from file '%1'.").arg(GetConfigurationFilePath()),
                            QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}

void CMainWidget::FixConfiguration()
{
    TraceMethodBegin("CMainWidget::FixConfiguration");
    SetReadTimeoutFromNetConfig();
    CoreModuleType::FixConfiguration(m_edited, m_edited.GetReadTimeoutMs(), m_strDataDirectory);
    TraceMethodEnd("CMainWidget::FixConfiguration");
}

bool CMainWidget::StoreConfiguration()
{
    const QString path = GetConfigurationFilePath();
    const QString shown = QDir::toNativeSeparators(path);
    std::list<CProcEvent> refused;
    if (m_files.Save(path, m_edited, &refused)) {
        PluginLog().WriteAcsInfo(QStringLiteral("Configuration saved to file '%1'.").arg(shown));
        m_saved = m_edited;
        UpdateButtons();
        return true;
    }
    // A folder name that leads out of the base directory is shown as it is.
    if (!refused.empty()) {
        ShowAndLogEvent(refused.front(), "Saving failed");
        return false;
    }
    ShowAndLogEvent(CProcEvent(CONFIGURATION_NOT_SAVED, WARNING, shown, QString(), QString(), QString()),
                    "Saving failed");
    return false;
}

void CMainWidget::on_m_pbSaveConfiguration_clicked()
{
    if (StoreConfiguration() && SaveRootDirectory())
        ShowConfiguration();
}

bool CMainWidget::ConfirmAutomaticSave(const QString& text)
{
    if (!HasUnsavedChanges())
        return true;
    if (CZELMessageBox::question(this, tr("Automatic saving"),
                                 tr("%1 will automatically save your configuration.").arg(text),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton)
        != QMessageBox::Ok)
        return false;
    return StoreConfiguration() && SaveRootDirectory();
}

// ---- Events and hints ------------------------------------------------------------------------

void CMainWidget::ShowAndLogEvent(const IProcEvent& event, const QString& title)
{
    ShowProcEventMessage(this, event, TranslateText(title.toUtf8().constData()));
    const QString line = title + QStringLiteral(": ") + event.GetMessageText(ModeUnlocalized);
    if (event.GetType() == INFO)
        PluginLog().WriteAcsInfo(line);
    else
        PluginLog().WriteAcsError(line);
}

void CMainWidget::ShowAdministratorHint()
{
    ShowAndLogEvent(CProcEvent(SERVICE_RIGHTS_HINT, INFO, QString(), QString(), QString(), QString()), "Info");
}

void CMainWidget::InitInfoText()
{
    grpInfoBox->setHtml(tr("<html><b>\"Automatic File Transfer\" Tool</b><br>Precondition: FileTransfer user on "
                           "Ondrivo must be defined!<br><br>"
                           "1. To automatically print result and/or loading files, check corresponding check "
                           "boxes.<br>2. Select printer.<br>"
                           "3. Print test page by pressing \"Test page\" button.<br>4. Define instrument from which "
                           "files should be transferred "
                           "and/or printed.<br>a. Enter instrument name (e.g. ondrivo-sp-0042).<br>b. Enter port "
                           "(normally 80).<br>c. Enter "
                           "password for FileTransfer user, which is set on Ondrivo<br>d. Press \"Add\" "
                           "button.<br><br>To test the connection, "
                           "press \"Test\" button.<br>To start the automatic file transfer service, press \"Start\" "
                           "button.<br><br><b>Note:</b> If "
                           "the PC is shut down, the automatic file transfer service is also shut down.<br></html>"));
}

// ---- The service -----------------------------------------------------------------------------

bool CMainWidget::IsServiceRunning() const
{
    return m_serviceController.IsInstalled() && m_serviceController.IsRunning();
}

void CMainWidget::CheckServiceInstalled()
{
    if (m_serviceController.IsInstalled()) {
        m_bServiceInstalled = true;
        return;
    }
    if (QFileInfo::exists(m_strServiceProgram)) {
        const QMessageBox::StandardButton answer = CZELMessageBox::question(
            this, tr("Service not installed"),
            tr("The automatic file transfer service is not properly installed. The automatic file transfer service "
               "will not "
               "function unless the service is installed. Do you want to install it now?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        m_bServiceInstalled = answer == QMessageBox::Yes && m_serviceController.Install(m_strServiceProgram);
        return;
    }
    m_bServiceInstalled = false;
    ShowAndLogEvent(CProcEvent(SERVICE_NOT_INSTALLABLE, WARNING, ServiceName()), "Service not found");
}

QString CMainWidget::StartingText() const
{
    return tr("Starting the %1").arg(ServiceName());
}

bool CMainWidget::StartService()
{
    if (!ConfirmAutomaticSave(StartingText()) || !SaveRootDirectory())
        return false;
    if (IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_ALREADY_RUNNING, WARNING, ServiceName()), "Service already running");
        return false;
    }
    if (m_serviceController.StartService() && IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_STARTED, INFO, ServiceName()), "Service started successfully");
        UpdateButtons();
        return true;
    }
    ShowAndLogEvent(CProcEvent(SERVICE_START_FAILED, WARNING, ServiceName(), m_serviceController.GetLastError()),
                    "Service failed to start");
    return false;
}

bool CMainWidget::StopService()
{
    if (!IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_NOT_RUNNING_FOR_STOP, WARNING, ServiceName()), "Service not running");
        return false;
    }
    m_serviceController.StopService();
    if (IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_STOP_FAILED, WARNING, ServiceName(), m_serviceController.GetLastError()),
                        "Service failed to terminate");
        return false;
    }
    ShowAndLogEvent(CProcEvent(SERVICE_STOPPED, INFO, ServiceName()), "Service terminated successfully");
    UpdateButtons();
    return true;
}

bool CMainWidget::RestartService()
{
    if (!ConfirmAutomaticSave(tr("Restarting the %1").arg(ServiceName())) || !SaveRootDirectory())
        return false;
    if (!IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_NOT_RUNNING_FOR_RESTART, WARNING, ServiceName()), "Service not running");
        return false;
    }
    m_serviceController.StopService();
    if (!IsServiceRunning() && m_serviceController.StartService() && IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_RESTARTED, INFO, ServiceName()), "Service restarted successfully");
        UpdateButtons();
        return true;
    }
    ShowAndLogEvent(CProcEvent(SERVICE_START_FAILED, WARNING, ServiceName(), m_serviceController.GetLastError()),
                    "Service failed to restart");
    return false;
}

void CMainWidget::on_ServiceButton_clicked()
{
    if (ServiceButton->GetXferServiceState() == XferServiceStart) {
        // A start the user called off at the saving question was never tried: no hint.
        if (!ConfirmAutomaticSave(StartingText()))
            return;
        if (!StartService())
            ShowAdministratorHint();
    } else if (ServiceButton->GetXferServiceState() == XferServiceStop) {
        StopService();
    }
}

void CMainWidget::on_RestartServiceButton_clicked()
{
    RestartService();
}

void CMainWidget::on_m_cbServiceStartupOption_toggled(bool checked)
{
    const platform::EServiceStartupType requested = checked ? platform::SERVICE_AUTO_START
                                                            : platform::SERVICE_MANUAL_START;
    if (m_serviceController.GetStartupType() == requested)
        return;
    const QMessageBox::StandardButton answer = CZELMessageBox::question(
        this, tr("Change service startup type"),
        tr("You have selected to change the startup type of the \"%1\".\nDo you still want to change "
           "service startup type?")
            .arg(ServiceName()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // The installed service is changed in place: a running service keeps running.
    const bool changed = answer == QMessageBox::Yes
                         && m_serviceController.InstallWithStartupType(m_strServiceProgram, requested, QString(),
                                                                       QString());
    if (changed)
        return;
    {
        const QSignalBlocker block(m_cbServiceStartupOption);
        m_cbServiceStartupOption->setChecked(!checked);
    }
    if (answer == QMessageBox::Yes) {
        ShowAndLogEvent(CProcEvent(SERVICE_NOT_INSTALLABLE, WARNING, ServiceName()), "Error");
        ShowAdministratorHint();
    }
}

void CMainWidget::UpdateButtons()
{
    m_pbSaveConfiguration->setEnabled(HasUnsavedChanges());
    const bool running = IsServiceRunning();
    m_lblServiceEnabled->setText(running ? tr("Service is running") : tr("Service is NOT running"));
    RestartServiceButton->setEnabled(running);
    RestartServiceButton->SetXferServiceState(running ? XferServiceRestart : XferServiceDeactivated);
    ServiceButton->SetXferServiceState(running ? XferServiceStop : XferServiceStart);
}

// ---- Printing --------------------------------------------------------------------------------

void CMainWidget::on_m_pBtnPrintTestPage_clicked()
{
    const QString printerName = m_lbPrinterName->text();
    if (printerName.isEmpty()) {
        CZELMessageBox::information(this, tr("Print failed"), tr("No printer selected"), QMessageBox::Ok,
                                    QMessageBox::NoButton);
        return;
    }
    const QString html = QStringLiteral("<html><body><hr /><p><b>Testpage</b></p><hr /></body></html>");
    CHtmlPrinter printer;
    // Where the service prints into PDF files, the test page goes there as well.
    const QString pdfFile = TestPagePdfFile();
    const bool printed = pdfFile.isEmpty() ? printer.PrintOnPrinter(printerName, html, QString())
                                           : printer.PrintToPdfFile(pdfFile, html, QString());
    if (printed)
        CZELMessageBox::information(this, tr("Print result"),
                                    pdfFile.isEmpty()
                                        ? tr("Testpage sent to printer '%1'").arg(printerName)
                                        : tr("Testpage saved as '%1'").arg(QDir::toNativeSeparators(pdfFile)),
                                    QMessageBox::Ok, QMessageBox::NoButton);
    else
        CZELMessageBox::warning(
            this, tr("Print result"),
            tr("Failed to send Testpage to printer '%1':\n%2").arg(printerName, printer.GetLastError()),
            QMessageBox::Ok, QMessageBox::NoButton);
}
