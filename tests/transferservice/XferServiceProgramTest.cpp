// The service program itself: its command line, one run of "XferService -e" against the
// stand-in instrument program on a temporary installation, and the service's life through the
// daemon layer (install, start, pause, resume, stop, uninstall).

#include "CHostileInstrument.h"
#include "XferServiceProgramSupport.h"
#include "tests/checksum/TestKey.h"
#include "tests/support/ChildProcess.h"

#include "platform/service/CServiceController.h"
#include "transferconfig/model/TransferServiceNames.h"
#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include <QDir>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

using namespace XferServiceProgramSupport;

namespace
{
// The usage text as the service prints it, tabs and line breaks included, in one piece.
const char* const kUsage =
    "\n%1 -[i|u|e|s|v|h]\n\t-i(nstall) [account] [password] [auto|manual]\t: Install the service, optionally using "
    "given account, password and service startup type.\n\t-u(ninstall)\t: Uninstall the service.\n\t-e(xec)\t\t: "
    "Run as a regular application. Useful for debugging.\n\t-t(erminate)\t: Stop the service.\n\t-v(ersion)\t: "
    "Print version and status information.\n\t-h(elp)   \t: Show this help\n\tNo arguments\t: Start the service.\n";
} // namespace

// The usage text is compared whole, so every tab, blank and line break counts. Its %1 is replaced
// by the path the program was started with, which is why the test starts it by the same string
// that it puts into the expected text.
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

// Everything is seeded before the service starts: two worklists to upload, an archive and a log
// file to download. The test then waits for the end states on disk, stops both processes and only
// after that compares folders, event log, trace, request log and the printed PDF.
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
    // The last argument adds a second instrument, which is offline. Its failures are counted
    // further down to show that it neither stops the cycle nor keeps the first instrument from
    // being served.
    CFileTransferAgentConfiguration configuration = Configuration(base, port, true);
    MakeFolders(configuration);
    ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));
    const QString instrument = base + QStringLiteral("/Ondrivo-1/");
    for (const char* name : {"wl1.xml", "dup.xml"}) {
        ASSERT_TRUE(WriteFile(instrument + QStringLiteral("export/Worklists/") + QLatin1String(name), "<worklist/>"));
        Age(instrument + QStringLiteral("export/Worklists/") + QLatin1String(name));
    }
    // The instrument already holds a file of this name, so of the two worklists wl1.xml is taken
    // and dup.xml is not. That gives one file each for the "sent" and "failed" folders.
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/WORKLIST/dup.xml"), "already there"));
    // The archive is unpacked after the download and its page printed, so one file exercises the
    // whole chain. Its three pages are looked for one by one in the PDF at the end.
    ASSERT_TRUE(WriteZip(files + QStringLiteral("/RESULT_AS/result.zip"), {{"report.html", PagedHtml(3)}}));
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/LOG/run.gz"), QByteArray(5000, 'l')));

    QProcess service;
    EndWithTest(service);
    service.setProcessEnvironment(installation.Environment());
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(installation.Program(), {QStringLiteral("-e")});
    ASSERT_TRUE(service.waitForStarted());
    const QString pdf = installation.Path(QStringLiteral("pdf/report.pdf"));
    // The outcome is kept instead of asserted at once, because both processes have to be ended
    // first. The assertion further down then shows the end of a trace that is no longer being
    // written.
    const bool done = WaitFor([&] {
        return Files(instrument + QStringLiteral("sent")).size() == 1
               && Files(instrument + QStringLiteral("failed")).size() == 1
               && QFileInfo::exists(instrument + QStringLiteral("import/Results/printed/report.html"))
               && QFileInfo::exists(pdf) && QFileInfo::exists(instrument + QStringLiteral("import/Logfiles/run.gz"));
    });
    // On Unix this sends SIGTERM. A process that the signal itself killed would be reported as
    // CrashExit, so NormalExit with code 0 shows that the service caught the signal and ended by
    // its own path.
    service.terminate();
    ASSERT_TRUE(service.waitForFinished(30000));
    standin.terminate();
    standin.waitForFinished(10000);
    ASSERT_TRUE(done) << ReadFile(installation.TraceLog()).right(4000).constData();
    EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(service.exitCode(), 0);

    // Calling front() is valid here because the wait above succeeded only with exactly one file in
    // each of the two folders. Only the beginning of the name is compared, since the service puts
    // something of its own after the underscore.
    EXPECT_TRUE(Files(instrument + QStringLiteral("sent")).front().startsWith(QStringLiteral("wl1_")));
    EXPECT_TRUE(Files(instrument + QStringLiteral("failed")).front().startsWith(QStringLiteral("dup_")));
    EXPECT_EQ(Files(files + QStringLiteral("/WORKLIST")),
              (QStringList{QStringLiteral("dup.xml"), QStringLiteral("wl1.xml")}));
    // The two download folders differ on purpose: the result archive is gone from the instrument
    // after its transfer, while the log file has been copied and stays there.
    EXPECT_EQ(Files(files + QStringLiteral("/RESULT_AS")), QStringList());
    EXPECT_EQ(Files(files + QStringLiteral("/LOG")), QStringList{QStringLiteral("run.gz")});

    const QString events = installation.EventLog();
    // One event for the upload that went through and one for the one that did not. Since several
    // cycles have run, a count of one also shows that neither file was handled again.
    EXPECT_EQ(LinesWith(events, QStringLiteral("310006")).size(), 1);
    EXPECT_EQ(LinesWith(events, QStringLiteral("310007")).size(), 1);
    // The offline instrument is logged once in every cycle; the stop may end the last cycle
    // after its files were added and before it came to that instrument.
    const int cycles = int(LinesWith(installation.TraceLog(), QStringLiteral("file(s) were added")).size());
    // With a single cycle the lower bound below would be 0 and would prove nothing. Two cycles
    // demand at least one event for the offline instrument.
    EXPECT_GE(cycles, 2);
    const int offline = int(LinesWith(events, QStringLiteral("310015")).size());
    EXPECT_LE(offline, cycles);
    EXPECT_GE(offline, cycles - 1);
    EXPECT_FALSE(LinesWith(requests, QStringLiteral(" Logout ")).isEmpty());

    const QString text = PdfText(pdf);
    // A long path is shortened in its middle, so only its end is certain to be printed whole.
    const QString footer = QStringLiteral("/import/Results/report.html page %1");
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(text.contains(footer.arg(page))) << qPrintable(text);
    // The page has three printed pages, so a fourth footer would mean that the layout added a page
    // or that the numbering ran on.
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
    // The file must be large enough to outlast the ten download requests waited for below. If it
    // were complete by then, the kill would no longer interrupt anything.
    const QByteArray content(300 * 1024, 'z');
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/RESULT_AS/big.zip"), content));

    // Killed once a few chunks have gone out.
    const qint64 pid = standin.processId();
    std::atomic<bool> killed{false};
    // Execute() blocks the calling thread until the cycle is over, so the request log has to be
    // watched from another one. The signal is sent even if the wait runs out after 60 seconds, so
    // the thread comes to an end either way.
    std::thread killer([&] {
        WaitFor([&] { return LinesWith(requests, QStringLiteral(" DownloadFile ")).size() >= 10; }, 60000);
        ::kill(pid_t(pid), SIGKILL);
        killed = true;
    });
    CFileTransferAgent agent(installation.ConfigurationPath());
    // This must stay an EXPECT. An ASSERT would leave the function before join(), and destroying a
    // std::thread that is still joinable terminates the whole test program. The cycle counts as
    // carried out although its instrument vanished.
    EXPECT_TRUE(agent.Execute());
    killer.join();
    standin.waitForFinished(10000);
    ASSERT_TRUE(killed);

    // Nothing of the partial download may show up in the folder that others read. The instrument
    // still has its file with the full content and was not asked to remove it, so the transfer can
    // be repeated from the beginning.
    EXPECT_EQ(Files(base + QStringLiteral("/Ondrivo-1/import/Results")), QStringList());
    EXPECT_EQ(ReadFile(files + QStringLiteral("/RESULT_AS/big.zip")), content);
    EXPECT_TRUE(LinesWith(requests, QStringLiteral(" RemoveFile ")).isEmpty());
    // The interrupted download is still on the agent's list of work and has been neither dropped
    // nor counted as finished.
    EXPECT_EQ(agent.GetWaitingJobs().Count(), 1);
}

// Each case makes the service hang in a download in a different way, stops it there and measures
// how long it takes to end. Afterwards nothing may have been removed from the instrument or left
// in the target folder.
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
    // The last case announces 2^30 = 1073741824 octets and pauses 20 ms before its replies, so its
    // download is still going on when the fifth request arrives. The other two are stopped after
    // their first request.
    for (const Case& c : {Case{EHostile::AcceptedOnly, 4096, 0, 1}, Case{EHostile::Drip, 4096, 0, 1},
                          Case{EHostile::NeverLast, qint64(1) << 30, 20, 5}}) {
        SCOPED_TRACE(CHostileInstrument::ModeName(c.mode));
        // Every case gets an installation of its own. The search for the stop line in the trace
        // can therefore not be satisfied by the service of an earlier case.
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
        // The request has been counted by the instrument at this point. The short pause lets the
        // service get into its wait for the answer, which is the state that the stop has to break.
        QThread::msleep(200);
        bool ended = false;
        const qint64 elapsed = Terminate(service, ended);
        ASSERT_TRUE(held) << ReadFile(installation.TraceLog()).right(4000).constData();
        ASSERT_TRUE(ended);
        // Three seconds against a read timeout of thirty: a service that sat out its wait before
        // looking at the stop would miss this limit by far.
        EXPECT_LT(elapsed, 3000);
        EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(service.exitCode(), 0);
        // A download that was cut off must not lead to the removal of the source, or the file
        // would be lost on both sides.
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

// The test has three parts: pages too deep to lay out are refused while the rest of the work goes
// on, a stop arrives in the middle of a layout, and a second start shows which pages are tried
// again. All parts share one event log and one trace, so the counts add up over both runs.
TEST(XferServiceProgram, DeepPagesNeitherHoldTheServiceNorKeepItFromStopping)
{
    CServiceInstallation installation;
    QString error;
    ASSERT_TRUE(installation.Create(error)) << qPrintable(error);
    {
        // The braces matter: QSettings writes its changes at the latest when it is destroyed, so
        // the file is complete before the service is started and reads it.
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
    // Two pages that are to be refused lie next to an ordinary page, a file that is no page and a
    // log in another directory. The last three show that a refusal holds up neither its own
    // directory nor the next one.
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
            // The cycle count is fixed at the first look that finds both refusals. If that is at
            // cycle 4, the wait ends at cycle 6, so at least two cycles have started with the
            // refused pages still in the folder.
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
    // A refused page is not lost: it stays where it was downloaded and is not moved to the
    // "printed" folder as report.html is.
    EXPECT_TRUE(QFileInfo::exists(results + QStringLiteral("/deep.html")));
    EXPECT_TRUE(QFileInfo::exists(results + QStringLiteral("/inline.html")));
    // The count is still two after the further cycles, so a page that stays in the folder is not
    // refused anew each time.
    EXPECT_EQ(LinesWith(installation.EventLog(), QStringLiteral("310020")).size(), 2);

    // A new deep page is being laid out when the stop comes.
    ASSERT_TRUE(WriteFile(results + QStringLiteral("/deeper.html"), NestedHtml(60000, "div")));
    // The service traces this line when it begins to print a page. The test uses it as the signal
    // that the layout is under way, and later counts it to learn how often each page was tried.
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
    // The printing child is a process of its own and may outlive the service by a moment, so its
    // end is waited for instead of being checked once.
    EXPECT_TRUE(WaitFor([&] { return !PrintingChildRuns(installation); }, 5000));
    // An interrupted page counts as neither printed nor refused. It has to stay in place, since
    // the next start relies on finding it there.
    EXPECT_TRUE(QFileInfo::exists(results + QStringLiteral("/deeper.html")));
    EXPECT_FALSE(LinesWith(trace, QStringLiteral("service stopped (")).isEmpty());

    // Started again, the service lays out the page it was stopped in, but neither refused one.
    QProcess again;
    EndWithTest(again);
    ASSERT_TRUE(StartService(installation, again));
    // The event log goes on from the first run, which left two refusals in it. The third can
    // therefore only come from the page that was interrupted.
    const bool deeperRefused = WaitFor(
        [&] { return LinesWith(installation.EventLog(), QStringLiteral("310020")).size() >= 3; }, 60000);
    Terminate(again, ended);
    EXPECT_TRUE(deeperRefused) << ReadFile(trace).right(4000).constData();
    // Two attempts for this page: one that the stop cut short and one after the restart. The two
    // pages below stay at one attempt, so their refusal is remembered beyond the life of the
    // process.
    EXPECT_EQ(LinesWith(trace, QStringLiteral("deeper.html' within")).size(), 2);
    EXPECT_EQ(LinesWith(trace, QStringLiteral("/deep.html' within")).size(), 1);
    EXPECT_EQ(LinesWith(trace, QStringLiteral("/inline.html' within")).size(), 1);
}

// Makes the installation with a configuration of one instrument on a port where nothing listens.
void InstallWithSilentInstrument(CServiceInstallation& installation)
{
    // ASSERT macros return only from the function they stand in, which also has to return void.
    // Callers therefore wrap this function in ASSERT_NO_FATAL_FAILURE, or they would go on with a
    // half-made installation.
    QString error;
    ASSERT_TRUE(installation.Create(error)) << qPrintable(error);
    CFileTransferAgentConfiguration configuration = Configuration(installation.Path(QStringLiteral("transfer")),
                                                                  DeadPort(), false);
    MakeFolders(configuration);
    ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));
}

// The calls follow the life of a service in order, and each step relies on the one before. The
// controller works in this process while the service runs in another, so what the service itself
// did is read from its trace.
TEST(XferServiceProgram, TheDaemonLayerInstallsStartsPausesResumesStopsAndUninstalls)
{
    CServiceInstallation installation;
    ASSERT_NO_FATAL_FAILURE(InstallWithSilentInstrument(installation));
    const QProcessEnvironment environment = installation.Environment();
    // The controller runs inside the test process and has no environment argument. The variables
    // that lead to the temporary installation are therefore set for this process, and the programs
    // started from here inherit them.
    for (const QString& key : environment.keys())
        qputenv(key.toLocal8Bit().constData(), environment.value(key).toLocal8Bit());

    platform::CServiceController controller(QString::fromLatin1(TransferServiceNames::SERVICE_NAME));
    EXPECT_FALSE(controller.IsInstalled());
    ASSERT_TRUE(controller.Install(installation.Program())) << qPrintable(controller.GetLastError());
    EXPECT_TRUE(controller.IsInstalled());
    EXPECT_EQ(controller.GetStartupType(), platform::SERVICE_AUTO_START);
    // The controller reports the path with symbolic links resolved, so the expected path is
    // brought into the same form before the comparison.
    EXPECT_EQ(controller.GetServiceFilePath(), QFileInfo(installation.Program()).canonicalFilePath());
    // A second installation with another startup type changes the service in place.
    QProcess reinstall;
    // The two empty arguments hold the places of account and password. Without them "manual" would
    // be taken for the account, since -i reads its arguments by position.
    reinstall.start(installation.Program(), {QStringLiteral("-i"), QString(), QString(), QStringLiteral("manual")});
    ASSERT_TRUE(reinstall.waitForFinished(30000));
    EXPECT_EQ(reinstall.exitCode(), 0);
    // The change was made by another process, yet the controller created before it reports the new
    // type. It therefore does not rely on what it saw at its own installation call.
    EXPECT_EQ(controller.GetStartupType(), platform::SERVICE_MANUAL_START);

    ASSERT_TRUE(controller.Start()) << qPrintable(controller.GetLastError());
    EXPECT_TRUE(controller.IsRunning());
    // Starting a service that already runs is reported as a failure, and so is stopping one that
    // has ended, further down.
    EXPECT_FALSE(controller.Start());
    const QString trace = installation.TraceLog();
    // This is an ASSERT because the next step needs a service that has finished starting. Pausing
    // it earlier would test the start and not the pause.
    ASSERT_TRUE(WaitFor([&] { return !LinesWith(trace, QStringLiteral("service started (")).isEmpty(); }));
    ASSERT_TRUE(controller.Pause());
    // Pause() returning true says that the request was delivered. That the service acted on it
    // shows only in its trace, which may come later, hence the wait.
    EXPECT_TRUE(WaitFor([&] { return !LinesWith(trace, QStringLiteral("service paused (")).isEmpty(); }));
    ASSERT_TRUE(controller.Resume());
    EXPECT_TRUE(WaitFor([&] { return !LinesWith(trace, QStringLiteral("service resumed (")).isEmpty(); }));
    ASSERT_TRUE(controller.Stop()) << qPrintable(controller.GetLastError());
    EXPECT_FALSE(controller.IsRunning());
    // No wait is needed here: the service has written its last line before Stop() returns, unlike
    // the pause and resume requests above.
    EXPECT_FALSE(LinesWith(trace, QStringLiteral("service stopped (")).isEmpty());
    EXPECT_FALSE(controller.Stop());

    ASSERT_TRUE(controller.Uninstall()) << qPrintable(controller.GetLastError());
    EXPECT_FALSE(controller.IsInstalled());
    EXPECT_EQ(Files(installation.Path(QStringLiteral("services"))), QStringList());
    // Variables set with qputenv belong to the process and not to the installation. Left in place,
    // they would direct later tests in this process to the folders of this one.
    qunsetenv("DS_SERVICE_DIR");
    qunsetenv("DS_SYSTEM_SETTINGS_DIR");
}

// Makes the installation, starts the stand-in program on it, names the key file in the suite's
// system-scope settings and configures one instrument (its password enciphered under the key) whose
// log files download into "transfer/Ondrivo-1/import"; one, run.log, waits on the instrument.
void InstallWithNamedKey(CServiceInstallation& installation, QProcess& standin, const CTestKey& key)
{
    QString error;
    ASSERT_TRUE(installation.Create(error)) << qPrintable(error);
    const int port = StartStandin(installation, standin);
    ASSERT_GT(port, 0);
    {
        // The setting must be on disk before a service is started on this installation, so the
        // QSettings object is confined to this block and written out at its end.
        QSettings settings(installation.SettingsPath(CipherKey::SETTINGS_ORGANISATION, CipherKey::SETTINGS_APPLICATION),
                           QSettings::IniFormat);
        settings.setValue(QLatin1String(CipherKey::SETTING_KEY_FILE), key.Path());
    }
    CFileTransferAgentConfiguration configuration = OneInstrument(
        installation.Path(QStringLiteral("transfer")), port,
        {Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"), true)});
    MakeFolders(configuration);
    ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));
    ASSERT_TRUE(WriteFile(installation.Path(QStringLiteral("instrument/LOG/run.log")), "log"));
}

// Two settings files name different keys, and only one of the keys fits the stored password. The
// service can log in and fetch run.log only if it takes the right one, so the arrival of the file
// is the proof.
TEST(XferServiceProgram, TheKeyFileSettingIsReadFromTheSystemScopeWhereTheServiceSettingsLive)
{
    CServiceInstallation installation;
    QProcess standin;
    // The page enciphered the password under the key that the system-scope setting names.
    CTestKey key;
    ASSERT_NO_FATAL_FAILURE(InstallWithNamedKey(installation, standin, key));
    const QString base = installation.Path(QStringLiteral("transfer"));

    // The service's account has a setting of its own naming another key: it is not read.
    const QString userConfig = installation.Path(QStringLiteral("user-config"));
    ASSERT_TRUE(WriteFile(installation.Path(QStringLiteral("other.key")), "ffeeddccbbaa99887766554433221100\n"));
    {
        // On Unix, Qt keeps user-scope settings under XDG_CONFIG_HOME as
        // organisation/application.conf. Building exactly this path makes the file one that a
        // user-scope lookup would really find.
        QSettings settings(userConfig
                               + QStringLiteral("/%1/%2.conf")
                                     .arg(QLatin1String(CipherKey::SETTINGS_ORGANISATION),
                                          QLatin1String(CipherKey::SETTINGS_APPLICATION)),
                           QSettings::IniFormat);
        settings.setValue(QLatin1String(CipherKey::SETTING_KEY_FILE), installation.Path(QStringLiteral("other.key")));
    }
    QProcessEnvironment environment = installation.Environment();
    // A key file named by the environment would answer the question without any settings file.
    // Removing the variable leaves the two settings files as the only sources that the test tells
    // apart.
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
    // No password was left undeciphered at any time, not even in a cycle before the one that
    // succeeded.
    EXPECT_TRUE(LinesWith(installation.EventLog(), QStringLiteral("510009")).isEmpty());
    EXPECT_TRUE(LinesWith(installation.EventLog(), QStringLiteral("310018")).isEmpty());
}

// One agent works on a data root at a time. A second one run with -e while the first runs does not
// start and names the first by its process id (310035); -v and -t see the first, though it is not
// the installed service, and -t leaves it running. Once the first ends, the root is free again.
TEST(XferServiceProgram, OneAgentWorksOnADataRootAtATime)
{
    CServiceInstallation installation;
    ASSERT_NO_FATAL_FAILURE(InstallWithSilentInstrument(installation));
    // The installation's root is the data root of a service without "RootDir".
    const QString root = QDir::cleanPath(installation.Path(QString()));

    QProcess first;
    EndWithTest(first);
    ASSERT_TRUE(StartService(installation, first));
    // The second process may start only when the first is known to hold the root. Otherwise the
    // two would race and either could be the one that is refused.
    ASSERT_TRUE(WaitFor([&] {
        return !LinesWith(installation.TraceLog(), QStringLiteral("service started (")).isEmpty();
    })) << ReadFile(installation.TraceLog()).right(4000).constData();
    // The id is read while the process runs, because QProcess gives 0 once it has ended. Both the
    // refusal and the status text are expected to contain it.
    const QString firstId = QString::number(first.processId());

    QProcess second;
    EndWithTest(second);
    ASSERT_TRUE(StartService(installation, second));
    // Nobody stops the second process. It has to end by itself, and its exit code other than 0
    // tells the caller that it did not do its work.
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_NE(second.exitCode(), 0);
    const QStringList refused = LinesWith(installation.EventLog(), QStringLiteral("310035"));
    ASSERT_EQ(refused.size(), 1) << ReadFile(installation.EventLog()).constData();
    EXPECT_TRUE(refused.front().contains(
        QStringLiteral("another transfer agent, process %1, works on the data root %2.").arg(firstId, root)))
        << qPrintable(refused.front());

    const QString apart = QStringLiteral("Process %1 of the program, started apart from the installed service (with "
                                         "-e), works on %2")
                              .arg(firstId, root);
    for (const char* command : {"-v", "-t"}) {
        SCOPED_TRACE(command);
        QProcess asked;
        asked.setProcessEnvironment(installation.Environment());
        asked.start(installation.Program(), {QLatin1String(command)});
        ASSERT_TRUE(asked.waitForFinished(30000));
        const QString said = QString::fromLocal8Bit(asked.readAllStandardOutput());
        EXPECT_TRUE(said.contains(apart)) << qPrintable(said);
    }
    // This is checked after the loop, so that it covers -t, which stops only the installed service
    // and merely reports this process.
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(30000));
    QProcess asked;
    asked.setProcessEnvironment(installation.Environment());
    asked.start(installation.Program(), {QStringLiteral("-v")});
    ASSERT_TRUE(asked.waitForFinished(30000));
    // The same question as before, now with the first process gone: the status no longer names a
    // holder, so nothing it left behind keeps the root occupied.
    EXPECT_FALSE(QString::fromLocal8Bit(asked.readAllStandardOutput()).contains(QStringLiteral("works on")));
}

// The settings files the service read at its start go away while it runs: the suite's that named
// the key file is named instead of every password it leaves undeciphered (310037, not 510009), and
// the service's own is named with the data root it gave (310036), each once.
TEST(XferServiceProgram, ASettingsFileGoneSinceTheStartIsNamedNotThePasswords)
{
    CServiceInstallation installation;
    QProcess standin;
    CTestKey key;
    ASSERT_NO_FATAL_FAILURE(InstallWithNamedKey(installation, standin, key));
    const QString base = installation.Path(QStringLiteral("transfer"));
    const QString keySettings = installation.SettingsPath(CipherKey::SETTINGS_ORGANISATION,
                                                          CipherKey::SETTINGS_APPLICATION);
    const QString serviceSettings = installation.SettingsPath(TransferServiceNames::ORGANISATION,
                                                              TransferServiceNames::SERVICE_NAME);
    // The check guards the test itself: without this file the service would have read nothing from
    // it at its start and would have no reason to report it gone.
    ASSERT_TRUE(QFileInfo::exists(serviceSettings));

    QProcessEnvironment environment = installation.Environment();
    environment.remove(QLatin1String(CipherKey::ENV_KEY_FILE));
    QProcess service;
    EndWithTest(service);
    ASSERT_TRUE(StartService(installation, service, environment));
    // A finished download shows that the service had read the key setting and deciphered the
    // password before the files are taken away. Without it the case would be a start without
    // settings, which is a different one.
    const bool transferred = WaitFor(
        [&] { return QFileInfo::exists(base + QStringLiteral("/Ondrivo-1/import/run.log")); });
    ASSERT_TRUE(QFile::rename(keySettings, installation.Path(QStringLiteral("suite-settings-aside"))));
    ASSERT_TRUE(QFile::rename(serviceSettings, installation.Path(QStringLiteral("service-settings-aside"))));
    // Besides both events the wait asks for four cycles, counted from the start of the service.
    // The further cycles give a repeated message the chance to appear, which the counts of one
    // below would catch.
    const bool named = WaitFor([&] {
        return !LinesWith(installation.EventLog(), QStringLiteral("310037")).isEmpty()
               && !LinesWith(installation.EventLog(), QStringLiteral("310036")).isEmpty()
               && LinesWith(installation.TraceLog(), QStringLiteral("file(s) were added")).size() >= 4;
    });
    service.terminate();
    ASSERT_TRUE(service.waitForFinished(30000));
    standin.terminate();
    standin.waitForFinished(10000);
    ASSERT_TRUE(transferred) << ReadFile(installation.TraceLog()).right(4000).constData();
    ASSERT_TRUE(named) << ReadFile(installation.EventLog()).constData();

    EXPECT_TRUE(LinesWith(installation.EventLog(), QStringLiteral("510009")).isEmpty())
        << ReadFile(installation.EventLog()).constData();
    const QStringList keyGone = LinesWith(installation.EventLog(), QStringLiteral("310037"));
    ASSERT_EQ(keyGone.size(), 1);
    // The message has to name both paths, the settings file that is gone and the key file it
    // pointed to, so that a reader of the log knows what to restore.
    EXPECT_TRUE(keyGone.front().contains(
        QStringLiteral("the settings file %1, which named the cipher key file %2").arg(keySettings, key.Path())))
        << qPrintable(keyGone.front());
    const QStringList serviceGone = LinesWith(installation.EventLog(), QStringLiteral("310036"));
    ASSERT_EQ(serviceGone.size(), 1);
    EXPECT_TRUE(serviceGone.front().contains(
        QStringLiteral("The settings file %1 of the transfer service is gone").arg(serviceSettings)))
        << qPrintable(serviceGone.front());
}

// One missing module makes every password unreadable. The test checks that the service reports
// this single cause once and does not blame the configuration with an event for each instrument.
TEST(XferServiceProgram, WithoutItsCipherModuleTheServiceNamesTheModuleOnceInsteadOfEveryPassword)
{
    CServiceInstallation installation;
    QString error;
    // The second argument leaves the cipher module out of the installation. The service must still
    // start and run its cycles without it.
    ASSERT_TRUE(installation.Create(error, false)) << qPrintable(error);
    const QString base = installation.Path(QStringLiteral("transfer"));
    // Two instruments, their passwords enciphered by this process, which has the module.
    CFileTransferAgentConfiguration configuration = Configuration(base, DeadPort(), true);
    MakeFolders(configuration);
    ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));

    QProcess service;
    EndWithTest(service);
    ASSERT_TRUE(StartService(installation, service));
    // Three cycles, each leaving out both instruments, which is traced once while it lasts.
    const bool cycled = WaitFor(
        [&] { return LinesWith(installation.TraceLog(), QStringLiteral("file(s) were added")).size() >= 3; });
    service.terminate();
    ASSERT_TRUE(service.waitForFinished(30000));
    ASSERT_TRUE(cycled) << ReadFile(installation.TraceLog()).right(4000).constData();
    // Two lines, one for each instrument. If the line were written in every cycle, three cycles
    // would give at least 2 x 3 = 6.
    EXPECT_EQ(LinesWith(installation.TraceLog(), QStringLiteral(" is left out of this cycle")).size(), 2);
    const QStringList installationFault = LinesWith(installation.EventLog(), QStringLiteral("250003"));
    ASSERT_EQ(installationFault.size(), 1) << ReadFile(installation.EventLog()).constData();
    EXPECT_TRUE(installationFault.front().contains(QStringLiteral("the digest and cipher module cannot be loaded")))
        << qPrintable(installationFault.front());
    // The full path of the library is part of the message, so it tells where the module was looked
    // for and not only that it failed.
    EXPECT_TRUE(installationFault.front().contains(installation.Path(QStringLiteral("bin/libkChecksumCrypto.so"))))
        << qPrintable(installationFault.front());
    EXPECT_TRUE(LinesWith(installation.EventLog(), QStringLiteral("510009")).isEmpty());
}

// The service reads its printing settings as written: a memory bound in another unit, or no
// number, is named once at the start with the bound used instead, and the pages print.
TEST(XferServiceProgram, APrintMemoryLimitInAnotherUnitIsNamedOnceAndThePagesPrint)
{
    // The first value is a valid number but far too small when read as octets, and the second is
    // no number at all. Both must lead to the same event and the same replacement.
    for (const char* value : {"64", "64MB"}) {
        SCOPED_TRACE(value);
        CServiceInstallation installation;
        QProcess standin;
        ASSERT_TRUE(InstallWithStandin(installation, standin));
        {
            QSettings settings(
                installation.Path(QStringLiteral("settings/KELMORA GmbH/KELMORA FileTransfer Service.conf")),
                QSettings::IniFormat);
            settings.setValue(QLatin1String(TransferServiceNames::PRINT_MEMORY_LIMIT_KEY), QLatin1String(value));
        }
        const QString results = installation.Path(QStringLiteral("transfer/Ondrivo-1/import/Results"));
        // The page is put into the local folder before the start, so printing does not depend on a
        // download.
        ASSERT_TRUE(WriteFile(results + QStringLiteral("/ok.html"), PagedHtml(1)));

        QProcess service;
        EndWithTest(service);
        ASSERT_TRUE(StartService(installation, service));
        // The page must be printed and three cycles begun before the service is stopped. A message
        // repeated in every cycle would by then have shown up more than once.
        const bool printed = WaitFor([&] {
            return QFileInfo::exists(results + QStringLiteral("/printed/ok.html"))
                   && LinesWith(installation.TraceLog(), QStringLiteral("file(s) were added")).size() >= 3;
        });
        bool ended = false;
        Terminate(service, ended);
        standin.terminate();
        standin.waitForFinished(10000);
        ASSERT_TRUE(printed) << ReadFile(installation.TraceLog()).right(4000).constData();
        EXPECT_TRUE(QFileInfo::exists(installation.Path(QStringLiteral("pdf/ok.pdf"))));
        const QStringList named = LinesWith(installation.EventLog(), QStringLiteral("310030"));
        ASSERT_EQ(named.size(), 1) << ReadFile(installation.EventLog()).constData();
        // The value stands between quotation marks in the expected text, so the message for "64"
        // would not match one that names "64MB".
        EXPECT_TRUE(named.front().contains(QStringLiteral("The setting PrintMemoryLimit of the transfer service is not "
                                                          "taken: its value \"%1\"")
                                               .arg(QLatin1String(value))))
            << qPrintable(named.front());
        // The replacement is 1024 x 1024 x 1024 = 1073741824 octets. The message gives it in both
        // units, so a reader can see which one the setting is written in.
        EXPECT_TRUE(named.front().contains(QStringLiteral("1073741824 octets (1024 MB) is used instead.")))
            << qPrintable(named.front());
        EXPECT_TRUE(LinesWith(installation.EventLog(), QStringLiteral("310014")).isEmpty());
        EXPECT_TRUE(LinesWith(installation.EventLog(), QStringLiteral("310031")).isEmpty());
    }
}
