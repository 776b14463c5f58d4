// A folder's names and one status call per file: hidden names are left out, links are not
// followed, and the times agree with what Qt reads of the same file.

#include "platform/sys/FileStatus.h"
#include "platform/sys/CFolder.h"
#include "tests/support/HostileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}
} // namespace

TEST(FileStatus, ListsVisibleNamesInNameOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"b.xml", "B.xml", "a.lua", ".hidden", "run-10", "run-9"})
        WriteFile(dir.filePath(QLatin1String(name)), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("a.lua")), dir.filePath(QStringLiteral("link"))));

    const QStringList expected =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(platform::ListFileNames(dir.path()), expected);
    EXPECT_FALSE(platform::ListFileNames(dir.path()).contains(QStringLiteral(".hidden")));
    // In the file system's order: the same names, as a folder read without sorting gives them.
    const QStringList stored =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    EXPECT_EQ(platform::ListFileNames(dir.path(), platform::ENameOrder::AsStored), stored);
    EXPECT_TRUE(platform::ListFileNames(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

// Names that are no UTF-8: Qt's listing leaves them out, this one finds the plain files among them
// in byte order, hidden ones only when asked, never more than the limit.
TEST(FileStatus, ListsTheFileNamesThatAreNoUtf8)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const QByteArray name = kUndecodableName;
    const CUndecodableFile files[] = {{dir.path(), "x"},
                                      {dir.path(), "x", "a\xe9.xml"},
                                      {dir.path(), "x", ".\xff"},
                                      {dir.path(), "x", "ok.xml"}};
    for (const CUndecodableFile& file : files)
        ASSERT_TRUE(file.IsWritten());
    ASSERT_EQ(::mkdir((folder + "dir\xff").constData(), 0755), 0);
    ASSERT_EQ(::symlink((folder + "ok.xml").constData(), (folder + "link\xff").constData()), 0);
    // Neither can QTemporaryDir remove.
    const auto removeOthers = qScopeGuard([&folder] {
        ::rmdir((folder + "dir\xff").constData());
        ::unlink((folder + "link\xff").constData());
    });
    ASSERT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("ok.xml")});

    EXPECT_EQ(platform::ListUndecodableFileNames(dir.path(), false, 10), (QList<QByteArray>{"a\xe9.xml", name}));
    EXPECT_EQ(platform::ListUndecodableFileNames(dir.path(), true, 10),
              (QList<QByteArray>{".\xff", "a\xe9.xml", name}));
    EXPECT_EQ(platform::ListUndecodableFileNames(dir.path(), true, 1).size(), 1);
    EXPECT_TRUE(platform::ListUndecodableFileNames(dir.filePath(QStringLiteral("missing")), true, 10).isEmpty());
}

// Every name a listing gives maps back to the octets of its file, whatever characters it holds: a
// byte-order mark that begins it (which Qt's decoding of names drops), the marks that reorder or
// hide text, separators. Names that are no UTF-8 map to no text and are listed as such alone.
TEST(FileStatus, EveryNameListedMapsBackToTheOctetsOfItsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // Neither can QTemporaryDir remove all of them.
    const auto removeAll = qScopeGuard([&folder] { std::filesystem::remove_all(folder.toStdString()); });
    const QList<QByteArray> texts = {"\xef\xbb\xbf"
                                     "bom.xml",
                                     "\xef\xbb\xbf\xef\xbb\xbf"
                                     "two.xml",
                                     "rlo\xe2\x80\xae"
                                     "lmx.xml",
                                     "ls\xe2\x80\xa8"
                                     "ps.xml",
                                     "lri\xe2\x81\xa6"
                                     "x.xml",
                                     "zw\xe2\x80\x8b"
                                     "sp.xml",
                                     "plain.xml"};
    // In byte order.
    const QList<QByteArray> undecodable = {"a\xe9.xml", "\xef\xbb\xbf\xff.xml"};
    for (const QByteArray& name : texts + undecodable) {
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << name.toHex().constData();
        ASSERT_EQ(::write(fd, name.constData(), size_t(name.size())), name.size());
        ::close(fd);
    }

    QList<QByteArray> listed;
    for (const QString& name : platform::ListFileNames(dir.path())) {
        const QByteArray native = QFile::encodeName(name);
        listed << native;
        // Opened by the text, it is the file of those octets.
        QFile file(dir.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << native.toHex().constData();
        EXPECT_EQ(file.readAll(), native);
        platform::SFileStatus status;
        EXPECT_TRUE(platform::ReadFileStatus(file.fileName(), status));
    }
    std::sort(listed.begin(), listed.end());
    QList<QByteArray> expected = texts;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(platform::ListUndecodableFileNames(dir.path(), false, 10), undecodable);

    int decoded = 0;
    for (const platform::SFolderEntry& entry :
         platform::CFolder::Open(dir.path(), nullptr, platform::CTrustedOwners::Anyone())
             .List(platform::ENameOrder::AsStored)) {
        SCOPED_TRACE(entry.native.toHex().constData());
        EXPECT_EQ(entry.decoded, texts.contains(entry.native));
        QString name;
        EXPECT_EQ(platform::DecodeFileName(entry.native, name), entry.decoded);
        EXPECT_EQ(name, entry.name);
        decoded += entry.decoded;
    }
    EXPECT_EQ(decoded, texts.size());
    QString name;
    ASSERT_TRUE(platform::DecodeFileName("\xef\xbb\xbf"
                                         "bom.xml",
                                         name));
    // (QString::fromUtf16 would drop the mark as well.)
    EXPECT_EQ(name, QChar(0xfeff) + QStringLiteral("bom.xml"));
}

TEST(FileStatus, ReadsTheFileItselfWithItsTimes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("data.xml"));
    WriteFile(path, QByteArray(1500, 'x'));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(path, dir.filePath(QStringLiteral("link"))));

    platform::SFileStatus status;
    ASSERT_TRUE(platform::ReadFileStatus(path, status));
    const QFileInfo info(path);
    EXPECT_TRUE(status.IsPlain());
    EXPECT_EQ(status.size, 1500);
    EXPECT_EQ(status.modifiedMs, info.lastModified().toMSecsSinceEpoch());
    EXPECT_EQ(status.accessedMs, info.lastRead().toMSecsSinceEpoch());
    EXPECT_EQ(status.changeMs, info.metadataChangeTime().toMSecsSinceEpoch());
    if (info.birthTime().isValid())
        EXPECT_EQ(status.birthMs, info.birthTime().toMSecsSinceEpoch());
    else
        EXPECT_EQ(status.birthMs, -1);

    // Neither a link (not followed) nor a folder is a regular file; a missing file reads as
    // nothing and leaves the status as it was.
    for (const char* name : {"link", "folder"}) {
        platform::SFileStatus other;
        ASSERT_TRUE(platform::ReadFileStatus(dir.filePath(QLatin1String(name)), other)) << name;
        EXPECT_FALSE(other.IsPlain()) << name;
    }
    platform::SFileStatus untouched;
    untouched.size = 7;
    EXPECT_FALSE(platform::ReadFileStatus(dir.filePath(QStringLiteral("missing")), untouched));
    EXPECT_FALSE(platform::ReadFileStatus(QString(), untouched));
    EXPECT_EQ(untouched.size, 7);
}

TEST(FileStatus, TellsTheKindOfTheNameItself)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("plain"));
    WriteFile(plain, "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(plain, dir.filePath(QStringLiteral("link"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("folder")), dir.filePath(QStringLiteral("folder-link"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);

    struct Case
    {
        QString path;
        platform::EFileKind kind;
        const char* text;
    };
    for (const Case& c :
         {Case{plain, platform::EFileKind::Plain, "a plain file"},
          Case{dir.filePath(QStringLiteral("folder")), platform::EFileKind::Folder, "a folder"},
          Case{dir.filePath(QStringLiteral("link")), platform::EFileKind::Link, "a symbolic link"},
          Case{dir.filePath(QStringLiteral("folder-link")), platform::EFileKind::Link, "a symbolic link"},
          Case{dir.filePath(QStringLiteral("fifo")), platform::EFileKind::Pipe, "a FIFO"},
          Case{QStringLiteral("/dev/null"), platform::EFileKind::Device, "a device"}}) {
        SCOPED_TRACE(qPrintable(c.path));
        platform::SFileStatus status;
        ASSERT_TRUE(platform::ReadFileStatus(c.path, status));
        EXPECT_EQ(status.kind, c.kind);
        EXPECT_EQ(status.IsPlain(), c.kind == platform::EFileKind::Plain);
        EXPECT_STREQ(platform::FileKindText(status.kind), c.text);
    }
    // A link and the file it leads to are two files.
    platform::SFileStatus file;
    platform::SFileStatus link;
    ASSERT_TRUE(platform::ReadFileStatus(plain, file));
    ASSERT_TRUE(platform::ReadFileStatus(dir.filePath(QStringLiteral("link")), link));
    EXPECT_NE(file.inode, link.inode);
    // Followed, a link is what it leads to, and a dangling link is nothing.
    platform::SFileStatus followed;
    ASSERT_TRUE(platform::ReadFileStatus(dir.filePath(QStringLiteral("link")), followed, platform::ELinks::Followed));
    EXPECT_EQ(followed.kind, platform::EFileKind::Plain);
    EXPECT_EQ(followed.inode, file.inode);
    ASSERT_TRUE(
        platform::ReadFileStatus(dir.filePath(QStringLiteral("folder-link")), followed, platform::ELinks::Followed));
    EXPECT_EQ(followed.kind, platform::EFileKind::Folder);
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(QStringLiteral("dangling"))));
    EXPECT_FALSE(
        platform::ReadFileStatus(dir.filePath(QStringLiteral("dangling")), followed, platform::ELinks::Followed));
}
