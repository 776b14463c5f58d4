#include "CIcCalPlugin.h"

#include "CIcCalcController.h"
#include "CIcCalcMainWidget.h"

#include <QCoreApplication>

// Until the plug-in object moves into the plug-in's namespace.
using namespace IcCalculator;

CIcCalPlugin::CIcCalPlugin() = default;

CIcCalPlugin::~CIcCalPlugin() = default;

QVariant CIcCalPlugin::GetOption(const QString& name) const
{
    return m_options.value(name);
}

void CIcCalPlugin::SetOption(const QString& name, const QVariant& value)
{
    m_options.insert(name, value);
}

void CIcCalPlugin::WriteSettings() {}

void CIcCalPlugin::ReadSettings() {}

const char* CIcCalPlugin::GetName() const
{
    return "IC Calculator";
}

QUuid CIcCalPlugin::GetId() const
{
    return QUuid(QStringLiteral("{fd4c9991-ebb1-4293-9719-3faec9030d7f}"));
}

void CIcCalPlugin::GetVersion(int& major, int& minor, int& patch, int& build) const
{
    major = 1;
    minor = 13;
    patch = 1;
    build = 0;
}

QStringList CIcCalPlugin::GetFeatures() const
{
    return {};
}

QString CIcCalPlugin::GetCaption() const
{
    return tr("IC Calculator");
}

QString CIcCalPlugin::GetShortcut() const
{
    return QStringLiteral("Ctrl+A");
}

QString CIcCalPlugin::GetToolTip() const
{
    return tr("IC Calculator");
}

QIcon CIcCalPlugin::GetIcon() const
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/IC-Calculator_enabled.png"), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(QStringLiteral(":/IC-Calculator_disabled.png"), QSize(), QIcon::Disabled, QIcon::Off);
    icon.addFile(QStringLiteral(":/IC-Calculator_active.png"), QSize(), QIcon::Selected, QIcon::Off);
    return icon;
}

QWidget* CIcCalPlugin::GetMainWindow(IOption*, IPluginManager* manager, QWidget* parent)
{
    if (!m_pMainWidget) {
        m_pController = new CIcCalcController(this, manager, parent);
        m_pMainWidget = m_pController->GetMainWidget();
    }
    return m_pMainWidget;
}

QWidget* CIcCalPlugin::GetOptionsPage(QWidget*)
{
    return nullptr;
}

bool CIcCalPlugin::IsStartPlugin() const
{
    return false;
}

bool CIcCalPlugin::AcceptsEvent(QEvent*) const
{
    return false;
}

QString CIcCalPlugin::GetInfoText() const
{
    return QStringLiteral("<html></html>");
}

bool CIcCalPlugin::CanClose()
{
    return true;
}

QString CIcCalPlugin::GetCommandLineOptions() const
{
    return QString();
}

void CIcCalPlugin::SetCommandLineArguments(const QStringList&) {}

void CIcCalPlugin::Deactivate() {}
