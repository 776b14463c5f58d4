// Upload and printing folders give the service their plain files only: a link (to a file outside
// the transfer folders, to a FIFO, dangling), a FIFO, a device or a folder of a matching name is
// neither sent nor printed nor moved, it is reported once until it changes, and nothing of it
// holds a cycle or the printing up. An upload waiting from an earlier cycle whose file is no
// longer a plain file ends without sending anything.

#include "TransferAgentFixture.h"

#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"
#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"
#include "transferservice/jobs/CJobPcToInstrument.h"
#include "transferservice/jobs/CPendingMoves.h"
#include "transferservice/jobs/CRememberedBundles.h"
#include "transferservice/jobs/CTransferFolderLister.h"
#include "transferservice/jobs/CTransferFolders.h"
#include "transferservice/jobs/CUploadListings.h"

#include <cerrno>
#include <functional>

namespace TransferAgentTests
{
namespace
{
const QByteArray kKeyContent = "SECRET-KEY-0123456789";

// The event lines logged since the offset that report the path as left out.
int LeftOutReports(const QString& eventLog, qint64 offset, const QString& path)
{
    const QString printable = QString::fromUtf8(CKTracer::Printable(path));
    int count = 0;
    for (const QString& line : QString::fromUtf8(ReadFile(eventLog).mid(offset)).split(QLatin1Char('\n')))
        count += line.contains(QString::number(TransferServiceEvents::LEFT_OUT)) && line.contains(printable);
    return count;
}
} // namespace

TEST_F(TransferAgent, OnlyThePlainFilesOfUploadAndPrintingFoldersAreSentOrPrinted)
{
    Install(Configuration({Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*.xml")),
                           Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*.zip"),
                                     false, false, true)}));
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    const QString secret = m_root.filePath(QStringLiteral("cipher.key"));
    ASSERT_TRUE(WriteFile(secret, kKeyContent));
    Age(secret);
    const QString fifo = m_root.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString worklists = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export/Worklists"));
    const QString results = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/Results"));
    QList<QPair<QString, mode_t>> others = MakeOtherKinds(worklists, QStringLiteral(".xml"), secret, fifo)
                                           + MakeOtherKinds(results, QStringLiteral(".html"), secret, fifo);
    // A name with a line break reaches the log in printable form, on one line.
    const QString forged = results + QStringLiteral("/evil\nWARN 310008 : forged.html");
    ASSERT_TRUE(QFile::link(secret, forged));
    others.append({forged, S_IFLNK});
    ASSERT_TRUE(WriteFile(worklists + QStringLiteral("/wl1.xml"), "<worklist/>"));
    Age(worklists + QStringLiteral("/wl1.xml"));
    ASSERT_TRUE(WriteFile(results + QStringLiteral("/report.html"), PagedHtml(1)));

    QTemporaryDir pdf;
    CFileTransferAgent agent(ConfigurationPath());
    agent.SetPdfOutputDirectory(pdf.path());
    for (int cycle = 0; cycle < 3; ++cycle) {
        ASSERT_TRUE(agent.Execute());
        ASSERT_TRUE(agent.WaitForPrinting(60000));
    }

    EXPECT_EQ(Files(Remote(QStringLiteral("WORKLIST"))), QStringList{QStringLiteral("wl1.xml")});
    const QStringList sent = Files(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("sent")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.front().startsWith(QStringLiteral("wl1_")));
    EXPECT_EQ(QDir(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("failed")))
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System | QDir::Hidden),
              QStringList());
    EXPECT_EQ(
        QDir(results + QStringLiteral("/printed")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
        QStringList{QStringLiteral("report.html")});
    EXPECT_EQ(Files(pdf.path()), QStringList{QStringLiteral("report.pdf")});
    EXPECT_FALSE(PdfText(pdf.filePath(QStringLiteral("report.pdf"))).contains(QString::fromLatin1(kKeyContent)));
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);
    for (const auto& [path, kind] : others) {
        SCOPED_TRACE(qPrintable(path));
        EXPECT_EQ(KindAt(path), kind);
        EXPECT_EQ(LeftOutReports(EventLog(), m_logOffset, path), 1);
    }
    EXPECT_EQ(Logged(TransferServiceEvents::LEFT_OUT), others.size());
    EXPECT_EQ(ReadFile(secret), kKeyContent);
    const QStringList lines = QString::fromUtf8(ReadFile(EventLog()).mid(m_logOffset)).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.filter(QStringLiteral("is a FIFO, not a plain file")).size() >= 2);
    for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith(QStringLiteral("WARN 310008"))) << qPrintable(line);

    // Changed, an entry is reported once more: the link now leads to another file.
    const QString outside = worklists + QStringLiteral("/outside.xml");
    ASSERT_TRUE(QFile::remove(outside));
    ASSERT_TRUE(QFile::link(ConfigurationPath(), outside));
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_TRUE(agent.Execute());
        ASSERT_TRUE(agent.WaitForPrinting(60000));
    }
    EXPECT_EQ(LeftOutReports(EventLog(), m_logOffset, outside), 2);
    EXPECT_EQ(Logged(TransferServiceEvents::LEFT_OUT), others.size() + 1);
    EXPECT_EQ(Files(Remote(QStringLiteral("WORKLIST"))), QStringList{QStringLiteral("wl1.xml")});
}

TEST_F(TransferAgent, DevicesAreLeftOutLikeEveryOtherKindButPlainFiles)
{
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    const CKTracer tracer("FileTransferAgent");
    const CKLogger log("Log.FileTransferAgent");
    CTransferFolderLister lister(tracer, log, "printed");
    const QStringList filters{QStringLiteral("null"), QStringLiteral("zero")};
    const platform::CFolder dev = platform::CFolder::Open(QStringLiteral("/dev"));
    ASSERT_TRUE(dev.IsOpen());
    EXPECT_TRUE(lister.List(dev, filters).empty());
    EXPECT_TRUE(lister.List(dev, filters).empty());
    EXPECT_EQ(LeftOutReports(EventLog(), m_logOffset, QStringLiteral("/dev/null")), 1);
    EXPECT_EQ(LeftOutReports(EventLog(), m_logOffset, QStringLiteral("/dev/zero")), 1);
    EXPECT_EQ(Logged(TransferServiceEvents::LEFT_OUT), 2);
}

TEST_F(TransferAgent, AWaitingUploadWhoseFileIsNoLongerPlainEndsWithoutSendingIt)
{
    const CFileTransferAgentConfiguration configuration = Configuration({});
    const CInstrumentConfiguration& instrument = configuration.GetInstruments().front();
    const QString secret = m_root.filePath(QStringLiteral("cipher.key"));
    ASSERT_TRUE(WriteFile(secret, kKeyContent));
    const QString fifo = m_root.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export"));
    const QString sent = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("sent"));
    const QString failed = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("failed"));
    CTransferFolders folders;
    for (const QString& path : {folder, sent, failed}) {
        ASSERT_TRUE(QDir().mkpath(path));
        ASSERT_TRUE(folders.Open(path, platform::CTrustedOwners::Own()).IsOpened());
    }
    const QString path = folder + QStringLiteral("/wl.xml");

    struct Case
    {
        const char* what;
        std::function<bool()> make;
        mode_t kind;
    };
    const std::vector<Case> cases = {
        {"a link to a file outside", [&] { return QFile::link(secret, path); }, S_IFLNK},
        {"a link to a FIFO", [&] { return QFile::link(fifo, path); }, S_IFLNK},
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, S_IFIFO},
        {"a device", [&] { return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         S_IFCHR},
        {"a folder", [&] { return QDir().mkdir(path); }, S_IFDIR},
        {"gone", [] { return true; }, 0},
        // A plain file that is one of the service's own now: the PDF file being printed into
        // the folder (a PDF folder that is an upload folder too).
        {"the PDF file being printed",
         [&] {
             platform::SFileStatus status;
             if (!WriteFile(path, "%PDF-") || !platform::ReadFileStatus(path, status))
                 return false;
             folders.SetFileBeingPrinted(&status);
             return true;
         },
         S_IFREG},
    };
    CPendingMoves pending;
    const CKLogger log("Log.FileTransferAgent");
    CUploadListings listings;
    CRememberedBundles refusals;
    const SJobContext context{instrument, log, pending, folders, listings, refusals};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.make()) {
            // Only a process that may make devices has one to try.
            ASSERT_TRUE(c.kind == S_IFCHR && errno == EPERM);
            continue;
        }
        CJobPcToInstrument job(QStringLiteral("Ondrivo-1"), folder, QStringLiteral("wl.xml"), FT_WORKLIST, sent, failed,
                               4096, -1);
        EXPECT_TRUE(job.Execute(context));
        EXPECT_EQ(KindAt(path), c.kind);
        EXPECT_EQ(Requests(QStringLiteral("UploadFile")), 0);
        EXPECT_EQ(Files(sent), QStringList());
        EXPECT_EQ(Files(failed), QStringList());
        EXPECT_EQ(pending.Count(), 0);
        if (c.kind == S_IFDIR)
            QDir().rmdir(path);
        else
            QFile::remove(path);
        folders.SetFileBeingPrinted(nullptr);
    }
    EXPECT_EQ(Files(Remote(QStringLiteral("WORKLIST"))), QStringList());
}
// A link of another account in the place of a folder the configuration names below the base
// directory (a transfer folder, a folder on the way to one, the sent folder, a download folder) is
// not followed: a transfer folder is left out alone, the instrument's own folders leave out the
// instrument, the link is named as the cause (not as a missing folder), and nothing is read from
// or written into the folder the link leads to.
TEST_F(TransferAgent, ALinkOfAnotherAccountInThePlaceOfAConfiguredFolderIsNotFollowed)
{
    const QList<CDirectoryConfiguration> directories{
        Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*.xml")),
        Directory(QStringLiteral("import/Logfiles"), FT_LOG, false, QStringLiteral("*.gz"))};
    const struct
    {
        const char* linked;
        bool downloads; // the download folder still transfers
    } cases[] = {{"export/Worklists", true},
                 {"export", true},
                 {"sent", false},
                 {"import/Logfiles", false},
                 {"the instrument's folder", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linked);
        QTemporaryDir root;
        CFileTransferAgentConfiguration configuration = Configuration(directories);
        configuration.SetBaseDirectory(root.filePath(QStringLiteral("instruments")));
        MakeFolders(configuration);
        const QString configurationPath = root.filePath(QStringLiteral("data/FileTransferAgentConfiguration.xml"));
        ASSERT_TRUE(SaveConfiguration(configuration, configurationPath));
        // The folder the link leads to holds what an upload folder would send.
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
        ASSERT_TRUE(QDir().mkpath(elsewhere + QStringLiteral("/Worklists")));
        for (const QString& file :
             {elsewhere + QStringLiteral("/wl.xml"), elsewhere + QStringLiteral("/Worklists/wl.xml")}) {
            ASSERT_TRUE(WriteFile(file, "<worklist/>"));
            Age(file);
        }
        const QString instrument = configuration.GetBaseDirectory() + QStringLiteral("/Ondrivo-1");
        const QString folder = QLatin1String(c.linked).startsWith(QLatin1String("the "))
                                   ? instrument
                                   : instrument + QLatin1Char('/') + QLatin1String(c.linked);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QFile::link(elsewhere, folder));
        ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), QStringLiteral("run.gz")), "log"));

        CFileTransferAgent agent(configurationPath);
        ASSERT_TRUE(MakeForeign(folder, agent));
        ASSERT_TRUE(agent.Execute());
        EXPECT_EQ(Requests(QStringLiteral("UploadFile")), 0);
        EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), c.downloads ? 1 : 0);
        EXPECT_EQ(Files(Remote(QStringLiteral("WORKLIST"))), QStringList());
        EXPECT_EQ(Files(Remote(QStringLiteral("LOG"))), c.downloads ? QStringList() : QStringList{"run.gz"});
        EXPECT_EQ(Files(elsewhere), QStringList{QStringLiteral("wl.xml")});
        EXPECT_EQ(Files(elsewhere + QStringLiteral("/Worklists")), QStringList{QStringLiteral("wl.xml")});
        EXPECT_EQ(KindAt(folder), S_IFLNK);
        EXPECT_EQ(Logged(TransferServiceEvents::FOREIGN_LINK), 1);
        EXPECT_EQ(Logged(TransferServiceEvents::DIRECTORY_MISSING), 0);
        EXPECT_EQ(Traced(QStringLiteral("where a folder belongs")).size(), 0);
        QFile::remove(Remote(QStringLiteral("LOG"), QStringLiteral("run.gz")));
        m_logOffset = ReadFile(EventLog()).size();
        m_traceOffset = ReadFile(TraceLog()).size();
        m_requestOffset = ReadFile(s_standin->LogPath()).size();
    }
}

// A link of the installation's own in a folder's place that leads to no folder: one that leads
// nowhere counts as a missing folder; one that leads to a plain file is named as what it leads to
// (310033, not "does not exist"), and that folder alone is left out: nothing is sent from it or
// written through it.
TEST_F(TransferAgent, ALinkOfTheInstallationThatLeadsToNoFolderIsNamedAsWhatItLeadsTo)
{
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "a link to nowhere" : "a link to a plain file");
        SetUp();
        Install(
            Configuration({Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*.xml"))}));
        const QString folder = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export/Worklists"));
        ASSERT_TRUE(QDir(folder).removeRecursively());
        const QString file = m_root.filePath(QStringLiteral("plain.xml"));
        QFile::remove(file);
        if (!dangling) {
            ASSERT_TRUE(WriteFile(file, "<worklist/>"));
        }
        ASSERT_TRUE(QFile::link(file, folder));

        CFileTransferAgent agent(ConfigurationPath());
        ASSERT_TRUE(agent.Execute());
        ASSERT_TRUE(agent.Execute());
        EXPECT_EQ(Logged(TransferServiceEvents::DIRECTORY_MISSING), dangling ? 1 : 0);
        EXPECT_EQ(Logged(TransferServiceEvents::FOREIGN_LINK), 0);
        EXPECT_EQ(Logged(TransferServiceEvents::NOT_A_FOLDER), dangling ? 0 : 1);
        if (!dangling) {
            EXPECT_EQ(ReadFile(file), QByteArray("<worklist/>"));
        }
        EXPECT_EQ(Requests(QStringLiteral("UploadFile")), 0);
        // A missing folder leaves out its instrument; a folder left out alone does not.
        EXPECT_EQ(Requests(QStringLiteral("Login")), dangling ? 0 : 2);
        ASSERT_TRUE(QFile::remove(folder));
    }
}
} // namespace TransferAgentTests
