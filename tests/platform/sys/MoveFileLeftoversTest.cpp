// What a save or a move cut off at any step leaves: its temporary files carry a name no reader
// takes for a file and a lock that tells whether their process still runs; the leftovers of
// processes killed at each step are removed by the next one, a running one's are kept, and a
// move cut off after its copy was named makes no second copy when it is done again.

#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/MoveFile.h"
#include "tests/support/ChildStoppedAtStep.h"
#include "tests/support/FolderState.h"
#include "tests/support/OtherFileSystemFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace MoveFileLeftoversTests
{
using platform::EMoveStep;

QString Numbered(const QString& folder, int number)
{
    return folder + QStringLiteral("/set_V1_%1.xml").arg(number);
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct SNameCase
{
    const char* what;
    const char* name;
    bool temporary;
};

class SaveTemporaryNames : public ::testing::TestWithParam<SNameCase>
{};

// The names saves and moves give their temporary files, of this version and of earlier ones, and
// names that only look alike.
TEST_P(SaveTemporaryNames, AreToldFromTheNamesOfFiles)
{
    const SNameCase& c = GetParam();
    // The native form of a name in other letters is its UTF-8 bytes.
    EXPECT_EQ(platform::IsSaveTemporaryName(QString::fromUtf8(c.name)), c.temporary) << c.name;
    EXPECT_EQ(platform::IsSaveTemporaryName(QByteArray(c.name)), c.temporary) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveTemporaryNames,
    ::testing::Values(SNameCase{"of this version", ".ACS_Kit.xml.saving-4711-3k2j1h4g5f6d", true},
                      SNameCase{"without the process", ".ACS_Kit.xml.saving-3k2j1h4g5f6d7", true},
                      SNameCase{"written under one", "..ACS_Kit.xml.saving-3k2j1h4g5f6d7.ab12cd34", true},
                      SNameCase{"of a name in other letters", ".Prüfgerät.xml.saving-12-ab", true},
                      SNameCase{"a set", "ACS_Kit.xml", false}, SNameCase{"a hidden set", ".ACS_Kit.xml", false},
                      SNameCase{"not hidden", "ACS_Kit.xml.saving-12-ab", false},
                      SNameCase{"of no file", ".saving-12-ab", false},
                      SNameCase{"in capitals", ".ACS_Kit.xml.saving-12-AB", false},
                      SNameCase{"ending in xml", ".ACS_Kit.xml.saving-12-ab.xml", false},
                      SNameCase{"without a random part", ".ACS_Kit.xml.saving-", false},
                      SNameCase{"with another ending", ".ACS_Kit.xml.saving-12-ab~", false},
                      SNameCase{"of another word", ".ACS_Kit.xml.saved-12-ab", false}),
    [](const ::testing::TestParamInfo<SNameCase>& info) { return COtherFileSystemFolder::TestName(info.param.what); });

// A temporary file is named for its file and its process, kept while a save of this process or
// another runs, and goes with its object unless it was given its name.
TEST(SaveTemporary, IsKeptWhileItsSaveRunsAndGoesWithIt)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QString path;
    {
        platform::CSaveTemporary temporary;
        ASSERT_TRUE(temporary.Create(root.path(), QStringLiteral("set.xml"), 0640));
        path = temporary.Path();
        const QString name = QFileInfo(path).fileName();
        EXPECT_TRUE(name.startsWith(QStringLiteral(".set.xml.saving-%1-").arg(::getpid()))) << qPrintable(name);
        EXPECT_TRUE(platform::IsSaveTemporaryName(name));
        struct stat status
        {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        EXPECT_EQ(status.st_mode & 0777, 0640u & ~mask);

        // Its own process looks at it through another open file: it runs.
        EXPECT_EQ(platform::RemoveSaveLeftovers(root.path()), 0);
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path));

    // Given its name, it stays there.
    platform::CSaveTemporary placed;
    ASSERT_TRUE(placed.Create(root.path(), QStringLiteral("set.xml"), 0644));
    ASSERT_TRUE(
        platform::CSafeSaveFile::RenameWithoutReplacing(placed.Path(), root.filePath(QStringLiteral("set.xml"))));
    placed.Release();
    EXPECT_EQ(placed.Path(), QString());
    EXPECT_EQ(Entries(root.path()), QStringList{QStringLiteral("set.xml")});
}

// The leftovers of killed processes go (the files of this version's saves and moves, and those of
// earlier versions, which no lock marks); the file of a save that runs in another process stays,
// and so does every other name: a hidden file of another name, a link or a folder of such a name
// (the link's target too).
TEST(RemoveSaveLeftovers, RemovesTheFilesOfSavesThatNoLongerRunAndNothingElse)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("sets")));
    const QString folder = root.filePath(QStringLiteral("sets"));
    const auto makeAndStop = [&folder] {
        platform::CSaveTemporary temporary;
        if (temporary.Create(folder, QStringLiteral("set.xml"), 0644)
            && ::write(temporary.Descriptor(), "half", 4) == 4)
            CChildStoppedAtStep::StopHere();
    };
    CChildStoppedAtStep killed(makeAndStop);
    ASSERT_TRUE(killed.Stopped());
    const QStringList ofKilled = CChildStoppedAtStep::HiddenNames(folder);
    ASSERT_EQ(ofKilled.size(), 1);
    killed.Kill();
    CChildStoppedAtStep running(makeAndStop);
    ASSERT_TRUE(running.Stopped());
    QStringList ofRunning = CChildStoppedAtStep::HiddenNames(folder);
    ofRunning.removeAll(ofKilled.first());
    ASSERT_EQ(ofRunning.size(), 1);

    ASSERT_TRUE(WriteAll(folder + QStringLiteral("/.set.xml.saving-3k2j1h4g5f6d7"), "earlier"));
    ASSERT_TRUE(WriteAll(folder + QStringLiteral("/..set.xml.saving-3k2j1h4g5f6d7.ab12cd34"), "earlier"));
    ASSERT_TRUE(WriteAll(folder + QStringLiteral("/.set.xml.keep"), "kept"));
    ASSERT_TRUE(WriteAll(folder + QStringLiteral("/set.xml"), "the set"));
    ASSERT_TRUE(WriteAll(root.filePath(QStringLiteral("far.xml")), "far"));
    ASSERT_TRUE(
        QFile::link(root.filePath(QStringLiteral("far.xml")), folder + QStringLiteral("/.link.xml.saving-1-ab")));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral(".dir.xml.saving-1-ab")));

    EXPECT_EQ(platform::RemoveSaveLeftovers(folder), 3);

    QStringList expected{QStringLiteral(".dir.xml.saving-1-ab"), QStringLiteral(".link.xml.saving-1-ab"),
                         QStringLiteral(".set.xml.keep"), ofRunning.first(), QStringLiteral("set.xml")};
    expected.sort();
    EXPECT_EQ(Entries(folder), expected);
    EXPECT_EQ(ReadAll(root.filePath(QStringLiteral("far.xml"))), "far");
    EXPECT_EQ(platform::RemoveSaveLeftovers(root.filePath(QStringLiteral("missing"))), 0);

    // Once its process is killed, the running save's file goes too.
    running.Kill();
    EXPECT_EQ(platform::RemoveSaveLeftovers(folder), 1);
    EXPECT_FALSE(Entries(folder).contains(ofRunning.first()));
}

// A file written through a temporary file (every writer of the programs) marks it the same way
// while it writes: a later process keeps it, and nothing is left once it is written.
TEST(SaveTemporary, TheTemporaryFileOfAWriteIsMarkedAsRunning)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    platform::CSafeSaveFile file(root.filePath(QStringLiteral("set.xml")));
    ASSERT_TRUE(file.Open()) << qPrintable(file.ErrorString());
    ASSERT_TRUE(file.Write("the set"));
    const QStringList during = CChildStoppedAtStep::HiddenNames(root.path());
    ASSERT_EQ(during.size(), 1);
    EXPECT_TRUE(platform::IsSaveTemporaryName(during.first())) << qPrintable(during.first());
    EXPECT_EQ(platform::RemoveSaveLeftovers(root.path()), 0);

    ASSERT_TRUE(file.Commit()) << qPrintable(file.ErrorString());

    EXPECT_EQ(Entries(root.path()), QStringList{QStringLiteral("set.xml")});
    EXPECT_EQ(ReadAll(root.filePath(QStringLiteral("set.xml"))), "the set");
}

struct SCutOffCase
{
    const char* what;
    EMoveStep step;
    // What the move left on the other file system besides the earlier file: a temporary file, a
    // copy under the first free name.
    bool temporaryLeft;
    bool copyLeft;
};

class MoveCutOff : public ::testing::TestWithParam<SCutOffCase>
{};

// A move into another file system killed at each step: its leftover goes with the next look at
// the folder, and the move done again takes the file there once, under the first free name,
// whole, and removes it where it was.
TEST_P(MoveCutOff, TheNextMoveLeavesOneWholeCopyAndNothingElse)
{
    const SCutOffCase& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("sets")));
    COtherFileSystemFolder other(QStringLiteral("link to a mount"), root.path(), QStringLiteral("backup"),
                                 2 * 1024 * 1024);
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    const QString folder = other.Folder();
    const QString from = root.filePath(QStringLiteral("sets/set.xml"));
    QByteArray content(600 * 1024, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(content.data()), content.size() / 4);
    ASSERT_TRUE(WriteAll(from, content));
    ASSERT_TRUE(WriteAll(Numbered(folder, 1), "an earlier file"));
    const auto move = [&] {
        return platform::MoveFileToFreeName(from, 3, [&folder](int number) { return Numbered(folder, number); });
    };

    {
        CChildStoppedAtStep child(c.step, 1, [&] { move(); });
        ASSERT_TRUE(child.Stopped());
    }

    EXPECT_EQ(CChildStoppedAtStep::HiddenNames(folder).size(), c.temporaryLeft ? 1 : 0);
    EXPECT_EQ(QFileInfo::exists(Numbered(folder, 2)), c.copyLeft);
    EXPECT_EQ(ReadAll(from), content);
    EXPECT_EQ(platform::RemoveSaveLeftovers(folder), c.temporaryLeft ? 1 : 0);

    const platform::SMovedFile moved = move();

    EXPECT_EQ(moved.path, Numbered(folder, 2)) << qPrintable(moved.error);
    EXPECT_EQ(ReadAll(Numbered(folder, 2)), content);
    EXPECT_EQ(ReadAll(Numbered(folder, 1)), "an earlier file");
    EXPECT_FALSE(QFileInfo::exists(from));
    EXPECT_EQ(Entries(folder), (QStringList{QStringLiteral("set_V1_1.xml"), QStringLiteral("set_V1_2.xml")}));
    EXPECT_EQ(Entries(root.filePath(QStringLiteral("sets"))), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Steps, MoveCutOff,
                         ::testing::Values(SCutOffCase{"before the copy", EMoveStep::BeforeCopy, false, false},
                                           SCutOffCase{"during its flush", EMoveStep::Flushing, true, false},
                                           SCutOffCase{"after its name", EMoveStep::Named, false, true},
                                           SCutOffCase{"before the removal", EMoveStep::BeforeRemoval, false, true}),
                         [](const ::testing::TestParamInfo<SCutOffCase>& info) {
                             return COtherFileSystemFolder::TestName(info.param.what);
                         });
} // namespace MoveFileLeftoversTests
