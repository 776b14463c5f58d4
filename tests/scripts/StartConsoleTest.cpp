// The start script of the run command, started twice: the second start keeps the stand-in that the
// first one started (its process and its process id file), hands over to the running console and
// ends; a process id file that names another program does not stop a first start.
#include "tests/console/app/ConsoleInstallation.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace
{
// With the signature library's module, which the sample writer loads from its folder to sign.
const char* const kPrograms[] = {"standin-samples", "standin-instrument", "standin-instrument.json",
                                 "libkXMLstorage.so", "libkChecksumCrypto.so"};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A loopback port that nothing listens on now.
quint16 FreePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// The start script in a session of its own, so that the script, its console and its stand-in end
// together with the test.
class CStart
{
public:
    CStart(const CConsoleInstallation& installation, quint16 port)
    {
        QProcessEnvironment environment = installation.Environment();
        environment.insert(QStringLiteral("DS_STANDIN_PORT"), QString::number(port));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setChildProcessModifier([] {
            ::setsid();
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        });
        m_process.start(QStringLiteral("bash"),
                        {TestPaths::SourceDir() + QStringLiteral("/scripts/start-console.sh"), installation.Root()});
    }
    ~CStart()
    {
        if (m_process.state() != QProcess::NotRunning && m_process.processId() > 0) {
            ::kill(-pid_t(m_process.processId()), SIGTERM);
            if (!m_process.waitForFinished(20000))
                ::kill(-pid_t(m_process.processId()), SIGKILL);
        }
        m_process.waitForFinished(10000);
    }
    CStart(const CStart&) = delete;
    CStart& operator=(const CStart&) = delete;

    // Waits until the output holds the text or the script ended.
    bool Says(const char* text, int timeoutMs = 60000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!m_output.contains(text) && m_process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            m_process.waitForReadyRead(50);
            m_output += m_process.readAll();
        }
        m_output += m_process.readAll();
        return m_output.contains(text);
    }
    bool Ends(int timeoutMs = 60000)
    {
        const bool ended = m_process.waitForFinished(timeoutMs);
        m_output += m_process.readAll();
        return ended;
    }

    QProcess m_process;
    QByteArray m_output;
};

TEST(StartConsole, ASecondStartKeepsTheRunningStandinAndHandsOverToTheRunningConsole)
{
    CConsoleInstallation installation(TestPaths::BuildDir() + QStringLiteral("/bin"), DS_TEST_PLUGIN_DIR,
                                      DS_TEST_CATALOGUE_DIR);
    QString error;
    ASSERT_TRUE(installation.Create({"kPluginTestStart", "kPluginTestPage"}, error)) << error.toStdString();
    const QString bin = installation.Root() + QStringLiteral("/bin/");
    for (const char* program : kPrograms) {
        const QString source = TestPaths::BuildDir() + QStringLiteral("/bin/") + QLatin1String(program);
        const QString target = bin + QLatin1String(program);
        ASSERT_TRUE(::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0
                    || QFile::copy(source, target))
            << program;
    }
    const quint16 port = FreePort();
    ASSERT_NE(port, 0);

    // A process id file left behind that names a live process of another program (this test).
    const QString pidFile = installation.Root() + QStringLiteral("/run/standin.pid");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pidFile).absolutePath()));
    {
        QFile stale(pidFile);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray::number(qint64(::getpid())) + '\n');
    }

    CStart first(installation, port);
    ASSERT_TRUE(first.Says(CConsoleInstallation::ShownTraceText())) << first.m_output.constData();
    const QByteArray standin = ReadAll(pidFile).trimmed();
    ASSERT_FALSE(standin.isEmpty());
    EXPECT_NE(standin.toLongLong(), qint64(::getpid()));
    const QString standinProgram =
        QFileInfo(QStringLiteral("/proc/%1/exe").arg(QLatin1String(standin))).symLinkTarget();
    EXPECT_EQ(standinProgram, QFileInfo(bin + QStringLiteral("standin-instrument")).canonicalFilePath());

    CStart second(installation, port);
    ASSERT_TRUE(second.Ends()) << second.m_output.constData();
    EXPECT_EQ(second.m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.m_process.exitCode(), 0) << second.m_output.constData();
    EXPECT_FALSE(second.m_output.contains("could not start")) << second.m_output.constData();
    EXPECT_TRUE(second.m_output.contains("started earlier (process " + standin + ")")) << second.m_output.constData();
    // The console of the second start built no window: it handed over to the first one.
    EXPECT_FALSE(second.m_output.contains(CConsoleInstallation::StartupTraceText())) << second.m_output.constData();
    EXPECT_TRUE(first.Says("Message from a later start: Application is already running!"))
        << first.m_output.constData();

    // The stand-in of the first start runs on, its process id file untouched.
    EXPECT_EQ(ReadAll(pidFile).trimmed(), standin);
    EXPECT_EQ(::kill(pid_t(standin.toLongLong()), 0), 0);
    EXPECT_EQ(first.m_process.state(), QProcess::Running);
}
} // namespace
