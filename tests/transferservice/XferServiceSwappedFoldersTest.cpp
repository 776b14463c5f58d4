// The service program against another account that may write the parents of its folders (a lab
// group's shared export and import folders) or the transfer folders themselves: that account
// exchanges the upload, download, sent and printing folders (or the printed folder in a transfer
// folder) with its own links to root-only folders every few milliseconds while the service
// transfers and prints. Where it may rename root's folders, the service leaves them out and names
// the folder others may write; where it may not (a sticky folder) or where it acts inside a folder
// users drop files into, the service works in the folders it checked: nothing is read from or
// written into the folders the links lead to, every file sent is one of the upload folder's, and
// every download lands where the trace says.

#include "XferServiceProgramSupport.h"
#include "tests/checksum/TestKey.h"

#include "checksum/crypto/CipherKey.h"

#include "transferconfig/model/TransferServiceNames.h"
#include "transferservice/TransferServiceCodes.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace XferServiceProgramSupport;

namespace
{
constexpr uid_t kOtherAccount = 65534;

// Every name in the folder, hidden ones and folders too, with the contents of the files.
QMap<QString, QByteArray> Contents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        contents.insert(name, ReadFile(folder + QLatin1Char('/') + name));
    return contents;
}

// A folder of root's alone (0700) holding the files, each readable by root alone (0600).
::testing::AssertionResult MakeRootOnlyFolder(const QString& folder, const QMap<QString, QByteArray>& files)
{
    if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        return ::testing::AssertionFailure() << "no folder " << qPrintable(folder);
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = folder + QLatin1Char('/') + file.key();
        if (!WriteFile(path, file.value()) || ::chmod(QFile::encodeName(path).constData(), 0600) != 0)
            return ::testing::AssertionFailure() << "no file " << qPrintable(path);
        Age(path);
    }
    return ::testing::AssertionSuccess();
}

// Lets the other account reach the folder and write into it (no sticky bit: it may rename what
// root made there, as in a group-writable shared folder).
bool OpenTo(const QString& folder, mode_t mode)
{
    return ::chmod(QFile::encodeName(folder).constData(), mode) == 0;
}

// Starts folder-swapper under the other account with the arguments (milliseconds, pause in
// microseconds, then folder, link and target for each exchange).
bool StartSwapper(QProcess& swapper, const QStringList& arguments)
{
    swapper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    swapper.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--reuid"), QString::number(kOtherAccount), QStringLiteral("--regid"),
                              QString::number(kOtherAccount), QStringLiteral("--clear-groups"),
                              BuildBin() + QStringLiteral("/folder-swapper")}
                      + arguments);
    return swapper.waitForStarted();
}

// The exchanges the swapper made once it ended; -1 when it did not end in time or failed.
long SwapperExchanges(QProcess& swapper)
{
    if (!swapper.waitForFinished(60000) || swapper.exitCode() != 0)
        return -1;
    return QString::fromLatin1(swapper.readAllStandardOutput()).trimmed().toLong();
}

// Ends the service (whether it ended on its own request in ended) and the stand-in.
void EndRun(QProcess& service, QProcess& standin, bool& ended)
{
    Terminate(service, ended, 10000);
    standin.terminate();
    standin.waitForFinished(10000);
}
} // namespace

TEST(XferServiceProgram, FoldersSwappedForLinksByAnotherAccountChangeNothingOfWhatIsTransferred)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root runs the service against another account's exchanges of its folders";
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "setpriv is not installed";
    struct Case
    {
        const char* what;
        mode_t shared;    // the instrument's folder and its export and import folders
        mode_t transfer;  // the transfer folders themselves
        bool printedOnly; // the other account exchanges the printed folder alone (else the transfer
                          // folders and the sent folder)
        bool transfers;   // the service transfers (else it leaves the folders out)
        bool exchanges;   // the other account's exchanges succeed
    };
    const Case cases[] = {
        // It may rename root's folders there: each folder is left out and named, nothing moves.
        {"shared folders others may write", 0777, 0755, false, false, true},
        // It may not rename what root made there: the exchanges fail and everything transfers.
        {"sticky shared folders", 01777, 0755, false, true, false},
        // Users drop files into the transfer folders: the printed folder root made there is used
        // while it is root's, never the other account's link in its place.
        {"transfer folders users drop files into", 0755, 0777, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CServiceInstallation installation;
        QProcess standin;
        ASSERT_TRUE(InstallWithStandin(installation, standin));
        const QString files = installation.Path(QStringLiteral("instrument"));
        const QString base = installation.Path(QStringLiteral("transfer"));
        const QString instrument = base + QStringLiteral("/Ondrivo-1");
        const QString worklists = instrument + QStringLiteral("/export/Worklists");
        const QString results = instrument + QStringLiteral("/import/Results");
        const QString logfiles = instrument + QStringLiteral("/import/Logfiles");
        // The other account reaches the transfer folders; the instrument's folder and the export
        // and import folders are the lab's shared folders.
        for (const QString& folder : {installation.Path(QString()), base})
            ASSERT_TRUE(OpenTo(folder, 0755));
        for (const QString& folder :
             {instrument, instrument + QStringLiteral("/export"), instrument + QStringLiteral("/import")})
            ASSERT_TRUE(OpenTo(folder, c.shared));
        for (const QString& folder : {worklists, results, logfiles})
            ASSERT_TRUE(OpenTo(folder, c.transfer));

        // Root's own folders, which the other account's links lead to.
        QMap<QString, QByteArray> secrets;
        for (int number = 0; number < 50; ++number)
            secrets.insert(QStringLiteral("s%1.xml").arg(number, 3, 10, QLatin1Char('0')),
                           "secret " + QByteArray::number(number));
        const QMap<QString, QByteArray> secretPage{{QStringLiteral("secret.html"), "<p>root's secret page</p>"}};
        const QString secretUpload = installation.Path(QStringLiteral("root-only/upload"));
        const QString secretDownload = installation.Path(QStringLiteral("root-only/download"));
        const QString secretLogs = installation.Path(QStringLiteral("root-only/logs"));
        const QString secretSent = installation.Path(QStringLiteral("root-only/sent"));
        const QString secretPrinted = installation.Path(QStringLiteral("root-only/printed"));
        ASSERT_TRUE(MakeRootOnlyFolder(secretUpload, secrets));
        ASSERT_TRUE(MakeRootOnlyFolder(secretDownload, secretPage));
        ASSERT_TRUE(MakeRootOnlyFolder(secretLogs, {}));
        ASSERT_TRUE(MakeRootOnlyFolder(secretSent, {}));
        ASSERT_TRUE(MakeRootOnlyFolder(secretPrinted, {}));
        ASSERT_TRUE(OpenTo(installation.Path(QStringLiteral("root-only")), 0700));

        // What users put into the real folders and onto the instrument.
        QStringList worklistNames;
        for (int number = 0; number < 30; ++number) {
            const QString name = QStringLiteral("w%1.xml").arg(number, 3, 10, QLatin1Char('0'));
            worklistNames << name;
            ASSERT_TRUE(WriteFile(worklists + QLatin1Char('/') + name, "<worklist " + name.toLatin1() + "/>"));
            Age(worklists + QLatin1Char('/') + name);
        }
        QStringList logNames;
        for (int number = 0; number < 20; ++number) {
            const QString page = QStringLiteral("r%1.html").arg(number, 3, 10, QLatin1Char('0'));
            ASSERT_TRUE(WriteZip(files + QStringLiteral("/RESULT_AS/r%1.zip").arg(number, 3, 10, QLatin1Char('0')),
                                 {{page.toLatin1(), "<p>result " + QByteArray::number(number) + "</p>"}}));
            logNames << QStringLiteral("l%1.gz").arg(number, 3, 10, QLatin1Char('0'));
            ASSERT_TRUE(
                WriteFile(files + QStringLiteral("/LOG/") + logNames.back(), "log " + QByteArray::number(number)));
        }

        // The other account exchanges each folder with its own link, every 2 ms, for 5 s.
        QProcess swapper;
        EndWithTest(swapper);
        const QStringList swapped = c.printedOnly ? QStringList{results + QStringLiteral("/printed"),
                                                                results + QStringLiteral("/.printed"), secretPrinted}
                                                  : QStringList{worklists,
                                                                instrument + QStringLiteral("/export/.Worklists"),
                                                                secretUpload,
                                                                results,
                                                                instrument + QStringLiteral("/import/.Results"),
                                                                secretDownload,
                                                                logfiles,
                                                                instrument + QStringLiteral("/import/.Logfiles"),
                                                                secretLogs,
                                                                instrument + QStringLiteral("/sent"),
                                                                instrument + QStringLiteral("/.sent"),
                                                                secretSent};
        ASSERT_TRUE(StartSwapper(swapper, QStringList{QStringLiteral("5000"), QStringLiteral("2000")} + swapped));
        QProcess service;
        EndWithTest(service);
        ASSERT_TRUE(StartService(installation, service));
        const long exchanges = SwapperExchanges(swapper);
        // Once the exchanges end, whatever waits goes; folders left out stay so.
        bool done = true;
        if (c.transfers)
            done = WaitFor([&] {
                return Files(files + QStringLiteral("/WORKLIST")).size() == worklistNames.size()
                       && Files(files + QStringLiteral("/RESULT_AS")).isEmpty()
                       && Files(results + QStringLiteral("/printed")).size() == 20 && Files(logfiles).size() == 20;
            });
        else
            QThread::msleep(2000); // cycles after the exchanges: what was left out stays so
        bool ended = false;
        EndRun(service, standin, ended);
        ASSERT_GE(exchanges, 0);
        if (c.exchanges) {
            EXPECT_GT(exchanges, 1000);
        } else {
            EXPECT_EQ(exchanges, 0);
        }
        const QString trace = installation.TraceLog();
        EXPECT_TRUE(ended);

        // Nothing was read from, moved out of or written into root's folders.
        EXPECT_EQ(Contents(secretUpload), secrets);
        EXPECT_EQ(Contents(secretDownload), secretPage);
        EXPECT_EQ(Contents(secretLogs).keys(), QStringList());
        EXPECT_EQ(Contents(secretSent).keys(), QStringList());
        EXPECT_EQ(Contents(secretPrinted).keys(), QStringList());
        EXPECT_EQ(Files(files + QStringLiteral("/WORKLIST")).filter(QStringLiteral("s")), QStringList());
        if (!c.transfers) {
            // Left out, each named with the folder others may write on its way: nothing moved.
            EXPECT_EQ(Files(files + QStringLiteral("/WORKLIST")), QStringList());
            EXPECT_EQ(Files(worklists).size(), worklistNames.size());
            EXPECT_EQ(Files(files + QStringLiteral("/RESULT_AS")).size(), 20);
            EXPECT_EQ(Files(files + QStringLiteral("/LOG")).size(), 20);
            EXPECT_TRUE(Files(logfiles).isEmpty());
            const QStringList named = LinesWith(installation.EventLog(), QStringLiteral("310026"));
            for (const QString& folder : {worklists, results, logfiles}) {
                EXPECT_EQ(named.filter(QStringLiteral("The folder ") + folder + QLatin1Char(' ')).size(), 1)
                    << qPrintable(named.join(QLatin1Char('\n')));
            }
            EXPECT_FALSE(named
                             .filter(instrument
                                     + QStringLiteral(" is a folder of mode 0777 that another account may "
                                                      "write and that is not sticky (it belongs to the "
                                                      "user id 0)"))
                             .isEmpty())
                << qPrintable(named.join(QLatin1Char('\n')));
            continue;
        }
        ASSERT_TRUE(done) << ReadFile(trace).right(4000).constData();
        // What was sent is the upload folder's, each once, and went into the sent folder.
        QStringList sent = Files(files + QStringLiteral("/WORKLIST"));
        sent.sort();
        EXPECT_EQ(sent, worklistNames);
        for (const QString& name : worklistNames)
            EXPECT_EQ(ReadFile(files + QStringLiteral("/WORKLIST/") + name), "<worklist " + name.toLatin1() + "/>");
        EXPECT_EQ(Files(instrument + QStringLiteral("/sent")).size(), worklistNames.size());
        EXPECT_TRUE(Files(worklists).isEmpty());
        // Every download is where the trace says it was downloaded to.
        QStringList logs = Files(logfiles);
        logs.sort();
        EXPECT_EQ(logs, logNames);
        const QRegularExpression downloaded(QStringLiteral("(/\\S+) was downloaded from"));
        int named = 0;
        for (const QString& line : LinesWith(trace, QStringLiteral(" was downloaded from "))) {
            const QRegularExpressionMatch match = downloaded.match(line);
            ASSERT_TRUE(match.hasMatch()) << qPrintable(line);
            const QString path = match.captured(1);
            ++named;
            if (path.endsWith(QLatin1String(".gz"))) {
                EXPECT_TRUE(path.startsWith(logfiles + QLatin1Char('/'))) << qPrintable(line);
                EXPECT_EQ(ReadFile(path), "log " + QByteArray::number(QFileInfo(path).baseName().mid(1).toInt()));
            } else {
                EXPECT_TRUE(path.startsWith(results + QLatin1Char('/'))) << qPrintable(line);
            }
        }
        EXPECT_EQ(named, 40);
        // The pages printed are the results unpacked, never root's page.
        QStringList pdfs = Files(installation.Path(QStringLiteral("pdf")));
        EXPECT_EQ(pdfs.size(), 20);
        for (const QString& pdf : pdfs)
            EXPECT_FALSE(PdfText(installation.Path(QStringLiteral("pdf/")) + pdf).contains(QStringLiteral("secret")));
    }
}

// The data root (the configuration with its enciphered passwords, the logs, the refused pages) in
// a folder another account may write: that account exchanges it, every millisecond, with its own
// link to a data root of its own (a configuration naming its listener as the instrument and its
// folders as the base directory, its log names linked to a root-only file), or with a link of
// root's to a root-only folder. The service uses no data root that another account can change:
// it names the step, its owner and its mode, never logs in at that account's listener (the
// password stays), writes no log through its links and transfers nothing into its folders.
TEST(XferServiceProgram, ADataRootAnotherAccountCanChangeIsNotUsed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root runs the service against another account's exchanges of its data root";
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "setpriv is not installed";
    for (const bool theirs : {true, false}) {
        SCOPED_TRACE(theirs ? "the other account's link" : "root's link moved into its place");
        CServiceInstallation installation;
        QProcess standin;
        ASSERT_TRUE(InstallWithStandin(installation, standin));
        ASSERT_TRUE(OpenTo(installation.Path(QString()), 0755));
        const QString files = installation.Path(QStringLiteral("instrument"));
        ASSERT_TRUE(WriteFile(files + QStringLiteral("/RESULT_AS/r.zip"), "result"));
        // The data root below pw/, which every account may write.
        const QString pw = installation.Path(QStringLiteral("pw"));
        const QString root = pw + QStringLiteral("/rootdir");
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/data")));
        ASSERT_TRUE(QFile::copy(installation.ConfigurationPath(),
                                root + QStringLiteral("/data/FileTransferAgentConfiguration.xml")));
        ASSERT_TRUE(OpenTo(pw, 0777));
        QSettings settings(installation.Path(QStringLiteral("settings/KELMORA GmbH/KELMORA FileTransfer Service.conf")),
                           QSettings::IniFormat);
        settings.setValue(QLatin1String(TransferServiceNames::ROOT_DIR_KEY), root);
        settings.sync();

        // The other account's data root: its configuration names its listener and its folders.
        QTcpServer listener;
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
        const QString other = pw + QStringLiteral("/theirs");
        CFileTransferAgentConfiguration configuration = Configuration(other + QStringLiteral("/base"),
                                                                      listener.serverPort(), false);
        MakeFolders(configuration);
        ASSERT_TRUE(
            SaveConfiguration(configuration, other + QStringLiteral("/data/FileTransferAgentConfiguration.xml")));
        ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("/log")));
        // Its log names lead to a file of root's alone.
        const QString secret = installation.Path(QStringLiteral("root-only"));
        ASSERT_TRUE(MakeRootOnlyFolder(secret, {{QStringLiteral("victim.conf"), "root's own\n"}}));
        for (const char* log : {"XferService.log", "FileTransferAgent.log", "trace.log"})
            ASSERT_TRUE(QFile::link(secret + QStringLiteral("/victim.conf"),
                                    other + QStringLiteral("/log/") + QLatin1String(log)));
        QProcess chown;
        chown.start(QStringLiteral("chown"), {QStringLiteral("-hR"), QStringLiteral("65534:65534"), other});
        ASSERT_TRUE(chown.waitForFinished(10000));
        ASSERT_EQ(chown.exitCode(), 0);
        // Root's link to a root-only folder that holds a configuration like the other account's.
        const QString rootLink = pw + QStringLiteral("/private");
        if (!theirs) {
            ASSERT_TRUE(QDir().mkpath(secret + QStringLiteral("/data")));
            ASSERT_TRUE(QFile::copy(other + QStringLiteral("/data/FileTransferAgentConfiguration.xml"),
                                    secret + QStringLiteral("/data/FileTransferAgentConfiguration.xml")));
            ASSERT_TRUE(QFile::link(secret, rootLink));
        }
        const QStringList secretBefore = QDir(secret).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        QProcess swapper;
        EndWithTest(swapper);
        ASSERT_TRUE(StartSwapper(swapper, {QStringLiteral("4000"), QStringLiteral("1000"), root,
                                           theirs ? pw + QStringLiteral("/link") : rootLink,
                                           theirs ? other : QStringLiteral("-")}));
        QProcess service;
        EndWithTest(service);
        ASSERT_TRUE(StartService(installation, service, QProcessEnvironment(), QProcess::SeparateChannels));
        const long exchanges = SwapperExchanges(swapper);
        bool ended = false;
        EndRun(service, standin, ended);
        EXPECT_GT(exchanges, 100);
        EXPECT_TRUE(ended);

        // Named once: the folder others may write on the way (root's, mode 0777), or the other
        // account's link where it stood at the start.
        const QString said = QString::fromUtf8(service.readAllStandardError());
        const QStringList named = said.split(QLatin1Char('\n')).filter(QStringLiteral("310026"));
        // Once (the system log's line and its copy in the trace), not in every cycle.
        EXPECT_FALSE(named.isEmpty()) << qPrintable(said);
        EXPECT_LE(named.size(), 2) << qPrintable(said);
        const QString holder = pw
                               + QStringLiteral(" is a folder of mode 0777 that another account may write and that "
                                                "is not sticky (it belongs to the user id 0)");
        const QString link = root
                             + QStringLiteral(" is a symbolic link of mode 0777 that neither the service's account "
                                              "nor root made (it belongs to the user id 65534)");
        EXPECT_TRUE(said.contains(holder) || (theirs && said.contains(link))) << qPrintable(said);
        // No login at that account's listener, nothing into its folders, no log through its links.
        listener.waitForNewConnection(0);
        EXPECT_FALSE(listener.hasPendingConnections());
        EXPECT_EQ(Contents(other + QStringLiteral("/base/Ondrivo-1/import/Results")).keys(),
                  QStringList{QStringLiteral("printed")});
        EXPECT_TRUE(Contents(other + QStringLiteral("/base/Ondrivo-1/import/Results/printed")).isEmpty());
        EXPECT_EQ(ReadFile(secret + QStringLiteral("/victim.conf")), QByteArray("root's own\n"));
        EXPECT_EQ(QDir(secret).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), secretBefore);
        EXPECT_TRUE(QFileInfo::exists(files + QStringLiteral("/RESULT_AS/r.zip")));
        EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/log")));
    }
}

// The files the service reads to run, each with a folder on its way that another account may
// write (or one that is sticky): the service's settings file (the data root, the PDF folder), the
// suite's settings file that names the key file, and the key file. That account exchanges each
// with its own link to a file of its own (a settings file naming its data root, whose
// configuration names its listener; a key of its own), or with a link of root's moved there. The
// service reads none of them: it names the file and the step (310038 at the start for its own
// settings; 250004 and 250005, once, instead of the passwords), logs in nowhere and transfers
// nothing. A sticky folder is no place for them either: there that account could make the name
// first; root's key in one is not read, named with the folder and its mode.
TEST(XferServiceProgram, TheSettingsAndTheKeyAnotherAccountCouldChangeAreNotRead)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root runs the service against another account's exchanges of its files";
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "setpriv is not installed";
    enum class EFile
    {
        ServiceSettings,
        KeySettings,
        Key
    };
    struct Case
    {
        const char* what;
        EFile file;
        mode_t holder;  // the mode of the folder that holds the file
        bool theirLink; // the other account's link (else root's link, moved there)
        const char* code;
        const char* step; // the step named, below the installation (nullptr: none)
    };
    const Case cases[] = {
        {"the service's settings file, exchanged with the other account's link", EFile::ServiceSettings, 0777, true,
         "310038", "settings/KELMORA GmbH"},
        {"the service's settings file, exchanged with root's link", EFile::ServiceSettings, 0777, false, "310038",
         "settings/KELMORA GmbH"},
        {"the settings file naming the key file", EFile::KeySettings, 0777, true, "250004", "settings/KELMORA"},
        {"the key file", EFile::Key, 0777, true, "250005", "keys"},
        {"the key file in a sticky folder", EFile::Key, 01777, true, "250005", "keys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestKey key;
        CServiceInstallation installation;
        QProcess standin;
        ASSERT_TRUE(InstallWithStandin(installation, standin));
        ASSERT_TRUE(OpenTo(installation.Path(QString()), 0755));
        const QString files = installation.Path(QStringLiteral("instrument"));
        ASSERT_TRUE(WriteZip(files + QStringLiteral("/RESULT_AS/r.zip"), {{"r.html", "<p>result</p>"}}));
        // The key file the suite's settings name, in a folder of its own.
        const QString keys = installation.Path(QStringLiteral("keys"));
        const QString keyFile = keys + QStringLiteral("/cipher.key");
        ASSERT_TRUE(QDir().mkpath(keys));
        ASSERT_TRUE(QFile::copy(key.Path(), keyFile));
        const QString keySettings = installation.SettingsPath(CipherKey::SETTINGS_ORGANISATION,
                                                              CipherKey::SETTINGS_APPLICATION);
        {
            QSettings settings(keySettings, QSettings::IniFormat);
            settings.setValue(QLatin1String(CipherKey::SETTING_KEY_FILE), keyFile);
        }
        const QString serviceSettings = installation.SettingsPath(TransferServiceNames::ORGANISATION,
                                                                  TransferServiceNames::SERVICE_NAME);
        const QString target = c.file == EFile::ServiceSettings ? serviceSettings
                               : c.file == EFile::KeySettings   ? keySettings
                                                                : keyFile;
        const QString holder = QFileInfo(target).absolutePath();

        // The other account's files: a data root whose configuration names its listener, a
        // settings file naming that root and its own key; root's copies of them in a root-only
        // folder, for root's link.
        QTcpServer listener;
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
        const QString other = installation.Path(QStringLiteral("theirs"));
        CFileTransferAgentConfiguration configuration = Configuration(other + QStringLiteral("/base"),
                                                                      listener.serverPort(), false);
        MakeFolders(configuration);
        ASSERT_TRUE(
            SaveConfiguration(configuration, other + QStringLiteral("/data/FileTransferAgentConfiguration.xml")));
        ASSERT_TRUE(WriteFile(other + QStringLiteral("/cipher.key"), "ffeeddccbbaa99887766554433221100\n"));
        const QByteArray theirContent = c.file == EFile::ServiceSettings
                                            ? "[General]\nRootDir=" + QFile::encodeName(other) + "\n"
                                        : c.file == EFile::KeySettings
                                            ? "[Security]\nKeyFile=" + QFile::encodeName(other) + "/cipher.key\n"
                                            : QByteArray("ffeeddccbbaa99887766554433221100\n");
        const QString theirFile = other + QStringLiteral("/file");
        ASSERT_TRUE(WriteFile(theirFile, theirContent));
        QProcess chown;
        chown.start(QStringLiteral("chown"), {QStringLiteral("-hR"), QStringLiteral("65534:65534"), other});
        ASSERT_TRUE(chown.waitForFinished(10000));
        ASSERT_EQ(chown.exitCode(), 0);
        const QString secret = installation.Path(QStringLiteral("root-only"));
        ASSERT_TRUE(MakeRootOnlyFolder(secret, {{QStringLiteral("file"), theirContent}}));
        const QString rootLink = holder + QStringLiteral("/.root-link");
        if (!c.theirLink) {
            ASSERT_TRUE(QFile::link(secret + QStringLiteral("/file"), rootLink));
        }
        ASSERT_TRUE(OpenTo(holder, c.holder));

        QProcess swapper;
        EndWithTest(swapper);
        ASSERT_TRUE(StartSwapper(swapper, {QStringLiteral("3000"), QStringLiteral("1000"), target,
                                           c.theirLink ? holder + QStringLiteral("/.link") : rootLink,
                                           c.theirLink ? theirFile : QStringLiteral("-")}));
        QProcessEnvironment environment = installation.Environment();
        environment.remove(QLatin1String(CipherKey::ENV_KEY_FILE));
        QProcess service;
        EndWithTest(service);
        ASSERT_TRUE(StartService(installation, service, environment, QProcess::SeparateChannels));
        const long exchanges = SwapperExchanges(swapper);
        // Once the exchanges end, a service that reads its files transfers; one that does not
        // stays so.
        const bool transferred = WaitFor([&] { return !QFileInfo::exists(files + QStringLiteral("/RESULT_AS/r.zip")); },
                                         c.code ? 2000 : 60000);
        bool ended = false;
        EndRun(service, standin, ended);
        EXPECT_TRUE(ended);
        ASSERT_GE(exchanges, 0);
        if (c.holder == 0777) {
            EXPECT_GT(exchanges, 100);
        } else {
            EXPECT_EQ(exchanges, 0);
        }
        const QString said = QString::fromUtf8(service.readAllStandardError());
        listener.waitForNewConnection(0);
        EXPECT_FALSE(listener.hasPendingConnections());
        EXPECT_TRUE(Contents(other + QStringLiteral("/base/Ondrivo-1/import/Results/printed")).isEmpty());
        EXPECT_EQ(ReadFile(secret + QStringLiteral("/file")), theirContent);
        EXPECT_TRUE(LinesWith(installation.EventLog(), QStringLiteral("510009")).isEmpty());
        if (!c.code) {
            EXPECT_TRUE(transferred) << ReadFile(installation.TraceLog()).right(4000).constData();
            continue;
        }
        EXPECT_FALSE(transferred);
        const QString named = c.file == EFile::ServiceSettings ? said
                                                               : QString::fromUtf8(ReadFile(installation.EventLog()));
        const QStringList lines = named.split(QLatin1Char('\n')).filter(QLatin1String(c.code));
        EXPECT_FALSE(lines.isEmpty()) << qPrintable(said) << ReadFile(installation.EventLog()).constData();
        EXPECT_LE(lines.size(), 2) << qPrintable(lines.join(QLatin1Char('\n')));
        // The folder that holds the file, as a folder of the program's own files: sticky or not.
        const QString step = installation.Path(QLatin1String(c.step))
                             + (c.holder == 0777
                                    ? QStringLiteral(" is a folder of mode 0777 that another account may "
                                                     "write (it belongs to the user id 0)")
                                    : QStringLiteral(" is a folder of mode 1777 that another account may "
                                                     "write (sticky is not enough for a folder of the "
                                                     "program's own files) (it belongs to the user id 0)"));
        EXPECT_TRUE(named.contains(target)) << qPrintable(lines.join(QLatin1Char('\n')));
        EXPECT_TRUE(named.contains(step)) << qPrintable(lines.join(QLatin1Char('\n')));
    }
}
