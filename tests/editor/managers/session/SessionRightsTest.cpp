#include "editor/managers/session/CSessionRights.h"

#include "tests/support/CFakeOptionMap.h"
#include "tests/tools/standin-instrument/StandinTestSupport.h"

#include "console/contract/ConsoleOptions.h"
#include "platform/process/CMiddlewareSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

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
    // The rights check and the session record: each waits the option's time, and no call the
    // broker's default.
    EXPECT_GE(elapsedMs, kReadTimeoutMs);
    EXPECT_LT(elapsedMs, CMiddlewareSettings::DefaultReadTimeout);
}
} // namespace
