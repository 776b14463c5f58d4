// What a save or a move cut off at any step leaves: its temporary files carry a name no reader
// takes for a file and a lock that tells whether their process still runs; the leftovers of
// processes killed at each step are removed by the next one, a running one's are kept, and a
// move cut off after its copy was named makes no second copy when it is done again.

#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/CSaveTemporary.h"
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

#include <cerrno>
#include <cstdio>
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
                      SNameCase{"of a save that replaces", ".ACS_Kit.xml.replacing-4711-3k2j1h4g5f6d", true},
                      SNameCase{"of a save that replaces, not hidden", "ACS_Kit.xml.replacing-4711-ab", false},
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

// The temporary file of a save that replaces a file says so in its name, as the sweep reads it.
TEST(SaveTemporary, ASaveThatReplacesAFileSaysSoInItsName)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const platform::CFolder folder = platform::CFolder::Open(root.path(), nullptr, platform::CTrustedOwners::Anyone());
    for (const platform::ESaveOver over : {platform::ESaveOver::FreeName, platform::ESaveOver::File}) {
        platform::CSaveTemporary temporary;
        ASSERT_TRUE(temporary.Create(folder, QStringLiteral("set.xml"), 0644, over));
        const QString mark = over == platform::ESaveOver::File ? QStringLiteral("replacing") : QStringLiteral("saving");
        EXPECT_TRUE(temporary.Name().startsWith(QStringLiteral(".set.xml.%1-%2-").arg(mark).arg(::getpid())))
            << qPrintable(temporary.Name());
        EXPECT_TRUE(platform::IsSaveTemporaryName(temporary.Name()));
        platform::SSaveTemporaryName parts;
        ASSERT_TRUE(platform::ReadSaveTemporaryName(QFile::encodeName(temporary.Name()), parts));
        EXPECT_EQ(parts.fileName, QStringLiteral("set.xml"));
        EXPECT_EQ(parts.process, ::getpid());
        EXPECT_EQ(parts.over, over);
    }
}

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
    ASSERT_EQ(platform::RenamePath(placed.Path(), root.filePath(QStringLiteral("set.xml"))), 0);
    placed.Release();
    EXPECT_EQ(placed.Path(), QString());
    EXPECT_EQ(Entries(root.path()), QStringList{QStringLiteral("set.xml")});
}

// The temporary is given the set's name only while its own name is still the file written: a file
// another account renamed over it since (in a folder others may write) is not put in place.
TEST(SaveTemporary, PutsInPlaceOnlyTheFileItWrote)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    platform::CSaveTemporary temporary;
    ASSERT_TRUE(temporary.Create(root.path(), QStringLiteral("set.xml"), 0644));
    const QString other = root.filePath(QStringLiteral("other"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("theirs") == 6);
    file.close();
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(temporary.Path()).constData()), 0);
    EXPECT_EQ(temporary.PutInPlace(QStringLiteral("set.xml")), ESTALE);
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("set.xml"))));

    platform::CSaveTemporary own;
    ASSERT_TRUE(own.Create(root.path(), QStringLiteral("set.xml"), 0644));
    EXPECT_EQ(own.PutInPlace(QStringLiteral("set.xml")), 0);
    EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("set.xml"))));
}

// What a save wrote is read back through the temporary's own descriptor, from its start whatever
// the writer's position, up to the bound: a name or a folder path that leads elsewhere since
// changes nothing, and a file larger than the bound is not read.
struct SReadBackCase
{
    const char* what;
    qint64 bound;
    // "name": another file renamed over the temporary's name; "folder": the folder's path moved
    // and a link put there to a folder with another file of the temporary's name; "": neither.
    const char* swapped;
    int error;
};

class SaveTemporaryReadBack : public ::testing::TestWithParam<SReadBackCase>
{};

TEST_P(SaveTemporaryReadBack, ReadsWhatWasWrittenUpToTheBound)
{
    const SReadBackCase& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("sets"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray written(1000, 'w');
    platform::CSaveTemporary temporary;
    ASSERT_TRUE(temporary.Create(folder, QStringLiteral("set.xml"), 0600));
    ASSERT_EQ(::write(temporary.Descriptor(), written.constData(), size_t(written.size())), written.size());
    const QString name = temporary.Name();
    if (QByteArray(c.swapped) == "name") {
        ASSERT_TRUE(WriteAll(folder + QStringLiteral("/other"), "another file"));
        ASSERT_EQ(::rename(QFile::encodeName(folder + QStringLiteral("/other")).constData(),
                           QFile::encodeName(temporary.Path()).constData()),
                  0);
    } else if (QByteArray(c.swapped) == "folder") {
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
        ASSERT_TRUE(QDir().mkdir(elsewhere));
        ASSERT_TRUE(WriteAll(elsewhere + QLatin1Char('/') + name, "another file"));
        ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".real")));
        ASSERT_TRUE(QFile::link(elsewhere, folder));
    }

    QByteArray bytes("left over");
    EXPECT_EQ(temporary.ReadBack(bytes, c.bound), c.error);
    EXPECT_EQ(bytes, c.error == 0 ? written : QByteArray());
    // The writer's position stays at the end of what it wrote.
    EXPECT_EQ(::lseek(temporary.Descriptor(), 0, SEEK_CUR), written.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveTemporaryReadBack,
                         ::testing::Values(SReadBackCase{"as written", 64 * 1024, "", 0},
                                           SReadBackCase{"exactly the bound", 1000, "", 0},
                                           SReadBackCase{"its name holding another file", 64 * 1024, "name", 0},
                                           SReadBackCase{"its folder swapped for a link", 64 * 1024, "folder", 0},
                                           SReadBackCase{"larger than the bound", 999, "", EFBIG}),
                         [](const ::testing::TestParamInfo<SReadBackCase>& info) {
                             return COtherFileSystemFolder::TestName(info.param.what);
                         });

// The leftover of a killed process goes: a file of exactly the form this version's saves and
// moves give, of this account, whose lock nobody holds. The file of a save that runs in another
// process stays, and so does every other name: the forms of earlier versions, a user's hidden
// files that only look alike, another account's file of the very form, a link or a folder of
// such a name (the link's target too).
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

    const QStringList alike{
        QStringLiteral(".set.xml.saving-3k2j1h4g5f6d7"), QStringLiteral("..set.xml.saving-3k2j1h4g5f6d7.ab12cd34"),
        QStringLiteral(".notes.saving-draft"),           QStringLiteral(".plan.txt.saving-2024"),
        QStringLiteral(".ACS_Kit.xml.saving-v2"),        QStringLiteral(".set.xml.saving-12-ab.bak"),
        QStringLiteral(".set.xml.saving-0-ab"),          QStringLiteral(".set.xml.keep")};
    for (const QString& name : alike)
        ASSERT_TRUE(WriteAll(folder + QLatin1Char('/') + name, "kept"));
    ASSERT_TRUE(WriteAll(folder + QStringLiteral("/set.xml"), "the set"));
    ASSERT_TRUE(WriteAll(root.filePath(QStringLiteral("far.xml")), "far"));
    ASSERT_TRUE(
        QFile::link(root.filePath(QStringLiteral("far.xml")), folder + QStringLiteral("/.link.xml.saving-1-ab")));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral(".dir.xml.saving-1-ab")));
    QStringList expected = alike;
    expected << QStringLiteral(".dir.xml.saving-1-ab") << QStringLiteral(".link.xml.saving-1-ab") << ofRunning.first()
             << QStringLiteral("set.xml");
    // Another account's file of the very form (where this account may give a file away).
    const QString foreign = QStringLiteral(".set.xml.saving-1-abc");
    ASSERT_TRUE(WriteAll(folder + QLatin1Char('/') + foreign, "theirs"));
    if (::chown(QFile::encodeName(folder + QLatin1Char('/') + foreign).constData(), 65534, 65534) == 0)
        expected << foreign;
    else
        ASSERT_TRUE(QFile::remove(folder + QLatin1Char('/') + foreign));

    EXPECT_EQ(platform::RemoveSaveLeftovers(folder), 1);

    expected.sort();
    EXPECT_EQ(Entries(folder), expected);
    EXPECT_EQ(ReadAll(root.filePath(QStringLiteral("far.xml"))), "far");
    EXPECT_EQ(platform::RemoveSaveLeftovers(root.filePath(QStringLiteral("missing"))), 0);

    // Once its process is killed, the running save's file goes too.
    running.Kill();
    EXPECT_EQ(platform::RemoveSaveLeftovers(folder), 1);
    EXPECT_FALSE(Entries(folder).contains(ofRunning.first()));
}

// A sweep with the folder's rule: only the leftovers made for a file of the folder's kind are
// taken; a complete one whose file's name is free takes that name, one that cannot be judged
// stays, and one whose file's name is taken goes whatever it holds. The leftover of a save that
// was to replace a file goes where that file's name is free (the file was removed since), however
// complete it is, and is never judged.
TEST(SweepSaveLeftovers, PutsACompleteLeftoverInPlaceWhereItsNameIsFree)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.path();
    const auto leftover = [&folder](const QString& file, const QByteArray& content,
                                    const QString& mark = QStringLiteral("saving")) {
        // A process id no process has (above the system's largest).
        const QString name = QStringLiteral(".%1.%2-4194305-k3j2h1").arg(file, mark);
        return WriteAll(folder + QLatin1Char('/') + name, content) ? name : QString();
    };
    const QString whole = leftover(QStringLiteral("new.xml"), "whole");
    const QString part = leftover(QStringLiteral("part.xml"), "wh");
    const QString unknown = leftover(QStringLiteral("unknown.xml"), "?");
    const QString taken = leftover(QStringLiteral("set.xml"), "whole");
    const QString otherKind = leftover(QStringLiteral("notes.txt"), "whole");
    const QString ofRemoved = leftover(QStringLiteral("removed.xml"), "whole", QStringLiteral("replacing"));
    ASSERT_TRUE(WriteAll(folder + QStringLiteral("/set.xml"), "the set"));

    platform::SSaveLeftoverRule rule;
    rule.ofKind = [](const QString& fileName) { return fileName.endsWith(QLatin1String(".xml")); };
    QStringList judged;
    rule.judge = [&judged](QFile& file, const QString& fileName) {
        judged << fileName;
        const QByteArray content = file.readAll();
        return content == "whole" ? platform::ELeftover::Complete
               : content == "?"   ? platform::ELeftover::Unknown
                                  : platform::ELeftover::Incomplete;
    };
    const platform::SSweptLeftovers swept = platform::SweepSaveLeftovers(
        platform::CFolder::Open(folder, nullptr, platform::CTrustedOwners::Anyone()), rule);

    EXPECT_EQ(swept.placed, QStringList{QStringLiteral("new.xml")});
    EXPECT_EQ(swept.removed, 3);
    judged.sort();
    EXPECT_EQ(judged,
              (QStringList{QStringLiteral("new.xml"), QStringLiteral("part.xml"), QStringLiteral("unknown.xml")}));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/removed.xml")));
    Q_UNUSED(ofRemoved);
    QStringList expected{QStringLiteral("new.xml"), unknown, otherKind, QStringLiteral("set.xml")};
    expected.sort();
    EXPECT_EQ(Entries(folder), expected);
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/new.xml")), "whole");
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/set.xml")), "the set");
    Q_UNUSED(part);
    Q_UNUSED(taken);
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

namespace KeepCopyTests
{
QString Backup(const QString& folder, int number)
{
    return folder + QStringLiteral("/set_V1_%1.xml").arg(number);
}

struct SKeepCase
{
    const char* what;
    const char* disk; // "" for the same file system, else a kind of COtherFileSystemFolder
    EMoveStep step;   // where a first keep is killed
};

class KeepCopyAtFreeName : public ::testing::TestWithParam<SKeepCase>
{};

// The file is kept where it is while the backup folder gets it (a hard link on the same file
// system, a copy on another): a keep killed at each step leaves the file in place and at most one
// whole backup, and the keep done again makes none twice.
TEST_P(KeepCopyAtFreeName, TheFileStaysAndItsBackupIsMadeOnce)
{
    const SKeepCase& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("sets")));
    std::unique_ptr<COtherFileSystemFolder> other;
    QString backup = root.filePath(QStringLiteral("backup"));
    if (*c.disk) {
        other = std::make_unique<COtherFileSystemFolder>(QString::fromLatin1(c.disk), root.path(),
                                                         QStringLiteral("backup"), 2 * 1024 * 1024);
        if (!other->Unavailable().isEmpty())
            GTEST_SKIP() << qPrintable(other->Unavailable());
        backup = other->Folder();
    } else {
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("backup")));
    }
    const QString from = root.filePath(QStringLiteral("sets/set.xml"));
    QByteArray content(300 * 1024, Qt::Uninitialized);
    QRandomGenerator(9).fillRange(reinterpret_cast<quint32*>(content.data()), content.size() / 4);
    ASSERT_TRUE(WriteAll(from, content));
    ASSERT_TRUE(WriteAll(Backup(backup, 1), "an earlier backup"));
    const platform::CFolder sets = platform::CFolder::Open(root.filePath(QStringLiteral("sets")), nullptr,
                                                           platform::CTrustedOwners::Anyone());
    const platform::CFolder to = platform::CFolder::Open(backup, nullptr, platform::CTrustedOwners::Anyone());
    ASSERT_TRUE(sets.IsOpen() && to.IsOpen());
    const auto keep = [&] {
        return platform::KeepCopyAtFreeName(sets, QStringLiteral("set.xml"), to, 3,
                                            [](int number) { return QStringLiteral("set_V1_%1.xml").arg(number); });
    };

    {
        CChildStoppedAtStep child(c.step, 1, [&] { keep(); });
        // A step of the copy is never reached by a link on the same file system.
        ASSERT_TRUE(child.Stopped() || (!*c.disk && c.step != EMoveStep::InBackup));
    }
    EXPECT_EQ(ReadAll(from), content);
    platform::RemoveSaveLeftovers(backup);

    const platform::SMovedFile kept = keep();

    EXPECT_EQ(kept.number, 2) << qPrintable(kept.error);
    EXPECT_EQ(ReadAll(from), content);
    EXPECT_EQ(ReadAll(Backup(backup, 2)), content);
    EXPECT_EQ(ReadAll(Backup(backup, 1)), "an earlier backup");
    EXPECT_EQ(Entries(backup), (QStringList{QStringLiteral("set_V1_1.xml"), QStringLiteral("set_V1_2.xml")}));
    EXPECT_EQ(Entries(root.filePath(QStringLiteral("sets"))), QStringList{QStringLiteral("set.xml")});
    // On the same file system the backup is the very file, which a save then replaces by name.
    struct stat a
    {};
    struct stat b
    {};
    ASSERT_EQ(::stat(QFile::encodeName(from).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(Backup(backup, 2)).constData(), &b), 0);
    EXPECT_EQ(a.st_ino == b.st_ino && a.st_dev == b.st_dev, !*c.disk);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KeepCopyAtFreeName,
    ::testing::Values(SKeepCase{"same disk after the link", "", EMoveStep::InBackup},
                      SKeepCase{"other disk before the copy", "link to a mount", EMoveStep::BeforeCopy},
                      SKeepCase{"other disk during its flush", "link to a mount", EMoveStep::Flushing},
                      SKeepCase{"other disk after its name", "link to a mount", EMoveStep::Named},
                      SKeepCase{"other disk once kept", "link to a mount", EMoveStep::InBackup}),
    [](const ::testing::TestParamInfo<SKeepCase>& info) { return COtherFileSystemFolder::TestName(info.param.what); });
} // namespace KeepCopyTests
} // namespace MoveFileLeftoversTests
