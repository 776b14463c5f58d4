/*
 * Runs a service program from its command line: Exec picks one command, and either manages the
 * installed service through its record and CServiceController or runs the service itself in Run.
 * Run takes the process id file (as a daemon only), creates the application, catches the signals,
 * and calls start(), executeApplication() and stop() in that order. Signals arrive on the event
 * loop in OnSignal, which shares m_bRunning with Run so that stop() is called once for each
 * start().
 */
#include "CServiceBase.h"

#include "CPidFile.h"
#include "CServiceController.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "platform/process/CStopRequest.h"
#include "platform/process/CStopSignals.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <memory>
#include <syslog.h>

KLOG_FILE_CATEGORY("Service")

namespace platform
{
namespace
{
// Kept per library: the service frame is linked by the service program alone (XferService), and
// the instance is that program's own object, which no plug-in or other library ever reaches.
CServiceBase* s_pInstance = nullptr;

bool Is(const char* argument, const char* shortForm, const char* longForm)
{
    return qstrcmp(argument, shortForm) == 0 || qstrcmp(argument, longForm) == 0;
}

QString ProgramPath()
{
    // The link names the file being executed, so the result does not depend on how the program was
    // called or on the current folder.
    const QString target = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return target.isEmpty() ? QString() : target;
}

void Print(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    // Shows the line at once, even when stdout is a pipe or a file and therefore buffered.
    std::fflush(stdout);
}
} // namespace

CServiceBase::CServiceBase(int argc, char** argv, const QString& name) : m_argc(argc), m_argv(argv), m_name(name)
{
    s_pInstance = this;
}

CServiceBase::~CServiceBase()
{
    // A newer object may have taken the place since; it stays registered.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

CServiceBase* CServiceBase::Instance()
{
    return s_pInstance;
}

// Sends a message to the system log and the trace, and in the foreground to stderr too. A type
// other than error, warning or information is logged as LOG_NOTICE and traced as information.
void CServiceBase::LogMessage(const QString& message, EMessageType type, int /*id*/, unsigned int /*category*/,
                              const QByteArray& /*data*/)
{
    int priority = LOG_NOTICE;
    switch (type) {
    case MESSAGE_ERROR: priority = LOG_ERR; break;
    case MESSAGE_WARNING: priority = LOG_WARNING; break;
    case MESSAGE_INFORMATION: priority = LOG_INFO; break;
    default: break;
    }
    // Static because openlog keeps the pointer and does not copy the text: a local array would
    // leave the system log with freed memory. It is set on the first call and keeps that name.
    static const QByteArray ident = m_name.toLocal8Bit();
    // A message may quote a file or instrument name: every log gets it on one printable line.
    const QByteArray text = CKTracer::Printable(message);
    ::openlog(ident.constData(), LOG_PID, LOG_DAEMON);
    ::syslog(priority, "%s", text.constData());
    // The text is passed as an argument of "%s" here and above, so that a percent sign in a
    // message is not read as a format.
    const CKTracer& tracer = KLOG_FILE_TRACER();
    if (type == MESSAGE_ERROR)
        tracer.Error("%s", text.constData());
    else if (type == MESSAGE_WARNING)
        tracer.Warn("%s", text.constData());
    else
        tracer.Info("%s", text.constData());
    if (m_bForeground)
        std::fprintf(stderr, "%s\n", text.constData());
}

int CServiceBase::Exec()
{
    const char* command = m_argc > 1 ? m_argv[1] : nullptr;
    // Without an argument the program runs as the installed service; -e runs the same code in the
    // foreground, without record or process id file.
    if (!command)
        return Run(true);
    if (Is(command, "-i", "-install"))
        return Install();
    if (Is(command, "-u", "-uninstall"))
        return Uninstall();
    if (Is(command, "-e", "-exec"))
        return Run(false);
    if (Is(command, "-t", "-terminate"))
        return Terminate();
    if (Is(command, "-v", "-version"))
        return Version();
    Print(QStringLiteral("Unknown option %1").arg(QString::fromLocal8Bit(command)));
    return -1;
}

int CServiceBase::Install()
{
    SServiceRecord record;
    record.name = m_name;
    record.program = ProgramPath();
    // The account is the optional argument after the command: "-i alice" installs for alice, "-i"
    // alone for the current account.
    record.account = m_argc > 2 ? QString::fromLocal8Bit(m_argv[2]) : QString();
    if (record.account.isEmpty())
        record.account = CurrentAccount();
    // m_argv[3], the password, is not kept: a service of this platform logs on to nothing.
    record.description = m_description;
    record.startupType = m_startupType;
    record.canBeSuspended = (m_flags & SERVICE_CAN_BE_SUSPENDED) != 0;
    SServiceRecord installed;
    // Read before the new record is written; afterwards a record would be found in either case,
    // and the message could not tell a change from a first installation.
    const bool update = ReadServiceRecord(m_name, installed);
    QString error;
    if (!WriteServiceRecord(record, error)) {
        Print(QStringLiteral("The service %1 could not be installed: %2").arg(m_name, error));
        return -1;
    }
    Print(update ? QStringLiteral("The service %1 has been changed in place (%2).").arg(m_name, record.program)
                 : QStringLiteral("The service %1 has been installed under: %2").arg(m_name, record.program));
    return 0;
}

int CServiceBase::Uninstall()
{
    CServiceController controller(m_name);
    if (!controller.Uninstall()) {
        Print(QStringLiteral("The service %1 could not be uninstalled: %2").arg(m_name, controller.GetLastError()));
        return -1;
    }
    Print(QStringLiteral("The service %1 has been uninstalled.").arg(m_name));
    return 0;
}

int CServiceBase::Terminate()
{
    CServiceController controller(m_name);
    if (!controller.Stop()) {
        Print(QStringLiteral("The service %1 could not be stopped: %2").arg(m_name, controller.GetLastError()));
        // A failed stop may have a plain reason: the process at work was started with -e and is
        // not the one the controller knows. The user is then told how to end it.
        const QString apart = WorkingApart(controller);
        if (!apart.isEmpty())
            Print(apart + QStringLiteral(" It ends with Ctrl+C where it runs in the foreground."));
        return -1;
    }
    Print(QStringLiteral("The service %1 has been stopped.").arg(m_name));
    return 0;
}

int CServiceBase::Version()
{
    CServiceController controller(m_name);
    // The installation is asked first, so a service without a record is reported as not installed
    // whether or not something runs.
    const QString state = !controller.IsInstalled() ? QStringLiteral("not installed")
                          : controller.IsRunning()  ? QStringLiteral("installed and running")
                                                    : QStringLiteral("installed and not running");
    const QString version = QCoreApplication::applicationVersion();
    Print(QStringLiteral("The service\n\t%1 %2\n\nis %3.").arg(m_name, version, state));
    const QString apart = WorkingApart(controller);
    if (!apart.isEmpty())
        Print(apart);
    return 0;
}

// Describes a process that works at the service's place without being the installed service, or
// gives an empty text when there is none.
QString CServiceBase::WorkingApart(const CServiceController& controller) const
{
    // The program's paths (a default of where it works among them) need the application object.
    int argc = m_argc;
    // QCoreApplication keeps a reference to the argument count, so the local copy is declared
    // before it and outlives it.
    std::unique_ptr<QCoreApplication> application;
    // Qt allows one application object at a time; the one made here lasts only until this method
    // returns.
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, m_argv);
    QString where;
    const qint64 process = GetWorkingProcess(&where);
    // With the controller reporting process 500, a working process 500 is the service itself and
    // gives no text, while 600 is reported. A negative number is reported too, as "(starting)",
    // since there is no id to show.
    if (process == 0 || (process > 0 && process == controller.GetProcessId()))
        return QString();
    const QString id = process > 0 ? QString::number(process) : QStringLiteral("(starting)");
    return QStringLiteral("Process %1 of the program, started apart from the installed service (with -e), works on "
                          "%2.")
        .arg(id, where);
}

// Called from the event loop, not from the signal handler, so that pause(), resume() and stop()
// may do ordinary work.
void CServiceBase::OnSignal(int signal)
{
    switch (signal) {
    case SIGUSR1:
        // The signal is ignored unless the service declared that it can be suspended and is
        // between start and stop.
        if ((m_flags & SERVICE_CAN_BE_SUSPENDED) && m_bRunning)
            pause();
        break;
    case SIGUSR2:
        if ((m_flags & SERVICE_CAN_BE_SUSPENDED) && m_bRunning)
            resume();
        break;
    default:
        if (m_bRunning) {
            // Cleared before stop(), so that neither a second stop signal nor the end of Run calls
            // stop() again.
            m_bRunning = false;
            stop();
        }
        // Asked for even when the service is stopped already, so that the event loop ends in
        // either case.
        QCoreApplication::quit();
        break;
    }
}

int CServiceBase::Run(bool asDaemon)
{
    m_bForeground = !asDaemon;
    // Declared outside the branch so that the lock lasts for the whole run. It is destroyed after
    // processSignals, so the service counts as running until stop() is done and the earlier
    // handlers are back.
    CPidFile pidFile;
    if (asDaemon) {
        SServiceRecord record;
        QString recordPath;
        if (!ReadServiceRecord(m_name, record, &recordPath)) {
            Print(QStringLiteral("The service %1 is not installed.").arg(m_name));
            return -1;
        }
        QString error;
        // Taken before the application is created: a second daemon ends here without having
        // started anything.
        if (!pidFile.Acquire(ServicePidFile(recordPath), error)) {
            LogMessage(QStringLiteral("The service %1 cannot start: %2").arg(m_name, error), MESSAGE_ERROR);
            return -1;
        }
    }

    // Must come before the signals are set up, because their socket notifier needs Qt's event
    // handling in this thread.
    createApplication(m_argc, m_argv);

    // The process's one handler of the stop signals (the console's too), with the signals that
    // pause and resume: a stop signal raises the stop request, which ends the waits of a cycle in
    // progress (it holds the event loop), and then reaches OnSignal on the loop.
    CStopSignals processSignals({SIGUSR1, SIGUSR2});
    if (!processSignals.IsActive()) {
        LogMessage(QStringLiteral("The service %1 cannot receive signals").arg(m_name), MESSAGE_ERROR);
        return -1;
    }
    QObject::connect(&processSignals, &CStopSignals::Requested, [this](int signal) { OnSignal(signal); });
    QObject::connect(&processSignals, &CStopSignals::Received, [this](int signal) { OnSignal(signal); });

    // From here on a raised request ends waits that watch it; before start(), so that its waits
    // are covered too.
    CStopRequest::Arm();
    m_bRunning = true;
    start();
    const int result = executeApplication();
    // Reached with the flag still set when the event loop ended without a stop signal, for example
    // by a quit from the program itself; after a stop signal, OnSignal has called stop() already.
    if (m_bRunning) {
        m_bRunning = false;
        stop();
    }
    return result;
}
}
