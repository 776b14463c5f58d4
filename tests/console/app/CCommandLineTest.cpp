/*
 * Checks how the words of a command line become items and who gets them. Parse skips the program
 * path and forms the items; KeyOf and ValueOf split an item at its first equals sign; PassToPlugin
 * and GetLogDirectory pick items by key, with upper and lower case kept apart. GetLogDirectory
 * also creates the folder it answers, so those tests work below a temporary directory. Except for
 * the check of Instance, the tests use lists of their own and share no state.
 */
#include "console/app/pluginhost/CCommandLine.h"
#include "ConsoleTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ConsoleTest::CFakePlugin;

namespace
{
// Puts a program path in front, as the system does, so the cases list only the words after it.
QStringList Parsed(const QStringList& words)
{
    CCommandLine commandLine;
    commandLine.Parse(QStringList{QStringLiteral("/opt/ds/bin/kClient")} + words);
    return commandLine.GetItems();
}

struct SParseCase
{
    QStringList words;
    QStringList items;
};
}

TEST(CommandLine, ParseFormsItems)
{
    // A dash opens a new item, and the first word opens one even without a dash: x, y, -a=1 gives
    // "x y" and then "a=1".
    const SParseCase cases[] = {
        {{}, {}},
        {{"-LogDir=D:/l", "-RootDir=D:/r"}, {"LogDir=D:/l", "RootDir=D:/r"}},
        {{"x", "-a=1"}, {"x", "a=1"}},
        // words following an option belong to it, joined with one blank
        {{"-LogDir=D:/my", "logs"}, {"LogDir=D:/my logs"}},
        {{"-a=b", "c", "d"}, {"a=b c d"}},
        {{"x", "y", "-a=1"}, {"x y", "a=1"}},
        // only the first dash goes; the program path is never an item
        {{"--flag"}, {"-flag"}},
        {{"-RootDir=C:/a=b", "-LogDir"}, {"RootDir=C:/a=b", "LogDir"}},
        // a lone dash ends the item before it
        {{"-a=1", "-", "b"}, {"a=1", "b"}},
    };
    for (const SParseCase& c : cases)
        EXPECT_EQ(Parsed(c.words), c.items) << c.words.join(' ').toStdString();
}

TEST(CommandLine, ParseReplacesEarlierItems)
{
    CCommandLine commandLine;
    commandLine.Parse({"kClient", "-a=1"});
    // The second Parse must drop a=1 rather than add to it.
    commandLine.Parse({"kClient", "-b=2"});
    EXPECT_EQ(commandLine.GetItems(), QStringList{"b=2"});
}

TEST(CommandLine, KeyIsTheTextBeforeTheFirstEqualsSign)
{
    // A missing value and an empty one differ: "LogDir" has a null value, "LogDir=" an empty one
    // that is not null.
    const struct
    {
        const char* item;
        const char* key;
        const char* value;
    } cases[] = {
        {"LogDir=D:/l", "LogDir", "D:/l"}, {"RootDir=a=b", "RootDir", "a=b"}, {"LogDir", "LogDir", nullptr},
        {"LogDir=", "LogDir", ""},         {"=RootDir", "", "RootDir"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCommandLine::KeyOf(c.item), QString(c.key)) << c.item;
        EXPECT_EQ(CCommandLine::ValueOf(c.item), QString(c.value)) << c.item;
        // Qt compares a null string equal to an empty one, so the line above can't tell the two
        // apart and this check is needed.
        EXPECT_EQ(CCommandLine::ValueOf(c.item).isNull(), c.value == nullptr) << c.item;
    }
}

TEST(CommandLine, PluginReceivesTheItemsOfItsKeysInTheOrderOfItsKeys)
{
    CCommandLine commandLine;
    commandLine.Parse({"kClient", "-LogDir=D:/l", "-RootDir=D:/My", "Sites", "-Other=1", "-RootDir=x=y", "-=RootDir",
                       "-rootdir=lower"});

    // The options are a list of keys separated by blanks. A key named twice delivers its items
    // twice, and a key without items still leads to a call with an empty list, while empty options
    // lead to no call. The double blank makes no empty key, or "=RootDir" would turn up in the
    // second case.
    const struct
    {
        const char* options;
        bool called;
        QStringList items;
    } cases[] = {
        {"RootDir LogDir", true, {"RootDir=D:/My Sites", "RootDir=x=y", "LogDir=D:/l"}},
        {"LogDir  RootDir", true, {"LogDir=D:/l", "RootDir=D:/My Sites", "RootDir=x=y"}},
        {"LogDir LogDir", true, {"LogDir=D:/l", "LogDir=D:/l"}},
        {"Missing", true, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        CFakePlugin plugin(QUuid::createUuid(), false, c.options);
        commandLine.PassToPlugin(&plugin);
        // This must be an ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(plugin.m_arguments.size(), c.called ? 1 : 0) << c.options;
        if (c.called) {
            EXPECT_EQ(plugin.m_arguments.front(), c.items) << c.options;
        }
    }
}

TEST(CommandLine, LogDirectoryIsTheFirstLogDirWithAValue)
{
    QTemporaryDir root;
    const QString first = root.filePath(QStringLiteral("my logs=1/deep"));
    const QString second = root.filePath(QStringLiteral("second"));

    // A bare LogDir and one with an empty value are passed over for the next that has a value. The
    // first folder's name holds a blank and an equals sign, which both have to survive.
    const struct
    {
        QStringList words;
        QString directory;
    } cases[] = {
        {{"-LogDir=" + first, "-LogDir=" + second}, QDir(first).path()},
        {{"-LogDir", "-LogDir=" + second}, QDir(second).path()},
        {{"-LogDir=", "-LogDir=" + second}, QDir(second).path()},
        {{"-logdir=" + second}, QString()},
        {{"-RootDir=" + second}, QString()},
        {{}, QString()},
    };
    for (const auto& c : cases) {
        CCommandLine commandLine;
        commandLine.Parse(QStringList{"kClient"} + c.words);
        EXPECT_EQ(commandLine.GetLogDirectory(), c.directory) << c.words.join(' ').toStdString();
        // An empty path would make QDir mean the current directory, which exists and proves
        // nothing.
        if (!c.directory.isEmpty()) {
            EXPECT_TRUE(QDir(c.directory).exists());
        }
    }
}

TEST(CommandLine, LogDirectoryWithBlanksIsJoinedAndCreated)
{
    QTemporaryDir root;
    CCommandLine commandLine;
    // A path with an unquoted blank arrives as two words, which Parse joins again.
    commandLine.Parse({"kClient", "-LogDir=" + root.filePath("Program"), "Data/log"});
    EXPECT_EQ(commandLine.GetLogDirectory(), root.filePath("Program Data/log"));
    EXPECT_TRUE(QDir(root.filePath("Program Data/log")).exists());
}

TEST(CommandLine, LogDirectoryThatCannotBeMadeIsStillAnswered)
{
    QTemporaryDir root;
    // A plain file stands where the parent folder would have to be, so "file/log" can't be
    // created. The path is answered all the same.
    QFile blocker(root.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CCommandLine commandLine;
    commandLine.Parse({"kClient", "-LogDir=" + root.filePath("file/log")});
    EXPECT_EQ(commandLine.GetLogDirectory(), root.filePath("file/log"));
}

TEST(CommandLine, InstanceIsOneList)
{
    ASSERT_NE(CCommandLine::Instance(), nullptr);
    EXPECT_EQ(CCommandLine::Instance(), CCommandLine::Instance());
}
