#pragma once

// What the tests of the service program share: an installation of the service beside the build's
// programs, the stand-in instrument program over its "instrument" folder, the configurations
// they are run with, and starting, waiting for and stopping the service.

#include "ServiceTestSupport.h"
#include "tests/support/TestPaths.h"
#include "tests/tools/standin-instrument/StandinTestSupport.h"

#include "transferconfig/model/TransferServiceNames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <unistd.h>

namespace XferServiceProgramSupport
{
using namespace ServiceTestSupport;

inline QString BuildBin()
{
    return TestPaths::BuildDir() + QStringLiteral("/bin");
}

// The service installed in a folder of its own beside the build's programs (hard links where
// possible): bin/ with the program and the libraries it loads, the schema, the English
// catalogues, a logging configuration writing into <root>/log, and folders for the system-scope
// settings and the service records.
class CServiceInstallation
{
public:
    // withCipherModule false: an installation that lacks libkChecksumCrypto.so.
    bool Create(QString& error, bool withCipherModule = true)
    {
        m_pRoot = std::make_unique<QTemporaryDir>(TestPaths::BuildDir() + QStringLiteral("/service-run-XXXXXX"));
        if (!m_pRoot->isValid()) {
            error = QStringLiteral("no installation folder");
            return false;
        }
        const QDir root(m_pRoot->path());
        for (const char* folder : {"bin", "data/config", "data/translation/en", "data/schema/SP/FileTransferAgent",
                                   "log", "settings", "services", "pdf"})
            root.mkpath(QString::fromLatin1(folder));
        // The service loads its cipher (libkChecksumCrypto) from its own folder, as the others by name.
        for (const char* file : {"XferService", "libkLog.so", "libkProcess.so", "libkZip.so", "libkXMLloader.so",
                                 "libkXMLstorage.so", "libklibxml.so", "libkChecksumCrypto.so"}) {
            if (!withCipherModule && std::strcmp(file, "libkChecksumCrypto.so") == 0)
                continue;
            if (!Place(BuildBin() + QLatin1Char('/') + QLatin1String(file),
                       Path(QStringLiteral("bin/") + QLatin1String(file)), error))
                return false;
        }
        const QString schema = QStringLiteral("data/schema/SP/FileTransferAgent/FileTransferAgentConfiguration.xsd");
        if (!Place(TestPaths::BuildDir() + QLatin1Char('/') + schema, Path(schema), error))
            return false;
        for (const char* catalogue : {"JOV_en.qm", "JOV_BasicTexts_en.qm"}) {
            const QString relative = QStringLiteral("data/translation/en/") + QLatin1String(catalogue);
            if (!Place(TestPaths::BuildDir() + QLatin1Char('/') + relative, Path(relative), error))
                return false;
        }
        if (!WriteFile(Path(QStringLiteral("data/config/klog.properties")), LogProperties()))
            return false;
        QSettings settings(Path(QStringLiteral("settings/KELMORA GmbH/KELMORA FileTransfer Service.conf")),
                           QSettings::IniFormat);
        settings.setValue(QLatin1String(TransferServiceNames::PDF_OUTPUT_DIR_KEY), Path(QStringLiteral("pdf")));
        settings.sync();
        return true;
    }

    QString Path(const QString& relative) const { return m_pRoot->path() + QLatin1Char('/') + relative; }
    QString Program() const { return Path(QStringLiteral("bin/XferService")); }
    // A system-scope settings file of the installation: the service's, or the suite's that names
    // the key file.
    QString SettingsPath(const char* organisation, const char* application) const
    {
        return Path(QStringLiteral("settings/%1/%2.conf").arg(QLatin1String(organisation), QLatin1String(application)));
    }
    QString ConfigurationPath() const { return Path(QStringLiteral("data/FileTransferAgentConfiguration.xml")); }
    QString EventLog() const { return Path(QStringLiteral("log/FileTransferAgent.log")); }
    QString TraceLog() const { return Path(QStringLiteral("log/XferService.log")); }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DS_SYSTEM_SETTINGS_DIR"), Path(QStringLiteral("settings")));
        environment.insert(QStringLiteral("DS_SERVICE_DIR"), Path(QStringLiteral("services")));
        return environment;
    }

private:
    static bool Place(const QString& source, const QString& target, QString& error)
    {
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0
            || QFile::copy(source, target))
            return true;
        error = QStringLiteral("cannot place %1").arg(source);
        return false;
    }

    std::unique_ptr<QTemporaryDir> m_pRoot;
};

// Waits, running nothing else, until the condition holds or the time is up.
template<typename Condition>
inline bool WaitFor(Condition condition, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Starts the service program in the foreground on the installation (in its environment unless
// another is given; its standard error passed on, or kept to be read with SeparateChannels).
inline bool StartService(const CServiceInstallation& installation, QProcess& service,
                         const QProcessEnvironment& environment = QProcessEnvironment(),
                         QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
{
    service.setProcessEnvironment(environment.isEmpty() ? installation.Environment() : environment);
    service.setProcessChannelMode(channels);
    service.start(installation.Program(), {QStringLiteral("-e")});
    return service.waitForStarted();
}

// Sends SIGTERM and waits for the end, at most waitMs (killing a program that does not end); the
// milliseconds until it ended.
inline qint64 Terminate(QProcess& service, bool& ended, int waitMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    service.terminate();
    ended = service.waitForFinished(waitMs);
    const qint64 elapsed = timer.elapsed();
    if (!ended) {
        service.kill();
        service.waitForFinished(10000);
    }
    return elapsed;
}

inline QByteArray StandinConfig(const QString& root, int chunk = 4096)
{
    return QStringLiteral(R"({
  "users": [ { "name": "FileTransfer", "password": "transfer", "rights": ["FileTransfer"] } ],
  "fileManager": {
    "root": "%1",
    "downloadChunkSize": %2,
    "types": { "WORKLIST": ["upload"], "RESULT_AS": ["download", "remove"], "LOG": ["download", "remove"] }
  }
})")
        .arg(root)
        .arg(chunk)
        .toUtf8();
}

// Writes the stand-in's configuration over the installation's "instrument" folder (downloads in
// chunks of chunk octets) and starts the stand-in program with it and the arguments; its port, 0
// when it did not start.
inline int StartStandin(const CServiceInstallation& installation, QProcess& standin, const QStringList& arguments = {},
                        int chunk = 4096)
{
    const QString config = installation.Path(QStringLiteral("standin.json"));
    if (!WriteFile(config, StandinConfig(installation.Path(QStringLiteral("instrument")), chunk)))
        return 0;
    return StartStandinProgram(standin, QStringList{QStringLiteral("--config"), config} + arguments);
}

inline int DeadPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// One instrument "Ondrivo-1" at the port with the directories, sleeping 300 ms between cycles.
inline CFileTransferAgentConfiguration OneInstrument(const QString& base, int port,
                                                     const QList<CDirectoryConfiguration>& directories)
{
    CFileTransferAgentConfiguration configuration;
    configuration.SetBaseDirectory(base);
    configuration.SetSentDirectory(QStringLiteral("sent"));
    configuration.SetFailedDirectory(QStringLiteral("failed"));
    configuration.SetReadTimeoutMs(5000);
    configuration.SetServiceSleepMs(300);
    CInstrumentTypeConfiguration type(QStringLiteral("CoreModule"));
    for (const CDirectoryConfiguration& directory : directories)
        type.AddDirectoryConfiguration(directory);
    configuration.SetInstrumentTypeConfiguration(type);
    configuration.AddInstrument(CInstrumentConfiguration(
        QStringLiteral("Ondrivo-1"), QStringLiteral("CoreModule"), port,
        CCredential(QStringLiteral("127.0.0.1"), QStringLiteral("transfer"), QStringLiteral("FileTransfer"))));
    return configuration;
}

// "Ondrivo-1" at the port with an upload folder of work lists, a printing folder of results and
// a folder of log files, retrying twice; withOffline adds the instrument "Offline" at a dead port.
inline CFileTransferAgentConfiguration Configuration(const QString& base, int port, bool withOffline)
{
    CFileTransferAgentConfiguration configuration = OneInstrument(
        base, port,
        {Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*.xml")),
         CDirectoryConfiguration(QStringLiteral("import/Results"), FT_RESULT_AS, false, true, QStringLiteral("*.zip"),
                                 false, true, ORIENTATION_LANDSCAPE, QStringLiteral("printed")),
         Directory(QStringLiteral("import/Logfiles"), FT_LOG, false, QStringLiteral("*.gz"), true)});
    configuration.SetNumberOfRetries(2);
    if (withOffline)
        configuration.AddInstrument(CInstrumentConfiguration(QStringLiteral("Offline"), QStringLiteral("CoreModule"),
                                                             DeadPort(),
                                                             configuration.GetInstruments().front().GetCredential()));
    return configuration;
}

// Makes the installation, starts the stand-in on its "instrument" folder and saves the
// configuration of Configuration() over its "transfer" folder, with every folder made.
inline ::testing::AssertionResult InstallWithStandin(CServiceInstallation& installation, QProcess& standin)
{
    QString error;
    if (!installation.Create(error))
        return ::testing::AssertionFailure() << qPrintable(error);
    const int port = StartStandin(installation, standin);
    if (port <= 0)
        return ::testing::AssertionFailure() << "the stand-in did not start";
    CFileTransferAgentConfiguration configuration = Configuration(installation.Path(QStringLiteral("transfer")), port,
                                                                  false);
    MakeFolders(configuration);
    if (!SaveConfiguration(configuration, installation.ConfigurationPath()))
        return ::testing::AssertionFailure() << "the configuration was not saved";
    return ::testing::AssertionSuccess();
}
} // namespace XferServiceProgramSupport
