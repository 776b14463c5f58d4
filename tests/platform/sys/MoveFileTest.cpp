// Moving a file to the first free name of a folder, within its file system and into another one:
// the file arrives whole with its permissions and times, nothing is replaced, and a move that
// fails at any step leaves the file where it was and nothing in the folder.

#include "platform/sys/MoveFile.h"
#include "tests/support/CWithoutPermissionOverride.h"
#include "tests/support/FolderState.h"
#include "tests/support/OtherFileSystemFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace
{
// Bytes that no block of the copy repeats, more than one block of it.
QByteArray Content(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(42);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

QString Numbered(const QString& folder, int number)
{
    return folder + QStringLiteral("/set_V1_%1.xml").arg(number);
}

class MoveFileToFreeName : public ::testing::TestWithParam<const char*>
{};

// Where the folder of the names lies: beside the file, or on another file system. An earlier
// file takes the first name.
TEST_P(MoveFileToFreeName, TheFileArrivesWholeAndNothingIsReplaced)
{
    const QString kind = QLatin1String(GetParam());
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    std::unique_ptr<COtherFileSystemFolder> other;
    QString folder = root.filePath(QStringLiteral("backup"));
    if (kind == QLatin1String("same file system")) {
        ASSERT_TRUE(QDir().mkdir(folder));
    } else {
        other = std::make_unique<COtherFileSystemFolder>(kind, root.path(), QStringLiteral("backup"), 2 * 1024 * 1024);
        if (!other->Unavailable().isEmpty())
            GTEST_SKIP() << qPrintable(other->Unavailable());
        folder = other->Folder();
        ASSERT_NE(COtherFileSystemFolder::Device(folder), COtherFileSystemFolder::Device(root.path()));
    }
    const QString from = root.filePath(QStringLiteral("set.xml"));
    const QByteArray content = Content(600 * 1024);
    ASSERT_TRUE(WriteAll(from, content));
    ASSERT_TRUE(QFile::setPermissions(from, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QDateTime written(QDate(2020, 1, 2), QTime(3, 4, 5));
    {
        QFile file(from);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(WriteAll(Numbered(folder, 1), "an earlier file"));

    const platform::SMovedFile moved = platform::MoveFileToFreeName(
        from, 3, [&folder](int number) { return Numbered(folder, number); });

    EXPECT_EQ(moved.path, Numbered(folder, 2)) << qPrintable(moved.error);
    EXPECT_FALSE(moved.allTaken);
    EXPECT_EQ(ReadAll(Numbered(folder, 2)), content);
    EXPECT_EQ(ReadAll(Numbered(folder, 1)), "an earlier file");
    EXPECT_FALSE(QFileInfo::exists(from));
    const QFileInfo arrived(Numbered(folder, 2));
    struct stat status
    {};
    ASSERT_EQ(::stat(QFile::encodeName(arrived.filePath()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(arrived.lastModified(), written);
    // No copy under another name.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("set_V1_1.xml"), QStringLiteral("set_V1_2.xml")}));

    // And back beside where it came from, under one name only.
    QString error;
    EXPECT_FALSE(platform::MoveFileWithoutReplacing(Numbered(folder, 2), Numbered(folder, 1), &error));
    EXPECT_EQ(error, QStringLiteral("the name is taken"));
    EXPECT_TRUE(platform::MoveFileWithoutReplacing(Numbered(folder, 2), from, &error)) << qPrintable(error);
    EXPECT_EQ(ReadAll(from), content);
    EXPECT_FALSE(QFileInfo::exists(Numbered(folder, 2)));
}

INSTANTIATE_TEST_SUITE_P(Folders, MoveFileToFreeName,
                         ::testing::Values("same file system", "mount", "link to a mount", "link to /dev/shm"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return COtherFileSystemFolder::TestName(info.param);
                         });

struct SFailureCase
{
    const char* what;
    // The reason given.
    const char* error;
    bool allTaken;
};

class MoveFileIntoAnotherFileSystem : public ::testing::TestWithParam<SFailureCase>
{};

// Each step of the copy that fails: the file stays as it was, and the folder of the names holds
// what it held (no copy, whole or part, under any name).
TEST_P(MoveFileIntoAnotherFileSystem, AFailedStepLeavesTheFileAndNoCopy)
{
    const SFailureCase& c = GetParam();
    const QString what = QLatin1String(c.what);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("sets")));
    COtherFileSystemFolder other(QStringLiteral("link to a mount"), root.path(), QStringLiteral("backup"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    const QString sets = root.filePath(QStringLiteral("sets"));
    const QString from = sets + QStringLiteral("/set.xml");
    const QByteArray content = Content(100 * 1024);
    ASSERT_TRUE(WriteAll(from, content));
    const QString folder = root.filePath(QStringLiteral("backup"));
    if (what == QLatin1String("full disk")) {
        ASSERT_TRUE(other.Fill());
    } else if (what == QLatin1String("read-only file system")) {
        ASSERT_TRUE(other.MakeReadOnly());
    } else if (what == QLatin1String("every name taken")) {
        for (int number = 1; number <= 3; ++number)
            ASSERT_TRUE(WriteAll(Numbered(folder, number), "earlier"));
    }
    const QStringList entries = other.Entries();
    const bool removalRefused = what == QLatin1String("file that cannot be removed");

    platform::SMovedFile moved;
    {
        // The set folder without write permission refuses the removal after the copy.
        CWithoutPermissionOverride withoutOverride;
        if (removalRefused) {
            ASSERT_TRUE(QFile::setPermissions(sets, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QFile probe(sets + QStringLiteral("/probe"));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile::setPermissions(sets, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                GTEST_SKIP() << "this process writes into folders without write permission";
            }
        }
        moved = platform::MoveFileToFreeName(from, 3, [&folder](int number) { return Numbered(folder, number); });
    }
    if (removalRefused)
        QFile::setPermissions(sets, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_EQ(moved.path, QString());
    EXPECT_EQ(moved.error, QLatin1String(c.error));
    EXPECT_EQ(moved.allTaken, c.allTaken);
    EXPECT_EQ(ReadAll(from), content);
    EXPECT_EQ(other.Entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MoveFileIntoAnotherFileSystem,
    ::testing::Values(
        SFailureCase{"full disk", "the copy on the other file system cannot be written: no space left on the disk",
                     false},
        SFailureCase{"read-only file system",
                     "the copy on the other file system cannot be made: the file system is read-only", false},
        SFailureCase{"every name taken", "the name is taken", true},
        SFailureCase{"file that cannot be removed",
                     "the file cannot be removed after its copy to the other file system: no rights (permission "
                     "denied)",
                     false}),
    [](const ::testing::TestParamInfo<SFailureCase>& info) {
        return COtherFileSystemFolder::TestName(info.param.what);
    });

// A file that holds more than its status said when the copy began (one that grows while it is
// read, as a file of /proc does from nothing) is not read on: the copy is given up and the
// folder of the names holds nothing.
TEST(MoveFileIntoAnotherFileSystemBound, AFileThatGrowsWhileItIsCopiedStays)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString from = QStringLiteral("/proc/self/status");
    if (!QFileInfo(from).isFile() || QFileInfo(from).size() != 0)
        GTEST_SKIP() << "no file here grows from nothing while it is read";
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("backup")));
    const QString folder = root.filePath(QStringLiteral("backup"));

    const platform::SMovedFile moved = platform::MoveFileToFreeName(
        from, 1, [&folder](int number) { return Numbered(folder, number); });

    EXPECT_EQ(moved.path, QString());
    EXPECT_EQ(moved.error, QStringLiteral("the file changed while it was copied to the other file system"));
    EXPECT_TRUE(QFileInfo(from).exists());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
}

// Only a plain file moves: a link (dangling or not), a folder or a missing name stays as it is.
TEST(MoveFileToFreeNameRefusals, OnlyAPlainFileMoves)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(WriteAll(root.filePath(QStringLiteral("far.xml")), "far"));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("far.xml")), root.filePath(QStringLiteral("link.xml"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("gone.xml")), root.filePath(QStringLiteral("dangling.xml"))));
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("folder.xml")));
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("backup")));
    const auto before = FolderState(root.path());

    for (const char* name : {"link.xml", "dangling.xml", "folder.xml", "missing.xml"}) {
        const QString from = root.filePath(QLatin1String(name));
        const platform::SMovedFile moved = platform::MoveFileToFreeName(
            from, 2, [&root](int number) { return Numbered(root.filePath(QStringLiteral("backup")), number); });
        EXPECT_EQ(moved.path, QString()) << name;
        EXPECT_EQ(moved.error, QStringLiteral("%1 is a link or not a plain file").arg(QLatin1String(name)));
    }
    EXPECT_EQ(FolderState(root.path()), before);
}
} // namespace
