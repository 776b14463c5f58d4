/*
 * Checks the list of recently used directories in memory and through its round trip to an INI
 * file. Directories are added to a manager, read back in the order offered, written under keys
 * derived from a list name and then loaded by a second manager or read raw. Each test gets its own
 * temporary settings file from the fixture, so nothing carries over between tests.
 */
#include "filetransfer/shared/mru/CMruDirManagerImpl.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace MruDirManagerTests
{
// Settings in a file of the test.
class MruDirManagerTest : public ::testing::Test
{
protected:
    QSettings& Settings() { return m_settings; }

    // Must stay declared before m_settings, whose initializer takes its path. Destruction runs in
    // reverse, so the settings are finished with their file before the directory is deleted.
    QTemporaryDir m_dir;
    QSettings m_settings{m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
};

// Reads the array straight from the settings, without the manager's reading code, so that writing
// is checked on its own. The list name serves twice: inside the array key and as the key of each
// element.
QStringList Stored(QSettings& settings, const QString& name)
{
    QStringList dirs;
    const int count = settings.beginReadArray(CMruDirManagerImpl::GetMruKey(name));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        dirs << settings.value(name).toString();
    }
    // Closes the array group; otherwise later keys on the same settings object would be resolved
    // inside it.
    settings.endArray();
    return dirs;
}

TEST_F(MruDirManagerTest, AddingPutsADirectoryFirstOnce)
{
    const struct
    {
        const char* name;
        QStringList added; // oldest first
        int maximum;
        QStringList offered;
    } cases[] = {
        {"most recent first", {"/a", "/b", "/c"}, 10, {"/c", "/b", "/a"}},
        {"a repeat moves to the front", {"/a", "/b", "/a"}, 10, {"/a", "/b"}},
        {"letter case makes two entries", {"/data/X", "/data/x"}, 10, {"/data/x", "/data/X"}},
        {"redundant separators make one entry", {"/data/x/", "/data//x", "/data/x"}, 10, {"/data/x"}},
        {"at most the maximum is offered", {"/1", "/2", "/3", "/4", "/5"}, 3, {"/5", "/4", "/3"}},
        {"a maximum of 0 offers nothing", {"/1", "/2"}, 0, {}},
    };
    for (const auto& c : cases) {
        CMruDirManagerImpl dirs;
        dirs.SetMaxDirs(c.maximum);
        for (const QString& dir : c.added)
            dirs.AddDir(dir);
        EXPECT_EQ(dirs.GetDirs(), c.offered) << c.name;
        // The most recent directory does not depend on the maximum: with a maximum of 0 the list
        // is empty, yet "/2" is still returned.
        EXPECT_EQ(dirs.GetMostRecentDir(), c.added.isEmpty() ? QString() : QDir::cleanPath(c.added.last())) << c.name;
    }
    CMruDirManagerImpl empty;
    EXPECT_EQ(empty.GetMaxDirs(), 10);
    EXPECT_TRUE(empty.GetMostRecentDir().isEmpty());
}

TEST_F(MruDirManagerTest, TheListIsStoredUnderKeysNamedByTheList)
{
    EXPECT_EQ(CMruDirManagerImpl::GetMruKey(QStringLiteral("RootDir")), QStringLiteral("MruRootDirs"));
    EXPECT_EQ(CMruDirManagerImpl::GetMaxMruKey(QStringLiteral("RootDir")), QStringLiteral("MaxMruRootDirs"));

    CMruDirManagerImpl dirs;
    dirs.SetMaxDirs(3);
    for (const char* dir : {"/1", "/2", "/3", "/4", "/5"})
        dirs.AddDir(QLatin1String(dir));
    dirs.WriteSettings(Settings(), QStringLiteral("RootDir"));
    EXPECT_EQ(Stored(Settings(), QStringLiteral("RootDir")), (QStringList{"/5", "/4", "/3"}));
    EXPECT_EQ(Settings().value(QStringLiteral("MaxMruRootDirs")).toInt(), 3);

    CMruDirManagerImpl read;
    // An entry present before reading must vanish, as reading replaces the list and does not add
    // to it.
    read.AddDir(QStringLiteral("/old"));
    read.ReadSettings(Settings(), QStringLiteral("RootDir"));
    EXPECT_EQ(read.GetDirs(), (QStringList{"/5", "/4", "/3"}));
    // A new manager starts with 10, so the 3 can only come from the settings.
    EXPECT_EQ(read.GetMaxDirs(), 3);

    // A shorter list leaves nothing of the longer one behind.
    read.SetMaxDirs(1);
    read.WriteSettings(Settings(), QStringLiteral("RootDir"));
    EXPECT_EQ(Stored(Settings(), QStringLiteral("RootDir")), (QStringList{"/5"}));
}

TEST_F(MruDirManagerTest, NothingStoredGivesTheHomeDirectory)
{
    CMruDirManagerImpl dirs;
    dirs.ReadSettings(Settings(), QStringLiteral("RootDir"));
    // With no stored list the home directory is offered, in the platform's native separators.
    EXPECT_EQ(dirs.GetDirs(), QStringList{QDir::toNativeSeparators(QDir::homePath())});
    EXPECT_EQ(dirs.GetMaxDirs(), 10);
}

TEST_F(MruDirManagerTest, AClaimedSizeBeyondTheStoredEntriesReadsOnlyTheEntries)
{
    // 4 matches the highest stored index; the larger sizes must give the same result, and two
    // billion would make a loop over the claimed size very slow.
    for (const int claimed : {4, 1000, 2000000000}) {
        Settings().clear();
        Settings().setValue(QStringLiteral("MruRootDirs/size"), claimed);
        // QSettings numbers array elements from 1. Element 1 is absent, 2 and 3 repeat "/b", and 4
        // needs cleaning, so four claimed elements give only "/b" and "/d", in index order.
        Settings().setValue(QStringLiteral("MruRootDirs/2/RootDir"), QStringLiteral("/b"));
        Settings().setValue(QStringLiteral("MruRootDirs/4/RootDir"), QStringLiteral("/d//"));
        Settings().setValue(QStringLiteral("MruRootDirs/3/RootDir"), QStringLiteral("/b"));
        CMruDirManagerImpl dirs;
        dirs.ReadSettings(Settings(), QStringLiteral("RootDir"));
        EXPECT_EQ(dirs.GetDirs(), (QStringList{"/b", "/d"})) << claimed;
    }
}

TEST_F(MruDirManagerTest, ATransientDirectoryLeadsButIsNotStored)
{
    CMruDirManagerImpl dirs;
    dirs.AddDir(QStringLiteral("/kept"));
    dirs.AddDir(QStringLiteral("/run"));
    // Marks a directory already in the list; it must still appear once, in front.
    dirs.SetTransientDir(QStringLiteral("/run"));
    EXPECT_EQ(dirs.GetDirs(), (QStringList{"/run", "/kept"}));
    // Comes before writing, so only "/kept" reaches the settings.
    dirs.RemoveTransientDir();
    dirs.WriteSettings(Settings(), QStringLiteral("RootDir"));
    EXPECT_EQ(Stored(Settings(), QStringLiteral("RootDir")), QStringList{"/kept"});

    CMruDirManagerImpl none;
    none.AddDir(QStringLiteral("/a"));
    // With no transient directory set, removal must leave ordinary entries alone.
    none.RemoveTransientDir();
    EXPECT_EQ(none.GetDirs(), QStringList{"/a"});
}
}
