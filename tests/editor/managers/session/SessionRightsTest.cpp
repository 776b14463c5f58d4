#include "editor/managers/session/CSessionRights.h"
#include "editor/managers/session/ISessionCallWait.h"

#include "tests/support/CFakeOptionMap.h"
#include "tests/tools/standin-instrument/StandinTestSupport.h"

#include "console/contract/ConsoleOptions.h"
#include "core/procevent/IProcEvent.h"
#include "platform/process/CMiddlewareSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <optional>

using AcsEditor::CSessionRights;

namespace
{
class SessionRightsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standin = new CInProcessStandin;
        QString error;
        ASSERT_TRUE(s_standin->StartWithSampleUsers(error)) << qPrintable(error);
    }
    static void TearDownTestSuite() { delete s_standin; }

    void SetUp() override
    {
        s_standin->Options() = CStandinOptions();
        CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
    }

    // A session of the user, opened on the stand-in.
    static QString Login(const QString& user)
    {
        const QString sessionId = CInProcessStandin::Login(user);
        EXPECT_FALSE(sessionId.isEmpty()) << qPrintable(user);
        return sessionId;
    }

    // The console's options of a session on the stand-in.
    static CFakeOptionMap Options(const QVariant& sessionId, int port = CInProcessStandin::Address().GetPort())
    {
        CFakeOptionMap options;
        options.SetOption(ConsoleOption::Host, QStringLiteral("127.0.0.1"));
        options.SetOption(ConsoleOption::Port, port);
        if (sessionId.isValid())
            options.SetOption(ConsoleOption::SessionId, sessionId);
        return options;
    }

    static int LoggedRequests()
    {
        QFile log(s_standin->LogPath());
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : -1;
    }

    static CInProcessStandin* s_standin;
};

CInProcessStandin* SessionRightsTest::s_standin = nullptr;

TEST_F(SessionRightsTest, TheRightAndTheAccountComeFromTheSession)
{
    struct Case
    {
        const char* user;
        bool allowed;
    };
    for (const Case c : {Case{"admin", true}, Case{"operator", false}}) {
        CSessionRights rights;
        rights.Update(Options(Login(QString::fromLatin1(c.user))));
        EXPECT_EQ(rights.IsAllowed(), c.allowed) << c.user;
        EXPECT_EQ(rights.GetUserName(), QString::fromLatin1(c.user));
    }
}

TEST_F(SessionRightsTest, WithoutASessionNothingIsAskedAndAnEarlierAnswerIsForgotten)
{
    CSessionRights rights;
    rights.Update(Options(Login(QStringLiteral("admin"))));
    ASSERT_TRUE(rights.IsAllowed());

    const int before = LoggedRequests();
    rights.Update(Options(QVariant()));
    EXPECT_FALSE(rights.IsAllowed());
    EXPECT_TRUE(rights.GetUserName().isEmpty());
    EXPECT_EQ(LoggedRequests(), before);
}

TEST_F(SessionRightsTest, OnlyAnswersWithoutAnErrorCount)
{
    const QString admin = Login(QStringLiteral("admin"));
    // A port nobody listens on: one that was free a moment ago.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int deadPort = probe.serverPort();
    probe.close();

    struct Case
    {
        const char* what;
        CFakeOptionMap options;
        QSet<QString> failing;
        bool allowed;
        const char* userName;
    };
    const Case cases[] = {
        {"dead port", Options(admin, deadPort), {}, false, ""},
        {"ended session", Options(QStringLiteral("no-such-session")), {}, false, ""},
        {"rights check fails", Options(admin), {QStringLiteral("IsAllowed")}, false, "admin"},
        {"session record fails", Options(admin), {QStringLiteral("GetSession")}, true, ""},
    };
    for (const Case& c : cases) {
        s_standin->Options().failingOperations = c.failing;
        CSessionRights rights;
        rights.Update(c.options);
        EXPECT_EQ(rights.IsAllowed(), c.allowed) << c.what;
        EXPECT_EQ(rights.GetUserName(), QString::fromLatin1(c.userName)) << c.what;
    }
}
} // namespace

namespace
{
// An instrument that takes the connection and never answers: the editor's calls wait the read
// time-out of the process, which the console sets from its option (the editor sets none of its
// own), not the broker's default of 5 s.
TEST_F(SessionRightsTest, ACallToASilentInstrumentWaitsTheProcesssReadTimeout)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    constexpr int kReadTimeoutMs = 300;
    CMiddlewareSettings::GetInstance().SetReadTimeout(kReadTimeoutMs);
    QElapsedTimer waited;
    waited.start();
    CSessionRights rights;
    rights.Update(Options(QStringLiteral("a-session"), silent.serverPort()));
    const qint64 elapsedMs = waited.elapsed();
    CMiddlewareSettings::GetInstance().SetReadTimeout(CMiddlewareSettings::DefaultReadTimeout);

    EXPECT_FALSE(rights.IsAllowed());
    EXPECT_TRUE(rights.GetUserName().isEmpty());
    // The rights check waits the option's time, not the broker's default.
    EXPECT_GE(elapsedMs, kReadTimeoutMs);
    EXPECT_LT(elapsedMs, CMiddlewareSettings::DefaultReadTimeout);
}

// What the round's wait is told, in order.
class CRecordedWait : public AcsEditor::ISessionCallWait
{
public:
    void BeginWait(const QString& host, int port, int readTimeoutMs) override
    {
        m_calls << QStringLiteral("begin %1:%2 %3").arg(host).arg(port).arg(readTimeoutMs);
    }
    void EndWait() override { m_calls << QStringLiteral("end"); }
    void NotAnswering(const QString& host, int port, int readTimeoutMs, const IProcEvent& event) override
    {
        m_calls
            << QStringLiteral("not answering %1:%2 %3 %4").arg(host).arg(port).arg(readTimeoutMs).arg(event.GetCode());
    }
    QStringList m_calls;
};

// The connections a silent instrument took (and never answered).
int TakenConnections(QTcpServer& silent)
{
    int taken = 0;
    while (silent.waitForNewConnection(50)) {
        delete silent.nextPendingConnection();
        ++taken;
    }
    return taken;
}

// A silent instrument is waited for once: the first call that gets no answer in time ends the
// asking, and a second manager asking in the same round (the editor's start, a session change)
// asks nothing. The round's wait stands while the one call waits and is told that the instrument
// does not answer, once. Without a round the first time-out ends the asking all the same.
TEST_F(SessionRightsTest, ASilentInstrumentIsWaitedForOnce)
{
    constexpr int kReadTimeoutMs = 400;
    for (const bool inRound : {false, true}) {
        SCOPED_TRACE(inRound ? "in a round" : "alone");
        QTcpServer silent;
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        CMiddlewareSettings::GetInstance().SetReadTimeout(kReadTimeoutMs);
        const CFakeOptionMap options = Options(QStringLiteral("a-session"), silent.serverPort());
        CRecordedWait wait;
        QElapsedTimer waited;
        waited.start();
        CSessionRights acs;
        CSessionRights aps;
        {
            std::optional<CSessionRights::CRound> round;
            if (inRound)
                round.emplace(&wait);
            acs.Update(options);
            if (inRound)
                aps.Update(options);
        }
        const qint64 elapsedMs = waited.elapsed();
        CMiddlewareSettings::GetInstance().SetReadTimeout(CMiddlewareSettings::DefaultReadTimeout);

        EXPECT_GE(elapsedMs, kReadTimeoutMs);
        EXPECT_LT(elapsedMs, 2 * kReadTimeoutMs);
        EXPECT_EQ(TakenConnections(silent), 1);
        for (const CSessionRights* rights : {&acs, &aps}) {
            EXPECT_FALSE(rights->IsAllowed());
            EXPECT_TRUE(rights->GetUserName().isEmpty());
        }
        const QString instrument = QStringLiteral("127.0.0.1:%1 %2").arg(silent.serverPort()).arg(kReadTimeoutMs);
        const QStringList told = {QStringLiteral("begin ") + instrument, QStringLiteral("end"),
                                  QStringLiteral("not answering %1 210009").arg(instrument)};
        EXPECT_EQ(wait.m_calls.join(QLatin1Char('|')).toStdString(),
                  (inRound ? told : QStringList()).join(QLatin1Char('|')).toStdString());
    }
}

// In a round the session is asked once, whatever number of managers take its answers; the next
// round asks again. Each call of the round stands under the wait.
TEST_F(SessionRightsTest, ARoundAsksTheSessionOnce)
{
    const QString admin = Login(QStringLiteral("admin"));
    const CFakeOptionMap options = Options(admin);
    const QString instrument = QStringLiteral("begin 127.0.0.1:%1 5000").arg(CInProcessStandin::Address().GetPort());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int before = LoggedRequests();
        CRecordedWait wait;
        CSessionRights acs;
        CSessionRights aps;
        {
            const CSessionRights::CRound asking(&wait);
            acs.Update(options);
            aps.Update(options);
        }
        for (const CSessionRights* rights : {&acs, &aps}) {
            EXPECT_TRUE(rights->IsAllowed());
            EXPECT_EQ(rights->GetUserName(), QStringLiteral("admin"));
        }
        // The rights check and the session record, each after the type check.
        EXPECT_EQ(LoggedRequests() - before, 4);
        const QStringList calls = {instrument, QStringLiteral("end"), instrument, QStringLiteral("end")};
        EXPECT_EQ(wait.m_calls.join(QLatin1Char('|')).toStdString(), calls.join(QLatin1Char('|')).toStdString());
    }
}
} // namespace
