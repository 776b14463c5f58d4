#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/TestPaths.h"
#include "tools/standin-instrument/CRequestLog.h"
#include "tools/standin-instrument/CStandinConfig.h"
#include "tools/standin-instrument/CStandinOptions.h"
#include "tools/standin-instrument/CStandinServant.h"
#include "tools/standin-instrument/StandinServants.h"

#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "services/orb/COrb.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The stand-in's servants served by this process's broker on a free loopback port, for the tests
// of one suite: a temporary folder, the users, the command line, the request log and the servants.
// Load the users and set the options before Start; destroying it stops the broker.
class CInProcessStandin
{
public:
    CInProcessStandin() = default;
    CInProcessStandin(const CInProcessStandin&) = delete;
    CInProcessStandin& operator=(const CInProcessStandin&) = delete;
    ~CInProcessStandin()
    {
        COrb::Instance().Stop();
        m_servants.clear();
    }

    // Opens the request log in the folder, makes the servants and starts the broker; false with
    // the reason when one of them failed.
    bool Start(QString& error)
    {
        if (!m_log.Open(LogPath(), error))
            return false;
        m_servants = CreateStandinServants(m_context);
        CProcEvent event;
        if (COrb::Instance().Start(CInetAddress("127.0.0.1", 0), event))
            return true;
        error = QStringLiteral("the broker did not start (%1)").arg(event.GetCode());
        return false;
    }

    // Start with the users of the stand-in's sample configuration.
    bool StartWithSampleUsers(QString& error)
    {
        return m_config.Load(
                   TestPaths::SourceDir() + QStringLiteral("/tools/standin-instrument/standin-instrument.json"), error)
               && Start(error);
    }

    // A new session of the user (password the user's name, as in the sample configuration); empty
    // when the login failed.
    static QString Login(const QString& user)
    {
        CRemoteSessionManagerStub stub(Address());
        QString sessionId;
        CProcEvent event;
        return stub.Login(user, user, sessionId, event) ? sessionId : QString();
    }

    // Where the clients of a test reach the servants.
    static CInetAddress Address()
    {
        return CInetAddress("127.0.0.1", COrb::Instance().GetListeningAddress().GetPort());
    }

    QTemporaryDir& Dir() { return m_dir; }
    QString LogPath() const { return m_dir.filePath(QStringLiteral("requests.log")); }
    CStandinConfig& Config() { return m_config; }
    CStandinOptions& Options() { return m_options; }
    CStandinContext& Context() { return m_context; }
    StandinServantList& Servants() { return m_servants; }

private:
    QTemporaryDir m_dir;
    CStandinConfig m_config;
    CStandinOptions m_options;
    CRequestLog m_log;
    CStandinContext m_context{m_config, m_options, m_log};
    StandinServantList m_servants;
};

// The stand-in program in the build's bin folder.
inline QString StandinProgram()
{
    return TestPaths::BuildDir() + QStringLiteral("/bin/standin-instrument");
}

// Starts the program with the arguments and reads the port from its first line; 0 when it did
// not start.
inline int StartStandinProgram(QProcess& process, const QStringList& arguments)
{
    EndWithTest(process);
    process.setProgram(StandinProgram());
    process.setArguments(arguments);
    process.start();
    if (!process.waitForStarted(10000))
        return 0;
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000))
            return 0;
    }
    const QByteArray line = process.readLine().trimmed();
    if (!line.startsWith("port "))
        return 0;
    return line.mid(5).toInt();
}
