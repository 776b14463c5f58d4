// The stand-in instrument: serves the instrument's session manager and system management over
// GIOP 1.0 on a loopback address, for tests and local runs of the console; with the sections of
// its configuration file also the file manager and the assay parameter set service.
//
//   standin-instrument [--host 127.0.0.1] [--port 0] [--config users.json] [--pid-file f]
//                      [--log f] [--answer-version a.b.c.d] [--stall-ms n [--stall-operation ops]]
//                      [--work-ms n] [--malformed ops] [--fail ops] [--hang-up ops] [--allow-remote]
//
// The first line on standard output is "port <n>", the port it listens on, for the programs that
// start it; standard error says the same for a person ("listens on <host>:<port> ..."). Each request
// then adds a line "request <key> <operation> <request id>" (to --log when given). SIGTERM or SIGINT
// stop it.

#include "CRequestLog.h"
#include "CStandinConfig.h"
#include "CStandinOptions.h"
#include "StandinServants.h"
#include "tools/standin-instrument/apsmanager/StandinApsManager.h"
#include "tools/standin-instrument/filemanager/StandinFileManager.h"
#include "tools/standin-instrument/resourcesmonitor/StandinResourcesMonitor.h"

#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "services/orb/COrb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <csignal>
#include <cstdio>

#include <pthread.h>
#include <unistd.h>

namespace
{
int Fail(const QString& message)
{
    std::fprintf(stderr, "standin-instrument: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    // Every thread started from here on inherits the blocked signals; the main thread takes
    // them with sigwait and stops in order.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("standin-instrument"));

    CStandinOptions options;
    QString message;
    bool helpShown = false;
    if (!options.Parse(QCoreApplication::arguments(), message, helpShown)) {
        if (helpShown) {
            std::fputs(qPrintable(message), stdout);
            return 0;
        }
        return Fail(message);
    }
    if (options.configPath.isEmpty())
        options.configPath =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("standin-instrument.json"));

    CStandinConfig config;
    if (!config.Load(options.configPath, message))
        return Fail(message);
    CRequestLog log;
    if (!log.Open(options.logFile, message))
        return Fail(message);
    const SStandinApsFolders apsFolders = StandinApsFolders(options, message);
    if (apsFolders.sets.isEmpty() && !message.isEmpty())
        return Fail(message);

    // Listening first, so that the servants' references carry the address; nobody knows the
    // port before the servants are in place and the port line is out.
    COrb& orb = COrb::Instance();
    CProcEvent event;
    if (!orb.Start(CInetAddress(options.host.toStdString(), options.port), event))
        return Fail(QStringLiteral("cannot listen on %1:%2 (%3)")
                        .arg(options.host)
                        .arg(options.port)
                        .arg(event.GetMessageText(0)));
    CStandinContext context{config, options, log};
    StandinServantList servants = CreateStandinServants(context);
    servants.push_back(CreateStandinResourcesMonitor(context));
    IImpl* pFileManager = nullptr;
    if (std::unique_ptr<IImpl> fileManager = CreateStandinFileManager(context, servants, message)) {
        pFileManager = fileManager.get();
        servants.push_back(std::move(fileManager));
    } else if (!message.isEmpty()) {
        orb.Stop();
        return Fail(message);
    }
    std::unique_ptr<CStandinApsManager> assayParameterSets;
    if (!apsFolders.sets.isEmpty()) {
        assayParameterSets = std::make_unique<CStandinApsManager>(apsFolders);
        // A set uploaded into the service's folder passes the service's check first.
        if (pFileManager)
            assayParameterSets->CheckSetsStoredBy(*pFileManager);
    }

    if (!options.pidFile.isEmpty()) {
        QSaveFile pidFile(options.pidFile);
        if (!pidFile.open(QIODevice::WriteOnly) || pidFile.write(QByteArray::number(qint64(::getpid())) + '\n') < 0
            || !pidFile.commit()) {
            orb.Stop();
            return Fail(QStringLiteral("cannot write the process id file %1").arg(options.pidFile));
        }
    }

    // The port line comes last: whoever reads it finds the process id file in place. The programs
    // that start the stand-in read that line as it is; the line on standard error tells a person
    // in a terminal what it means.
    const int port = orb.GetListeningAddress().GetPort();
    std::printf("port %d\n", port);
    std::fflush(stdout);
    std::fprintf(stderr,
                 "standin-instrument: the stand-in instrument listens on %s:%d (process %lld); Ctrl+C or "
                 "SIGTERM stops it\n",
                 qPrintable(options.host), port, static_cast<long long>(::getpid()));

    int received = 0;
    sigwait(&stopSignals, &received);

    orb.Stop();
    assayParameterSets.reset();
    servants.clear();
    if (!options.pidFile.isEmpty())
        QFile::remove(options.pidFile);
    return 0;
}
