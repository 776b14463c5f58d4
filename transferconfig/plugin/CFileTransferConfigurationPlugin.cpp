#include "CFileTransferConfigurationPlugin.h"

#include "CMainWidget.h"
#include "COptionPage.h"
#include "ConfigPluginNames.h"
#include "platform/sys/CFileVersion.h"

#include <QIcon>
#include <QPixmap>
#include <QSettings>

namespace
{
QString ListName()
{
    return QString::fromLatin1(ConfigPluginNames::ROOT_DIR_LIST);
}
}

CFileTransferConfigurationPlugin::CFileTransferConfigurationPlugin()
{
    TraceMethodBegin("CFileTransferConfigurationPlugin::CFileTransferConfigurationPlugin");
    ReadSettings();
    TraceMethodEnd("CFileTransferConfigurationPlugin::CFileTransferConfigurationPlugin");
}

CFileTransferConfigurationPlugin::~CFileTransferConfigurationPlugin()
{
    m_options.clear();
}

const char* CFileTransferConfigurationPlugin::GetTracerCategory() const
{
    return ConfigPluginNames::TRACER_CATEGORY;
}

QVariant CFileTransferConfigurationPlugin::GetOption(const QString& name) const
{
    TraceMethodBegin("CFileTransferConfigurationPlugin::GetOption");
    const QVariant value = m_options.value(name);
    TraceMethodEnd("CFileTransferConfigurationPlugin::GetOption");
    return value;
}

void CFileTransferConfigurationPlugin::SetOption(const QString& name, const QVariant& value)
{
    m_options.insert(name, value);
}

void CFileTransferConfigurationPlugin::ReadSettings()
{
    TraceMethodBegin("CFileTransferConfigurationPlugin::ReadSettings");
    QSettings settings;
    settings.beginGroup(GetId().toString());
    m_mruDirs.ReadSettings(settings, ListName());
    settings.endGroup();
    SetOption(QLatin1String(ConfigPluginNames::OPTION_DIR), m_mruDirs.GetMostRecentDir());
    SetOption(QLatin1String(ConfigPluginNames::OPTION_MAX_MRU_DIRS), m_mruDirs.GetMaxDirs());
    TraceMethodEnd("CFileTransferConfigurationPlugin::ReadSettings");
}

void CFileTransferConfigurationPlugin::WriteSettings()
{
    TraceMethodBegin("CFileTransferConfigurationPlugin::WriteSettings");
    QSettings settings;
    settings.beginGroup(GetId().toString());
    m_mruDirs.WriteSettings(settings, ListName());
    settings.endGroup();
    TraceMethodEnd("CFileTransferConfigurationPlugin::WriteSettings");
}

const char* CFileTransferConfigurationPlugin::GetName() const
{
    return "FileTransferConfigurationPlugin";
}

QUuid CFileTransferConfigurationPlugin::GetId() const
{
    return QUuid(QString::fromLatin1(ConfigPluginNames::PLUGIN_ID));
}

void CFileTransferConfigurationPlugin::GetVersion(int& major, int& minor, int& patch, int& build) const
{
    const CFileVersion version;
    major = version.GetPart(0);
    minor = version.GetPart(1);
    patch = version.GetPart(2);
    build = version.GetPart(3);
}

QStringList CFileTransferConfigurationPlugin::GetFeatures() const
{
    return QStringList();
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

QIcon CFileTransferConfigurationPlugin::GetIcon() const
{
    QIcon icon;
    const QSize size(30, 30);
    icon.addFile(QStringLiteral(":/Images/AutoTransfer_active.png"), size, QIcon::Selected, QIcon::Off);
    icon.addFile(QStringLiteral(":/Images/AutoTransfer_enabled.png"), size, QIcon::Normal, QIcon::Off);
    icon.addFile(QStringLiteral(":/Images/AutoTransfer_disabled.png"), size, QIcon::Disabled, QIcon::Off);
    return icon;
}

QWidget* CFileTransferConfigurationPlugin::GetMainWindow(IOption* consoleOptions, IPluginManager* manager,
                                                         QWidget* parent)
{
    TraceMethodBegin("CFileTransferConfigurationPlugin::GetMainWindow");
    if (!m_pMainWidget)
        m_pMainWidget = new CMainWidget(consoleOptions, this, &m_mruDirs, manager, parent);
    TraceMethodEnd("CFileTransferConfigurationPlugin::GetMainWindow");
    return m_pMainWidget;
}

QWidget* CFileTransferConfigurationPlugin::GetOptionsPage(QWidget* parent)
{
    return new COptionPage(this, &m_mruDirs, parent);
}

bool CFileTransferConfigurationPlugin::IsStartPlugin() const
{
    return false;
}

bool CFileTransferConfigurationPlugin::AcceptsEvent(QEvent*) const
{
    return false;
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

bool CFileTransferConfigurationPlugin::CanClose()
{
    return true;
}

QString CFileTransferConfigurationPlugin::GetCommandLineOptions() const
{
    return QString();
}

void CFileTransferConfigurationPlugin::SetCommandLineArguments(const QStringList&) {}

void CFileTransferConfigurationPlugin::Deactivate() {}
