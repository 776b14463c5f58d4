/*
 * Presents the automatic transfer to the console as a plug-in: identity, texts, settings and two
 * pages. The list of recently used directories is the state everything shares. The settings fill
 * it, the "Dir" and "MaxMruDirs" options are taken from it, and both pages receive a pointer to
 * it. The constructor reads the settings, so this happens before the console can ask for a page.
 * The configuration page is held in a lazy page that builds its real content later.
 */
#include "CFileTransferConfigurationPlugin.h"

#include "CMainWidget.h"
#include "COptionPage.h"
#include "ConfigPluginNames.h"
#include "TransferConfigOptions.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/PluginIds.h"
#include "console/lazypage/CLazyPage.h"
#include "platform/klog/CMethodTrace.h"

#include <QSettings>

namespace TransferConfig
{

namespace
{
QString ListName()
{
    return QString::fromLatin1(ConfigPluginNames::ROOT_DIR_LIST);
}
}

CFileTransferConfigurationPlugin::CFileTransferConfigurationPlugin()
    : CPluginBase({QStringLiteral(":/Images/AutoTransfer_active.png"),
                   QStringLiteral(":/Images/AutoTransfer_enabled.png"),
                   QStringLiteral(":/Images/AutoTransfer_disabled.png"), QSize(30, 30)})
{
    CMethodTrace trace(*this, "CFileTransferConfigurationPlugin::CFileTransferConfigurationPlugin");
    // Called here because a virtual call reaches this class's overrides only after the base
    // constructors have finished; m_mruDirs is constructed by then too.
    ReadSettings();
}

CFileTransferConfigurationPlugin::~CFileTransferConfigurationPlugin() = default;

const char* CFileTransferConfigurationPlugin::GetTracerCategory() const
{
    return ConfigPluginNames::TRACER_CATEGORY;
}

void CFileTransferConfigurationPlugin::ReadFromSettings(QSettings& settings)
{
    // The list has to be read before the options are set, since both values come out of it.
    m_mruDirs.ReadSettings(settings, ListName());
    SetOption(QLatin1String(TransferConfigOptions::kDir), m_mruDirs.GetMostRecentDir());
    SetOption(QLatin1String(TransferConfigOptions::kMaxMruDirs), m_mruDirs.GetMaxDirs());
}

void CFileTransferConfigurationPlugin::WriteToSettings(QSettings& settings)
{
    // Only the list is stored. A directory chosen through the "Dir" option is kept by being in the
    // list, where CMainWidget::OnOptionChanged adds it.
    m_mruDirs.WriteSettings(settings, ListName());
}

const char* CFileTransferConfigurationPlugin::GetName() const
{
    return "FileTransferConfigurationPlugin";
}

QUuid CFileTransferConfigurationPlugin::GetId() const
{
    return QUuid(PluginIds::kFileTransferConfiguration);
}

QString CFileTransferConfigurationPlugin::GetCaption() const
{
    return tr("Auto Transfer");
}

QString CFileTransferConfigurationPlugin::GetShortcut() const
{
    return QStringLiteral("Ctrl+T");
}

QString CFileTransferConfigurationPlugin::GetToolTip() const
{
    return tr("File Transfer Configuration");
}

QWidget* CFileTransferConfigurationPlugin::GetMainWindow(IOption* consoleOptions, IPluginManager* manager,
                                                         QWidget* parent)
{
    CMethodTrace trace(*this, "CFileTransferConfigurationPlugin::GetMainWindow");
    // m_pPage becomes null by itself when its owner deletes the page, so a later call makes a new
    // one. While the page exists, the arguments of further calls are ignored.
    if (!m_pPage) {
        const QUuid ownId = GetId();
        // The first function runs later than this call, so consoleOptions, manager and this
        // plug-in must still exist then. The id is captured by value.
        m_pPage = new CLazyPage(
            [this, consoleOptions, manager](QWidget* pPage) {
                return new CMainWidget(consoleOptions, this, &m_mruDirs, manager, pPage);
            },
            [ownId](const QEvent& event) {
                return CLazyPage::IsActivationOf(event, ownId) || event.type() == kConsoleEventOptionChanged;
            },
            parent);
    }
    return m_pPage;
}

QWidget* CFileTransferConfigurationPlugin::GetOptionsPage(QWidget* parent)
{
    return new COptionPage(this, &m_mruDirs, parent);
}

QString CFileTransferConfigurationPlugin::GetInfoText() const
{
    return tr(
        "<html>The root directory for automatic file transfer is a directory on your local PC or network (local path) "
        "in "
        "which the transfered result, start batch confirmation (Ondrivo SP only), loading information (Ondrivo AS "
        "only), "
        "cycler (Ondrivo AS only), work list and log files are saved.<br> A directory will be created for each Ondrivo "
        "SP/AS instrument that is connected for automatic file transfer<br><br><b>Note:</b> Do not select the "
        "\"Desktop\" "
        "or any of the sub-directories listed in \"My Documents\"as the predefined directory. The \"Automatic File "
        "Transfer\" tool does not have read or write permission for these directories. Choose a root directory "
        "different "
        "from the one used by manual file transfer.</html>");
}

} // namespace TransferConfig

#include "moc_CFileTransferConfigurationPlugin.cpp"
