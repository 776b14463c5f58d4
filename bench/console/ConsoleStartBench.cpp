// The console's cold start until its main window is shown and has had one turn of the event loop
// (its trace "Startup time until the window is shown."), against the start of a bare Qt 6
// main-window program until the same moment (window shown, one turn of the event loop), each
// measured from the process start to its line on standard output. The console starts once with
// the two test plug-ins, and once as a user gets it: with the product's six plug-ins from the
// build, on a new account (no settings, empty home, no connection) every round. The console's
// own traced milliseconds (from its window's construction on) until the window is built and until
// it is shown are reported as the counters built_ms and shown_ms; cpu_ms is the processor time
// each program took, the steadier figure on a busy machine.

#include "bench/support/BenchRun.h"
#include "tests/console/app/ConsoleInstallation.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

#include <sys/resource.h>

namespace
{
// An installation of the console with the plug-ins from the folder; null when that failed.
std::unique_ptr<CConsoleInstallation> Install(const char* pluginDir, const QStringList& plugins, bool allLibraries)
{
    auto installation = std::make_unique<CConsoleInstallation>(
        QStringLiteral(DS_BENCH_BIN_DIR), QString::fromUtf8(pluginDir), QStringLiteral(DS_BENCH_CATALOGUE_DIR));
    QString error;
    if (!installation->Create(plugins, error, allLibraries)) {
        std::fprintf(stderr, "bench_console_start: %s\n", qPrintable(error));
        installation.reset();
    }
    return installation;
}

// The console installed once for the run, with the two test plug-ins.
CConsoleInstallation* Installation()
{
    static const std::unique_ptr<CConsoleInstallation> s_pInstallation = Install(
        DS_BENCH_PLUGIN_DIR, {QStringLiteral("kPluginTestStart"), QStringLiteral("kPluginTestPage")}, false);
    return s_pInstallation.get();
}

// The console installed once for the run as the product: its six plug-ins and the libraries
// they link.
CConsoleInstallation* ProductInstallation()
{
    static const std::unique_ptr<CConsoleInstallation> s_pInstallation = Install(
        DS_BENCH_BIN_DIR,
        {QStringLiteral("kPluginAcsEditor"), QStringLiteral("kPluginChecksumValidator"),
         QStringLiteral("kPluginCsvConverter"), QStringLiteral("kPluginFileTransfer"),
         QStringLiteral("kPluginFileTransferConfiguration"), QStringLiteral("kPlugInICCalculator")},
        true);
    return s_pInstallation.get();
}

// The processor time (user and system) of the ended and waited-for child processes, in ms.
double ChildrenCpuMs()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Starts the program and waits for the text on its standard output; the elapsed milliseconds,
// or a negative number when it did not come. The output read is left in output, the processor
// time the program took until it was stopped right after the text in cpuMs: on a busy machine
// that tells more than the elapsed time.
double TimeUntil(const QString& program, const QProcessEnvironment& environment, const QByteArray& text,
                 QByteArray& output, double& cpuMs)
{
    const double cpuBefore = ChildrenCpuMs();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    output.clear();
    double elapsed = -1;
    while (process.waitForReadyRead(30000) || process.bytesAvailable() > 0) {
        output += process.readAll();
        if (output.contains(text)) {
            elapsed = double(timer.nsecsElapsed()) / 1e6;
            break;
        }
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
    cpuMs = ChildrenCpuMs() - cpuBefore;
    return elapsed;
}

// The console's starts of one installation. Before each round the runtime directory is emptied
// (a console that ends normally takes its socket and lock along; the one stopped here cannot, so
// they are cleared as its ending would have), or with newAccount all of the user's folders.
void TimeConsoleStarts(benchmark::State& state, CConsoleInstallation* installation, bool newAccount)
{
    static const QRegularExpression built(QStringLiteral("\\[(\\d+) ms\\] Overall startup time\\."));
    static const QRegularExpression shown(QStringLiteral("\\[(\\d+) ms\\] Startup time until the window is shown\\."));
    if (!installation) {
        state.SkipWithError("the console could not be installed");
        return;
    }
    double builtTotal = 0;
    double shownTotal = 0;
    double cpuTotal = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (newAccount) {
            installation->ClearUserFolders();
        } else {
            QDir runtime(installation->RuntimeDirectory());
            for (const QString& name : runtime.entryList(QDir::Files | QDir::System | QDir::Hidden))
                runtime.remove(name);
        }
        state.ResumeTiming();
        QByteArray output;
        double cpuMs = 0;
        const double ms = TimeUntil(installation->Program(), installation->Environment(),
                                    CConsoleInstallation::ShownTraceText(), output, cpuMs);
        if (ms < 0) {
            state.SkipWithError("the console did not report its start");
            std::fputs(output.constData(), stderr);
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        cpuTotal += cpuMs;
        const QString text = QString::fromUtf8(output);
        builtTotal += built.match(text).captured(1).toDouble();
        shownTotal += shown.match(text).captured(1).toDouble();
    }
    state.counters["built_ms"] = benchmark::Counter(builtTotal, benchmark::Counter::kAvgIterations);
    state.counters["shown_ms"] = benchmark::Counter(shownTotal, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms"] = benchmark::Counter(cpuTotal, benchmark::Counter::kAvgIterations);
}

void BM_ConsoleColdStart(benchmark::State& state)
{
    TimeConsoleStarts(state, Installation(), false);
}

void BM_ConsoleProductStart(benchmark::State& state)
{
    TimeConsoleStarts(state, ProductInstallation(), true);
}

void BM_BareQtMainWindowStart(benchmark::State& state)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    double cpuTotal = 0;
    for (auto _ : state) {
        QByteArray output;
        double cpuMs = 0;
        const double ms = TimeUntil(QStringLiteral(DS_BENCH_BIN_DIR "/bare_qt_main_window"), environment, "shown",
                                    output, cpuMs);
        if (ms < 0) {
            state.SkipWithError("the bare program did not show its window");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        cpuTotal += cpuMs;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuTotal, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_ConsoleColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));
BENCHMARK(BM_ConsoleProductStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));
BENCHMARK(BM_BareQtMainWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));
}
