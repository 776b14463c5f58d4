// Opening a file for appending: made when missing, appended to when present, and refused for a
// symbolic link (followed never, dangling or not), a folder and a pipe.

#include "platform/sys/AppendFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
QByteArray Contents(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened from passing for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
} // namespace

TEST(AppendFile, MakesTheFileAndAppendsToIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a.log"));
    // Each pass has its own QFile, whose destructor flushes and closes it. The first pass has to
    // make the file, the second has to keep the four bytes already there.
    for (const char* line : {"one\n", "two\n"}) {
        QFile file;
        ASSERT_TRUE(platform::OpenForAppend(file, path));
        ASSERT_EQ(file.write(line), 4);
    }
    EXPECT_EQ(Contents(path), QByteArray("one\ntwo\n"));
    QFile file;
    // An empty path and a missing parent folder are refused, and the shared QFile must still be
    // closed after both.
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
    // Nothing reads this pipe, so a blocking open for writing only would hang the test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);

    for (const char* name : {"link", "dangling", "folder", "pipe"}) {
        QFile file;
        EXPECT_FALSE(platform::OpenForAppend(file, dir.filePath(QLatin1String(name)))) << name;
        EXPECT_FALSE(file.isOpen()) << name;
    }
    // The refusal alone is not enough: the link's target must be neither truncated nor added to.
    EXPECT_EQ(Contents(target), QByteArray("kept"));
    // An open that creates files and follows links would have made this one through "dangling".
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nowhere"))));
}
