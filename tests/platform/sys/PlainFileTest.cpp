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

bool WriteOctets(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A folder of every kind a name can be: "plain" (holding "content"), "fifo", "folder", and the
// links "link" (to plain), "fifo-link", "dangling" and "device-link" (to /dev/zero).
class CKindsFolder
{
public:
    bool Make()
    {
        return m_dir.isValid() && WriteOctets(Path("plain"), "content")
               && ::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600) == 0
               && QDir(m_dir.path()).mkdir(QStringLiteral("folder")) && QFile::link(Path("plain"), Path("link"))
               && QFile::link(Path("fifo"), Path("fifo-link")) && QFile::link(Path("nowhere"), Path("dangling"))
               && QFile::link(QStringLiteral("/dev/zero"), Path("device-link"));
    }
    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private:
    QTemporaryDir m_dir;
};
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
    CKindsFolder dir;
    ASSERT_TRUE(dir.Make());
    for (const char* name : {"link", "dangling", "folder", "fifo", "fifo-link", "device-link"}) {
        QFile file;
        EXPECT_FALSE(platform::OpenForAppend(file, dir.Path(name))) << name;
        EXPECT_FALSE(file.isOpen()) << name;
    }
    EXPECT_EQ(Contents(dir.Path("plain")), QByteArray("content"));
    EXPECT_FALSE(QFile::exists(dir.Path("nowhere")));
}

TEST(PlainFile, OpensOnlyAPlainFileForReadingWithoutFollowingOrBlocking)
{
    CKindsFolder dir;
    ASSERT_TRUE(dir.Make());
    const auto path = [&](const char* name) { return dir.Path(name); };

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
    EXPECT_EQ(file.objectName(), path("plain"));
    // An open file is not opened again.
    EXPECT_EQ(platform::OpenPlainFile(file, path("plain")), platform::EPlainOpen::Failed);
    file.close();
    EXPECT_FALSE(platform::ReadFileStatus(file, opened));
}

// Links followed, as for a file its owner names: a link to a plain file opens that file, and
// what it leads to is refused as the name itself would be.
TEST(PlainFile, FollowsALinkToAPlainFileOnlyWhenAsked)
{
    CKindsFolder dir;
    ASSERT_TRUE(dir.Make());
    const auto path = [&](const char* name) { return dir.Path(name); };
    ASSERT_TRUE(QFile::link(path("link"), path("link-to-link")));
    ASSERT_TRUE(QFile::link(path("folder"), path("folder-link")));

    struct Case
    {
        QString path;
        platform::EPlainOpen expected;
    };
    for (const Case& c :
         {Case{path("plain"), platform::EPlainOpen::Opened}, Case{path("link"), platform::EPlainOpen::Opened},
          Case{path("link-to-link"), platform::EPlainOpen::Opened}, Case{path("fifo"), platform::EPlainOpen::NotPlain},
          Case{path("fifo-link"), platform::EPlainOpen::NotPlain},
          Case{path("dangling"), platform::EPlainOpen::Missing},
          Case{path("device-link"), platform::EPlainOpen::NotPlain},
          Case{path("folder-link"), platform::EPlainOpen::NotPlain}}) {
        SCOPED_TRACE(qPrintable(c.path));
        QFile file;
        QString error;
        EXPECT_EQ(platform::OpenPlainFile(file, c.path, &error, platform::ELinks::Followed), c.expected);
        EXPECT_EQ(error.isEmpty(), c.expected == platform::EPlainOpen::Opened) << qPrintable(error);
        if (c.expected == platform::EPlainOpen::Opened) {
            EXPECT_EQ(file.readAll(), QByteArray("content"));
            EXPECT_EQ(file.objectName(), c.path);
        }
    }
}
