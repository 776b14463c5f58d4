// The service program against another account that may write the parents of its folders (a lab
// group's shared export and import folders): that account exchanges the upload, download, sent
// and printing folders with its own links to root-only folders every few milliseconds while the
// service transfers and prints. The service works in the folders it checked: nothing is read from
// or written into the folders the links lead to, every file sent is one of the upload folder's,
// and every download lands where the trace says.

#include "XferServiceProgramSupport.h"

#include "transferservice/TransferServiceCodes.h"

#include <QRegularExpression>
#include <QStandardPaths>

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
} // namespace

TEST(XferServiceProgram, FoldersSwappedForLinksByAnotherAccountChangeNothingOfWhatIsTransferred)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root runs the service against another account's exchanges of its folders";
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "setpriv is not installed";
    CServiceInstallation installation;
    QProcess standin;
    ASSERT_TRUE(InstallWithStandin(installation, standin));
    const QString files = installation.Path(QStringLiteral("instrument"));
    const QString base = installation.Path(QStringLiteral("transfer"));
    const QString instrument = base + QStringLiteral("/Ondrivo-1");
    // The other account reaches the transfer folders; the instrument's folder and the export and
    // import folders are the lab's shared folders it may write.
    for (const QString& folder : {installation.Path(QString()), base})
        ASSERT_TRUE(OpenTo(folder, 0755));
    for (const QString& folder :
         {instrument, instrument + QStringLiteral("/export"), instrument + QStringLiteral("/import")})
        ASSERT_TRUE(OpenTo(folder, 0777));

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
    ASSERT_TRUE(MakeRootOnlyFolder(secretUpload, secrets));
    ASSERT_TRUE(MakeRootOnlyFolder(secretDownload, secretPage));
    ASSERT_TRUE(MakeRootOnlyFolder(secretLogs, {}));
    ASSERT_TRUE(MakeRootOnlyFolder(secretSent, {}));
    ASSERT_TRUE(OpenTo(installation.Path(QStringLiteral("root-only")), 0700));

    // What users put into the real folders and onto the instrument.
    const QString worklists = instrument + QStringLiteral("/export/Worklists");
    const QString results = instrument + QStringLiteral("/import/Results");
    const QString logfiles = instrument + QStringLiteral("/import/Logfiles");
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
        ASSERT_TRUE(WriteFile(files + QStringLiteral("/LOG/") + logNames.back(), "log " + QByteArray::number(number)));
    }

    // The other account exchanges each folder with its own link, every 2 ms, for 8 s.
    QProcess swapper;
    EndWithTest(swapper);
    swapper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList swapped{QStringLiteral("8000"),
                              QStringLiteral("2000"),
                              worklists,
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
    swapper.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--reuid"), QString::number(kOtherAccount), QStringLiteral("--regid"),
                              QString::number(kOtherAccount), QStringLiteral("--clear-groups"),
                              BuildBin() + QStringLiteral("/folder-swapper")}
                      + swapped);
    ASSERT_TRUE(swapper.waitForStarted());
    QProcess service;
    EndWithTest(service);
    ASSERT_TRUE(StartService(installation, service));
    const bool swappedToTheEnd = swapper.waitForFinished(60000);
    // Once the exchanges end, whatever waits goes.
    const bool done = WaitFor([&] {
        return Files(files + QStringLiteral("/WORKLIST")).size() == worklistNames.size()
               && Files(files + QStringLiteral("/RESULT_AS")).isEmpty()
               && Files(results + QStringLiteral("/printed")).size() == 20 && Files(logfiles).size() == 20;
    });
    bool ended = false;
    Terminate(service, ended, 10000);
    standin.terminate();
    standin.waitForFinished(10000);
    ASSERT_TRUE(swappedToTheEnd);
    EXPECT_EQ(swapper.exitCode(), 0);
    const long exchanges = QString::fromLatin1(swapper.readAllStandardOutput()).trimmed().toLong();
    EXPECT_GT(exchanges, 1000);
    const QString trace = installation.TraceLog();
    EXPECT_TRUE(ended);

    // Nothing was read from, moved out of or written into root's folders.
    EXPECT_EQ(Contents(secretUpload), secrets);
    EXPECT_EQ(Contents(secretDownload), secretPage);
    EXPECT_EQ(Contents(secretLogs).keys(), QStringList());
    EXPECT_EQ(Contents(secretSent).keys(), QStringList());
    EXPECT_EQ(Files(files + QStringLiteral("/WORKLIST")).filter(QStringLiteral("s")), QStringList());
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
