// The start of the console with the product's six plug-ins loads neither Crypto++ nor the
// printing libraries (Qt Print Support, CUPS): the plug-ins load them through their modules when
// they first sign, verify or encipher, choose a printer or print. Ended from outside, it leaves
// nothing behind in the temporary folder, and waits for no call of a plug-in.

#include "ConsoleInstallation.h"
#include "StandinProcess.h"
#include "console/app/startup/ConsoleConstants.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MappedLibraries.h"
#include "tests/support/OutsideWriter.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace ProductStartTests
{
const QStringList kProductPlugins = {QStringLiteral("kPluginAcsEditor"),
                                     QStringLiteral("kPluginChecksumValidator"),
                                     QStringLiteral("kPluginCsvConverter"),
                                     QStringLiteral("kPluginFileTransfer"),
                                     QStringLiteral("kPluginFileTransferConfiguration"),
                                     QStringLiteral("kPlugInICCalculator")};

QString BuildBin()
{
    return TestPaths::BuildDir() + QStringLiteral("/bin");
}

// Every shared object the loader brings with the file, as ldd lists them.
QString LinkedLibraries(const QString& file)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {file});
    if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0)
        return QStringLiteral("<ldd failed on %1>").arg(file);
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

// Starts the program in the environment and waits until its window is shown; what it wrote so far.
QByteArray StartShown(QProcess& console, const QProcessEnvironment& environment, const QString& program)
{
    EndWithTest(console);
    console.setProcessEnvironment(environment);
    console.setProcessChannelMode(QProcess::MergedChannels);
    console.start(program, {});
    QByteArray output;
    if (!console.waitForStarted(10000))
        return output;
    const QDeadlineTimer deadline(120000);
    while (!output.contains(CConsoleInstallation::ShownTraceText()) && console.state() == QProcess::Running
           && !deadline.hasExpired()) {
        console.waitForReadyRead(100);
        output += console.readAll();
    }
    return output;
}

TEST(ProductStart, NeitherTheConsoleNorItsPluginsLinkCryptoOrPrinting)
{
    const QStringList heavy = CryptoLibraries() + PrintingLibraries();
    QStringList files = {QStringLiteral("kClient")};
    for (const QString& plugin : kProductPlugins)
        files << QStringLiteral("lib%1.so").arg(plugin);
    for (const QString& file : files) {
        const QString linked = LinkedLibraries(BuildBin() + QLatin1Char('/') + file);
        ASSERT_TRUE(linked.contains(QStringLiteral("libQt6Core.so"))) << qPrintable(linked);
        EXPECT_EQ(MappedOf(linked, heavy), QString()) << qPrintable(file);
    }
    // The modules bring them: what the check looks for is what they link.
    EXPECT_EQ(MappedOf(LinkedLibraries(BuildBin() + QStringLiteral("/libkChecksumCrypto.so")), heavy),
              QStringLiteral("libcrypto++.so"));
    EXPECT_EQ(MappedOf(LinkedLibraries(BuildBin() + QStringLiteral("/libkTransferPrinting.so")), heavy),
              QStringLiteral("libQt6PrintSupport.so, libcups.so"));
}

TEST(ProductStart, TheShownConsoleHasNeitherCryptoNorPrintingLoaded)
{
    CConsoleInstallation installation(BuildBin(), BuildBin(), DS_TEST_CATALOGUE_DIR);
    QString error;
    ASSERT_TRUE(installation.Create(kProductPlugins, error, true)) << qPrintable(error);
    // The modules lie beside the plug-ins, where they look for them.
    for (const char* module : {"libkChecksumCrypto.so", "libkTransferPrinting.so"})
        EXPECT_TRUE(QFile::exists(installation.Root() + QStringLiteral("/bin/") + QLatin1String(module))) << module;
    installation.ClearUserFolders();

    QProcess console;
    const QByteArray output = StartShown(console, installation.Environment(), installation.Program());
    ASSERT_TRUE(output.contains(CConsoleInstallation::ShownTraceText())) << output.constData();
    const QString maps = ProcessMaps(console.processId());
    console.kill();
    console.waitForFinished(10000);
    ASSERT_TRUE(MapsHold(maps, QStringLiteral("libkPluginChecksumValidator.so"))) << qPrintable(maps);
    ASSERT_TRUE(MapsHold(maps, QStringLiteral("libkPluginFileTransferConfiguration.so"))) << qPrintable(maps);
    EXPECT_EQ(MappedOf(maps, CryptoLibraries() + PrintingLibraries()), QString()) << qPrintable(maps);
}

// A console ended from outside, asked to end or killed, leaves no folder in the system's temporary
// folder: the file transfer page makes its private folder only for a file it fetches for a look.
TEST(ProductStart, AConsoleEndedFromOutsideLeavesNoFolderInTheTemporaryFolder)
{
    CConsoleInstallation installation(BuildBin(), BuildBin(), DS_TEST_CATALOGUE_DIR);
    QString error;
    ASSERT_TRUE(installation.Create(kProductPlugins, error, true)) << qPrintable(error);
    for (const int signal : {SIGTERM, SIGKILL}) {
        installation.ClearUserFolders();
        const QTemporaryDir temporary;
        ASSERT_TRUE(temporary.isValid());
        QProcessEnvironment environment = installation.Environment();
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        QProcess console;
        const QByteArray output = StartShown(console, environment, installation.Program());
        ASSERT_TRUE(output.contains(CConsoleInstallation::ShownTraceText())) << output.constData();
        ::kill(pid_t(console.processId()), signal);
        ASSERT_TRUE(console.waitForFinished(10000)) << signal;
        EXPECT_EQ(QDir(temporary.path())
                      .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)
                      .join(QStringLiteral(", "))
                      .toStdString(),
                  "")
            << "after signal " << signal;
    }
}

// The installation with the file transfer plug-in and the test plug-in that looks at a file of
// the instrument (right-click on the remote list).
::testing::AssertionResult CreateWithRemoteLook(CConsoleInstallation& installation)
{
    QString error;
    if (!installation.Create({QStringLiteral("kPluginFileTransfer")}, error, true))
        return ::testing::AssertionFailure() << qPrintable(error);
    const QString look = QStringLiteral("libkPluginTestRemoteLook.so");
    if (!QFile::copy(QStringLiteral(DS_TEST_PLUGIN_DIR) + QLatin1Char('/') + look,
                     installation.Root() + QStringLiteral("/bin/") + look))
        return ::testing::AssertionFailure() << "cannot copy " << qPrintable(look);
    return ::testing::AssertionSuccess();
}

// The instrument's files and a stand-in configuration that serves them to admin.
QString WriteStandinFiles(const QTemporaryDir& files)
{
    QDir().mkpath(files.filePath(QStringLiteral("instrument/SCRIPT")));
    QDir().mkpath(files.filePath(QStringLiteral("local")));
    QFile script(files.filePath(QStringLiteral("instrument/SCRIPT/Look.lua")));
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write("-- a protocol of the instrument\n");
    QFile config(files.filePath(QStringLiteral("standin.json")));
    if (!config.open(QIODevice::WriteOnly))
        return QString();
    config.write(QStringLiteral(R"({"users":[{"name":"admin","password":"admin","rights":["*"]}],)"
                                R"("fileManager":{"root":"%1","types":{"SCRIPT":["upload","download"]}}})")
                     .arg(files.filePath(QStringLiteral("instrument")))
                     .toUtf8());
    return config.fileName();
}

// Logged in to an instrument that takes the file transfer page's listing and never answers it,
// with the read time-out at a minute: a stop signal ends the console at once, the plug-in's call
// under way with it.
TEST(ProductStart, AStopEndsThePluginsCallToAnInstrumentThatNeverAnswers)
{
    CConsoleInstallation installation(BuildBin(), BuildBin(), DS_TEST_CATALOGUE_DIR);
    ASSERT_TRUE(CreateWithRemoteLook(installation));
    const QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString config = WriteStandinFiles(files);
    ASSERT_FALSE(config.isEmpty());
    const QStringList listing = {QStringLiteral("GetFileTypes"), QStringLiteral("GetAllowedAction"),
                                 QStringLiteral("GetFileInfos")};
    CStandinProcess standin;
    const int port = standin.Start({QStringLiteral("--config"), config, QStringLiteral("--stall-ms"),
                                    QStringLiteral("600000"), QStringLiteral("--stall-operation"),
                                    listing.join(QLatin1Char(','))});
    ASSERT_NE(port, 0);
    const auto listings = [&standin, &listing] {
        int count = 0;
        for (const QString& request : standin.Requests())
            count += listing.contains(request.section(QLatin1Char(' '), 1)) ? 1 : 0;
        return count;
    };
    const QStringList arguments = {QStringLiteral("-RecentConnection=127.0.0.1:%1:admin").arg(port),
                                   QStringLiteral("-RootDir=%1").arg(files.filePath(QStringLiteral("local"))),
                                   QStringLiteral("-TestRemoteLook=Protocol:Look.lua")};
    const QProcessEnvironment environment = installation.Environment();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(::testing::Message() << "signal " << signal);
        installation.ClearUserFolders();
        {
            QSettings settings(environment.value(QStringLiteral("XDG_CONFIG_HOME")) + QLatin1Char('/')
                                   + kOrganizationName + QLatin1Char('/') + kApplicationName + QStringLiteral(".conf"),
                               QSettings::IniFormat);
            settings.setValue(QStringLiteral("ReadTimeout"), 60000);
        }
        const int before = listings();
        QProcess console;
        EndWithTest(console);
        console.setProcessEnvironment(environment);
        console.setProcessChannelMode(QProcess::MergedChannels);
        console.start(installation.Program(), arguments);
        ASSERT_TRUE(console.waitForStarted(10000));
        QByteArray output;
        const QDeadlineTimer deadline(120000);
        while (listings() == before && console.state() == QProcess::Running && !deadline.hasExpired()) {
            console.waitForReadyRead(100);
            output += console.readAll();
        }
        ASSERT_GT(listings(), before) << output.constData();

        ::kill(pid_t(console.processId()), signal);
        // A guard against a hang only: the call would wait a minute, the console longer.
        ASSERT_TRUE(console.waitForFinished(10000)) << "the console waits for its call";
        EXPECT_EQ(console.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(console.exitCode(), 0);
    }
}

// The folders of this test's temporary folder.
QString Folders(const QString& path)
{
    return QDir(path).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).join(QStringLiteral(", "));
}

// A console whose user logged in to the stand-in, chose "Protocol" and right-clicked the
// instrument's file: the file is fetched into a folder of the console's in the temporary folder,
// and the menu is up. Ended by SIGTERM, the console ends as from its menu and takes the folder
// with it; killed, it leaves the folder, which the next start removes.
TEST(ProductStart, AConsoleEndedAfterALookAtAnInstrumentFileLeavesNoFolderOfIt)
{
    CConsoleInstallation installation(BuildBin(), BuildBin(), DS_TEST_CATALOGUE_DIR);
    ASSERT_TRUE(CreateWithRemoteLook(installation));

    const QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString config = WriteStandinFiles(files);
    ASSERT_FALSE(config.isEmpty());
    CStandinProcess standin;
    const int port = standin.Start({QStringLiteral("--config"), config});
    ASSERT_NE(port, 0);

    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    QProcessEnvironment environment = installation.Environment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    const QStringList arguments = {QStringLiteral("-RecentConnection=127.0.0.1:%1:admin").arg(port),
                                   QStringLiteral("-RootDir=%1").arg(files.filePath(QStringLiteral("local"))),
                                   QStringLiteral("-TestRemoteLook=Protocol:Look.lua")};
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGKILL");
        installation.ClearUserFolders();
        QProcess console;
        EndWithTest(console);
        console.setProcessEnvironment(environment);
        console.setProcessChannelMode(QProcess::MergedChannels);
        console.start(installation.Program(), arguments);
        ASSERT_TRUE(console.waitForStarted(10000));
        QByteArray output;
        const QDeadlineTimer deadline(120000);
        while (!output.contains("REMOTE LOOK READY") && console.state() == QProcess::Running
               && !deadline.hasExpired()) {
            console.waitForReadyRead(100);
            output += console.readAll();
        }
        ASSERT_TRUE(output.contains("REMOTE LOOK READY")) << output.constData();
        const QString folders = Folders(temporary.path());
        ASSERT_TRUE(folders.startsWith(QStringLiteral("DeskSuite-transfer-%1-").arg(console.processId())))
            << qPrintable(folders);
        EXPECT_TRUE(QFile::exists(temporary.path() + QLatin1Char('/') + folders + QStringLiteral("/Look.lua")));

        ::kill(pid_t(console.processId()), signal);
        ASSERT_TRUE(console.waitForFinished(20000));
        if (signal == SIGTERM) {
            EXPECT_EQ(console.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(console.exitCode(), 0);
            EXPECT_EQ(Folders(temporary.path()).toStdString(), "");
            continue;
        }
        EXPECT_EQ(Folders(temporary.path()), folders) << "a killed console cannot take its folder";
        // The next start takes it away (and makes none of its own before a look).
        QProcess next;
        const QByteArray started = StartShown(next, environment, installation.Program());
        ASSERT_TRUE(started.contains(CConsoleInstallation::ShownTraceText())) << started.constData();
        EXPECT_EQ(Folders(temporary.path()).toStdString(), "");
        next.kill();
        next.waitForFinished(10000);
    }
}

// Another account that may write a shared protocol folder of the console changes it as fast as it
// can (some 20,000 times a second) while the console starts, its user logs in and looks at a file
// of the instrument: the start and the look finish, and the instrument is asked a bounded number of
// times meanwhile (the console tells its pages of the changes once the folder is quiet, at most
// every few seconds, and not while the user's menu is open).
TEST(ProductStart, AStreamOfChangesInAWatchedFolderNeitherStopsTheStartNorFloodsTheInstrument)
{
    CConsoleInstallation installation(BuildBin(), BuildBin(), DS_TEST_CATALOGUE_DIR);
    ASSERT_TRUE(CreateWithRemoteLook(installation));
    const QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString config = WriteStandinFiles(files);
    ASSERT_FALSE(config.isEmpty());
    const QString protocols = files.filePath(QStringLiteral("local/data/BioScripts"));
    ASSERT_TRUE(QDir().mkpath(protocols));
    CStandinProcess standin;
    const int port = standin.Start({QStringLiteral("--config"), config});
    ASSERT_NE(port, 0);
    COutsideWriter writer(protocols, 20000);
    if (!writer.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(writer.Unavailable());

    installation.ClearUserFolders();
    QProcess console;
    EndWithTest(console);
    console.setProcessEnvironment(installation.Environment());
    console.setProcessChannelMode(QProcess::MergedChannels);
    console.start(installation.Program(), {QStringLiteral("-RecentConnection=127.0.0.1:%1:admin").arg(port),
                                           QStringLiteral("-RootDir=%1").arg(files.filePath(QStringLiteral("local"))),
                                           QStringLiteral("-TestRemoteLook=Protocol:Look.lua")});
    ASSERT_TRUE(console.waitForStarted(10000));
    QByteArray output;
    const QDeadlineTimer deadline(120000);
    while (!output.contains("REMOTE LOOK READY") && console.state() == QProcess::Running && !deadline.hasExpired()) {
        console.waitForReadyRead(100);
        output += console.readAll();
    }
    ASSERT_TRUE(output.contains("REMOTE LOOK READY")) << output.right(2000).constData();

    // Ten seconds of the stream with the user's menu open.
    const int before = int(standin.Requests().size());
    const QDeadlineTimer watch(10000);
    while (!watch.hasExpired() && console.state() == QProcess::Running)
        console.waitForReadyRead(100);
    EXPECT_LE(int(standin.Requests().size()) - before, 10);
    EXPECT_EQ(console.state(), QProcess::Running);

    ::kill(pid_t(console.processId()), SIGTERM);
    EXPECT_TRUE(console.waitForFinished(20000));
}
}
