// Plain files of shared folders: opened for reading only when the name is a plain file itself
// (a link is never followed, a FIFO never blocks, a device is never opened) and then read as any
// file; opened for appending, made when missing, appended to when present, and refused likewise.

#include "platform/sys/PlainFile.h"
#include "platform/sys/FileStatus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
} // namespace

TEST(AppendFile, MakesTheFileAndAppendsToIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a.log"));
    for (const char* line : {"one\n", "two\n"}) {
        QFile file;
        ASSERT_TRUE(platform::OpenForAppend(file, path));
        ASSERT_EQ(file.write(line), 4);
    }
    EXPECT_EQ(Contents(path), QByteArray("one\ntwo\n"));
    QFile file;
    EXPECT_FALSE(platform::OpenForAppend(file, QString()));
    EXPECT_FALSE(platform::OpenForAppend(file, dir.filePath(QStringLiteral("missing/a.log"))));
    EXPECT_FALSE(file.isOpen());
}

TEST(AppendFile, RefusesLinksFoldersAndPipes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("target"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("link"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(QStringLiteral("dangling"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);

    for (const char* name : {"link", "dangling", "folder", "pipe"}) {
        QFile file;
        EXPECT_FALSE(platform::OpenForAppend(file, dir.filePath(QLatin1String(name)))) << name;
        EXPECT_FALSE(file.isOpen()) << name;
    }
    EXPECT_EQ(Contents(target), QByteArray("kept"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nowhere"))));
}

TEST(PlainFile, OpensOnlyAPlainFileForReadingWithoutFollowingOrBlocking)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    {
        QFile file(path("plain"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("content");
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("plain"), path("link")));
    ASSERT_TRUE(QFile::link(path("fifo"), path("fifo-link")));
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("device-link")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    struct Case
    {
        QString path;
        platform::EPlainOpen expected;
    };
    for (const Case& c :
         {Case{path("plain"), platform::EPlainOpen::Opened}, Case{path("missing"), platform::EPlainOpen::Missing},
          Case{path("missing/below"), platform::EPlainOpen::Missing},
          Case{path("link"), platform::EPlainOpen::NotPlain}, Case{path("fifo"), platform::EPlainOpen::NotPlain},
          Case{path("fifo-link"), platform::EPlainOpen::NotPlain},
          Case{path("dangling"), platform::EPlainOpen::NotPlain},
          Case{path("device-link"), platform::EPlainOpen::NotPlain},
          Case{path("folder"), platform::EPlainOpen::NotPlain},
          Case{QStringLiteral("/dev/null"), platform::EPlainOpen::NotPlain},
          Case{QString(), platform::EPlainOpen::Failed}}) {
        SCOPED_TRACE(qPrintable(c.path));
        QFile file;
        QString error;
        EXPECT_EQ(platform::OpenPlainFile(file, c.path, &error), c.expected);
        EXPECT_EQ(file.isOpen(), c.expected == platform::EPlainOpen::Opened);
        EXPECT_EQ(error.isEmpty(), c.expected == platform::EPlainOpen::Opened) << qPrintable(error);
    }

    // The plain file reads as any file, with blocking reads, and its status is the file's.
    QFile file;
    ASSERT_EQ(platform::OpenPlainFile(file, path("plain")), platform::EPlainOpen::Opened);
    EXPECT_EQ(::fcntl(file.handle(), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_EQ(file.readAll(), QByteArray("content"));
    platform::SFileStatus opened;
    platform::SFileStatus named;
    ASSERT_TRUE(platform::ReadFileStatus(file, opened));
    ASSERT_TRUE(platform::ReadFileStatus(path("plain"), named));
    EXPECT_EQ(opened.inode, named.inode);
    EXPECT_EQ(opened.device, named.device);
    EXPECT_EQ(opened.size, 7);
    // An open file is not opened again.
    EXPECT_EQ(platform::OpenPlainFile(file, path("plain")), platform::EPlainOpen::Failed);
    file.close();
    EXPECT_FALSE(platform::ReadFileStatus(file, opened));
}
