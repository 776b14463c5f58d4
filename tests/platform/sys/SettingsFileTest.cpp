// One setting written into a settings file of Qt's INI form: the file as it is now keeps its other
// keys and groups, whatever this process's settings objects remember of the name; anything but a
// plain file at the name is refused and left as it is.

#include "platform/sys/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace SettingsFileTests
{
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The file was read by this process, moved away (a folder took its name, and a write was refused),
// and moved back with its old time: the setting is written beside every other key it holds.
TEST(SettingsFile, TheFileAsItIsNowKeepsEveryOtherKeyWhateverThisProcessRemembers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vendor/Service.conf"));
    const QString aside = dir.filePath(QStringLiteral("aside.conf"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Vendor"))));
    ASSERT_TRUE(Write(path, "[General]\nRootDir=/old\nPdfOutputDirectory=/pdf\n\n[Printing]\nQueue=lab-3\n"));
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("PdfOutputDirectory")).toString(),
              QStringLiteral("/pdf"));
    ASSERT_TRUE(QFile::rename(path, aside));
    ASSERT_TRUE(QDir().mkpath(path));
    int error = 0;
    EXPECT_FALSE(platform::WriteSettingsValue(path, QStringLiteral("RootDir"), QStringLiteral("/new"), &error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_TRUE(QDir(path).exists());
    ASSERT_TRUE(QDir(path).removeRecursively());
    ASSERT_TRUE(QFile::rename(aside, path));

    ASSERT_TRUE(platform::WriteSettingsValue(path, QStringLiteral("RootDir"), QStringLiteral("/new"), &error));
    const QByteArray written = Read(path);
    EXPECT_TRUE(written.contains("RootDir=/new\n")) << written.constData();
    EXPECT_TRUE(written.contains("PdfOutputDirectory=/pdf\n")) << written.constData();
    EXPECT_TRUE(written.contains("[Printing]\nQueue=lab-3\n")) << written.constData();
    EXPECT_FALSE(written.contains("/old")) << written.constData();
}

// A new file is made with its folder; a link at the name is neither written through nor replaced.
TEST(SettingsFile, ANewFileIsMadeAndALinkAtTheNameIsRefused)
{
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("New Vendor/Service.conf"));
    ASSERT_TRUE(platform::WriteSettingsValue(made, QStringLiteral("RootDir"), QStringLiteral("/srv/x")));
    EXPECT_EQ(QSettings(made, QSettings::IniFormat).value(QStringLiteral("RootDir")).toString(),
              QStringLiteral("/srv/x"));

    const QString target = dir.filePath(QStringLiteral("target.conf"));
    ASSERT_TRUE(Write(target, "[General]\nKeep=1\n"));
    const QString link = dir.filePath(QStringLiteral("link.conf"));
    ASSERT_TRUE(QFile::link(target, link));
    int error = 0;
    EXPECT_FALSE(platform::WriteSettingsValue(link, QStringLiteral("RootDir"), QStringLiteral("/srv/x"), &error));
    EXPECT_EQ(error, ELOOP);
    EXPECT_EQ(Read(target), QByteArray("[General]\nKeep=1\n"));
    EXPECT_EQ(QFile::symLinkTarget(link), target);
}
} // namespace SettingsFileTests

namespace SettingsFileTests
{
// A settings file a program reads to run is read from what was opened under the owner rule: every
// key as Qt reads it, afresh once the file changed (moved away and back with its old time too),
// and not at all where another account may change its folder.
TEST(SettingsFile, AProgramsOwnSettingsAreReadAsOpenedAndOnlyWhereNoOtherAccountCanChangeThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vendor/Service.conf"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Vendor"))));
    ASSERT_TRUE(Write(path, "[General]\nRootDir=/old\nPrintMemoryLimit=1,000\n\n[Printing]\nQueue=lab-3\n"));
    platform::SOwnSettings read = platform::ReadOwnSettings(path);
    ASSERT_EQ(read.result, platform::EPlainOpen::Opened);
    EXPECT_EQ(read.Value(QStringLiteral("RootDir")).toString(), QStringLiteral("/old"));
    EXPECT_EQ(read.Value(QStringLiteral("Printing/Queue")).toString(), QStringLiteral("lab-3"));
    EXPECT_EQ(read.Value(QStringLiteral("PrintMemoryLimit")),
              QSettings(path, QSettings::IniFormat).value(QStringLiteral("PrintMemoryLimit")));

    // Changed in place, then replaced by another file with the same size and time.
    ASSERT_TRUE(Write(path, "[General]\nRootDir=/new\n"));
    EXPECT_EQ(platform::ReadOwnSettings(path).Value(QStringLiteral("RootDir")).toString(), QStringLiteral("/new"));
    const QString other = dir.filePath(QStringLiteral("Vendor/other.conf"));
    ASSERT_TRUE(Write(other, "[General]\nRootDir=/mew\n"));
    const QDateTime time = QFileInfo(path).lastModified();
    QFile otherFile(other);
    ASSERT_TRUE(otherFile.open(QIODevice::ReadWrite) && otherFile.setFileTime(time, QFileDevice::FileModificationTime));
    otherFile.close();
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(platform::ReadOwnSettings(path).Value(QStringLiteral("RootDir")).toString(), QStringLiteral("/mew"));

    // Missing: nothing, and no refusal; a folder at the name: refused.
    EXPECT_EQ(platform::ReadOwnSettings(dir.filePath(QStringLiteral("Vendor/none.conf"))).result,
              platform::EPlainOpen::Missing);
    EXPECT_FALSE(platform::ReadOwnSettings(dir.filePath(QStringLiteral("Vendor/none.conf"))).IsRefused());
    EXPECT_TRUE(platform::ReadOwnSettings(dir.filePath(QStringLiteral("Vendor"))).IsRefused());
    if (::geteuid() != 0)
        return;
    // A folder others may write: not read, the folder named.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("Vendor"))).constData(), 0777), 0);
    read = platform::ReadOwnSettings(path);
    EXPECT_TRUE(read.IsRefused());
    EXPECT_TRUE(read.values.isEmpty());
    EXPECT_TRUE(read.opening.IsUntrusted());
    EXPECT_EQ(read.opening.step, dir.filePath(QStringLiteral("Vendor")));
    // Written there neither.
    QString cause;
    EXPECT_FALSE(platform::WriteSettingsValue(path, QStringLiteral("RootDir"), QStringLiteral("/x"), nullptr, &cause));
    EXPECT_TRUE(cause.contains(QStringLiteral("another account may write"))) << qPrintable(cause);
    EXPECT_EQ(Read(path), QByteArray("[General]\nRootDir=/mew\n"));
}
} // namespace SettingsFileTests

namespace SettingsFileTests
{
// The folders and the file of one case: <dir>/top/Vendor/Service.conf.
struct SWay
{
    QString top;
    QString folder;
    QString file;
};

bool ChangeOwner(const QString& path, uid_t owner)
{
    return ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0;
}

bool Mode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A file of another account, written beside the file and moved over its name.
bool OtherAccountsFileTakesTheName(const SWay& way)
{
    const QString other = way.folder + QStringLiteral("/theirs.conf");
    return Write(other, "[General]\nRootDir=/theirs\n") && ChangeOwner(other, 65534)
           && ::rename(QFile::encodeName(other).constData(), QFile::encodeName(way.file).constData()) == 0;
}

// A file a program reads to run is opened and read once; a later reading answers what was read
// then only while every step of its way is what it was. Each change below is seen at the very next
// reading: one that lets another account change the file (or take its place) refuses it at once,
// naming the step, and any other is read afresh.
TEST(SettingsFile, AFileReadToRunIsAnsweredAgainOnlyWhileNothingOnItsWayChanged)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the cases give files and folders to another account";
    struct SCase
    {
        const char* what;
        std::function<bool(const SWay&)> change;
        platform::EPlainOpen result;
        QByteArray contents;   // Opened
        const char* refusedAt; // a step refused under the owner rule: "top", "folder" or "file"
    };
    const std::vector<SCase> cases = {
        {"nothing changes", [](const SWay&) { return true; }, platform::EPlainOpen::Opened, "[General]\nRootDir=/a\n",
         nullptr},
        {"its group may write the file",
         [](const SWay& w) { return Mode(w.file, 0664); },
         platform::EPlainOpen::Failed,
         {},
         "file"},
        {"its group may write the folder",
         [](const SWay& w) { return Mode(w.folder, 0775); },
         platform::EPlainOpen::Failed,
         {},
         "folder"},
        {"anyone may write a folder further up",
         [](const SWay& w) { return Mode(w.top, 0777); },
         platform::EPlainOpen::Failed,
         {},
         "top"},
        {"the file is given to another account",
         [](const SWay& w) { return ChangeOwner(w.file, 65534); },
         platform::EPlainOpen::Failed,
         {},
         "file"},
        {"another account's file takes its name",
         OtherAccountsFileTakesTheName,
         platform::EPlainOpen::Failed,
         {},
         "file"},
        {"its owner changes it in place, to the same size",
         [](const SWay& w) { return Write(w.file, "[General]\nRootDir=/b\n"); }, platform::EPlainOpen::Opened,
         "[General]\nRootDir=/b\n", nullptr},
        {"the folder's name leads by root's link to another folder",
         [](const SWay& w) {
             const QString other = w.top + QStringLiteral("/Other");
             return QDir().mkpath(other) && Write(other + QStringLiteral("/Service.conf"), "[General]\nRootDir=/o\n")
                    && QFile::rename(w.folder, w.top + QStringLiteral("/Vendor.old")) && QFile::link(other, w.folder);
         },
         platform::EPlainOpen::Opened, "[General]\nRootDir=/o\n", nullptr},
        {"a FIFO takes its name",
         [](const SWay& w) {
             return QFile::remove(w.file) && ::mkfifo(QFile::encodeName(w.file).constData(), 0644) == 0;
         },
         platform::EPlainOpen::NotPlain,
         {},
         nullptr},
        {"it is removed",
         [](const SWay& w) { return QFile::remove(w.file); },
         platform::EPlainOpen::Missing,
         {},
         nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const SWay way{dir.filePath(QStringLiteral("top")), dir.filePath(QStringLiteral("top/Vendor")),
                       dir.filePath(QStringLiteral("top/Vendor/Service.conf"))};
        ASSERT_TRUE(QDir().mkpath(way.folder));
        ASSERT_TRUE(Write(way.file, "[General]\nRootDir=/a\n"));
        const platform::SOwnFile first = platform::ReadOwnFile(way.file, 4096);
        ASSERT_EQ(first.result, platform::EPlainOpen::Opened);
        EXPECT_FALSE(first.remembered);
        EXPECT_EQ(first.contents, QByteArray("[General]\nRootDir=/a\n"));
        EXPECT_TRUE(first.whole);
        EXPECT_TRUE(platform::ReadOwnFile(way.file, 4096).remembered);

        ASSERT_TRUE(c.change(way));
        const bool unchanged = std::string(c.what) == "nothing changes";
        const platform::SOwnFile read = platform::ReadOwnFile(way.file, 4096);
        EXPECT_EQ(read.remembered, unchanged);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.contents, c.contents);
        if (c.refusedAt) {
            EXPECT_TRUE(read.opening.IsUntrusted());
            const std::map<std::string, QString> steps = {{"top", way.top}, {"folder", way.folder}, {"file", way.file}};
            EXPECT_EQ(read.opening.step, steps.at(c.refusedAt));
        }
        // What was found now is answered again while it stays so; settings read from it the same.
        const platform::SOwnFile again = platform::ReadOwnFile(way.file, 4096);
        EXPECT_TRUE(again.remembered);
        EXPECT_EQ(again.result, c.result);
        EXPECT_EQ(platform::ReadOwnSettings(way.file).IsRefused(), read.IsRefused());
    }
}

// A name missing on the way is looked at again each time: a file made there is read at once, and
// only as many bytes as asked for, saying whether that was the whole file.
TEST(SettingsFile, AFileMadeWhereNothingWasIsReadAtOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vendor/Key.key"));
    EXPECT_EQ(platform::ReadOwnFile(path, 8).result, platform::EPlainOpen::Missing);
    EXPECT_TRUE(platform::ReadOwnFile(path, 8).remembered);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Vendor"))));
    EXPECT_EQ(platform::ReadOwnFile(path, 8).result, platform::EPlainOpen::Missing);
    ASSERT_TRUE(Write(path, "0123456789"));
    const platform::SOwnFile read = platform::ReadOwnFile(path, 8);
    EXPECT_FALSE(read.remembered);
    ASSERT_EQ(read.result, platform::EPlainOpen::Opened);
    EXPECT_EQ(read.contents, QByteArray("01234567"));
    EXPECT_FALSE(read.whole);
    EXPECT_TRUE(platform::ReadOwnFile(path, 10).whole);
}
} // namespace SettingsFileTests
