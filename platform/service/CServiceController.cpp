/*
 * Answers questions about a service by reading its record afresh and looking at its process id
 * file, so no state of the service is kept between calls, only its name and the text of the last
 * failure. Starting turns the record into a detached process through a double fork, then polls
 * until that process shows up in the id file. Stopping, pausing and resuming go the other way:
 * record, id file, process id, signal. Uninstalling stops first and removes the record afterwards,
 * since the record is the way to the process.
 */
#include "CServiceController.h"

#include "CPidFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace platform
{
namespace
{
// Runs the program as a daemon: a new session, no terminal, standard streams on /dev/null and,
// when uid is not -1, the account's user and groups. Everything the child uses is prepared
// before fork.
bool SpawnDetached(const QString& program, const QStringList& arguments, uid_t uid, gid_t gid, const QByteArray& user,
                   QString& error)
{
    // argv only points into these strings, so the vector must be complete before the pointers are
    // taken: a later push_back could move the strings and leave the pointers dangling.
    std::vector<std::string> words;
    words.push_back(QFile::encodeName(program).toStdString());
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit().toStdString());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // execv finds the end of the list by this null; with the single argument "x", argv holds
    // program, "x", null.
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (child == 0) {
        ::setsid();
        // The second fork leaves a process that is not the session leader, so it cannot gain a
        // terminal by opening one. Its parent exits at once, so init (or a subreaper) adopts it
        // and the controller has no zombie to reap. _exit skips the exit handlers and stream
        // buffers copied from the controller.
        const pid_t daemon = ::fork();
        if (daemon != 0)
            ::_exit(daemon < 0 ? 1 : 0);
        if (uid != uid_t(-1)) {
            // The order matters: setting the groups and the group id needs root's rights, which
            // setuid gives up. If one call fails, the child ends rather than run the program under
            // the wrong account.
            if (::initgroups(user.constData(), gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(126);
        }
        if (::chdir("/") != 0)
            ::_exit(126);
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            // When the controller itself runs with closed standard streams, open may return 0, 1
            // or 2; closing that descriptor would undo the redirection just made.
            if (null > 2)
                ::close(null);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Waits for the short-lived first child only, and again when a signal interrupts the wait. Its
    // status tells whether the second fork worked; exits 126 and 127 of the daemon do not arrive
    // here and show up in Start as a process that never appears.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = QStringLiteral("the service process could not be started");
        return false;
    }
    return true;
}
} // namespace

CServiceController::CServiceController(const QString& name) : m_name(name) {}

CServiceController::~CServiceController() = default;

bool CServiceController::IsInstalled() const
{
    SServiceRecord record;
    return ReadServiceRecord(m_name, record);
}

qint64 CServiceController::GetProcessId() const
{
    SServiceRecord record;
    QString path;
    if (!ReadServiceRecord(m_name, record, &path))
        return 0;
    // The id file is derived from the path where the record was found, which for an ordinary user
    // may be root's folder.
    return CPidFile::RunningProcessId(ServicePidFile(path));
}

bool CServiceController::IsRunning() const
{
    // A negative id counts as running here, while Signal refuses to send to it.
    return GetProcessId() != 0;
}

EServiceStartupType CServiceController::GetStartupType() const
{
    SServiceRecord record;
    return ReadServiceRecord(m_name, record) ? record.startupType : SERVICE_MANUAL_START;
}

QString CServiceController::GetServiceFilePath() const
{
    SServiceRecord record;
    return ReadServiceRecord(m_name, record) ? record.program : QString();
}

QString CServiceController::GetServiceDescription() const
{
    SServiceRecord record;
    return ReadServiceRecord(m_name, record) ? record.description : QString();
}

int CServiceController::RunAndWait(const QString& program, const QStringList& arguments, int waitMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    // -1 stands for a program that did not start, ran past waitMs or crashed. The second wait
    // collects the killed process before QProcess is destroyed.
    if (!process.waitForStarted() || !process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool CServiceController::Install(const QString& program, const QString& account, const QString& password)
{
    m_lastError.clear();
    // The program writes the record itself. Account and password are passed even when empty, so
    // their positions stay fixed.
    if (RunAndWait(program, {QStringLiteral("-i"), account, password}) == 0)
        return true;
    m_lastError = QStringLiteral("the installation by %1 failed").arg(program);
    return false;
}

bool CServiceController::Uninstall()
{
    m_lastError.clear();
    // A service that does not stop keeps its record, and the error text is the one Stop left.
    // Removing the record deletes the run folder with the id file, after which the process could
    // no longer be found.
    if (IsRunning() && !Stop())
        return false;
    return RemoveServiceRecord(m_name, m_lastError);
}

bool CServiceController::Start(const QStringList& arguments)
{
    m_lastError.clear();
    SServiceRecord record;
    if (!ReadServiceRecord(m_name, record)) {
        m_lastError = QStringLiteral("the service %1 is not installed").arg(m_name);
        return false;
    }
    if (IsRunning()) {
        m_lastError = QStringLiteral("the service %1 is running already").arg(m_name);
        return false;
    }
    if (!QFileInfo(record.program).isExecutable()) {
        m_lastError = QStringLiteral("the service program %1 cannot be run").arg(record.program);
        return false;
    }
    // -1 means no change of account; it stays so when the record names no account or the current
    // one.
    uid_t uid = uid_t(-1);
    gid_t gid = gid_t(-1);
    const QByteArray user = record.account.toLocal8Bit();
    if (!record.account.isEmpty() && record.account != CurrentAccount()) {
        const passwd* entry = ::getpwnam(user.constData());
        if (!entry) {
            m_lastError = QStringLiteral("the account %1 does not exist").arg(record.account);
            return false;
        }
        // Refused before the fork, because a setuid failing in the daemon would only be noticed as
        // a timeout.
        if (::geteuid() != 0) {
            m_lastError = QStringLiteral("only root can start a service that runs as %1").arg(record.account);
            return false;
        }
        uid = entry->pw_uid;
        gid = entry->pw_gid;
    }
    if (!SpawnDetached(record.program, arguments, uid, gid, user, m_lastError))
        return false;
    // A successful spawn does not prove that the program runs, so its id file is polled every 50
    // ms, about 100 times within StartWaitMs. A program that ends at once is therefore reported
    // only after those 5 seconds.
    QElapsedTimer waited;
    waited.start();
    while (!IsRunning()) {
        if (waited.elapsed() > StartWaitMs) {
            m_lastError = QStringLiteral("the service %1 did not start").arg(m_name);
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool CServiceController::Signal(int signal)
{
    m_lastError.clear();
    const qint64 pid = GetProcessId();
    // Zero and negative ids must not reach kill: 0 would signal the controller's own process group
    // and -1 every process it may signal.
    if (pid <= 0) {
        m_lastError = QStringLiteral("the service %1 is not running").arg(m_name);
        return false;
    }
    if (::kill(pid_t(pid), signal) != 0) {
        m_lastError = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

bool CServiceController::Stop()
{
    if (!Signal(SIGTERM))
        return false;
    // Sleeps before each look, so even a quick stop takes at least 200 ms. After 10 x 200 ms = 2 s
    // the result is false, though the service has its signal and may still end later.
    for (int poll = 0; poll < 10; ++poll) {
        QThread::msleep(200);
        if (!IsRunning())
            return true;
    }
    m_lastError = QStringLiteral("the service %1 did not stop in time").arg(m_name);
    return false;
}

bool CServiceController::Pause()
{
    return Signal(SIGUSR1);
}

bool CServiceController::Resume()
{
    return Signal(SIGUSR2);
}

bool CServiceController::SetStartupType(EServiceStartupType type)
{
    m_lastError.clear();
    SServiceRecord record;
    if (!ReadServiceRecord(m_name, record)) {
        m_lastError = QStringLiteral("the service %1 is not installed").arg(m_name);
        return false;
    }
    // The other fields were read first because writing replaces the whole record. The write also
    // repeats the account check and, under systemd, rewrites the unit and enables or disables it.
    record.startupType = type;
    return WriteServiceRecord(record, m_lastError);
}
}
