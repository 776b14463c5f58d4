#include "platform/sys/CLocalConnection.h"
#include "platform/sys/CLocalServer.h"
#include "platform/sys/HostNames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <future>

using platform::CLocalConnection;
using platform::CLocalServer;
using platform::ELocalExchange;

namespace
{
// Runs the exchange on a thread of its own while this thread's event loop serves the server.
ELocalExchange ExchangeServed(const QString& path, const QByteArray& request, qsizetype answerBytes, int timeoutMs,
                              QByteArray& answer)
{
    auto exchange = std::async(std::launch::async,
                               [&] { return platform::LocalExchange(path, request, answerBytes, timeoutMs, answer); });
    const QDeadlineTimer deadline(timeoutMs + 10000);
    while (exchange.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return exchange.get();
}
}

// The server answers each request whole, once it has all of it, and closes the connection.
TEST(LocalSocket, ARequestIsAnsweredWhenItHasArrivedWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe"));
    CLocalServer server;
    ASSERT_TRUE(server.Listen(path, true)) << server.ErrorString().toStdString();
    EXPECT_EQ(
        QFileInfo(path).permissions()
            & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser),
        QFileDevice::Permissions());
    const QByteArray request(100000, 'r'); // more than one read's worth
    QObject::connect(&server, &CLocalServer::NewConnection, [&](CLocalConnection* connection) {
        QObject::connect(connection, &CLocalConnection::ReadyRead, [&request, connection] {
            if (connection->Received().size() < request.size())
                return;
            EXPECT_EQ(connection->Take(request.size()), request);
            EXPECT_TRUE(connection->Received().isEmpty());
            EXPECT_TRUE(connection->Send("ok!"));
            connection->Close();
        });
    });
    for (int round = 0; round < 2; ++round) {
        QByteArray answer;
        EXPECT_EQ(ExchangeServed(path, request, 3, 10000, answer), ELocalExchange::Answered) << round;
        EXPECT_EQ(answer, "ok!");
    }
    server.Close();
    EXPECT_FALSE(QFileInfo::exists(path)); // the socket file goes with the server
}

TEST(LocalSocket, AnExchangeTellsWhyItGotNoAnswer)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe"));
    QByteArray answer;
    // nobody listens: no file, or a file nobody serves
    EXPECT_EQ(platform::LocalExchange(path, "x", 1, 1000, answer), ELocalExchange::NoListener);
    EXPECT_EQ(platform::LocalExchange(QString(200, QLatin1Char('p')), "x", 1, 1000, answer),
              ELocalExchange::NoListener);
    {
        CLocalServer server;
        ASSERT_TRUE(server.Listen(path, false));
        // the server closes the connection without an answer
        QObject::connect(&server, &CLocalServer::NewConnection,
                         [](CLocalConnection* connection) { connection->Close(); });
        EXPECT_EQ(ExchangeServed(path, "x", 1, 5000, answer), ELocalExchange::Failed);
        // the server takes the request and answers nothing in time
        QObject::disconnect(&server, nullptr, nullptr, nullptr);
        EXPECT_EQ(ExchangeServed(path, "x", 1, 200, answer), ELocalExchange::Failed);
        // a second server cannot take the path
        CLocalServer second;
        EXPECT_FALSE(second.Listen(path, false));
        EXPECT_FALSE(second.ErrorString().isEmpty());
        EXPECT_FALSE(second.IsListening());
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    CLocalServer tooLong;
    EXPECT_FALSE(tooLong.Listen(dir.filePath(QString(200, QLatin1Char('p'))), false));
}

TEST(HostNames, NamesStandAndAddressesAreLookedUp)
{
    char name[256] = {};
    ASSERT_EQ(::gethostname(name, sizeof name - 1), 0);
    EXPECT_EQ(platform::LocalHostName(), QString::fromLocal8Bit(name));
    for (const char* host : {"", "instrument-7", "lab.example"})
        EXPECT_EQ(platform::HostNameOf(host), host);
    // the loopback address has a name on every machine; an address without one stays as it is
    EXPECT_NE(platform::HostNameOf("127.0.0.1"), "127.0.0.1");
    EXPECT_FALSE(platform::HostNameOf("127.0.0.1").empty());
}
