#include "CConfigurationFiles.h"

#include "ConfigPluginNames.h"
#include "PluginLog.h"
#include "checksum/crypto/CryptoFunctions.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "editor/managers/log/CEditorLog.h"
#include "platform/service/ServiceRecord.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"
#include "transferconfig/model/TransferConfigurationFile.h"
#include "transferconfig/model/TransferServiceNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <cerrno>
#include <list>

namespace TransferConfig
{
namespace
{
constexpr int ModeUnlocalized = 0;
}

CConfigurationFiles::CConfigurationFiles() = default;

CConfigurationFiles::~CConfigurationFiles() = default;

const char* CConfigurationFiles::GetTracerCategory() const
{
    return ConfigPluginNames::TRACER_CATEGORY;
}

QString CConfigurationFiles::ApplicationDirectory(const QString& programDirectory)
{
    QString directory = programDirectory;
    directory.remove(QRegularExpression(QStringLiteral("/win32/debug$")));
    directory.remove(QRegularExpression(QStringLiteral("/bin$")));
    return directory;
}

QString CConfigurationFiles::SchemaFilePath(const QString& applicationDirectory)
{
    const QDir schemaDirectory(applicationDirectory + QStringLiteral("/data/schema/SP/")
                               + QLatin1String(TransferConfigurationFile::SCHEMA_SUB_DIRECTORY));
    return schemaDirectory.absoluteFilePath(QLatin1String(TransferConfigurationFile::SCHEMA_FILE_NAME));
}

QString CConfigurationFiles::ConfigurationFilePath(const QString& homeDirectory)
{
    return homeDirectory + QStringLiteral("/data/") + QLatin1String(TransferConfigurationFile::FILE_NAME);
}

bool CConfigurationFiles::CreateDirectoryHelper(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

bool CConfigurationFiles::CreateDirectory(const QString& path)
{
    errno = 0;
    if (CreateDirectoryHelper(path))
        return true;
    const QString reason = errno != 0 ? qt_error_string(errno) : QStringLiteral("a file of that name is in the way");
    PluginLog().WriteAcsError(QStringLiteral("Cannot create directory '%1': %2")
                                  .arg(CEditorLog::Printable(path), CEditorLog::Printable(reason)));
    return false;
}

bool CConfigurationFiles::CreateConfiguredDirectories(const CFileTransferAgentConfiguration& configuration)
{
    if (!CreateDirectory(configuration.GetBaseDirectory()))
        return false;
    for (const CInstrumentConfiguration& instrument : configuration.GetInstruments()) {
        const QString folder = configuration.GetBaseDirectory() + QLatin1Char('/') + instrument.GetInstrumentName();
        if (!CreateDirectory(folder) || !CreateDirectory(folder + QLatin1Char('/') + configuration.GetSentDirectory())
            || !CreateDirectory(folder + QLatin1Char('/') + configuration.GetFailedDirectory()))
            return false;
        const CInstrumentTypeConfiguration* type = configuration.GetInstrumentTypeConfiguration(instrument);
        if (!type)
            continue;
        for (const CDirectoryConfiguration& directory : type->GetDirectoryConfigurations()) {
            const QString transfer = folder + QLatin1Char('/') + directory.GetDirectoryName();
            if (!CreateDirectory(transfer))
                return false;
            if (directory.GetPrintHtmlFiles()
                && !CreateDirectory(transfer + QLatin1Char('/') + directory.GetPrintedSubDirectoryName()))
                return false;
        }
    }
    return true;
}

bool CConfigurationFiles::WriteRootDirectory(const QString& homeDirectory)
{
    platform::ApplySystemSettingsDirectory();
    QSettings settings(QSettings::SystemScope, QString::fromLatin1(TransferServiceNames::ORGANISATION),
                       QString::fromLatin1(TransferServiceNames::SERVICE_NAME));
    if (!settings.isWritable())
        return false;
    settings.setValue(QString::fromLatin1(TransferServiceNames::ROOT_DIR_KEY),
                      QDir::fromNativeSeparators(homeDirectory));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    PluginLog().WriteAcsInfo(QStringLiteral("Root directory saved to registry."));
    return true;
}

bool CConfigurationFiles::InitLoader()
{
    if (!m_pLoader)
        m_pLoader = std::make_unique<CLoaderPlugIn>();
    if (!m_bReaderMade) {
        m_bReaderMade = m_pLoader->CreateLoader(true);
        if (!m_bReaderMade)
            return false;
    }
    m_pLoader->SetSchema(m_strSchemaFilePath);
    return true;
}

bool CConfigurationFiles::InitStorage()
{
    if (!m_pStorage)
        m_pStorage = std::make_unique<CStoragePlugIn>();
    if (!m_bWriterMade)
        m_bWriterMade = m_pStorage->CreateWriter(false);
    return m_bWriterMade;
}

bool CConfigurationFiles::Load(const QString& path, CFileTransferAgentConfiguration& configuration)
{
    const QString shown = CEditorLog::Printable(QDir::toNativeSeparators(path));
    if (!QFileInfo::exists(path)) {
        PluginLog().WriteAcsInfo(QStringLiteral("PluginFileTransferConfiguration::LoadConfiguration: Configuration "
                                                "file '%1' does not exist. Using defaults.")
                                     .arg(shown));
        return false;
    }
    if (!InitLoader()) {
        PluginLog().WriteAcsError(QStringLiteral(
            "PluginFileTransferConfiguration::LoadConfiguration: Cannot create XML reader. No configuration loaded."));
        return false;
    }
    // Read into a configuration of its own, so that a file that fails half-way changes nothing.
    CFileTransferAgentConfiguration loaded;
    CFileLoader loader(m_pLoader->GetLoader());
    if (!loader.LoadFile(QFile::encodeName(path).constData(), TransferConfigurationFile::ROOT_ELEMENT, &loaded)) {
        PluginLog().WriteAcsError(QStringLiteral("PluginFileTransferConfiguration::LoadConfiguration: Error when "
                                                 "reading from file '%1'. No configuration loaded.")
                                      .arg(shown));
        return false;
    }
    std::list<CProcEvent> events;
    if (!loaded.CheckPasswords(events)) {
        for (const CProcEvent& event : events)
            PluginLog().WriteAcsError(QStringLiteral("PluginFileTransferConfiguration::LoadConfiguration: ")
                                      + CEditorLog::Printable(event.GetMessageText(ModeUnlocalized)));
    }
    configuration = loaded;
    PluginLog().WriteAcsInfo(
        QStringLiteral("PluginFileTransferConfiguration: Configuration loaded from file '%1'.").arg(shown));
    return true;
}

bool CConfigurationFiles::Save(const QString& path, CFileTransferAgentConfiguration& configuration,
                               std::list<CProcEvent>* refused)
{
    std::list<CProcEvent> outside;
    if (!configuration.CheckFolderNames(outside)) {
        for (const CProcEvent& event : outside)
            PluginLog().WriteAcsError(QStringLiteral("PluginFileTransferConfiguration::SaveConfiguration: ")
                                      + CEditorLog::Printable(event.GetMessageText(ModeUnlocalized)));
        if (refused)
            refused->splice(refused->end(), outside);
        return false;
    }
    CProcEvent installation;
    if (!CheckCipherInstallation(installation)) {
        const CProcEvent fault(installation.GetCode(), ERROR, installation.GetParameter(0));
        PluginLog().WriteAcsError(QStringLiteral("PluginFileTransferConfiguration::SaveConfiguration: ")
                                  + CEditorLog::Printable(fault.GetMessageText(ModeUnlocalized)));
        if (refused)
            refused->push_back(fault);
        return false;
    }
    if (!CreateConfiguredDirectories(configuration) || !CreateDirectory(QFileInfo(path).absolutePath()))
        return false;
    if (!InitStorage()) {
        PluginLog().WriteAcsError(QStringLiteral(
            "PluginFileTransferConfiguration::SaveConfiguration: Cannot create XML writer. Configuration not saved."));
        return false;
    }
    CFileStorage storage(m_pStorage->GetStorage(), false);
    return storage.Save(QFile::encodeName(path).constData(), TransferConfigurationFile::ROOT_ELEMENT, &configuration);
}

} // namespace TransferConfig
