#pragma once

#include "platform/klog/CKTracerSupport.h"
#include "transferconfig/model/TransferConfigurationFile.h"

#include <QDateTime>
#include <QString>

#include <list>
#include <memory>

class CFileTransferAgentConfiguration;
class CProcEvent;
class CLoaderPlugIn;
class CStoragePlugIn;

namespace TransferConfig
{
// The files of the configuration page: where they lie, the directories a configuration names,
// and reading and writing the configuration file through the XML back-ends (created at their
// first use and kept). Every step is reported in the plug-in log; nothing here shows anything.
class CConfigurationFiles : public CKTracerSupport
{
public:
    CConfigurationFiles();
    ~CConfigurationFiles() override;
    CConfigurationFiles(const CConfigurationFiles&) = delete;
    CConfigurationFiles& operator=(const CConfigurationFiles&) = delete;

    // The application root of a program folder: a trailing "/win32/debug", then a trailing
    // "/bin" removed ("/opt/ds/bin" gives "/opt/ds").
    static QString ApplicationDirectory(const QString& programDirectory);
    // <application>/data/schema/SP/FileTransferAgent/FileTransferAgentConfiguration.xsd
    static QString SchemaFilePath(const QString& applicationDirectory);
    // <home>/data/FileTransferAgentConfiguration.xml
    static QString ConfigurationFilePath(const QString& homeDirectory);

    // Makes the directory with every missing level; true when it exists afterwards.
    static bool CreateDirectoryHelper(const QString& path);
    // The same, writing "Cannot create directory '<path>': <reason>" to the plug-in log when it fails.
    static bool CreateDirectory(const QString& path);
    // The base directory, and below it for every instrument its folder with the sent and failed
    // folders and the transfer folders of its type (with their printed folders where the type
    // prints). The first failure ends the creating.
    static bool CreateConfiguredDirectories(const CFileTransferAgentConfiguration& configuration);

    // Why the root directory did not reach the service's settings: their file and the cause
    // found (the words of the refusing call's error).
    struct SRootDirectoryRefusal
    {
        QString settingsFile;
        QString cause;
    };
    // Writes "RootDir" into the service's system-scope settings, keeping every other setting the
    // file holds as it is now (platform::WriteSettingsValue); false when they cannot be written
    // (nothing is written then), with the file and the cause in pRefusal.
    static bool WriteRootDirectory(const QString& homeDirectory, SRootDirectoryRefusal* pRefusal = nullptr);

    void SetSchemaFilePath(const QString& path) { m_strSchemaFilePath = path; }
    // The XML reader (validating against the schema) and writer; false while they cannot be
    // made (a later call tries again).
    bool InitLoader();
    bool InitStorage();

    // Reads the file into the configuration (TransferConfigurationFile::Read); a file not read
    // leaves the configuration as it was. A file that is there but was not read whole is kept
    // beside itself before the first Save over it (KeepNotReadWhole).
    TransferConfigurationFile::SReading Load(const QString& path, CFileTransferAgentConfiguration& configuration);
    // The file loaded last that was not read whole and is still to be kept; empty when none.
    QString GetFileToKeep() const { return m_strFileToKeep; }
    // Creates the configured directories, then writes the file (under a temporary name renamed
    // into place). Over a file that was not read whole the file is first kept beside itself, and
    // the event of that (TransferConfigEvents::CONFIGURATION_KEPT) goes to events. False, with
    // nothing written, when a directory or the writer cannot be made, when the file cannot be
    // kept (TransferConfigEvents::CONFIGURATION_NOT_KEPT to events), and when a folder name
    // leads out of its folder: then nothing is created either and the events of those names
    // (TransferConfigEvents::FOLDER_NAME_OUTSIDE) go to events. Nor is anything created or written
    // when the installation cannot encipher the passwords (CheckCipherInstallation: its cipher
    // module or key missing); that fault goes to events.
    bool Save(const QString& path, CFileTransferAgentConfiguration& configuration,
              std::list<CProcEvent>* events = nullptr);

    // Copies the plain file, as it is, beside itself under the name
    // "<name>.not-read-whole-<yyyyMMdd-HHmmss>[-<n>].xml" (the local time), never over anything
    // of that name and never through a link (written under a temporary name and renamed),
    // readable by its owner alone (it holds the stored passwords). The path of the copy, or an
    // empty text with the reason in error.
    static QString KeepNotReadWhole(const QString& path, QString& error,
                                    const QDateTime& now = QDateTime::currentDateTime());

    const char* GetTracerCategory() const override;

private:
    QString m_strSchemaFilePath;
    std::unique_ptr<CLoaderPlugIn> m_pLoader;
    std::unique_ptr<CStoragePlugIn> m_pStorage;
    QString m_strFileToKeep;
    bool m_bReaderMade = false;
    bool m_bWriterMade = false;
};

} // namespace TransferConfig
