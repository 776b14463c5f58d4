#include "StandinProcess.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <csignal>

QString CStandinProcess::Program()
{
    return TestPaths::BuildDir() + QStringLiteral("/bin/standin-instrument");
}

CStandinProcess::~CStandinProcess()
{
    Stop();
}

int CStandinProcess::Start(const QStringList& arguments)
{
    Stop();
    QFile::remove(m_dir.filePath(QStringLiteral("requests.log"))); // each run logs afresh
    EndWithTest(m_process);
    m_process.setProgram(Program());
    // Port 0 lets the system choose a free port, so parallel runs do not collide.
    m_process.setArguments(QStringList{QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                                       QStringLiteral("0"), QStringLiteral("--log"),
                                       m_dir.filePath(QStringLiteral("requests.log"))}
                           + arguments);
    m_process.start();
    if (!m_process.waitForStarted(10000))
        return 0;
    // Output may arrive in pieces, so it waits until a whole line is there. The 10 seconds apply
    // to each wait, not to the sum.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(10000))
            return 0;
    }
    const QByteArray line = m_process.readLine().trimmed();
    // "port 51234" gives 51234; a line with another beginning, or without a number, gives 0.
    m_port = line.startsWith("port ") ? line.mid(5).toInt() : 0;
    return m_port;
}

void CStandinProcess::Pause()
{
    // Without a running process the id is 0, and kill with 0 would signal the test's own process
    // group.
    if (m_process.state() != QProcess::NotRunning)
        ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void CStandinProcess::Resume()
{
    if (m_process.state() != QProcess::NotRunning)
        ::kill(pid_t(m_process.processId()), SIGCONT);
}

void CStandinProcess::Stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A held stand-in ends as well.
    Resume();
    ::kill(pid_t(m_process.processId()), SIGTERM);
    if (!m_process.waitForFinished(10000)) {
        // SIGTERM has had its 10 seconds; SIGKILL cannot be ignored.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QStringList CStandinProcess::Requests() const
{
    QFile file(m_dir.filePath(QStringLiteral("requests.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList requests;
    // Drops the first field of a line and keeps the next two: "x 0x09 GetVersion y" gives "0x09
    // GetVersion".
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        requests << line.section(QLatin1Char(' '), 1, 2);
    return requests;
}

bool CStandinProcess::WaitForRequest(const QString& request, int count, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (Requests().count(request) < count) {
        if (deadline.hasExpired())
            return false;
        // Events are processed between readings so that a client living in this thread can go on
        // sending its requests.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}
