// The page "Auto Transfer": its making, its directories, log and settings, its activation by the
// console and the console's events, and the messages of its events. The other sections of the
// page are in CMainWidgetConfiguration.cpp, CMainWidgetInstruments.cpp, CMainWidgetService.cpp
// and CMainWidgetPrinting.cpp.

#include "CMainWidget.h"

#include "ConfigPluginNames.h"
#include "PluginLog.h"
#include "TransferConfigOptions.h"
#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELMessageBox.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/ConsoleSession.h"
#include "console/contract/IOption.h"
#include "console/contract/IPluginManager.h"
#include "console/contract/PluginIds.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/CProcEvent.h"
#include "editor/managers/log/CEditorLog.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "filetransfer/shared/mru/IMruDirManager.h"
#include "platform/klog/CKLog.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/process/CMiddlewareSettings.h"
#include "transferconfig/model/TransferConfigCodes.h"
#include "transferconfig/model/TransferServiceNames.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace TransferConfig
{

using namespace TransferConfigEvents;

namespace
{
constexpr int ModeUnlocalized = 0;
const QColor GroupFill(230, 230, 230);

// The console's read time-out; the broker's default when the option is missing or no number.
int ConsoleReadTimeout(const IOption* consoleOptions)
{
    // Only an absent value is replaced here. A negative number passes through and is dealt with in
    // SetReadTimeoutFromNetConfig.
    return SConsoleSession::Read(consoleOptions).readTimeout.value_or(CMiddlewareSettings::DefaultReadTimeout);
}

QString ServiceProgramName()
{
    return QString::fromLatin1(TransferServiceNames::PROGRAM_NAME);
}
} // namespace

// Builds the widgets but loads no configuration; that waits for the activation event handled in
// customEvent. The pointers are kept as given and must outlive the page. SetDirectories and
// OnOptionChanged check pluginManager and mruDirs for null, while pluginOptions is used unchecked.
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
    CMethodTrace trace(*this, "CMainWidget::CMainWidget");
    // Creates the child widgets, so it has to come before every line below that touches one.
    setupUi(this);
    for (CGBToplevel* group : {grpPollingInterval, grpPrinterSetup, grpInstruments})
        group->SetFillBoxColor(GroupFill);
    // Qt does not take ownership of an item delegate. It stays with m_pListDelegate, which is why
    // the destructor has an order to keep.
    m_lbInstruments->setItemDelegate(m_pListDelegate.get());
    grpInfoBox->SetVerticalTextSpacingDepth(37);
    connect(&m_serviceController, &CZELServiceController::ServiceStatusChanged, this, &CMainWidget::UpdateButtons);
    InitInstrumentList();
    ServiceButton->SetXferServiceState(XferServiceStart);
    RestartServiceButton->SetXferServiceState(XferServiceRestart);
    InitInfoText();
    // Passes the value the member already has, because the call also derives the path of the
    // service program from it.
    SetProgramDirectory(m_strProgramDirectory);
    pBtnWarnInstrument->hide();
    pBtnWarnPort->hide();
    ShowDeletionOfRecords();
}

// Members are destroyed before the QWidget base deletes its children. Left to the base, the table
// would outlive m_pListDelegate and still point to it. Deleting the table here also takes it out
// of its parent, so it is not deleted twice.
CMainWidget::~CMainWidget()
{
    // The table goes before the delegate it uses.
    delete m_lbInstruments;
}

const char* CMainWidget::GetTracerCategory() const
{
    return ConfigPluginNames::TRACER_CATEGORY;
}

QString CMainWidget::ServiceName()
{
    return QString::fromLatin1(TransferServiceNames::SERVICE_NAME);
}

QString CMainWidget::TranslateText(const char* text) const
{
    // Serves texts that arrive as variables, such as the titles given to ShowAndLogEvent. A text
    // without a translation comes back unchanged.
    return QCoreApplication::translate("CMainWidget", text);
}

// Keeps the two paths in step: "/opt/ds/bin" gives "/opt/ds/bin/" followed by the program name.
// The application directory is not updated here but at the next SetDirectories.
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
    // Uses the edited configuration, so a base directory that has not been saved yet already
    // counts.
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
        // The log goes below the directory set in the file transfer plug-in's options. Without a
        // manager, a valid option or a text in it, the application's log path is taken.
        const QVariant option = m_pPluginManager->GetPluginOption(QUuid(PluginIds::kFileTransfer),
                                                                  QLatin1String(FileTransferOptions::LOG));
        if (option.isValid())
            base = QDir::fromNativeSeparators(option.toString());
    }
    if (base.isEmpty())
        base = GetApplicationPath(PATH_LOG);
    // Trailing slashes are removed before the subfolder is added: "/var/log//" becomes "/var/log".
    // The size check keeps a lone "/" from being cut to nothing.
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + QLatin1String(ConfigPluginNames::LOG_SUB_DIRECTORY);
}

// Derives all paths anew at each activation, in an order that matters: the application directory
// first, since the klog properties and the schema lie below it. Returns what SetHomeDirectory
// returns, that is, whether an earlier root directory was replaced.
bool CMainWidget::SetDirectories()
{
    m_strApplicationDirectory = CConfigurationFiles::ApplicationDirectory(m_strProgramDirectory);

    const QString logDirectory = PluginLogDirectory();
    // Activations repeat, so the log is redirected only when its directory differs from the one in
    // use.
    if (logDirectory != PluginLog().GetLogDirectory()) {
        QDir().mkpath(logDirectory);
        PluginLog().SetLogDirectory(logDirectory);
    }

    const QFileInfo properties(m_strApplicationDirectory + QStringLiteral("/data/config/klog.properties"));
    // A missing properties file leads to a warning and does not end the set-up; CKLog is
    // initialized either way.
    if (!properties.exists())
        CZELMessageBox::warning(
            this, tr("File not found"),
            tr("The file %1 could not be found. Logging of Auto Transfer Plugin will not work correctly.")
                .arg(properties.absoluteFilePath()),
            QMessageBox::Ok, QMessageBox::NoButton);
    CKLog::Initialize(properties.fileName().toLocal8Bit().constData(),
                      properties.absolutePath().toLocal8Bit().constData(),
                      GetApplicationPath(PATH_LOG).toLocal8Bit().constData());

    {
        CMethodTrace trace(*this, "CMainWidget::SetDirectories");
        // The path must be set before the XML reader is made, as the reader validates against this
        // schema. A missing schema is reported, and the set-up goes on.
        m_files.SetSchemaFilePath(GetSchemaFilePath());
        if (!QFileInfo::exists(GetSchemaFilePath()))
            ShowAndLogEvent(CProcEvent(SCHEMA_NOT_FOUND, ERROR, QDir::toNativeSeparators(GetSchemaFilePath())),
                            "File not found");
    }
    // The home directory is set after the trace's end.
    return SetHomeDirectory();
}

bool CMainWidget::SetHomeDirectory()
{
    const QString home = QDir::fromNativeSeparators(
        m_pPluginOptions->GetOption(QLatin1String(TransferConfigOptions::kDir)).toString());
    // The first directory set does not count as a change. Starting from empty, "/data/a" gives
    // false, then "/data/b" gives true, and "/data/b" again gives false. Separators are converted
    // beforehand, so on Windows the same path written with backslashes is no change either.
    const bool changed = !m_strHomeDirectory.isEmpty() && m_strHomeDirectory != home;
    m_strHomeDirectory = home;
    m_strDataDirectory = home + QStringLiteral("/data");
    return changed;
}

void CMainWidget::SetReadTimeoutFromNetConfig()
{
    CMethodTrace trace(*this, "CMainWidget::SetReadTimeoutFromNetConfig");
    // As the broker takes the option: a negative value is none anybody means and gives the default.
    const int timeoutMs = ConsoleReadTimeout(m_pConsoleOptions);
    // The sign is tested before the conversion, because -1 as an unsigned int would become
    // 4294967295 with 32 bits. Zero is passed on as it is.
    m_edited.SetReadTimeoutMs(unsigned(timeoutMs < 0 ? CMiddlewareSettings::DefaultReadTimeout : timeoutMs));
}

bool CMainWidget::SaveRootDirectory(const QString& savedConfiguration)
{
    CConfigurationFiles::SRootDirectoryRefusal refusal;
    // The flag is set before UpdateButtons runs, so the buttons are updated with the new state. A
    // later successful call clears it again.
    m_bRootDirectoryUnsaved = !CConfigurationFiles::WriteRootDirectory(m_strHomeDirectory, &refusal);
    UpdateButtons();
    if (!m_bRootDirectoryUnsaved)
        return true;
    const QString root = QDir::toNativeSeparators(m_strHomeDirectory);
    // An empty path means there is no saved configuration to report, so the message speaks of the
    // settings alone. Otherwise it also names the configuration file that was written, since that
    // part succeeded.
    if (savedConfiguration.isEmpty())
        ShowAndLogEvent(CProcEvent(SETTINGS_NOT_WRITABLE, WARNING, root, refusal.settingsFile, refusal.cause),
                        "Saving failed");
    else
        ShowAndLogEvent(CProcEvent(ROOT_DIRECTORY_NOT_SAVED, WARNING, QDir::toNativeSeparators(savedConfiguration),
                                   root, refusal.settingsFile, refusal.cause),
                        "Saved in part");
    return false;
}

// ---- Activation and console events -----------------------------------------------------------

void CMainWidget::customEvent(QEvent* event)
{
    if (event->type() == kConsoleEventPluginActivated) {
        const auto* activated = static_cast<CPluginActivatedEvent*>(event);
        // The console announces the activation of other plug-ins with the same event type, so the
        // id decides. The cast above relies on the type check.
        if (activated->GetId() != QUuid(PluginIds::kFileTransferConfiguration))
            return;
        CMethodTrace trace(*this, "CMainWidget::customEvent");
        // Has to come before ShowConfiguration, because the first activation loads the
        // configuration to be shown.
        Initialize();
        ShowConfiguration();
    } else if (event->type() == kConsoleEventOptionChanged) {
        CMethodTrace trace(*this, "CMainWidget::customEvent");
        OnOptionChanged();
    }
}

void CMainWidget::closeEvent(QCloseEvent* event)
{
    CMethodTrace trace(*this, "CMainWidget::closeEvent");
    event->accept();
}

bool CMainWidget::Initialize()
{
    CMethodTrace trace(*this, "CMainWidget::Initialize");
    // Runs at every activation and must precede the loading below, as the path of the
    // configuration file is built from the home directory set here.
    const bool changed = SetDirectories();
    UpdateAddButton();
    if (!m_bInitialized) {
        // Marked first: an activation that arrives while the installation question is open (the
        // console announces the plug-in again when its folders change) must not load and ask again.
        m_bInitialized = true;
        LoadConfiguration(GetConfigurationFilePath());
        FixConfiguration();
        CheckServiceInstalled();
    }
    pBtnWarnInstrument->hide();
    pBtnWarnPort->hide();
    return changed;
}

void CMainWidget::OnOptionChanged()
{
    CMethodTrace trace(*this, "CMainWidget::OnOptionChanged");
    // Done at every option event, whichever option changed, and before the comparison, so the list
    // receives the directory even if it is the current one.
    if (m_pMruDirs)
        m_pMruDirs->AddDir(m_pPluginOptions->GetOption(QLatin1String(TransferConfigOptions::kDir)).toString());
    // If this very event caused the page to be made, the home directory is still empty. The call
    // then returns false and no change of root is reported; the first activation does the loading.
    if (SetHomeDirectory())
        OnRootDirectoryChanged();

    // The console has set the process's read time-out from its option already; the configuration
    // takes the option's value for the service.
    const unsigned int previous = m_edited.GetReadTimeoutMs();
    SetReadTimeoutFromNetConfig();
    // The event may concern another option, so the buttons and the warning depend on a real
    // difference in the time-out.
    if (m_edited.GetReadTimeoutMs() != previous) {
        UpdateButtons();
        // The warning matters only to a running service with stored instruments, hence m_saved and
        // not m_edited.
        if (IsServiceRunning() && !m_saved.GetInstruments().empty())
            CZELMessageBox::warning(
                this, QStringLiteral("Option changes not yet in effect"),
                tr("In order for your changed options to be used by the %1, you must save the %1 configuration.")
                    .arg(ServiceName()),
                QMessageBox::Ok, QMessageBox::NoButton);
    }
}

void CMainWidget::OnRootDirectoryChanged()
{
    CMethodTrace trace(*this, "CMainWidget::OnRootDirectoryChanged");
    if (IsServiceRunning())
        CZELMessageBox::warning(
            this, tr("Changed root directory not yet in effect"),
            tr("The %1 will use the new root directory when it is started the next time and the configuration "
               "has been saved. You may do this by pressing the 'Restart' button.")
                .arg(ServiceName()),
            QMessageBox::Ok, QMessageBox::NoButton);
    FixConfiguration();
    ShowConfiguration();
    // Yes replaces the page's configuration with the file under the new root. No, which is
    // preselected, leaves the current one on the page, so pressing Enter discards nothing.
    if (IsConfigurationFilePresent()) {
        if (CZELMessageBox::question(
                this, tr("Load new configuration"),
                tr("The new root directory already contains a configuration file. Do you want to load it and "
                   "discard the current configuration?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            ReloadConfiguration();
    } else {
        // Nothing is stored under the new root yet: the page's configuration counts as unsaved.
        m_saved = CFileTransferAgentConfiguration();
        // Needed after m_saved is emptied, since the buttons would otherwise still reflect the
        // comparison with the old root's configuration.
        UpdateButtons();
    }
}

// ---- Events and hints ------------------------------------------------------------------------

void CMainWidget::ShowAndLogEvent(const IProcEvent& event, const QString& title)
{
    // The title is translated for the message box but goes untranslated into the log, so callers
    // pass the English source text.
    ShowProcEventMessage(this, event, TranslateText(title.toUtf8().constData()));
    const QString line = title + QStringLiteral(": ") + CEditorLog::Printable(event.GetMessageText(ModeUnlocalized));
    // Just INFO events are logged as information; a WARNING is written as an error, like the
    // failed saving of the root directory.
    if (event.GetType() == INFO)
        PluginLog().WriteAcsInfo(line);
    else
        PluginLog().WriteAcsError(line);
}

void CMainWidget::ShowAdministratorHint()
{
    // The INFO type sends the hint to the log as information.
    ShowAndLogEvent(CProcEvent(SERVICE_RIGHTS_HINT, INFO, QString(), QString(), QString(), QString()), "Info");
}

void CMainWidget::InitInfoText()
{
    // The adjacent literals form a single source text, which is the key for its translation.
    // Changing even one space in it makes the lookup miss until the translation is updated too.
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

} // namespace TransferConfig

#include "moc_CMainWidget.cpp"
