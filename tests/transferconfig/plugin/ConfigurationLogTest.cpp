// The plug-in's log with outside names: instrument names, folders and paths, each line printable.
#include "editor/managers/log/CEditorLog.h"
#include "tests/support/HostileNames.h"
#include "transferconfig/model/CCredential.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"
#include "transferconfig/model/CInstrumentConfiguration.h"
#include "transferconfig/plugin/CConfigurationFiles.h"
#include "transferconfig/plugin/CoreModuleType.h"
#include "transferconfig/plugin/PluginLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// An instrument whose folder cannot be made (a file has its name) and a configuration file that
// is not there, each with a hostile name: one line each, the name in its printable form, no C0 or
// C1 control in the Latin-1 file.
TEST(ConfigurationLog, HostileNamesMakeOnePrintableLineEach)
{
    // The text has the shape of a log entry, so a name that put it on a line of its own would
    // upset the line count below.
    const QStringList names = HostileNames(
        QStringLiteral("2024-01-01 10:00:00 INFO  FileTransferConfiguration: Configuration saved"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString logDirectory = dir.filePath(QStringLiteral("log"));
    ASSERT_TRUE(QDir().mkpath(logDirectory));
    // The log directory outlasts this test, so the old one is remembered and set again once the
    // log has been read.
    const QString before = PluginLog().GetLogDirectory();
    PluginLog().SetLogDirectory(logDirectory);

    TransferConfig::CConfigurationFiles files;
    QStringList expected;
    for (const QString& name : names) {
        CFileTransferAgentConfiguration configuration;
        CoreModuleType::FixConfiguration(configuration, 5000, dir.filePath(QStringLiteral("data")));
        configuration.AddInstrument(
            CInstrumentConfiguration(name, QLatin1String(CoreModuleType::TYPE_NAME), 80, CCredential()));
        // Saving needs a folder of this path for the instrument. The base directory is made first,
        // and then a plain file takes the name, so creating the folder must fail.
        const QString blocked = configuration.GetBaseDirectory() + QLatin1Char('/') + name;
        ASSERT_TRUE(QDir().mkpath(configuration.GetBaseDirectory()));
        QFile blocker(blocked);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << name.toStdString();
        blocker.close();
        EXPECT_FALSE(files.Save(dir.filePath(QStringLiteral("config.xml")), configuration));
        // Stops after the colon, because the cause that follows comes from the system; the
        // comparison below checks only the start of the line.
        expected << QStringLiteral(" ERROR FileTransferConfiguration: Cannot create directory '%1': ")
                        .arg(CEditorLog::Printable(blocked));

        CFileTransferAgentConfiguration loaded;
        // A missing file is no error here: it is logged as INFO and leaves no file to keep.
        EXPECT_EQ(int(files.Load(dir.filePath(name), loaded).how), int(TransferConfigurationFile::EReading::NotOpened));
        EXPECT_TRUE(files.GetFileToKeep().isEmpty());
        expected << QStringLiteral(" INFO  FileTransferConfiguration: PluginFileTransferConfiguration::"
                                   "LoadConfiguration: Configuration file '%1' does not exist. Using defaults.")
                        .arg(CEditorLog::Printable(dir.filePath(name)));
    }

    QFile log(QDir(logDirectory).filePath(QStringLiteral("FileTransferConfiguration.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to the character of the same value, so control bytes from 0x80 to
    // 0x9F stay visible to the check below.
    const QStringList lines = QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Comes before the assertion on the line count, which leaves the function when it fails.
    PluginLog().SetLogDirectory(before);
    ASSERT_EQ(lines.size(), expected.size()) << lines.join(QLatin1Char('|')).toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Skips the time stamp, 19 characters as in "2024-01-01 10:00:00"; the expected text
        // begins with the blank after it.
        EXPECT_TRUE(lines[i].mid(19).startsWith(expected[i])) << lines[i].toStdString();
        EXPECT_TRUE(HoldsNoControl(lines[i])) << lines[i].toStdString();
    }
}
} // namespace
