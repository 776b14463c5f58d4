#include "CPluginImpl.h"

#include "CMainWindow.h"
#include "COptionsPage.h"
#include "ValidatorOptions.h"
#include "platform/sys/CFileVersion.h"

#include <QIcon>
#include <QPixmap>
#include <QSettings>

// Until the plug-in object moves into the plug-in's namespace.
using namespace ChecksumValidator;

namespace
{
struct SOptionDefault
{
    const char* name;
    bool value;
};
constexpr SOptionDefault OptionDefaults[] = {
    {ValidatorOptions::ShowCreated, false},
    {ValidatorOptions::ShowModified, true},
    {ValidatorOptions::ShowRead, false},
    {ValidatorOptions::ShowStatus, true},
};
}

CPluginImpl::CPluginImpl() = default;

CPluginImpl::~CPluginImpl() = default;

QVariant CPluginImpl::GetOption(const QString& name) const
{
    return m_options.value(name);
}

void CPluginImpl::SetOption(const QString& name, const QVariant& value)
{
    m_options.insert(name, value);
}

void CPluginImpl::WriteSettings()
{
    TraceMethodBegin("CPluginImpl::WriteSettings");
    QSettings settings;
    settings.beginGroup(GetId().toString());
    for (const SOptionDefault& option : OptionDefaults) {
        const QVariant value = GetOption(QLatin1String(option.name));
        settings.setValue(QLatin1String(option.name), value.isValid() ? value.toBool() : option.value);
    }
    settings.endGroup();
    TraceMethodEnd("CPluginImpl::WriteSettings");
}

void CPluginImpl::ReadSettings()
{
    TraceMethodBegin("CPluginImpl::ReadSettings");
    QSettings settings;
    settings.beginGroup(GetId().toString());
    for (const SOptionDefault& option : OptionDefaults)
        SetOption(QLatin1String(option.name), settings.value(QLatin1String(option.name), option.value).toBool());
    settings.endGroup();
    TraceMethodEnd("CPluginImpl::ReadSettings");
}

const char* CPluginImpl::GetName() const
{
    return "ChecksumValidatorPlugin";
}

QUuid CPluginImpl::GetId() const
{
    return QUuid(QStringLiteral("{f1e14979-72ba-4540-beae-ddd8f52d584f}"));
}

void CPluginImpl::GetVersion(int& major, int& minor, int& patch, int& build) const
{
    const CFileVersion version;
    major = version.GetPart(0);
    minor = version.GetPart(1);
    patch = version.GetPart(2);
    build = version.GetPart(3);
}

QStringList CPluginImpl::GetFeatures() const
{
    return QStringList();
}

QString CPluginImpl::GetCaption() const
{
    return tr("Checksum Validator");
}

QString CPluginImpl::GetShortcut() const
{
    return QStringLiteral("Ctrl+V");
}

QString CPluginImpl::GetToolTip() const
{
    return tr("Opens Checksum Validator Plugin");
}

QIcon CPluginImpl::GetIcon() const
{
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/Images/ChecksumValidator_active.png")), QIcon::Selected, QIcon::Off);
    icon.addPixmap(QPixmap(QStringLiteral(":/Images/ChecksumValidator_enabled.png")), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(QStringLiteral(":/Images/ChecksumValidator_disabled.png")), QIcon::Disabled, QIcon::Off);
    return icon;
}

QWidget* CPluginImpl::GetMainWindow(IOption* consoleOptions, IPluginManager*, QWidget* parent)
{
    if (!m_pMainWindow)
        m_pMainWindow = new CMainWindow(consoleOptions, this, parent);
    return m_pMainWindow;
}

QWidget* CPluginImpl::GetOptionsPage(QWidget* parent)
{
    return new COptionsPage(this, parent);
}

bool CPluginImpl::IsStartPlugin() const
{
    return false;
}

bool CPluginImpl::AcceptsEvent(QEvent*) const
{
    return false;
}

QString CPluginImpl::GetInfoText() const
{
    return tr("<html><b>Date Created</b><br>Option to display the file creation date.<br><br><b>Date Modified</b><br>"
              "Option to display the file modification date.<br><br><b>Date Read</b><br>Option to display the file "
              "access date.<br><br><b>Data Status</b><br>Option to validate the listed files and display the "
              "validation result.</html>");
}

bool CPluginImpl::CanClose()
{
    return true;
}

QString CPluginImpl::GetCommandLineOptions() const
{
    return QString();
}

void CPluginImpl::SetCommandLineArguments(const QStringList&) {}

void CPluginImpl::Deactivate() {}
