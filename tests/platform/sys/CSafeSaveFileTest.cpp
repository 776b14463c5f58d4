// Writing through a temporary file renamed into place: names that are links are refused and
// nothing is written through them, a replaced file keeps its permissions, and nothing of a
// failed write stays behind.

#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/SystemError.h"
#include "tests/support/CSmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using platform::CSafeSaveFile;

namespace
{
// Gives an empty array both for an empty file and for one that cannot be opened, so a test that
// must tell a missing file from an empty one checks existence itself.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // A failed ASSERT returns from this helper only: the calling test is marked failed but runs
    // on. The macro also needs a void function, so no result can be returned here.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// Runs one whole save; the first step that fails stops the chain, so Commit is reached only after
// a complete write. The error is copied out before the file object is destroyed on return.
bool Save(const QString& path, const QByteArray& data, CSafeSaveFile::EMode mode, CSafeSaveFile::EError* pError)
{
    CSafeSaveFile file(path, mode);
    const bool saved = file.Open() && file.Device().write(data) == data.size() && file.Commit();
    *pError = file.Error();
    return saved;
}

QStringList Entries(const QString& folder)
{
    // Hidden makes a leftover with a leading dot show up, and System makes a dangling link show
    // up, which QDir otherwise leaves out.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct LinkCase
{
    const char* name;
    const char* target; // relative to the test folder
    // Looked at before targetExists, which counts only when this is false.
    bool targetIsFolder;
    bool targetExists;
};

// Three links times two modes give six tests.
class SafeSaveFileLinks : public testing::TestWithParam<std::tuple<LinkCase, CSafeSaveFile::EMode>>
{};

TEST_P(SafeSaveFileLinks, ANameThatIsALinkIsRefusedAndNothingIsWrittenThroughIt)
{
    const auto& [link, mode] = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.filePath(QStringLiteral("out")));
    // Holds nothing but the link, so a temporary file left beside it would show in the listing at
    // the end.
    QDir().mkpath(dir.filePath(QStringLiteral("in")));
    const QString target = dir.filePath(QString::fromLatin1(link.target));
    if (link.targetIsFolder)
        QDir().mkpath(target);
    else if (link.targetExists)
        Write(target, "outside");
    const QString name = dir.filePath(QStringLiteral("in/name.xml"));
    ASSERT_TRUE(QFile::link(target, name));

    CSafeSaveFile::EError error = CSafeSaveFile::EError::None;
    EXPECT_FALSE(Save(name, "written", mode, &error));
    // Expected in both modes: with KeepExisting too, a link is reported as a link and not as
    // NameTaken.
    EXPECT_EQ(error, CSafeSaveFile::EError::NameIsLink);
    EXPECT_EQ(QFile::symLinkTarget(name), QFileInfo(target).absoluteFilePath()) << "the link stays as it was";
    // The far side is checked by kind: the folder is still empty, the file still reads "outside",
    // and the missing target was not created.
    if (link.targetIsFolder)
        EXPECT_TRUE(Entries(target).isEmpty());
    else if (link.targetExists)
        EXPECT_EQ(Read(target), QByteArray("outside"));
    else
        EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(Entries(dir.filePath(QStringLiteral("in"))), QStringList{QStringLiteral("name.xml")});
}

INSTANTIATE_TEST_SUITE_P(Links, SafeSaveFileLinks,
                         testing::Combine(testing::Values(LinkCase{"dangling", "out/missing.xml", false, false},
                                                          LinkCase{"fileOutside", "out/file.xml", false, true},
                                                          LinkCase{"folder", "out/folder", true, true}),
                                          testing::Values(CSafeSaveFile::EMode::Replace,
                                                          CSafeSaveFile::EMode::KeepExisting)),
                         [](const auto& info) {
                             // Gives names such as "danglingReplace"; GoogleTest requires them to
                             // be unique and free of spaces and punctuation.
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == CSafeSaveFile::EMode::Replace ? "Replace"
                                                                                                : "KeepExisting");
                         });

TEST(SafeSaveFile, ReplacesAPlainFileKeepingItsPermissionsAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    Write(path, "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    CSafeSaveFile::EError error = CSafeSaveFile::EError::None;
    ASSERT_TRUE(Save(path, "new", CSafeSaveFile::EMode::Replace, &error));
    EXPECT_EQ(Read(path), QByteArray("new"));
    // Qt reports owner and current-user bits separately: mode 0600 reads as 0x6600 for the owner,
    // and the mask leaves 0x0600, the two user flags.
    EXPECT_EQ(QFile::permissions(path) & 0x0FFF, QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("a.txt")});

    // A new file in KeepExisting mode; a taken name is refused and keeps its content.
    const QString fresh = dir.filePath(QStringLiteral("b.txt"));
    ASSERT_TRUE(Save(fresh, "b", CSafeSaveFile::EMode::KeepExisting, &error));
    EXPECT_EQ(Read(fresh), QByteArray("b"));
    EXPECT_FALSE(Save(path, "again", CSafeSaveFile::EMode::KeepExisting, &error));
    EXPECT_EQ(error, CSafeSaveFile::EError::NameTaken);
    EXPECT_EQ(Read(path), QByteArray("new"));
    EXPECT_FALSE(Save(dir.path(), "folder", CSafeSaveFile::EMode::Replace, &error));
    EXPECT_EQ(error, CSafeSaveFile::EError::NameNotAFile);
    EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
}

TEST(SafeSaveFile, AGivenUpWriteLeavesTheNameAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    Write(path, "old");
    {
        // The inner scope destroys the file without a Commit, so the giving up has happened before
        // the checks below.
        CSafeSaveFile file(path);
        ASSERT_TRUE(file.Open());
        file.Device().write("half");
    }
    EXPECT_EQ(Read(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("a.txt")});
}
}

// The causes a user is told of are words of their own, whatever the C library's language.
TEST(SystemError, NamesTheCausesInWordsOfTheirOwn)
{
    const struct
    {
        int error;
        const char* text;
    } cases[] = {
        {ENOSPC, "no space left on the disk"},     {EROFS, "the file system is read-only"},
        {EACCES, "no rights (permission denied)"}, {EPERM, "no rights (permission denied)"},
        {EXDEV, "not on the same file system"},    {ENOENT, "no such file or folder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::SystemErrorText(c.error), QLatin1String(c.text)) << c.error;
    // An error outside the table must still give some text; its wording is left open.
    EXPECT_FALSE(platform::SystemErrorText(ENOTSOCK).isEmpty());
}

// A write that the disk cannot take is refused with the disk's cause, and the name stays as it was.
TEST(SafeSaveFile, AWriteToAFullDiskSaysSoAndLeavesTheNameAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Declared after dir, so it is destroyed before dir removes the folder.
    CSmallFileSystem disk(dir.path(), 64 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "this process cannot mount a file system";
    const QString path = dir.filePath(QStringLiteral("data.xml"));
    // Must come before Fill, while there is still room for the old content.
    Write(path, "old");
    ASSERT_TRUE(disk.Fill());

    {
        CSafeSaveFile file(path);
        ASSERT_TRUE(file.Open());
        // The failure may surface in either step, so both are joined; Open must still succeed on
        // the full disk.
        const bool written = file.Write(QByteArray(32 * 1024, 'x')) && file.Commit();

        EXPECT_FALSE(written);
        EXPECT_EQ(file.Error(), CSafeSaveFile::EError::WriteFailed);
        EXPECT_EQ(file.ErrorString(), QStringLiteral("no space left on the disk"));
    }
    EXPECT_EQ(Read(path), "old");
    // Hidden files count too, so a temporary file left behind would make this 3.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // the file and the filler
}
