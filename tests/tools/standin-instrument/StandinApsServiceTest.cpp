// The stand-in program serving the assay parameter set service named by its configuration file.

#include "StandinTestSupport.h"
#include "tests/support/RawBrokerExchange.h"

#include "core/broker/CInetAddress.h"
#include "core/broker/CKey.h"
#include "core/broker/CRequest.h"
#include "core/cdr/IDecoder.h"
#include "core/procevent/CProcEvent.h"
#include "platform/process/CMiddlewareSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace StandinApsServiceTests
{
// A configuration with the users and a folder of sets (empty).
QString WriteConfig(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("standin.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(R"({ "users": [ { "name": "admin", "password": "admin", "rights": ["*"] } ],
                    "assayParameterSets": { "folder": "aps" } })");
    QDir(dir.path()).mkdir(QStringLiteral("aps"));
    return path;
}

TEST(StandinApsService, TheProgramAnswersOnKey10)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = WriteConfig(dir);
    QProcess process;
    const int port = StartStandinProgram(
        process, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--config"), config});
    ASSERT_GT(port, 0) << process.readAllStandardError().constData();
    CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
    const CInetAddress address("127.0.0.1", port);

    const RawExchange isA = ExchangeRaw(address, "_is_a", 10,
                                        [](IEncoder& e) { e.WriteString("IDL:RemoteAssayParameterSetManager:1.0"); });
    CRequest list(address, CKey(10), "GetAssayParameterSetList");
    CProcEvent().Marshal(list.GetEncoder());
    CProcEvent event;
    const bool invoked = list.Invoke(event);

    process.terminate(); // SIGTERM to the program's own process id
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);

    ASSERT_EQ(isA.types, std::vector<int>{CPdu::MSG_REPLY});
    EXPECT_EQ(isA.bodySizes[0], 1u);
    ASSERT_TRUE(invoked) << event.GetCode();
    ASSERT_FALSE(list.IsException());
    CProcEvent replied;
    replied.Unmarshal(list.GetDecoder());
    EXPECT_EQ(replied.GetCode(), 0);
    EXPECT_TRUE(list.ReadBoolean());
    // Nothing provides assay definitions: no set passes its checks.
    EXPECT_EQ(list.GetDecoder()->ReadStringList(), QStringList());
    EXPECT_TRUE(list.CheckReply(event));
}

TEST(StandinApsService, IsServedOnLoopbackOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = WriteConfig(dir);
    QProcess process;
    const int port = StartStandinProgram(
        process, {QStringLiteral("--host"), QStringLiteral("0.0.0.0"), QStringLiteral("--port"), QStringLiteral("0"),
                  QStringLiteral("--allow-remote"), QStringLiteral("--config"), config});
    EXPECT_EQ(port, 0);
    ASSERT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("loopback addresses only"));
}
} // namespace StandinApsServiceTests
