// Our client (the stubs) against our server half with the stand-in's servants, in one process
// on a free loopback port.

#include "StandinTestSupport.h"
#include "tests/support/TestPaths.h"
#include "tools/standin-instrument/CStandinSessionManager.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "core/stubs/CRemoteSystemManagementStub.h"
#include "platform/klog/CKLog.h"
#include "platform/process/CMiddlewareSettings.h"
#include "services/orb/COrb.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <atomic>
#include <memory>
#include <thread>

namespace CStandinLinkTests
{
// A client that expects another version of the session manager under the same key.
class IOlderSessionManager : public virtual CObject
{
public:
    // The server names its type with 1.7, so the _is_a question with this id is answered with no.
    // The key is the one the session manager's requests are logged under, so the question reaches
    // the right object and only the version differs.
    static constexpr const char* TypeId = "IDL:RemoteSessionManager:1.6";
    static constexpr std::uint8_t ObjectKey = 0x01;
};

class COlderSessionManagerStub : public CRemoteComponentStub<IOlderSessionManager>
{
public:
    using CRemoteComponentStub<IOlderSessionManager>::CRemoteComponentStub;
};

// A file that cannot be opened gives an empty list, so a log not yet written counts as zero lines.
// Empty parts are skipped, otherwise the newline at the end would add one line to each count.
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One server serves the whole suite, and its log, sessions and options outlive each test. SetUp
// therefore restores the options and notes how long the log already is, while sessions a test
// leaves open stay with the server for the next one.
class CStandinLinkTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standin = new CInProcessStandin;
        // Every trace at every level into one file, to see what the link writes.
        QFile properties(s_standin->Dir().filePath(QStringLiteral("klog.properties")));
        ASSERT_TRUE(properties.open(QIODevice::WriteOnly));
        properties.write("log4j.rootLogger=ALL, all\n"
                         "log4j.appender.all=org.apache.log4j.FileAppender\n"
                         "log4j.appender.all.File=${LogDir}/trace.log\n"
                         "log4j.appender.all.layout=org.apache.log4j.PatternLayout\n"
                         "log4j.appender.all.layout.ConversionPattern=%c %m%n\n");
        // Closed before CKLog is initialized, so that the buffered text is on disk when the file
        // is looked up by name.
        properties.close();
        const QByteArray dir = QFile::encodeName(s_standin->Dir().path());
        ASSERT_EQ(CKLog::Initialize("klog.properties", dir.constData(), dir.constData()), 0);

        QString error;
        ASSERT_TRUE(s_standin->Config().Load(
            TestPaths::SourceDir() + QStringLiteral("/tools/standin-instrument/standin-instrument.json"), error))
            << qPrintable(error);
        // Started last, with logging set up and the users loaded.
        ASSERT_TRUE(s_standin->Start(error)) << qPrintable(error);
    }
    static void TearDownTestSuite() { delete s_standin; }

    void SetUp() override
    {
        // Options() hands out the server's own object, so this assignment clears the faults the
        // test before has set.
        s_standin->Options() = CStandinOptions();
        // The timeout belongs to a process-wide instance, and FaultTable leaves its last value
        // there, so each test sets it anew.
        CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
        m_logStart = int(ReadLines(LogPath()).size());
    }

    static QString LogPath() { return s_standin->LogPath(); }
    static CInetAddress Address() { return CInProcessStandin::Address(); }
    // The "key operation" pairs logged since the test began.
    QStringList Logged() const
    {
        QStringList pairs;
        // Fields are counted from 0 and split at single spaces: a line that begins "request 0x01
        // Login 7" gives "0x01 Login" here and the id 7 in LoggedIds. Lines before m_logStart
        // belong to earlier tests.
        for (const QString& line : ReadLines(LogPath()).mid(m_logStart))
            pairs << line.section(QLatin1Char(' '), 1, 2);
        return pairs;
    }
    QList<int> LoggedIds() const
    {
        QList<int> ids;
        for (const QString& line : ReadLines(LogPath()).mid(m_logStart))
            ids << line.section(QLatin1Char(' '), 3, 3).toInt();
        return ids;
    }

    static CInProcessStandin* s_standin;
    int m_logStart = 0;
};

CInProcessStandin* CStandinLinkTest::s_standin = nullptr;

// Each call makes a stub of its own, so several threads can log in at once without sharing one.
bool Login(const QString& user, const QString& password, QString& sessionId, CProcEvent& event)
{
    CRemoteSessionManagerStub stub(CInProcessStandin::Address());
    return stub.Login(user, password, sessionId, event);
}

TEST_F(CStandinLinkTest, VersionLoginSessionRightsAndLogoutRoundTrip)
{
    CRemoteSystemManagementStub system(Address());
    quint32 v[4] = {};
    CProcEvent event;
    ASSERT_TRUE(system.GetVersion(v[0], v[1], v[2], v[3], event));
    // This is the default of CStandinOptions, which SetUp has just restored.
    EXPECT_EQ(QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]), QStringLiteral("4.1.0.33"));
    EXPECT_TRUE(system.ReloadAdapterCountList(event));

    CRemoteSessionManagerStub sessions(Address());
    QString sessionId;
    ASSERT_TRUE(sessions.Login(QStringLiteral("admin"), QStringLiteral("admin"), sessionId, event));
    EXPECT_FALSE(event.IsSet());
    EXPECT_EQ(sessionId.size(), 32);

    SessionInfo info;
    ASSERT_TRUE(sessions.GetSession(sessionId, info, event));
    EXPECT_EQ(info.m_sAccount, QStringLiteral("admin"));
    EXPECT_TRUE(info.m_loginTime.isValid());
    // The distance is taken without its sign, so a login time up to a minute before or after the
    // local clock passes.
    EXPECT_LE(qAbs(info.m_loginTime.secsTo(QDateTime::currentDateTime())), 60);

    bool allowed = false;
    EXPECT_TRUE(sessions.IsAllowed(sessionId, QStringLiteral("SetKelmoraFlag"), allowed, event));
    EXPECT_TRUE(allowed);

    // The request of the session list carries no session: nobody gets the list.
    std::vector<SessionInfo> all;
    // The call itself returns true. The refusal shows in the event's code and the empty list, so a
    // caller that looks at the result alone would miss it.
    EXPECT_TRUE(sessions.GetAllSessions(all, event));
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(event.GetCode(), CStandinSessionManager::NotAccepted);

    ASSERT_TRUE(sessions.Logout(sessionId, event));
    // After the logout the id is unknown to the server, for a query as well as for a second
    // logout.
    EXPECT_FALSE(sessions.GetSession(sessionId, info, event));
    EXPECT_EQ(event.GetCode(), CStandinSessionManager::UnknownSession);
    EXPECT_FALSE(sessions.Logout(sessionId, event));

    // Nine calls make eighteen lines, since each operation is preceded by its own _is_a, also on a
    // stub that has been used before. The two calls refused after the logout are logged like the
    // others.
    EXPECT_EQ(Logged(), (QStringList{"0x09 _is_a", "0x09 GetVersion", "0x09 _is_a", "0x09 ReloadAdapterCountList",
                                     "0x01 _is_a", "0x01 Login", "0x01 _is_a", "0x01 GetSession", "0x01 _is_a",
                                     "0x01 IsAllowed", "0x01 _is_a", "0x01 GetAllSessions", "0x01 _is_a", "0x01 Logout",
                                     "0x01 _is_a", "0x01 GetSession", "0x01 _is_a", "0x01 Logout"}));
    // Request ids follow each other.
    const QList<int> ids = LoggedIds();
    // The ids run on across both stubs: if the first line has id n, the eighteenth has n + 17,
    // with no new start when the second stub takes over.
    for (int i = 1; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], ids[i - 1] + 1);
}

TEST_F(CStandinLinkTest, RightsAndRefusedLogins)
{
    // Filled beforehand, so that the check for an empty id below shows that the refused login has
    // overwritten it.
    QString sessionId = QStringLiteral("kept");
    CProcEvent event;
    EXPECT_FALSE(Login(QStringLiteral("admin"), QStringLiteral("wrong"), sessionId, event));
    // The session manager's own codes, as the instrument answers.
    EXPECT_EQ(event.GetCode(), IRemoteSessionManager::LoginRefused);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("admin"));
    EXPECT_TRUE(sessionId.isEmpty()); // the reply carried the instrument's (empty) session id
    // An unknown user gets the same code as a wrong password, so the answer does not tell which
    // names exist.
    EXPECT_FALSE(Login(QStringLiteral("nobody"), QStringLiteral("admin"), sessionId, event));
    EXPECT_EQ(event.GetCode(), IRemoteSessionManager::LoginRefused);
    // A locked account says so only to who gives its password.
    EXPECT_FALSE(Login(QStringLiteral("locked"), QStringLiteral("wrong"), sessionId, event));
    EXPECT_EQ(event.GetCode(), IRemoteSessionManager::LoginRefused);
    EXPECT_FALSE(Login(QStringLiteral("locked"), QStringLiteral("locked"), sessionId, event));
    EXPECT_EQ(event.GetCode(), IRemoteSessionManager::LoginLocked);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("locked"));
    EXPECT_TRUE(sessionId.isEmpty());

    ASSERT_TRUE(Login(QStringLiteral("operator"), QStringLiteral("operator"), sessionId, event));
    CRemoteSessionManagerStub stub(Address());
    // Starts as true, so the false expected below must have come from the server.
    bool allowed = true;
    EXPECT_TRUE(stub.IsAllowed(sessionId, QStringLiteral("SetKelmoraFlag"), allowed, event));
    EXPECT_FALSE(allowed);
    EXPECT_TRUE(stub.Logout(sessionId, event));
}

TEST_F(CStandinLinkTest, SessionsEndWhenUnusedAreCappedAndNeedAPassword)
{
    // The session manager is expected to be the first servant. If that order changes, the cast
    // gives null and the test stops at the next line.
    auto* manager = dynamic_cast<CStandinSessionManager*>(s_standin->Servants().front().get());
    ASSERT_NE(manager, nullptr);
    // The stand-in's clock, moved on by the test.
    auto offsetMs = std::make_shared<std::atomic<qint64>>(0);
    // The lambda holds a share of the offset, so the clock stays valid even when a failed ASSERT
    // leaves the test before the real clock is put back. The offset is atomic because the server
    // reads it while the test moves it.
    manager->SetClock([offsetMs] { return QDateTime::currentDateTimeUtc().addMSecs(*offsetMs); });
    s_standin->Options().sessionIdleSeconds = 60;
    s_standin->Options().maxSessions = 2;
    *offsetMs += 24 * 3600 * 1000; // whatever earlier tests left open has ended by now

    CProcEvent event;
    QString first;
    QString second;
    QString third;
    ASSERT_TRUE(Login(QStringLiteral("admin"), QStringLiteral("admin"), first, event));
    ASSERT_TRUE(Login(QStringLiteral("operator"), QStringLiteral("operator"), second, event));
    // Two sessions are open and the cap is 2, so the right password does not help; the event's
    // parameter carries the cap.
    EXPECT_FALSE(Login(QStringLiteral("admin"), QStringLiteral("admin"), third, event));
    EXPECT_EQ(event.GetCode(), CStandinSessionManager::TooManySessions);
    EXPECT_EQ(event.GetParameter(0).toInt(), 2);

    // Using a session keeps it; one unused for longer than the idle time has ended.
    CRemoteSessionManagerStub stub(Address());
    SessionInfo info;
    *offsetMs += 40 * 1000;
    // This query is a use and starts the idle time of the first session again. At 80 seconds the
    // first has been idle for 40, below the limit of 60, while the second has been idle for all 80
    // and is gone.
    ASSERT_TRUE(stub.GetSession(first, info, event));
    *offsetMs += 40 * 1000;
    ASSERT_TRUE(stub.GetSession(first, info, event));
    EXPECT_FALSE(stub.GetSession(second, info, event));
    EXPECT_EQ(event.GetCode(), CStandinSessionManager::UnknownSession);
    // The ended second session has freed its place, so the login refused above now fits under the
    // cap.
    ASSERT_TRUE(Login(QStringLiteral("admin"), QStringLiteral("admin"), third, event));

    // A remote login names a user without a password: no session.
    SessionInfo record;
    record.m_sAccount = QStringLiteral("admin");
    EXPECT_FALSE(stub.RemoteLogin(record, event));
    EXPECT_EQ(event.GetCode(), CStandinSessionManager::NotAccepted);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("RemoteLogin"));

    EXPECT_TRUE(stub.Logout(first, event));
    EXPECT_TRUE(stub.Logout(third, event));
    // The manager is shared by the suite, so the tests that follow need the real clock back.
    manager->SetClock([] { return QDateTime::currentDateTimeUtc(); });
}

// Faults of the server side and what the client makes of them.
TEST_F(CStandinLinkTest, FaultTable)
{
    // One row of the table: the fault set on the server, the client's read timeout, and what the
    // event and the request log must show afterwards.
    struct Case
    {
        const char* name;
        // Left empty when the server needs no fault; the loop calls it only if it is set.
        std::function<void(CStandinOptions&)> fault;
        int readTimeout;
        // 0 stands for a login that succeeds, and the loop derives the expected result from it.
        int code;
        // Both parameters are compared as strings, so an unset value matches a parameter that is
        // missing or empty, and the number 12 matches "12".
        QVariant p1;
        QVariant p2;
        QStringList logged;
    };
    // The two slow rows differ in where the time goes. A stall of 700 ms outlasts the timeout of
    // 200 ms at the first _is_a, so Login is never sent. Work of 600 ms passes with the same
    // timeout, because it comes after the server's accepted message, which the client waits
    // beyond.
    const std::vector<Case> cases = {
        {"type mismatch",
         {},
         5000,
         BrokerError::TypeMismatch,
         QStringLiteral("IDL:RemoteSessionManager:1.6"),
         QStringLiteral("IDL:RemoteSessionManager:1.7"),
         {"0x01 _is_a", "0x01 GetTypeId"}},
        {"type mismatch, type not told",
         [](CStandinOptions& o) { o.failingOperations = {QStringLiteral("GetTypeId")}; },
         5000,
         BrokerError::TypeMismatch,
         QStringLiteral("IDL:RemoteSessionManager:1.6"),
         QStringLiteral("unknown"),
         {"0x01 _is_a", "0x01 GetTypeId"}},
        {"exception reply",
         [](CStandinOptions& o) { o.failingOperations = {QStringLiteral("Login")}; },
         5000,
         BrokerError::ReplyException,
         {},
         {},
         {"0x01 _is_a", "0x01 Login"}},
        {"stall", [](CStandinOptions& o) { o.stallMs = 700; }, 200, BrokerError::TimedOut, {}, {}, {"0x01 _is_a"}},
        {"slow work after the accepted message",
         [](CStandinOptions& o) { o.workMs = 600; },
         200,
         0,
         {},
         {},
         {"0x01 _is_a", "0x01 Login"}},
        {"hang-up",
         [](CStandinOptions& o) { o.hangUpOperations = {QStringLiteral("Login")}; },
         5000,
         BrokerError::PeerClosed,
         0,
         12,
         {"0x01 _is_a", "0x01 Login"}},
        {"undecodable reply",
         [](CStandinOptions& o) { o.malformedOperations = {QStringLiteral("Login")}; },
         5000,
         BrokerError::MalformedMessage,
         QStringLiteral("inet::0"),
         {},
         {"0x01 _is_a", "0x01 Login"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults must not add up from row to row, so each starts from the defaults.
        s_standin->Options() = CStandinOptions();
        if (c.fault)
            c.fault(s_standin->Options());
        CMiddlewareSettings::GetInstance().SetReadTimeout(c.readTimeout);
        m_logStart = int(ReadLines(LogPath()).size());

        CProcEvent event;
        // The row's name decides the path: names beginning with "type mismatch" use the older stub
        // and only check the type, the others log in. Renaming a row can therefore change what it
        // tests.
        if (QString::fromLatin1(c.name).startsWith(QLatin1String("type mismatch"))) {
            COlderSessionManagerStub stub(Address());
            EXPECT_FALSE(stub.CheckType(event));
        } else {
            QString sessionId;
            const bool result = Login(QStringLiteral("admin"), QStringLiteral("admin"), sessionId, event);
            EXPECT_EQ(result, c.code == 0);
            if (result) {
                EXPECT_FALSE(sessionId.isEmpty());
            }
        }
        EXPECT_EQ(event.GetCode(), c.code);
        EXPECT_EQ(event.GetParameter(0).toString(), c.p1.toString());
        EXPECT_EQ(event.GetParameter(1).toString(), c.p2.toString());
        // Requests are logged before their outcome: the stalled _is_a is already there although
        // the client gave up on it, and so is the Login on which the server hung up.
        EXPECT_EQ(Logged(), c.logged);
        // A stalled worker goes on after the client gave up: let it finish before the options change.
        if (s_standin->Options().stallMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(s_standin->Options().stallMs + 200));
    }
}

TEST_F(CStandinLinkTest, SixClientsAtOnceAreAllServed)
{
    // The work time makes the six logins overlap. The default cap of 64 sessions leaves room for
    // them beside those that earlier tests left open.
    s_standin->Options().workMs = 300;
    std::atomic<int> loggedIn{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < 6; ++i) {
        // Each thread has its own session id and event; only the atomic counter is shared.
        clients.emplace_back([&loggedIn] {
            QString sessionId;
            CProcEvent event;
            if (Login(QStringLiteral("admin"), QStringLiteral("admin"), sessionId, event))
                ++loggedIn;
        });
    }
    // A std::thread destroyed while joinable ends the program, and the counter is complete only
    // after the last join.
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(loggedIn, 6);
}

TEST_F(CStandinLinkTest, TracesNeverCarryThePasswordOrAWholeSessionId)
{
    // The password equals the user name, so finding it in a trace would prove nothing. The refused
    // login further down brings a distinctive password for that check.
    const QString password = QStringLiteral("operator");
    QString sessionId;
    CProcEvent event;
    ASSERT_TRUE(Login(QStringLiteral("operator"), password, sessionId, event));
    CRemoteSessionManagerStub stub(Address());
    SessionInfo info;
    ASSERT_TRUE(stub.GetSession(sessionId, info, event));
    ASSERT_TRUE(stub.Logout(sessionId, event));
    QString refusedId;
    EXPECT_FALSE(Login(QStringLiteral("admin"), QStringLiteral("Secret-Password-42"), refusedId, event));

    QFile trace(s_standin->Dir().filePath(QStringLiteral("trace.log")));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(trace.readAll());
    // Without this check, an empty trace would pass the searches for what must be absent.
    EXPECT_TRUE(text.contains(QStringLiteral("CRemoteSessionManagerStub::Login"))); // the trace was written
    // Session ids are shortened in traces: one that starts with "3fa9" appears as "3fa9...", not
    // with its 32 characters.
    EXPECT_TRUE(text.contains(sessionId.left(4) + QStringLiteral("...")));
    EXPECT_FALSE(text.contains(sessionId));
    EXPECT_FALSE(text.contains(QStringLiteral("Secret-Password-42")));
    // The request log is read from its beginning, including the lines of earlier tests.
    const QString log = ReadLines(LogPath()).join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(QStringLiteral("Secret-Password-42")));
    EXPECT_FALSE(log.contains(sessionId));
}
}
