// The stand-in instrument as a program: started on a free loopback port, used through the
// stubs, stopped by its process id.

#include "StandinTestSupport.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "core/stubs/CRemoteSystemManagementStub.h"
#include "platform/process/CMiddlewareSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

namespace
{
// Keeps the object key and the operation of each line: one that begins "request 0x01 Login 7"
// becomes "0x01 Login". A file that cannot be opened gives an empty list, which fails the
// comparison in the test.
QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList pairs;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        pairs << line.section(QLatin1Char(' '), 1, 2);
    return pairs;
}
} // namespace

TEST(CStandinProcess, LoginThroughTheStubsAndStopByProcessId)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("requests.log"));
    const QString pidFile = dir.filePath(QStringLiteral("standin.pid"));
    QProcess process;
    // Port 0 lets the system choose a free port, so parallel runs do not collide; the helper
    // returns the port really used, which the stubs need.
    const int port = StartStandinProgram(process,
                                         {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--log"), log,
                                          QStringLiteral("--pid-file"), pidFile});
    ASSERT_GT(port, 0) << process.readAllStandardError().constData();

    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    // The program writes its own process id, which must be that of the started child; trimmed()
    // drops a line end.
    EXPECT_EQ(pid.readAll().trimmed().toLongLong(), process.processId());
    pid.close();

    CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
    const CInetAddress address("127.0.0.1", port);
    CProcEvent event;
    quint32 v[4] = {};
    CRemoteSystemManagementStub system(address);
    ASSERT_TRUE(system.GetVersion(v[0], v[1], v[2], v[3], event)) << event.GetCode();
    EXPECT_EQ(QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]), QStringLiteral("4.1.0.33"));

    CRemoteSessionManagerStub sessions(address);
    QString sessionId;
    ASSERT_TRUE(sessions.Login(QStringLiteral("admin"), QStringLiteral("admin"), sessionId, event)) << event.GetCode();
    SessionInfo info;
    ASSERT_TRUE(sessions.GetSession(sessionId, info, event));
    EXPECT_EQ(info.m_sAccount, QStringLiteral("admin"));
    EXPECT_TRUE(sessions.Logout(sessionId, event));

    ::kill(pid_t(process.processId()), SIGTERM);
    // SIGTERM must lead to an orderly end: a normal exit with code 0, not death by the signal, and
    // the pid file removed.
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(pidFile));
    // Read after the program has ended, so the log is complete. Four calls give eight lines, an
    // _is_a before each operation.
    EXPECT_EQ(Lines(log), (QStringList{"0x09 _is_a", "0x09 GetVersion", "0x01 _is_a", "0x01 Login", "0x01 _is_a",
                                       "0x01 GetSession", "0x01 _is_a", "0x01 Logout"}));
}

TEST(CStandinProcess, AnswersAnotherVersionAndLogsToStandardOutput)
{
    QProcess process;
    // No --log is given here, so the request lines go to standard output.
    const int port = StartStandinProgram(process, {QStringLiteral("--answer-version"), QStringLiteral("4.1.0.34")});
    ASSERT_GT(port, 0);
    CRemoteSystemManagementStub system(CInetAddress("127.0.0.1", port));
    quint32 v[4] = {};
    CProcEvent event;
    ASSERT_TRUE(system.GetVersion(v[0], v[1], v[2], v[3], event));
    EXPECT_EQ(v[3], 34u);
    process.waitForReadyRead(2000);
    // Output can arrive in pieces, so the loop collects until 40 bytes are there, enough for the
    // first request line, or until two seconds pass without anything new.
    while (process.bytesAvailable() < 40 && process.waitForReadyRead(2000))
        ;
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(output.contains(QStringLiteral("request 0x09 _is_a"))) << qPrintable(output);
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(10000));
}

TEST(CStandinProcess, RefusesBadCommandLines)
{
    // The arguments of one refused start and a part of the message it must print.
    struct Case
    {
        QStringList arguments;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{QStringLiteral("--host"), QStringLiteral("0.0.0.0")}, "not a loopback address"},
        {{QStringLiteral("--port"), QStringLiteral("70000")}, "invalid port"},
        {{QStringLiteral("--answer-version"), QStringLiteral("4.1")}, "four numbers"},
        {{QStringLiteral("--config"), QStringLiteral("/nonexistent/users.json")}, "cannot open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        QProcess process;
        // Started directly, since these runs never get as far as a port to report; the program
        // must end by itself.
        process.start(StandinProgram(), c.arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 1);
        // The reason is expected on standard error, beside the exit code 1.
        EXPECT_TRUE(process.readAllStandardError().contains(c.expected));
    }
}
