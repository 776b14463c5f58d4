// The connection test of a configured instrument against the stand-in instrument: a success
// (which logs out again), a wrong password and an instrument that does not answer.

#include "StandinFileManager.h"
#include "StandinTestSupport.h"

#include "core/broker/CMiddlewareSettings.h"
#include "core/procevent/CProcEvent.h"
#include "transferconfig/model/CInstrumentConfiguration.h"
#include "transferconfig/plugin/ConnectionTest.h"

#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace
{
class ConnectionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standin = new CInProcessStandin;
        const QString configPath = s_standin->Dir().filePath(QStringLiteral("standin.json"));
        QFile config(configPath);
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(R"({ "users": [ { "name": "FileTransfer", "password": "transfer", "rights": ["FileTransfer"] } ],
                          "fileManager": { "root": "files", "types": { "LOG": ["download"] } } })");
        config.close();
        QString error;
        ASSERT_TRUE(s_standin->Config().Load(configPath, error)) << qPrintable(error);
        s_standin->Options().configPath = configPath;
        ASSERT_TRUE(s_standin->Start(error)) << qPrintable(error);
        std::unique_ptr<IImpl> fileManager = CreateStandinFileManager(s_standin->Context(), s_standin->Servants(), error);
        ASSERT_TRUE(fileManager) << qPrintable(error);
        s_standin->Servants().push_back(std::move(fileManager));
    }
    static void TearDownTestSuite() { delete s_standin; }

    void SetUp() override { CMiddlewareSettings::GetInstance().SetReadTimeout(5000); }

    static CInstrumentConfiguration Instrument(const QString& password, int port = CInProcessStandin::Address().GetPort())
    {
        return CInstrumentConfiguration(QStringLiteral("127.0.0.1"), QStringLiteral("CoreModule"), port,
                                        CCredential(QStringLiteral("127.0.0.1"), password, QStringLiteral("FileTransfer")));
    }
    static QStringList Requests()
    {
        QFile log(s_standin->LogPath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QStringList operations;
        for (const QByteArray& line : log.readAll().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() >= 3 && words[2] != "_is_a")
                operations << QString::fromLatin1(words[2]);
        }
        return operations;
    }

    static CInProcessStandin* s_standin;
};

CInProcessStandin* ConnectionTest::s_standin = nullptr;
} // namespace

TEST_F(ConnectionTest, SucceedsListsTheLogFilesAndLogsOut)
{
    const int before = int(Requests().size());
    CProcEvent event;
    EXPECT_TRUE(TestInstrumentConnection(Instrument(QStringLiteral("transfer")), event)) << event.GetCode();
    EXPECT_EQ(Requests().mid(before), (QStringList{QStringLiteral("Login"), QStringLiteral("GetFileInfos"), QStringLiteral("Logout")}));
}

TEST_F(ConnectionTest, AWrongPasswordFailsWithTheInstrumentsEvent)
{
    const int before = int(Requests().size());
    CProcEvent event;
    EXPECT_FALSE(TestInstrumentConnection(Instrument(QStringLiteral("wrong")), event));
    EXPECT_NE(event.GetCode(), 0);
    EXPECT_EQ(Requests().mid(before), QStringList{QStringLiteral("Login")});
}

TEST_F(ConnectionTest, AnInstrumentThatDoesNotAnswerFailsWithABrokerEvent)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const int port = server.serverPort();
    server.close();
    CProcEvent event;
    EXPECT_FALSE(TestInstrumentConnection(Instrument(QStringLiteral("transfer"), port), event));
    EXPECT_GE(event.GetCode(), 210001);
    EXPECT_LE(event.GetCode(), 210022);
}
