// Start-up of the console: the message log, one running console per user, and the items of
// the command line that start-up reads.

#include "ConsoleInstallation.h"
#include "console/app/mru/CMruConnectionManager.h"
#include "console/app/startup/CLogger.h"
#include "console/app/startup/CSingleInstance.h"
#include "console/app/startup/ConsoleConstants.h"
#include "console/app/startup/StartupCommandLine.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>

namespace
{
QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Runs the event loop until the condition holds or the time is up.
template<typename Condition>
bool WaitFor(Condition condition, int timeoutMs = 15000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Sends from a thread of its own, so that the receiving instance of this thread can answer.
bool SendFromThread(const QString& id, const QString& directory, const QString& message, int timeoutMs)
{
    bool delivered = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        CSingleInstance later(id, nullptr, directory);
        delivered = later.SendMessage(message, timeoutMs);
    }));
    thread->start();
    WaitFor([&] { return thread->isFinished(); }, timeoutMs + 10000);
    thread->wait();
    return delivered;
}
}

TEST(MessageLog, OneLinePerMessageWithItsLevel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kClient.log");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier run\n");
    old.close();
    {
        CLogger log(path);
        ASSERT_TRUE(log.IsOpen());
        qDebug("first %d", 1);
        qWarning("second");
        qCritical("third");
        qInfo("fourth");
        // A message that quotes an outside name stays on its line.
        qWarning("QFile::open: %s", "j\nFri Jan 1 00:00:00 2027 Critical: forged\xc2\x9b");
    }
    qDebug("after the log");
    const QStringList lines = ReadAll(path).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << ReadAll(path).toStdString();
    const QStringList endings{" Debug: first 1", " Warning: second", " Critical: third", " Unknown: fourth",
                              " Warning: QFile::open: j\\nFri Jan 1 00:00:00 2027 Critical: forged\\u009b"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(lines[i].endsWith(endings[i])) << lines[i].toStdString();
        const QString stamp = lines[i].left(lines[i].size() - endings[i].size());
        EXPECT_TRUE(QDateTime::fromString(stamp, Qt::TextDate).isValid()) << stamp.toStdString();
    }
}

TEST(MessageLog, FileNamedAfterTheProgram)
{
    EXPECT_EQ(CLogger::LogPathOf("/opt/ds/bin/kClient"), "/opt/ds/bin/kClient.log");
    EXPECT_EQ(CLogger::LogPathOf("/opt/ds/bin/k.Client.bin"), "/opt/ds/bin/k.Client.log");
    EXPECT_TRUE(CLogger::FormatLine(QtFatalMsg, "secret").endsWith(" Fatal: "));
}

TEST(MessageLog, UnopenableFileKeepsQtsOutput)
{
    CLogger log("/nonexistent-folder/kClient.log");
    EXPECT_FALSE(log.IsOpen());
}

TEST(MessageLogDeathTest, FatalMessageEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // the same file in the dying child and here
    const QString path = TestPaths::BuildDir() + "/console-message-log-fatal.log";
    QFile::remove(path);
    EXPECT_DEATH(
        {
            CLogger log(path);
            qFatal("the end");
        },
        "");
    const QString text = ReadAll(path);
    EXPECT_TRUE(text.contains(" Fatal: ")) << text.toStdString();
    EXPECT_FALSE(text.contains("the end"));
}

TEST(StartupCommandLine, MessageLogSwitch)
{
    const struct
    {
        std::vector<const char*> arguments;
        bool expected;
    } cases[] = {
        {{"kClient"}, false},
        {{"kClient", "-MessageLog"}, true},
        {{"kClient", "-RootDir=/x", "-messagelog"}, true},
        {{"kClient", "MessageLog"}, false},
        {{"kClient", "-MessageLog=1"}, false},
        {{"-MessageLog"}, false}, // the program's own path
    };
    for (const auto& c : cases) {
        std::vector<char*> argv;
        for (const char* argument : c.arguments)
            argv.push_back(const_cast<char*>(argument));
        EXPECT_EQ(HasMessageLogSwitch(int(argv.size()), argv.data()), c.expected) << c.arguments.back();
    }
}

TEST(StartupCommandLine, RecentConnectionIsAddedWhenMissing)
{
    CMruConnectionManager connections;
    connections.AddInfo("lab-7", 4000, "anna");
    EXPECT_TRUE(SeedRecentConnection(connections, {"RootDir=/x", "RecentConnection=127.0.0.1:47110:admin"}));
    EXPECT_EQ(connections.GetIds(), (QStringList{"127.0.0.1 (47110)", "lab-7 (4000)"}));
    QString host;
    int port = 0;
    QString user;
    ASSERT_TRUE(connections.GetInfo(host, port, user, QString()));
    EXPECT_EQ(user, "admin");

    // known already (any user): nothing changes, the order stays
    connections.AddInfo("lab-7", 4000, "ben");
    EXPECT_FALSE(SeedRecentConnection(connections, {"RecentConnection=127.0.0.1:47110:other"}));
    EXPECT_EQ(connections.GetIds(), (QStringList{"lab-7 (4000)", "127.0.0.1 (47110)"}));

    for (const char* bad :
         {"RecentConnection=127.0.0.1", "RecentConnection=:80", "RecentConnection=h:0", "RecentConnection=h:65536",
          "RecentConnection=h:8x", "RecentConnection=h:80:u:x", "RecentConnection"})
        EXPECT_FALSE(SeedRecentConnection(connections, {bad})) << bad;
    EXPECT_TRUE(SeedRecentConnection(connections, {"RecentConnection=lab-9:80"}));
    EXPECT_EQ(connections.GetIds().size(), 3);
}

TEST(SingleInstance, ALaterStartHandsItsMessageToTheRunningOne)
{
    QTemporaryDir runtime;
    const QString id = kSingleInstanceId;
    CSingleInstance first(id, nullptr, runtime.path());
    EXPECT_FALSE(first.SendMessage(kAlreadyRunningMessage, 5000)); // nobody runs yet
    ASSERT_TRUE(first.Listen());
    EXPECT_TRUE(first.IsListening());
    EXPECT_TRUE(first.GetSocketPath().startsWith(runtime.path()));
    EXPECT_EQ(CSingleInstance::SocketName(id), CSingleInstance::SocketName(id));
    EXPECT_NE(CSingleInstance::SocketName(id), CSingleInstance::SocketName("{another}"));

    QWidget window;
    window.showMinimized();
    window.hide(); // gone to the tray
    first.SetActivationWindow(&window);
    QStringList received;
    QObject::connect(&first, &CSingleInstance::MessageReceived, [&](const QString& message) { received << message; });

    EXPECT_TRUE(SendFromThread(id, runtime.path(), kAlreadyRunningMessage, 5000));
    EXPECT_EQ(received, QStringList{kAlreadyRunningMessage});
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);

    // a later start never becomes a running instance beside the first
    CSingleInstance later(id, nullptr, runtime.path());
    EXPECT_FALSE(later.Listen());

    // another identifier is another program
    EXPECT_FALSE(SendFromThread("{another}", runtime.path(), "x", 500));
}

TEST(SingleInstance, TheLockGoesWithItsHolder)
{
    QTemporaryDir runtime;
    const QString lockPath = runtime.filePath(CSingleInstance::SocketName(kSingleInstanceId) + ".lock");
    {
        // a lock file that an ended console left behind, with whatever it holds
        QFile left(lockPath);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write("4711\nkClient\nhost\n");
    }
    {
        CSingleInstance first(kSingleInstanceId, nullptr, runtime.path());
        ASSERT_TRUE(first.Listen());
        CSingleInstance second(kSingleInstanceId, nullptr, runtime.path());
        EXPECT_FALSE(second.Listen());
    }
    EXPECT_FALSE(QFile::exists(lockPath)); // tidied up by the instance that held it
    CSingleInstance next(kSingleInstanceId, nullptr, runtime.path());
    EXPECT_TRUE(next.Listen());
}

TEST(SingleInstance, AStartThatIsNotAnsweredGoesOnAlone)
{
    QTemporaryDir runtime;
    // holds the place but never listens
    CSingleInstance starting(kSingleInstanceId, nullptr, runtime.path());
    EXPECT_FALSE(starting.SendMessage("x", 100));
    EXPECT_FALSE(SendFromThread(kSingleInstanceId, runtime.path(), "y", 300));
    CSingleInstance later(kSingleInstanceId, nullptr, runtime.path());
    EXPECT_FALSE(later.Listen());
}

TEST(ConsoleProcess, ASecondStartHandsOverAndEnds)
{
    CConsoleInstallation installation(TestPaths::BuildDir() + "/bin", DS_TEST_PLUGIN_DIR, DS_TEST_CATALOGUE_DIR);
    QString error;
    ASSERT_TRUE(installation.Create({"kPluginTestStart", "kPluginTestPage"}, error)) << error.toStdString();
    const QString logFile = installation.Root() + "/bin/kClient.log";

    QProcess first;
    EndWithTest(first);
    first.setProcessEnvironment(installation.Environment());
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(installation.Program(), {});
    ASSERT_TRUE(first.waitForStarted(10000));
    QByteArray output;
    const auto firstSays = [&](const char* text) {
        return WaitFor([&] {
                   output += first.readAll();
                   return output.contains(text) || first.state() == QProcess::NotRunning;
               })
               && output.contains(text);
    };
    ASSERT_TRUE(firstSays(CConsoleInstallation::StartupTraceText())) << output.constData();
    // the built window is shown, and after its first turn of the event loop the start says so
    ASSERT_TRUE(firstSays(CConsoleInstallation::ShownTraceText())) << output.constData();
    EXPECT_LT(output.indexOf(CConsoleInstallation::StartupTraceText()),
              output.indexOf(CConsoleInstallation::ShownTraceText()));
    EXPECT_FALSE(QFile::exists(logFile)); // no message log asked for
    // the archive layer is loaded when the first archive is unpacked, not to show the window
    const QString maps = ReadAll(QStringLiteral("/proc/%1/maps").arg(first.processId()));
    ASSERT_FALSE(maps.isEmpty());
    EXPECT_FALSE(maps.contains("/libkZip.so")) << maps.toStdString();
    EXPECT_FALSE(maps.contains("/libzip.so")) << maps.toStdString();
    // nor the network library: the single-instance socket is a plain local socket
    EXPECT_FALSE(maps.contains("/libQt6Network.so")) << maps.toStdString();

    QProcess second;
    EndWithTest(second);
    second.setProcessEnvironment(installation.Environment());
    second.start(installation.Program(), {"-MessageLog"});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(ReadAll(logFile).contains(" Debug: Application is already running!")) << ReadAll(logFile).toStdString();
    EXPECT_FALSE(
        second.readAllStandardOutput().contains(CConsoleInstallation::StartupTraceText())); // it built no window
    EXPECT_TRUE(firstSays("Message from a later start: Application is already running!")) << output.constData();
    EXPECT_EQ(first.state(), QProcess::Running);

    // a console that ended without tidying up leaves its lock and socket behind: the next
    // start becomes the running console all the same
    first.kill();
    first.waitForFinished(10000);
    QProcess third;
    EndWithTest(third);
    third.setProcessEnvironment(installation.Environment());
    third.setProcessChannelMode(QProcess::MergedChannels);
    third.start(installation.Program(), {});
    ASSERT_TRUE(third.waitForStarted(10000));
    QByteArray thirdOutput;
    EXPECT_TRUE(WaitFor([&] {
        thirdOutput += third.readAll();
        return thirdOutput.contains(CConsoleInstallation::StartupTraceText()) || third.state() == QProcess::NotRunning;
    })) << thirdOutput.constData();
    EXPECT_EQ(third.state(), QProcess::Running);
    third.kill();
    third.waitForFinished(10000);
}

TEST(SingleInstance, OnlyTheUserCanReachTheSocket)
{
    QTemporaryDir base;
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const struct
    {
        const char* folder;
        QFileDevice::Permissions permissions;
        bool isPrivate;
    } cases[] = {
        {"private", owner, true},
        {"shared",
         owner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther,
         false},
    };
    for (const auto& c : cases) {
        const QString directory = base.filePath(c.folder);
        ASSERT_TRUE(QDir().mkpath(directory));
        ASSERT_TRUE(QFile::setPermissions(directory, c.permissions));
        CSingleInstance instance(kSingleInstanceId, nullptr, directory);
        EXPECT_EQ(instance.IsDirectoryPrivate(), c.isPrivate) << c.folder;
        ASSERT_TRUE(instance.Listen()) << c.folder;
        // either the folder or the socket itself keeps everybody else out
        const QFileDevice::Permissions socket = QFileInfo(instance.GetSocketPath()).permissions();
        EXPECT_TRUE(c.isPrivate || !(socket & others)) << c.folder << " " << int(socket);
    }
}

// The terminal of a console shows none of Qt's debug lines (the plug-in scan's, a line per
// download): they go to the trace, where its configuration takes them, here to standard output.
// With the message log asked for, they go into the log as before.
TEST(ConsoleProcess, QtDebugLinesGoToTheTraceNotTheTerminal)
{
    CConsoleInstallation installation(TestPaths::BuildDir() + "/bin", DS_TEST_PLUGIN_DIR, DS_TEST_CATALOGUE_DIR);
    QString error;
    ASSERT_TRUE(installation.Create({"kPluginTestStart", "kPluginTestPage"}, error)) << error.toStdString();
    // The installation traces "kClient" to standard output; Qt's lines too, category "Qt".
    QFile properties(installation.Root() + "/data/config/klog.properties");
    ASSERT_TRUE(properties.open(QIODevice::Append));
    properties.write("log4j.logger.Qt=DEBUG, out\nlog4j.additivity.Qt=false\n");
    properties.close();
    const QString logFile = installation.Root() + "/bin/kClient.log";
    const char* scanLine = "***Trying to add: ";

    for (const bool messageLog : {false, true}) {
        SCOPED_TRACE(messageLog ? "with the message log" : "without");
        installation.ClearUserFolders();
        QProcess console;
        EndWithTest(console);
        console.setProcessEnvironment(installation.Environment());
        console.start(installation.Program(), messageLog ? QStringList{"-MessageLog"} : QStringList{});
        ASSERT_TRUE(console.waitForStarted(10000));
        QByteArray out;
        QByteArray err;
        EXPECT_TRUE(WaitFor([&] {
            out += console.readAllStandardOutput();
            err += console.readAllStandardError();
            return out.contains(CConsoleInstallation::ShownTraceText()) || console.state() == QProcess::NotRunning;
        })) << out.constData();
        console.kill();
        console.waitForFinished(10000);
        err += console.readAllStandardError();
        out += console.readAllStandardOutput();
        EXPECT_FALSE(err.contains(scanLine)) << err.constData();
        if (messageLog) {
            EXPECT_TRUE(ReadAll(logFile).contains(QString(" Debug: ") + scanLine)) << ReadAll(logFile).toStdString();
        } else {
            EXPECT_TRUE(out.contains(scanLine)) << out.constData();
            EXPECT_FALSE(QFile::exists(logFile));
        }
    }
}
