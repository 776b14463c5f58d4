// The start of the console with the product's six plug-ins loads neither Crypto++ nor the
// printing libraries (Qt Print Support, CUPS): the plug-ins load them through their modules when
// they first sign, verify or encipher, choose a printer or print. Ended from outside, it leaves
// nothing behind in the temporary folder.

#include "ConsoleInstallation.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MappedLibraries.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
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
}
