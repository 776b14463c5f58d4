#include "tools/standin-instrument/CStandinOptions.h"
#include "tools/standin-instrument/CStandinConfig.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(CStandinOptions, DefaultsAndFaults)
{
    CStandinOptions options;
    QString message;
    bool help = false;
    // The first argument is the program's name, so this is a command line without options and
    // leaves the defaults in place.
    ASSERT_TRUE(options.Parse({QStringLiteral("standin-instrument")}, message, help)) << qPrintable(message);
    EXPECT_EQ(options.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(options.port, 0);
    EXPECT_EQ(options.version, (std::array<quint32, 4>{4, 1, 0, 33}));
    // An empty list applies to no operation.
    EXPECT_FALSE(options.Applies(options.malformedOperations, QStringLiteral("Login")));

    ASSERT_TRUE(options.Parse({QStringLiteral("standin-instrument"), QStringLiteral("--host"),
                               QStringLiteral("localhost"), QStringLiteral("--port"), QStringLiteral("4711"),
                               QStringLiteral("--stall-ms"), QStringLiteral("100"), QStringLiteral("--stall-operation"),
                               QStringLiteral("Login,Logout"), QStringLiteral("--malformed"), QStringLiteral("all"),
                               QStringLiteral("--fail"), QStringLiteral("GetVersion")},
                              message, help))
        << qPrintable(message);
    // The name localhost is stored as the numeric address.
    EXPECT_EQ(options.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(options.port, 4711);
    EXPECT_EQ(options.stallMs, 100);
    // The comma splits "Login,Logout" into two names, so Logout matches and _is_a does not, while
    // "all" covers every name asked for here, even _is_a.
    EXPECT_TRUE(options.Applies(options.stallOperations, QStringLiteral("Logout")));
    EXPECT_FALSE(options.Applies(options.stallOperations, QStringLiteral("_is_a")));
    EXPECT_TRUE(options.Applies(options.malformedOperations, QStringLiteral("_is_a")));
    EXPECT_TRUE(options.Applies(options.failingOperations, QStringLiteral("GetVersion")));

    // The command line above did not name these two, so they still have their defaults.
    EXPECT_EQ(options.sessionIdleSeconds, 1800);
    EXPECT_EQ(options.maxSessions, 64);
    ASSERT_TRUE(options.Parse({QStringLiteral("x"), QStringLiteral("--session-idle-s"), QStringLiteral("60"),
                               QStringLiteral("--max-sessions"), QStringLiteral("2")},
                              message, help))
        << qPrintable(message);
    EXPECT_EQ(options.sessionIdleSeconds, 60);
    EXPECT_EQ(options.maxSessions, 2);
    // Zero is refused for both limits. Each try has a fresh object, so no earlier value plays a
    // part.
    for (const char* option : {"--session-idle-s", "--max-sessions"}) {
        CStandinOptions refused;
        EXPECT_FALSE(refused.Parse({QStringLiteral("x"), QLatin1String(option), QStringLiteral("0")}, message, help))
            << option;
    }

    // An address outside the loopback range needs --allow-remote; the same host is refused without
    // it and accepted with it.
    CStandinOptions remote;
    EXPECT_FALSE(
        remote.Parse({QStringLiteral("x"), QStringLiteral("--host"), QStringLiteral("192.168.1.5")}, message, help));
    EXPECT_TRUE(remote.Parse({QStringLiteral("x"), QStringLiteral("--host"), QStringLiteral("192.168.1.5"),
                              QStringLiteral("--allow-remote")},
                             message, help));
}

TEST(CStandinConfig, ReadsUsersWithDigestsOrPlainPasswords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("users.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Alice's password is stored as the hex text of its digest and Bob's as plain text, so one
    // file covers both forms.
    file.write(R"({"users": [
        {"name": "alice", "passwordSha256": ")"
               + CStandinConfig::Digest(QStringLiteral("wonder")).toHex() + R"(", "rights": ["A"]},
        {"name": "bob", "password": "builder", "rights": ["*"], "locked": true}]})");
    file.close();

    CStandinConfig config;
    QString error;
    ASSERT_TRUE(config.Load(path, error)) << qPrintable(error);
    EXPECT_EQ(config.GetUserCount(), 2);
    EXPECT_TRUE(config.CheckPassword(QStringLiteral("alice"), QStringLiteral("wonder")));
    // The digest is taken of the exact text, so a capital letter makes another password.
    EXPECT_FALSE(config.CheckPassword(QStringLiteral("alice"), QStringLiteral("Wonder")));
    EXPECT_TRUE(config.CheckPassword(QStringLiteral("bob"), QStringLiteral("builder")));
    // An unknown user is refused even with an empty password, yet does not count as locked below.
    EXPECT_FALSE(config.CheckPassword(QStringLiteral("carol"), QString()));
    EXPECT_TRUE(config.HasRight(QStringLiteral("alice"), QStringLiteral("A")));
    EXPECT_FALSE(config.HasRight(QStringLiteral("alice"), QStringLiteral("B")));
    // The right "*" stands for any right, whatever its name.
    EXPECT_TRUE(config.HasRight(QStringLiteral("bob"), QStringLiteral("anything")));
    EXPECT_FALSE(config.IsLocked(QStringLiteral("alice")));
    EXPECT_TRUE(config.IsLocked(QStringLiteral("bob")));
    EXPECT_FALSE(config.IsLocked(QStringLiteral("carol")));

    // Three ways to fail: text that is no JSON, a list without users, and a user with neither
    // password nor digest.
    for (const QByteArray& bad :
         {QByteArray("not json"), QByteArray(R"({"users": []})"), QByteArray(R"({"users": [{"name": "x"}]})")}) {
        QFile broken(path);
        // The same path is used again, so Truncate has to remove the longer text written before.
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(bad);
        broken.close();
        CStandinConfig other;
        EXPECT_FALSE(other.Load(path, error)) << bad.constData();
        EXPECT_FALSE(error.isEmpty());
    }
}
