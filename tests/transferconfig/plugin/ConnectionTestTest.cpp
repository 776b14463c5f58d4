// The connection test of a configured instrument against the stand-in instrument: a success
// (which logs out again), a wrong password and an instrument that does not answer.

#include "PluginTestSupport.h"

#include "core/procevent/CProcEvent.h"
#include "platform/process/CMiddlewareSettings.h"
#include "transferconfig/model/CInstrumentConfiguration.h"
#include "transferconfig/plugin/ConnectionTest.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace ConnectionTestTests
{
class ConnectionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QString error;
        s_standin = PluginTestSupport::StartStandin(error).release();
        ASSERT_NE(s_standin, nullptr) << qPrintable(error);
    }
    static void TearDownTestSuite() { delete s_standin; }

    void SetUp() override { CMiddlewareSettings::GetInstance().SetReadTimeout(5000); }

    static CInstrumentConfiguration Instrument(const QString& password,
                                               int port = CInProcessStandin::Address().GetPort())
    {
        return CInstrumentConfiguration(
            QStringLiteral("127.0.0.1"), QStringLiteral("CoreModule"), port,
            CCredential(QStringLiteral("127.0.0.1"), password, QStringLiteral("FileTransfer")));
    }
    static QStringList Requests() { return PluginTestSupport::Requests(*s_standin); }

    static CInProcessStandin* s_standin;
};

CInProcessStandin* ConnectionTest::s_standin = nullptr;

TEST_F(ConnectionTest, SucceedsListsTheLogFilesAndLogsOut)
{
    const int before = int(Requests().size());
    CProcEvent event;
    EXPECT_TRUE(TestInstrumentConnection(Instrument(QStringLiteral("transfer")), event)) << event.GetCode();
    EXPECT_EQ(Requests().mid(before),
              (QStringList{QStringLiteral("Login"), QStringLiteral("GetFileInfos"), QStringLiteral("Logout")}));
}

TEST_F(ConnectionTest, AWrongPasswordFailsWithTheInstrumentsEvent)
{
    const int before = int(Requests().size());
    CProcEvent event;
    EXPECT_FALSE(TestInstrumentConnection(Instrument(QStringLiteral("wrong")), event));
    EXPECT_NE(event.GetCode(), 0);
    // After a refused Login there is no session, so neither the listing nor a Logout may follow.
    EXPECT_EQ(Requests().mid(before), QStringList{QStringLiteral("Login")});
}

TEST_F(ConnectionTest, AnInstrumentThatDoesNotAnswerFailsWithABrokerEvent)
{
    QTcpServer server;
    // Port 0 lets the system pick a free port; once the server is closed again, nobody listens on
    // that number.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const int port = server.serverPort();
    server.close();
    CProcEvent event;
    EXPECT_FALSE(TestInstrumentConnection(Instrument(QStringLiteral("transfer"), port), event));
    // Any code from 210001 to 210022 passes, so the test does not depend on how exactly the
    // connection fails.
    EXPECT_GE(event.GetCode(), 210001);
    EXPECT_LE(event.GetCode(), 210022);
}
}
