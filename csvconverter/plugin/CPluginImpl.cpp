#include "CPluginImpl.h"

#include "CMainWindow.h"
#include "COptionsPage.h"
#include "CsvConverterOptions.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/CFileVersion.h"

#include <QIcon>
#include <QPixmap>
#include <QSettings>

// Until the plug-in object moves into the plug-in's namespace.
using namespace CsvConverter;

namespace
{
// The options kept in the settings, in the order they are read and written, with their defaults.
QList<std::pair<const char*, QVariant>> StoredOptions()
{
    return {
        {CsvConverterOptions::FileExtension, QStringLiteral("csv")},
        {CsvConverterOptions::FieldDelimiter, QString(QChar(CsvConverterOptions::DefaultDelimiter))},
        {CsvConverterOptions::ShowCreated, false},
        {CsvConverterOptions::ShowModified, true},
        {CsvConverterOptions::ShowRead, false},
        {CsvConverterOptions::ShowStatus, false},
    };
}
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
    for (const auto& [name, defaultValue] : StoredOptions()) {
        const QVariant value = GetOption(QLatin1String(name));
        settings.setValue(QLatin1String(name), value.isValid() ? value : defaultValue);
    }
    settings.endGroup();
    TraceMethodEnd("CPluginImpl::WriteSettings");
}

void CPluginImpl::ReadSettings()
{
    TraceMethodBegin("CPluginImpl::ReadSettings");
    QSettings settings;
    settings.beginGroup(GetId().toString());
    for (const auto& [name, defaultValue] : StoredOptions()) {
        QVariant value = settings.value(QLatin1String(name), defaultValue);
        if (defaultValue.typeId() == QMetaType::Bool)
            value = value.toBool();
        else
            value = value.toString();
        SetOption(QLatin1String(name), value);
    }
    settings.endGroup();
    // A stored delimiter that cannot separate fields gives way to the default.
    const QVariant delimiter = GetOption(QLatin1String(CsvConverterOptions::FieldDelimiter));
    if (!CsvConverterOptions::IsUsableDelimiter(CsvConverterOptions::DelimiterOf(delimiter))) {
        GetTracer().Warn("The stored field delimiter '%s' cannot be used; ';' is used instead",
                         qUtf8Printable(delimiter.toString()));
        SetOption(QLatin1String(CsvConverterOptions::FieldDelimiter),
                  QString(QChar(CsvConverterOptions::DefaultDelimiter)));
    }
    TraceMethodEnd("CPluginImpl::ReadSettings");
}

const char* CPluginImpl::GetName() const
{
    return "CsvConverterPlugin";
}

QUuid CPluginImpl::GetId() const
{
    return QUuid(QStringLiteral("{951354db-c443-4b30-a05e-fbfc8fdbf2dd}"));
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
    return tr("CSV Conversion");
}

QString CPluginImpl::GetShortcut() const
{
    return QStringLiteral("Ctrl+C");
}

QString CPluginImpl::GetToolTip() const
{
    return tr("Opens %1 Plugin").arg(GetCaption());
}

QIcon CPluginImpl::GetIcon() const
{
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/Images/CVSExchange_active.png")), QIcon::Selected, QIcon::Off);
    icon.addPixmap(QPixmap(QStringLiteral(":/Images/CVSExchange_enabled.png")), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(QStringLiteral(":/Images/CVSExchange_disabled.png")), QIcon::Disabled, QIcon::Off);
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
    return tr("<html><b>File Extension</b><br>Allows all files with the configured file extension to be identified as "
              "a <b>*.csv</b> file and displayed in the \"CSV Conversion\" tool.<br><br><b>Field Delimiter</b><br>"
              "Allows the field delimiter to be configured for <b>*.csv</b> files.<br><br><b>Date Created</b><br>"
              "Option to display the file creation date.<br><br><b>Date Modified</b><br>Option to display the file "
              "modification date.<br><br><b>Date Read</b><br>Option to display the file access date.<br><br><b>Data "
              "Status</b><br>Option to validate the listed files and display the validation result.</html>");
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
