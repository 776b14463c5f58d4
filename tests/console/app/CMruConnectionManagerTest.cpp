/*
 * Checks the list of recently used connections at two levels: the byte record of a single entry,
 * and the manager that orders the entries and keeps them in the settings. Records are compared
 * with fixed bytes and then read back, including damaged ones. The manager is filled through
 * AddInfo or from an ini file in a temporary directory, written either by itself or by hand, and
 * is then asked for its ids and entries. The settings tests write through one QSettings object and
 * read through another.
 */
#include "console/app/mru/CMruConnectionManager.h"
#include "ConsoleTestSupport.h"
#include "console/app/mru/CConnectionInfo.h"

#include <QDataStream>
#include <QHostInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace CMruConnectionManagerTests
{
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

class MruTest : public ::testing::Test
{
protected:
    // Each call opens the same ini file anew. QSettings cannot be copied, so the object has to be
    // returned straight from the return expression, as here.
    QSettings Settings() const { return QSettings(m_dir.filePath("settings.ini"), QSettings::IniFormat); }

    QTemporaryDir m_dir;
};

TEST(ConnectionInfo, RecordHasTheStoredLayout)
{
    // The expected bytes are written out, because a write followed by a read would still agree if
    // both changed together, while records already stored could no longer be read.
    const struct
    {
        CConnectionInfo info;
        QByteArray bytes;
    } cases[] = {
        {CConnectionInfo("lab-7", 4000, "anna"), Hex("00271828"
                                                     "0001"
                                                     "0000"
                                                     "0000000a"
                                                     "006c00610062002d0037"
                                                     "00000fa0"
                                                     "00000008"
                                                     "0061006e006e0061")},
        // a null user id is stored as a null string
        {CConnectionInfo("h", 80, QString()), Hex("00271828"
                                                  "0001"
                                                  "0000"
                                                  "00000002"
                                                  "0068"
                                                  "00000050"
                                                  "ffffffff")},
        {CConnectionInfo("", -1, ""), Hex("00271828"
                                          "0001"
                                          "0000"
                                          "00000000"
                                          "ffffffff"
                                          "00000000")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.info.ToByteArray().toHex(), c.bytes.toHex());
        CConnectionInfo read;
        ASSERT_TRUE(read.FromByteArray(c.bytes));
        EXPECT_EQ(read.GetHost(), c.info.GetHost());
        EXPECT_EQ(read.GetPort(), c.info.GetPort());
        EXPECT_EQ(read.GetUser(), c.info.GetUser());
        // In Qt a null string equals an empty one, so the comparison above cannot tell them apart.
        // The second and third case differ in just this.
        EXPECT_EQ(read.GetUser().isNull(), c.info.GetUser().isNull());
    }
    EXPECT_EQ(CConnectionInfo("lab-7", 4000, "anna").GetId(), "lab-7 (4000)");
}

TEST(ConnectionInfo, OnlyRecordsOfVersionOneAreRead)
{
    const QByteArray good = CConnectionInfo("lab-7", 4000, "ben").ToByteArray();
    QByteArray otherMagic = good;
    // One byte is changed per copy: byte 3 for the magic number, 5 for the major version, 7 for
    // the minor one. Of these, a different minor version alone is still accepted.
    otherMagic[3] = 0x29;
    QByteArray major2 = good;
    major2[5] = 2;
    QByteArray minor5 = good;
    minor5[7] = 5;

    // The shortened records end within the magic number, right after the versions, and one byte
    // before the end, so a record that stops at any of these places is refused as a whole.
    const struct
    {
        QByteArray record;
        bool read;
    } cases[] = {
        {good, true},
        {minor5, true},
        {otherMagic, false},
        {major2, false},
        {good.left(3), false},
        {good.left(8), false},
        {good.left(good.size() - 1), false},
        {QByteArray(), false},
    };
    for (const auto& c : cases) {
        CConnectionInfo info("keep", 1, "me");
        EXPECT_EQ(info.FromByteArray(c.record), c.read) << c.record.toHex().constData();
        // a record that is not read leaves the entry untouched
        EXPECT_EQ(info.GetId(), c.read ? "lab-7 (4000)" : "keep (1)");
    }
}

TEST_F(MruTest, FirstStartOffersTheLocalMachine)
{
    QSettings settings = Settings();
    CMruConnectionManager manager;
    manager.ReadSettings(settings, "Connection");
    ASSERT_EQ(manager.GetIds().size(), 1);
    // Host, port and user start with values the entry does not have, so the checks prove that
    // GetInfo sets them. An empty id asks for the most recent entry.
    QString host;
    int port = 0;
    QString user = "untouched";
    ASSERT_TRUE(manager.GetInfo(host, port, user, QString()));
    EXPECT_EQ(port, 80);
    EXPECT_TRUE(user.isEmpty());
    // The name of the local machine's entry is not fixed, so it is resolved and the address
    // checked. If nothing is found, value(0) gives a null address and the check fails without a
    // crash.
    EXPECT_TRUE(QHostAddress(QHostInfo::fromName(host).addresses().value(0)).isLoopback()) << host.toStdString();
    EXPECT_EQ(manager.GetMaximum(), 10);
}

TEST_F(MruTest, AddingKeepsOneEntryPerHostAndPortMostRecentFirst)
{
    CMruConnectionManager manager;
    // The fourth call repeats host and port of the first: that entry moves to the front and its
    // user changes from anna to ben. "Lab-7" remains an entry of its own, since the case of the
    // host counts.
    manager.AddInfo("lab-7", 4000, "anna");
    manager.AddInfo("lab-7", 4001, "anna");
    manager.AddInfo("Lab-7", 4000, "carl");
    manager.AddInfo("lab-7", 4000, "ben");
    EXPECT_EQ(manager.GetIds(), (QStringList{"lab-7 (4000)", "Lab-7 (4000)", "lab-7 (4001)"}));

    QString host = "h";
    int port = 1;
    QString user = "u";
    ASSERT_TRUE(manager.GetInfo(host, port, user, "lab-7 (4000)"));
    EXPECT_EQ(user, "ben");
    ASSERT_TRUE(manager.GetInfo(host, port, user, "Lab-7 (4000)"));
    EXPECT_EQ(user, "carl");
    // Set back to a known value, to show that an id not in the list leaves the output untouched.
    host = "h";
    EXPECT_FALSE(manager.GetInfo(host, port, user, "lab-7 (4002)"));
    EXPECT_EQ(host, "h");
}

TEST_F(MruTest, SettingsArrayHoldsTheRecordsUpToTheMaximum)
{
    // Five connections are added each time. A maximum of 3 keeps 3, 10 keeps all 5, and 0 or a
    // negative maximum keeps none.
    const struct
    {
        int maximum;
        int stored;
    } cases[] = {{3, 3}, {10, 5}, {0, 0}, {-2, 0}};
    for (const auto& c : cases) {
        CMruConnectionManager manager;
        for (int i = 0; i < 5; ++i)
            manager.AddInfo(QStringLiteral("host%1").arg(i), 4000 + i, QStringLiteral("user%1").arg(i));
        manager.SetMaximum(c.maximum);
        EXPECT_EQ(manager.GetIds().size(), c.stored);
        {
            // The inner block ends the writing object, and with it pending changes are saved,
            // before the file is opened again.
            QSettings settings = Settings();
            manager.WriteSettings(settings, "Connection");
        }

        QSettings raw = Settings();
        EXPECT_EQ(raw.value("MruConnections/size").toInt(), c.stored) << c.maximum;
        // The maximum is stored as set: -2 stays -2, although the list is treated as for 0.
        EXPECT_EQ(raw.value("MaxMruConnections").toInt(), c.maximum);
        for (int i = 0; i < c.stored; ++i) {
            // Keys count from 1 and the list runs backwards: i = 0 is key 1 and holds host4 with
            // port 4004.
            const int entry = 4 - i; // most recent first
            EXPECT_EQ(
                raw.value(QStringLiteral("MruConnections/%1/Connection").arg(i + 1)).toByteArray(),
                CConnectionInfo(QStringLiteral("host%1").arg(entry), 4000 + entry, QStringLiteral("user%1").arg(entry))
                    .ToByteArray());
        }
        // All rounds share one file. The round with maximum 0 follows one that stored 5 records,
        // so this also shows that old records are removed.
        EXPECT_FALSE(raw.contains(QStringLiteral("MruConnections/%1/Connection").arg(c.stored + 1)));

        CMruConnectionManager read;
        QSettings settings = Settings();
        read.ReadSettings(settings, "Connection");
        EXPECT_EQ(read.GetMaximum(), c.maximum);
        if (c.stored > 0) {
            read.SetMaximum(10);
            EXPECT_EQ(read.GetIds(), manager.GetIds().mid(0, c.stored));
        }
    }
}

TEST_F(MruTest, ReadingSkipsBadRecordsAndKeepsTheLowerIndexOfTwins)
{
    {
        QSettings settings = Settings();
        QByteArray major2 = CConnectionInfo("old", 1, "x").ToByteArray();
        major2[5] = 2;
        // Entries two and three cannot be read, and the fifth has the id of the first. What
        // remains is "a (1)" with the user "first", then "b (2)".
        const QByteArray records[] = {CConnectionInfo("a", 1, "first").ToByteArray(), major2, QByteArray("xx"),
                                      CConnectionInfo("b", 2, "").ToByteArray(),
                                      CConnectionInfo("a", 1, "second").ToByteArray()};
        settings.beginWriteArray("MruConnections");
        for (int i = 0; i < 5; ++i) {
            // Index 0 is stored under key 1; endArray then writes the size from the highest index
            // used.
            settings.setArrayIndex(i);
            settings.setValue("Connection", records[i]);
        }
        settings.endArray();
    }
    CMruConnectionManager manager;
    manager.SetMaximum(7);
    QSettings settings = Settings();
    manager.ReadSettings(settings, "Connection");
    EXPECT_EQ(manager.GetIds(), (QStringList{"a (1)", "b (2)"}));
    QString host, user;
    int port = 0;
    ASSERT_TRUE(manager.GetInfo(host, port, user, QString()));
    EXPECT_EQ(user, "first");
    EXPECT_EQ(manager.GetMaximum(), 7); // no maximum stored: the current one stays
}

TEST_F(MruTest, AClaimedSizeBeyondTheStoredRecordsReadsOnlyTheRecords)
{
    // The stored size is only a claim. Record 2 is missing in each round, and record 3 must still
    // be found after the gap. With two thousand million, a loop over the claimed size would take
    // far too long.
    for (const int claimed : {3, 1000, 2000000000}) {
        {
            QSettings settings = Settings();
            settings.clear();
            settings.setValue("MruConnections/size", claimed);
            settings.setValue("MruConnections/1/Connection", CConnectionInfo("a", 1, "").ToByteArray());
            settings.setValue("MruConnections/3/Connection", CConnectionInfo("c", 3, "").ToByteArray());
        }
        CMruConnectionManager manager;
        QSettings settings = Settings();
        manager.ReadSettings(settings, "Connection");
        EXPECT_EQ(manager.GetIds(), (QStringList{"a (1)", "c (3)"})) << claimed;
    }
}

TEST(MruKeys, KeysAreFormedFromTheKeyWord)
{
    // The word is set between a prefix and a plural "s", so one word gives both the array's name
    // and the key of its maximum.
    EXPECT_EQ(CMruConnectionManager::GetMruKey("Connection"), "MruConnections");
    EXPECT_EQ(CMruConnectionManager::GetMaxMruKey("Connection"), "MaxMruConnections");
}
}
