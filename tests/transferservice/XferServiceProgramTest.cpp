// The service program itself: its command line, one run of "XferService -e" against the
// stand-in instrument program on a temporary installation, and the service's life through the
// daemon layer (install, start, pause, resume, stop, uninstall).

#include "CHostileInstrument.h"
#include "ServiceTestSupport.h"
#include "tests/checksum/TestKey.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestPaths.h"
#include "tests/tools/standin-instrument/StandinTestSupport.h"

#include "checksum/signature/SignatureCodes.h"
#include "platform/service/CServiceController.h"
#include "transferconfig/model/TransferServiceNames.h"
#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>
#include <unistd.h>

using namespace ServiceTestSupport;

namespace
{
const char* const kUsage = "\n%1 -[i|u|e|s|v|h]\n"
                           "\t-i(nstall) [account] [password] [auto|manual]\t: Install the service, optionally using "
                           "given account, password and "
                           "service startup type.\n"
                           "\t-u(ninstall)\t: Uninstall the service.\n"
                           "\t-e(xec)\t\t: Run as a regular application. Useful for debugging.\n"
                           "\t-t(erminate)\t: Stop the service.\n"
                           "\t-v(ersion)\t: Print version and status information.\n"
                           "\t-h(elp)   \t: Show this help\n"
                           "\tNo arguments\t: Start the service.\n";

QString BuildBin()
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
        for (const char* file : {"XferService", "libkLog.so", "libkZip.so", "libkXMLloader.so", "libkXMLstorage.so",
                                 "libklibxml.so", "libkChecksumCrypto.so"}) {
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
bool WaitFor(Condition condition, int timeoutMs = 60000)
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

// Starts the service program in the foreground on the installation.
bool StartService(const CServiceInstallation& installation, QProcess& service)
{
    service.setProcessEnvironment(installation.Environment());
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(installation.Program(), {QStringLiteral("-e")});
    return service.waitForStarted();
}

// Sends SIGTERM and waits for the end, at most waitMs (killing a program that does not end); the
// milliseconds until it ended.
qint64 Terminate(QProcess& service, bool& ended, int waitMs = 10000)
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

QByteArray StandinConfig(const QString& root, int chunk = 4096)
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
int StartStandin(const CServiceInstallation& installation, QProcess& standin, const QStringList& arguments = {},
                 int chunk = 4096)
{
    const QString config = installation.Path(QStringLiteral("standin.json"));
    if (!WriteFile(config, StandinConfig(installation.Path(QStringLiteral("instrument")), chunk)))
        return 0;
    return StartStandinProgram(standin, QStringList{QStringLiteral("--config"), config} + arguments);
}

int DeadPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// One instrument "Ondrivo-1" at the port with the directories, sleeping 300 ms between cycles.
CFileTransferAgentConfiguration OneInstrument(const QString& base, int port,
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

CFileTransferAgentConfiguration Configuration(const QString& base, int port, bool withOffline)
{
    CFileTransferAgentConfiguration configuration;
    configuration.SetBaseDirectory(base);
    configuration.SetSentDirectory(QStringLiteral("sent"));
    configuration.SetFailedDirectory(QStringLiteral("failed"));
    configuration.SetNumberOfRetries(2);
    configuration.SetReadTimeoutMs(5000);
    configuration.SetServiceSleepMs(300);
    CInstrumentTypeConfiguration type(QStringLiteral("CoreModule"));
    type.AddDirectoryConfiguration(
        Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*.xml")));
    type.AddDirectoryConfiguration(CDirectoryConfiguration(QStringLiteral("import/Results"), FT_RESULT_AS, false, true,
                                                           QStringLiteral("*.zip"), false, true, ORIENTATION_LANDSCAPE,
                                                           QStringLiteral("printed")));
    type.AddDirectoryConfiguration(
        Directory(QStringLiteral("import/Logfiles"), FT_LOG, false, QStringLiteral("*.gz"), true));
    configuration.SetInstrumentTypeConfiguration(type);
    const CCredential credential(QStringLiteral("127.0.0.1"), QStringLiteral("transfer"),
                                 QStringLiteral("FileTransfer"));
    configuration.AddInstrument(
        CInstrumentConfiguration(QStringLiteral("Ondrivo-1"), QStringLiteral("CoreModule"), port, credential));
    if (withOffline)
        configuration.AddInstrument(
            CInstrumentConfiguration(QStringLiteral("Offline"), QStringLiteral("CoreModule"), DeadPort(), credential));
    return configuration;
}
} // namespace

TEST(XferServiceProgram, HelpPrintsTheUsageTextAndEndsWithZero)
{
    const QString program = BuildBin() + QStringLiteral("/XferService");
    for (const char* option : {"-h", "-help"}) {
        QProcess process;
        process.start(program, {QString::fromLatin1(option)});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardOutput()), QString::fromLatin1(kUsage).arg(program));
    }
}

TEST(XferServiceProgram, OneRunAgainstTheStandinTransfersPrintsAndRetries)
{
    CServiceInstallation installation;
    QString error;
    ASSERT_TRUE(installation.Create(error)) << qPrintable(error);
    const QString files = installation.Path(QStringLiteral("instrument"));
    QProcess standin;
    const QString requests = installation.Path(QStringLiteral("requests.log"));
    const int port = StartStandin(installation, standin, {QStringLiteral("--log"), requests});
    ASSERT_GT(port, 0);

    const QString base = installation.Path(QStringLiteral("transfer"));
    CFileTransferAgentConfiguration configuration = Configuration(base, port, true);
    MakeFolders(configuration);
    ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));
    const QString instrument = base + QStringLiteral("/Ondrivo-1/");
    for (const char* name : {"wl1.xml", "dup.xml"}) {
        ASSERT_TRUE(WriteFile(instrument + QStringLiteral("export/Worklists/") + QLatin1String(name), "<worklist/>"));
        Age(instrument + QStringLiteral("export/Worklists/") + QLatin1String(name));
    }
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/WORKLIST/dup.xml"), "already there"));
    ASSERT_TRUE(WriteZip(files + QStringLiteral("/RESULT_AS/result.zip"), {{"report.html", PagedHtml(3)}}));
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/LOG/run.gz"), QByteArray(5000, 'l')));

    QProcess service;
    EndWithTest(service);
    service.setProcessEnvironment(installation.Environment());
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(installation.Program(), {QStringLiteral("-e")});
    ASSERT_TRUE(service.waitForStarted());
    const QString pdf = installation.Path(QStringLiteral("pdf/report.pdf"));
    const bool done = WaitFor([&] {
        return Files(instrument + QStringLiteral("sent")).size() == 1
               && Files(instrument + QStringLiteral("failed")).size() == 1
               && QFileInfo::exists(instrument + QStringLiteral("import/Results/printed/report.html"))
               && QFileInfo::exists(pdf) && QFileInfo::exists(instrument + QStringLiteral("import/Logfiles/run.gz"));
    });
    service.terminate();
    ASSERT_TRUE(service.waitForFinished(30000));
    standin.terminate();
    standin.waitForFinished(10000);
    ASSERT_TRUE(done) << ReadFile(installation.TraceLog()).right(4000).constData();
    EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(service.exitCode(), 0);

    EXPECT_TRUE(Files(instrument + QStringLiteral("sent")).front().startsWith(QStringLiteral("wl1_")));
    EXPECT_TRUE(Files(instrument + QStringLiteral("failed")).front().startsWith(QStringLiteral("dup_")));
    EXPECT_EQ(Files(files + QStringLiteral("/WORKLIST")),
              (QStringList{QStringLiteral("dup.xml"), QStringLiteral("wl1.xml")}));
    EXPECT_EQ(Files(files + QStringLiteral("/RESULT_AS")), QStringList());
    EXPECT_EQ(Files(files + QStringLiteral("/LOG")), QStringList{QStringLiteral("run.gz")});

    const QString events = installation.EventLog();
    EXPECT_EQ(LinesWith(events, QStringLiteral("310006")).size(), 1);
    EXPECT_EQ(LinesWith(events, QStringLiteral("310007")).size(), 1);
    // The offline instrument is logged once in every cycle.
    const int cycles = int(LinesWith(installation.TraceLog(), QStringLiteral("file(s) were added")).size());
    EXPECT_GE(cycles, 2);
    EXPECT_EQ(int(LinesWith(events, QStringLiteral("310015")).size()), cycles);
    EXPECT_FALSE(LinesWith(requests, QStringLiteral(" Logout ")).isEmpty());

    const QString text = PdfText(pdf);
    // A long path is shortened in its middle, so only its end is certain to be printed whole.
    const QString footer = QStringLiteral("/import/Results/report.html page %1");
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(text.contains(footer.arg(page))) << qPrintable(text);
    EXPECT_FALSE(text.contains(footer.arg(4)));
    EXPECT_TRUE(text.contains(QStringLiteral("Ondrivo printing service (")));
}

TEST(XferServiceProgram, AStandinKilledMidDownloadLeavesBothSidesAsTheyWere)
{
    CServiceInstallation installation;
    QString error;
    ASSERT_TRUE(installation.Create(error)) << qPrintable(error);
    const QString files = installation.Path(QStringLiteral("instrument"));
    QProcess standin;
    const QString requests = installation.Path(QStringLiteral("requests.log"));
    const int port = StartStandin(
        installation, standin, {QStringLiteral("--log"), requests, QStringLiteral("--work-ms"), QStringLiteral("20")},
        1024);
    ASSERT_GT(port, 0);
    const QString base = installation.Path(QStringLiteral("transfer"));
    CFileTransferAgentConfiguration configuration = Configuration(base, port, false);
    MakeFolders(configuration);
    ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));
    const QByteArray content(300 * 1024, 'z');
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/RESULT_AS/big.zip"), content));

    // Killed once a few chunks have gone out.
    const qint64 pid = standin.processId();
    std::atomic<bool> killed{false};
    std::thread killer([&] {
        WaitFor([&] { return LinesWith(requests, QStringLiteral(" DownloadFile ")).size() >= 10; }, 60000);
        ::kill(pid_t(pid), SIGKILL);
        killed = true;
    });
    CFileTransferAgent agent(installation.ConfigurationPath());
    EXPECT_TRUE(agent.Execute());
    killer.join();
    standin.waitForFinished(10000);
    ASSERT_TRUE(killed);

    EXPECT_EQ(Files(base + QStringLiteral("/Ondrivo-1/import/Results")), QStringList());
    EXPECT_EQ(ReadFile(files + QStringLiteral("/RESULT_AS/big.zip")), content);
    EXPECT_TRUE(LinesWith(requests, QStringLiteral(" RemoveFile ")).isEmpty());
    EXPECT_EQ(agent.GetWaitingJobs().Count(), 1);
}

TEST(XferServiceProgram, SigtermEndsACycleHeldByAHostileInstrumentWithinSeconds)
{
    using EHostile = CHostileInstrument::EMode;
    struct Case
    {
        EHostile mode;
        qint64 announced;
        int replyPauseMs;
        int downloadsBeforeStop;
    };
    for (const Case& c : {Case{EHostile::AcceptedOnly, 4096, 0, 1}, Case{EHostile::Drip, 4096, 0, 1},
                          Case{EHostile::NeverLast, qint64(1) << 30, 20, 5}}) {
        SCOPED_TRACE(CHostileInstrument::ModeName(c.mode));
        CServiceInstallation installation;
        QString error;
        ASSERT_TRUE(installation.Create(error)) << qPrintable(error);
        CHostileInstrument hostile(c.mode, QStringLiteral("run.gz"), c.announced, FT_LOG, c.replyPauseMs);
        ASSERT_TRUE(hostile.Start());
        const QString base = installation.Path(QStringLiteral("transfer"));
        CFileTransferAgentConfiguration configuration = Configuration(base, hostile.GetPort(), false);
        // Only the stop ends the cycle early: every wait may last half a minute.
        configuration.SetReadTimeoutMs(30000);
        MakeFolders(configuration);
        ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));

        QProcess service;
        ASSERT_TRUE(StartService(installation, service));
        const bool held = WaitFor([&] { return hostile.GetDownloads() >= c.downloadsBeforeStop; }, 30000);
        QThread::msleep(200);
        bool ended = false;
        const qint64 elapsed = Terminate(service, ended);
        ASSERT_TRUE(held) << ReadFile(installation.TraceLog()).right(4000).constData();
        ASSERT_TRUE(ended);
        EXPECT_LT(elapsed, 3000);
        EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(service.exitCode(), 0);
        EXPECT_EQ(hostile.GetRemovals(), 0);
        EXPECT_EQ(Files(base + QStringLiteral("/Ondrivo-1/import/Logfiles")), QStringList());
        EXPECT_FALSE(LinesWith(installation.TraceLog(), QStringLiteral("service stopped (")).isEmpty());
    }
}

// Whether a printing child of the installation still runs (its title names the installation).
bool PrintingChildRuns(const CServiceInstallation& installation)
{
    return ServiceTestSupport::PrintingChildRuns(installation.Path(QString()));
}

TEST(XferServiceProgram, DeepPagesNeitherHoldTheServiceNorKeepItFromStopping)
{
    CServiceInstallation installation;
    QString error;
    ASSERT_TRUE(installation.Create(error)) << qPrintable(error);
    {
        QSettings settings(installation.Path(QStringLiteral("settings/KELMORA GmbH/KELMORA FileTransfer Service.conf")),
                           QSettings::IniFormat);
        settings.setValue(QLatin1String(TransferServiceNames::PRINT_TIME_LIMIT_KEY), 5000);
    }
    const QString files = installation.Path(QStringLiteral("instrument"));
    QProcess standin;
    const int port = StartStandin(installation, standin);
    ASSERT_GT(port, 0);
    const QString base = installation.Path(QStringLiteral("transfer"));
    CFileTransferAgentConfiguration configuration = OneInstrument(
        base, port,
        {Directory(QStringLiteral("results"), FT_RESULT_AS, false, QStringLiteral("*"), false, false, true),
         Directory(QStringLiteral("logs"), FT_LOG, false, QStringLiteral("*"))});
    MakeFolders(configuration);
    ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/RESULT_AS/deep.html"), NestedHtml(50000, "div")));
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/RESULT_AS/inline.html"), NestedHtml(200000, "b")));
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/RESULT_AS/report.html"), PagedHtml(2)));
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/RESULT_AS/data.bin"), QByteArray(3000, 'd')));
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/LOG/run.log"), "log"));

    QProcess service;
    EndWithTest(service);
    ASSERT_TRUE(StartService(installation, service));
    const QString results = base + QStringLiteral("/Ondrivo-1/results");
    const QString trace = installation.TraceLog();
    const auto cycles = [&] { return LinesWith(trace, QStringLiteral("file(s) were added")).size(); };
    // Both deep pages refused, the others transferred and printed, and cycles after that.
    qsizetype cyclesAtRefusal = 0;
    const bool refused = WaitFor(
        [&] {
            if (LinesWith(installation.EventLog(), QStringLiteral("310020")).size() < 2)
                return false;
            if (cyclesAtRefusal == 0)
                cyclesAtRefusal = cycles();
            return cycles() >= cyclesAtRefusal + 2;
        },
        120000);
    EXPECT_TRUE(refused) << ReadFile(trace).right(4000).constData();
    EXPECT_EQ(ReadFile(results + QStringLiteral("/data.bin")), QByteArray(3000, 'd'));
    EXPECT_EQ(ReadFile(base + QStringLiteral("/Ondrivo-1/logs/run.log")), QByteArray("log"));
    EXPECT_TRUE(QFileInfo::exists(installation.Path(QStringLiteral("pdf/report.pdf"))));
    EXPECT_TRUE(QFileInfo::exists(results + QStringLiteral("/printed/report.html")));
    EXPECT_TRUE(QFileInfo::exists(results + QStringLiteral("/deep.html")));
    EXPECT_TRUE(QFileInfo::exists(results + QStringLiteral("/inline.html")));
    EXPECT_EQ(LinesWith(installation.EventLog(), QStringLiteral("310020")).size(), 2);

    // A new deep page is being laid out when the stop comes.
    ASSERT_TRUE(WriteFile(results + QStringLiteral("/deeper.html"), NestedHtml(60000, "div")));
    const bool printing = WaitFor([&] { return !LinesWith(trace, QStringLiteral("deeper.html' within")).isEmpty(); },
                                  30000);
    QThread::msleep(500);
    bool ended = false;
    const qint64 elapsed = Terminate(service, ended);
    standin.terminate();
    standin.waitForFinished(10000);
    ASSERT_TRUE(printing) << ReadFile(trace).right(4000).constData();
    ASSERT_TRUE(ended);
    EXPECT_LT(elapsed, 3000);
    EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(service.exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return !PrintingChildRuns(installation); }, 5000));
    EXPECT_TRUE(QFileInfo::exists(results + QStringLiteral("/deeper.html")));
    EXPECT_FALSE(LinesWith(trace, QStringLiteral("service stopped (")).isEmpty());

    // Started again, the service lays out the page it was stopped in, but neither refused one.
    QProcess again;
    EndWithTest(again);
    ASSERT_TRUE(StartService(installation, again));
    const bool deeperRefused = WaitFor(
        [&] { return LinesWith(installation.EventLog(), QStringLiteral("310020")).size() >= 3; }, 60000);
    Terminate(again, ended);
    EXPECT_TRUE(deeperRefused) << ReadFile(trace).right(4000).constData();
    EXPECT_EQ(LinesWith(trace, QStringLiteral("deeper.html' within")).size(), 2);
    EXPECT_EQ(LinesWith(trace, QStringLiteral("/deep.html' within")).size(), 1);
    EXPECT_EQ(LinesWith(trace, QStringLiteral("/inline.html' within")).size(), 1);
}

// Makes the installation, starts the stand-in on its "instrument" folder and saves the
// configuration of Configuration() over its "transfer" folder, with every folder made.
::testing::AssertionResult InstallWithStandin(CServiceInstallation& installation, QProcess& standin)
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

// Puts a work list (aged, so that it is sent at once) into the instrument's upload folder and a
// page into its printing folder: what a cycle sends and prints.
::testing::AssertionResult PlaceWorklistAndPage(const QString& instrument)
{
    const QString worklist = instrument + QStringLiteral("export/Worklists/wl1.xml");
    if (!WriteFile(worklist, "<worklist/>")
        || !WriteFile(instrument + QStringLiteral("import/Results/report.html"), PagedHtml(1)))
        return ::testing::AssertionFailure() << "the work list and the page were not written";
    Age(worklist);
    return ::testing::AssertionSuccess();
}

// Links (to a file outside the transfer folders, to a FIFO, dangling), a FIFO, a device and a
// folder in the upload and the printing folder: none is uploaded, printed or moved, each is
// logged once, the plain files go on, and the stop is not held up.
TEST(XferServiceProgram, WhatIsNoPlainFileInATransferFolderIsLeftAloneAndHoldsNothingUp)
{
    CServiceInstallation installation;
    QProcess standin;
    ASSERT_TRUE(InstallWithStandin(installation, standin));
    const QString files = installation.Path(QStringLiteral("instrument"));
    const QString base = installation.Path(QStringLiteral("transfer"));
    const QByteArray key = "KEY-0123456789abcdef";
    const QString keyFile = installation.Path(QStringLiteral("data/config/cipher.key"));
    ASSERT_TRUE(WriteFile(keyFile, key));
    Age(keyFile);
    const QString fifo = installation.Path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString instrument = base + QStringLiteral("/Ondrivo-1/");
    const QString worklists = instrument + QStringLiteral("export/Worklists");
    const QString results = instrument + QStringLiteral("import/Results");
    const QList<QPair<QString, mode_t>> others = MakeOtherKinds(worklists, QStringLiteral(".xml"), keyFile, fifo)
                                                 + MakeOtherKinds(results, QStringLiteral(".html"), keyFile, fifo);
    ASSERT_GE(others.size(), 10);
    ASSERT_TRUE(PlaceWorklistAndPage(instrument));

    QProcess service;
    EndWithTest(service);
    ASSERT_TRUE(StartService(installation, service));
    const QString trace = installation.TraceLog();
    const auto cycles = [&] { return LinesWith(trace, QStringLiteral("file(s) were added")).size(); };
    qsizetype cyclesAtDone = 0;
    const bool done = WaitFor([&] {
        if (cyclesAtDone == 0) {
            if (Files(instrument + QStringLiteral("sent")).isEmpty()
                || !QFileInfo::exists(results + QStringLiteral("/printed/report.html")))
                return false;
            cyclesAtDone = cycles();
        }
        return cycles() >= cyclesAtDone + 2;
    });
    bool ended = false;
    Terminate(service, ended, 5000);
    standin.terminate();
    standin.waitForFinished(10000);
    ASSERT_TRUE(done) << ReadFile(trace).right(4000).constData();
    EXPECT_TRUE(ended);
    EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(service.exitCode(), 0);

    EXPECT_EQ(Files(files + QStringLiteral("/WORKLIST")), QStringList{QStringLiteral("wl1.xml")});
    EXPECT_EQ(Files(instrument + QStringLiteral("sent")).size(), 1);
    EXPECT_EQ(Files(instrument + QStringLiteral("failed")), QStringList());
    EXPECT_EQ(Files(installation.Path(QStringLiteral("pdf"))), QStringList{QStringLiteral("report.pdf")});
    EXPECT_FALSE(PdfText(installation.Path(QStringLiteral("pdf/report.pdf"))).contains(QString::fromLatin1(key)));
    const QString events = installation.EventLog();
    const QString leftOut = QString::number(TransferServiceEvents::LEFT_OUT);
    for (const auto& [path, kind] : others) {
        SCOPED_TRACE(qPrintable(path));
        EXPECT_EQ(KindAt(path), kind);
        EXPECT_EQ(LinesWith(events, leftOut).filter(path).size(), 1);
    }
    EXPECT_EQ(LinesWith(events, leftOut).size(), others.size());
    EXPECT_EQ(LinesWith(events, QString::number(TransferServiceEvents::PRINT_FAILED)).size(), 0);
}

// A FIFO, or a link to one, where the printing refusals are kept is not read: the service starts,
// transfers and prints, and ends on the stop.
TEST(XferServiceProgram, ARefusalStoreThatIsAFifoOrALinkToOneHoldsNothingUp)
{
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link to a FIFO" : "a FIFO");
        CServiceInstallation installation;
        QProcess standin;
        ASSERT_TRUE(InstallWithStandin(installation, standin));
        const QString base = installation.Path(QStringLiteral("transfer"));
        const QString store = installation.Path(QLatin1String("data/")
                                                + QLatin1String(CFileTransferAgent::PrintRefusalsFileName));
        const QString fifo = link ? installation.Path(QStringLiteral("pipe")) : store;
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (link) {
            ASSERT_TRUE(QFile::link(fifo, store));
        }
        const QString instrument = base + QStringLiteral("/Ondrivo-1/");
        ASSERT_TRUE(PlaceWorklistAndPage(instrument));

        QProcess service;
        EndWithTest(service);
        ASSERT_TRUE(StartService(installation, service));
        const bool done = WaitFor([&] {
            return Files(instrument + QStringLiteral("sent")).size() == 1
                   && QFileInfo::exists(instrument + QStringLiteral("import/Results/printed/report.html"));
        });
        bool ended = false;
        Terminate(service, ended, 5000);
        standin.terminate();
        standin.waitForFinished(10000);
        ASSERT_TRUE(done) << ReadFile(installation.TraceLog()).right(4000).constData();
        ASSERT_TRUE(ended);
        EXPECT_EQ(service.exitCode(), 0);
        EXPECT_EQ(KindAt(store), link ? S_IFLNK : S_IFIFO);
        EXPECT_FALSE(
            LinesWith(installation.TraceLog(), QStringLiteral("cannot be read, all are tried again")).isEmpty());
    }
}

// A FIFO, or a link to one, in the place of the configuration or of the key file is not waited
// for: the service reports the file it cannot read (310001, 250002 with the key file) and ends
// on the stop.
TEST(XferServiceProgram, AConfigurationOrKeyFileThatIsAFifoHoldsNothingUp)
{
    enum class EPlace
    {
        Configuration,
        ConfigurationLink,
        KeyFile
    };
    struct Case
    {
        const char* what;
        EPlace place;
    };
    for (const Case& c : {Case{"the configuration a FIFO", EPlace::Configuration},
                          Case{"the configuration a link to a FIFO", EPlace::ConfigurationLink},
                          Case{"the key file a FIFO", EPlace::KeyFile}}) {
        SCOPED_TRACE(c.what);
        CServiceInstallation installation;
        QString error;
        ASSERT_TRUE(installation.Create(error)) << qPrintable(error);
        const QString fifo = c.place == EPlace::Configuration ? installation.ConfigurationPath()
                                                              : installation.Path(QStringLiteral("data/config/pipe"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcessEnvironment environment = installation.Environment();
        QString expected;
        if (c.place == EPlace::KeyFile) {
            CFileTransferAgentConfiguration configuration =
                Configuration(installation.Path(QStringLiteral("transfer")), DeadPort(), true);
            MakeFolders(configuration);
            ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));
            environment.insert(QLatin1String(CipherKey::ENV_KEY_FILE), fifo);
            expected = QString::number(SignatureCodes::SIGNATURE_NOT_COMPUTED);
        } else {
            if (c.place == EPlace::ConfigurationLink)
                ASSERT_TRUE(QFile::link(fifo, installation.ConfigurationPath()));
            expected = QString::number(TransferServiceEvents::CONFIGURATION_NOT_LOADED);
        }

        QProcess service;
        EndWithTest(service);
        service.setProcessEnvironment(environment);
        service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        service.start(installation.Program(), {QStringLiteral("-e")});
        ASSERT_TRUE(service.waitForStarted());
        const bool reported = WaitFor([&] { return !LinesWith(installation.EventLog(), expected).isEmpty(); });
        bool ended = false;
        Terminate(service, ended, 5000);
        ASSERT_TRUE(reported) << ReadFile(installation.TraceLog()).right(4000).constData();
        EXPECT_TRUE(ended);
        EXPECT_EQ(service.exitCode(), 0);
        EXPECT_EQ(KindAt(fifo), mode_t(S_IFIFO));
        if (c.place == EPlace::KeyFile)
            EXPECT_FALSE(LinesWith(installation.EventLog(), expected).filter(fifo).isEmpty());
    }
}

TEST(XferServiceProgram, TheDaemonLayerInstallsStartsPausesResumesStopsAndUninstalls)
{
    CServiceInstallation installation;
    QString error;
    ASSERT_TRUE(installation.Create(error)) << qPrintable(error);
    CFileTransferAgentConfiguration configuration = Configuration(installation.Path(QStringLiteral("transfer")),
                                                                  DeadPort(), false);
    MakeFolders(configuration);
    ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));
    const QProcessEnvironment environment = installation.Environment();
    for (const QString& key : environment.keys())
        qputenv(key.toLocal8Bit().constData(), environment.value(key).toLocal8Bit());

    platform::CServiceController controller(QString::fromLatin1(TransferServiceNames::SERVICE_NAME));
    EXPECT_FALSE(controller.IsInstalled());
    ASSERT_TRUE(controller.Install(installation.Program())) << qPrintable(controller.GetLastError());
    EXPECT_TRUE(controller.IsInstalled());
    EXPECT_EQ(controller.GetStartupType(), platform::SERVICE_AUTO_START);
    EXPECT_EQ(controller.GetServiceFilePath(), QFileInfo(installation.Program()).canonicalFilePath());
    // A second installation with another startup type changes the service in place.
    QProcess reinstall;
    reinstall.start(installation.Program(), {QStringLiteral("-i"), QString(), QString(), QStringLiteral("manual")});
    ASSERT_TRUE(reinstall.waitForFinished(30000));
    EXPECT_EQ(reinstall.exitCode(), 0);
    EXPECT_EQ(controller.GetStartupType(), platform::SERVICE_MANUAL_START);

    ASSERT_TRUE(controller.Start()) << qPrintable(controller.GetLastError());
    EXPECT_TRUE(controller.IsRunning());
    EXPECT_FALSE(controller.Start());
    const QString trace = installation.TraceLog();
    ASSERT_TRUE(WaitFor([&] { return !LinesWith(trace, QStringLiteral("service started (")).isEmpty(); }));
    ASSERT_TRUE(controller.Pause());
    EXPECT_TRUE(WaitFor([&] { return !LinesWith(trace, QStringLiteral("service paused (")).isEmpty(); }));
    ASSERT_TRUE(controller.Resume());
    EXPECT_TRUE(WaitFor([&] { return !LinesWith(trace, QStringLiteral("service resumed (")).isEmpty(); }));
    ASSERT_TRUE(controller.Stop()) << qPrintable(controller.GetLastError());
    EXPECT_FALSE(controller.IsRunning());
    EXPECT_FALSE(LinesWith(trace, QStringLiteral("service stopped (")).isEmpty());
    EXPECT_FALSE(controller.Stop());

    ASSERT_TRUE(controller.Uninstall()) << qPrintable(controller.GetLastError());
    EXPECT_FALSE(controller.IsInstalled());
    EXPECT_EQ(Files(installation.Path(QStringLiteral("services"))), QStringList());
    qunsetenv("DS_SERVICE_DIR");
    qunsetenv("DS_SYSTEM_SETTINGS_DIR");
}

TEST(XferServiceProgram, TheKeyFileSettingIsReadFromTheSystemScopeWhereTheServiceSettingsLive)
{
    CServiceInstallation installation;
    QString error;
    ASSERT_TRUE(installation.Create(error)) << qPrintable(error);
    const QString files = installation.Path(QStringLiteral("instrument"));
    QProcess standin;
    const int port = StartStandin(installation, standin);
    ASSERT_GT(port, 0);

    // The page enciphered the password under the key that the system-scope setting names.
    CTestKey key;
    {
        QSettings settings(installation.Path(QStringLiteral("settings/%1/%2.conf")
                                                 .arg(QLatin1String(CipherKey::SETTINGS_ORGANISATION),
                                                      QLatin1String(CipherKey::SETTINGS_APPLICATION))),
                           QSettings::IniFormat);
        settings.setValue(QLatin1String(CipherKey::SETTING_KEY_FILE), key.Path());
    }
    const QString base = installation.Path(QStringLiteral("transfer"));
    CFileTransferAgentConfiguration configuration = OneInstrument(
        base, port, {Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"), true)});
    MakeFolders(configuration);
    ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/LOG/run.log"), "log"));

    // The service's account has a setting of its own naming another key: it is not read.
    const QString userConfig = installation.Path(QStringLiteral("user-config"));
    ASSERT_TRUE(WriteFile(installation.Path(QStringLiteral("other.key")), "ffeeddccbbaa99887766554433221100\n"));
    {
        QSettings settings(userConfig
                               + QStringLiteral("/%1/%2.conf")
                                     .arg(QLatin1String(CipherKey::SETTINGS_ORGANISATION),
                                          QLatin1String(CipherKey::SETTINGS_APPLICATION)),
                           QSettings::IniFormat);
        settings.setValue(QLatin1String(CipherKey::SETTING_KEY_FILE), installation.Path(QStringLiteral("other.key")));
    }
    QProcessEnvironment environment = installation.Environment();
    environment.remove(QLatin1String(CipherKey::ENV_KEY_FILE));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), userConfig);

    QProcess service;
    service.setProcessEnvironment(environment);
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(installation.Program(), {QStringLiteral("-e")});
    ASSERT_TRUE(service.waitForStarted());
    const QString arrived = base + QStringLiteral("/Ondrivo-1/import/run.log");
    const bool done = WaitFor([&] { return QFileInfo::exists(arrived); });
    service.terminate();
    ASSERT_TRUE(service.waitForFinished(30000));
    standin.terminate();
    standin.waitForFinished(10000);
    ASSERT_TRUE(done) << ReadFile(installation.TraceLog()).right(4000).constData();
    EXPECT_EQ(ReadFile(arrived), QByteArray("log"));
    EXPECT_TRUE(LinesWith(installation.EventLog(), QStringLiteral("510009")).isEmpty());
    EXPECT_TRUE(LinesWith(installation.EventLog(), QStringLiteral("310018")).isEmpty());
}

TEST(XferServiceProgram, WithoutItsCipherModuleTheServiceNamesTheModuleOnceInsteadOfEveryPassword)
{
    CServiceInstallation installation;
    QString error;
    ASSERT_TRUE(installation.Create(error, false)) << qPrintable(error);
    const QString base = installation.Path(QStringLiteral("transfer"));
    // Two instruments, their passwords enciphered by this process, which has the module.
    CFileTransferAgentConfiguration configuration = Configuration(base, DeadPort(), true);
    MakeFolders(configuration);
    ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));

    QProcess service;
    EndWithTest(service);
    ASSERT_TRUE(StartService(installation, service));
    // Three cycles, each leaving out both instruments.
    const bool cycled = WaitFor(
        [&] { return LinesWith(installation.TraceLog(), QStringLiteral(" is left out of this cycle")).size() >= 6; });
    service.terminate();
    ASSERT_TRUE(service.waitForFinished(30000));
    ASSERT_TRUE(cycled) << ReadFile(installation.TraceLog()).right(4000).constData();
    const QStringList installationFault = LinesWith(installation.EventLog(), QStringLiteral("250003"));
    ASSERT_EQ(installationFault.size(), 1) << ReadFile(installation.EventLog()).constData();
    EXPECT_TRUE(installationFault.front().contains(QStringLiteral("the digest and cipher module cannot be loaded")))
        << qPrintable(installationFault.front());
    EXPECT_TRUE(installationFault.front().contains(installation.Path(QStringLiteral("bin/libkChecksumCrypto.so"))))
        << qPrintable(installationFault.front());
    EXPECT_TRUE(LinesWith(installation.EventLog(), QStringLiteral("510009")).isEmpty());
}
