// One setting written into a settings file of Qt's INI form: the file as it is now keeps its other
// keys and groups, whatever this process's settings objects remember of the name; anything but a
// plain file at the name is refused and left as it is.

#include "platform/sys/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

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
