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
#include <sys/stat.h>
#include <unistd.h>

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
