// Links the agent meets where the configuration puts its folders and its downloads, and logins
// the instrument refuses: what goes on, what is left out, and what is said of it, once.

#include "ServiceTestSupport.h"
#include "TransferAgentFixture.h"
#include "tests/support/TestPaths.h"

#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace ServiceTestSupport;

namespace TransferAgentTests
{

// Two folders of one instrument, a download and an upload folder, one of which (or a folder on
// the way to it) is a symbolic link to a share elsewhere. The installation's own link is followed
// both ways; a link of another account leaves out that folder alone, named as the cause, while
// the other folder of the instrument transfers; nothing moves through the link.
TEST_F(LinkedFolders, AreFollowedWhenTheInstallationMadeThemAndLeftOutAloneOtherwise)
{
    struct Case
    {
        const char* what;
        const char* link;   // below the instrument's folder: the link the case makes
        const char* target; // below the share: the folder it leads to
        bool foreign;
        bool uploadLinked; // the upload folder lies behind the link (else the download folder)
    };
    const Case cases[] = {
        {"the upload folder, the installation's link", "export/Worklists", "worklists", false, true},
        {"the download folder, the installation's link", "import/Results", "results", false, false},
        {"the upload folder, another account's link", "export/Worklists", "worklists", true, true},
        {"the download folder, another account's link", "import/Results", "results", true, false},
        {"a folder on the way to the upload folder, another account's link", "export", "export", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QString instrument = QStringLiteral("Ondrivo-1");
        InstallDownloadAndUploadFolders();
        // The share the link leads to, outside the base directory.
        QTemporaryDir share;
        const QString target = share.filePath(QLatin1String(c.target));
        const QString link = Local(instrument, QLatin1String(c.link));
        ASSERT_TRUE(QDir(link).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(target));
        if (QLatin1String(c.link) == QLatin1String("export")) {
            ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/Worklists")));
        }
        ASSERT_TRUE(QFile::link(target, link));
        const QString worklists = Local(instrument, QStringLiteral("export/Worklists"));
        ASSERT_TRUE(WriteFile(worklists + QStringLiteral("/wl1.xml"), "<worklist/>"));
        Age(worklists + QStringLiteral("/wl1.xml"));
        ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("data.bin")), "result"));

        CFileTransferAgent agent(ConfigurationPath());
        if (c.foreign) {
            ASSERT_TRUE(MakeForeign(link, agent));
        }
        for (int cycle = 0; cycle < 3; ++cycle)
            ASSERT_TRUE(agent.Execute());

        const bool uploaded = !(c.foreign && c.uploadLinked);
        const bool downloaded = !(c.foreign && !c.uploadLinked);
        EXPECT_EQ(Files(Remote(QStringLiteral("WORKLIST"))),
                  uploaded ? QStringList{QStringLiteral("wl1.xml")} : QStringList());
        EXPECT_EQ(Files(worklists), uploaded ? QStringList() : QStringList{QStringLiteral("wl1.xml")});
        EXPECT_EQ(Files(Local(instrument, QStringLiteral("sent"))).size(), uploaded ? 1 : 0);
        EXPECT_EQ(ReadFile(Local(instrument, QStringLiteral("import/Results/data.bin"))),
                  downloaded ? QByteArray("result") : QByteArray());
        EXPECT_EQ(QFileInfo::exists(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("data.bin"))), !downloaded);
        // The link stays as it was.
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);

        // Not "does not exist": the link, of its own event, once over three cycles.
        EXPECT_TRUE(Events(QString::number(TransferServiceEvents::DIRECTORY_MISSING)).isEmpty());
        const QStringList named = Events(QString::number(TransferServiceEvents::FOREIGN_LINK));
        ASSERT_EQ(named.size(), c.foreign ? 1 : 0);
        if (c.foreign) {
            EXPECT_TRUE(named.front().contains(link + QStringLiteral(" is a symbolic link"))) << qPrintable(named[0]);
            EXPECT_TRUE(named.front().contains(QString::number(ForeignOwner()))) << qPrintable(named[0]);
            // Traced once too, not in every cycle; the instrument is not left out.
            EXPECT_EQ(Traced(QString::number(TransferServiceEvents::FOREIGN_LINK)).size(), 1);
        }
        EXPECT_TRUE(Traced(QStringLiteral(" is left out of this cycle")).isEmpty());
        EXPECT_TRUE(Traced(QStringLiteral("where a folder belongs")).isEmpty());
    }
}

// A transfer folder replaced by something that is no folder (a FIFO, a socket, a plain file, the
// installation's link to a device), or reached through more links than the system follows (a loop
// of links, a chain of 41): that folder alone is left out, named once with what stands there, not
// as missing; the instrument's other folder transfers and nothing is put in the folder's place.
TEST_F(LinkedFolders, AFolderReplacedByAnythingButAFolderIsNamedAsWhatIsThereAndLeftOutAlone)
{
    struct Case
    {
        const char* what;
        int code;
        const char* named; // what the event says of the step
    };
    const Case cases[] = {
        {"fifo", TransferServiceEvents::NOT_A_FOLDER, "is a FIFO, not a folder"},
        {"socket", TransferServiceEvents::NOT_A_FOLDER, "is a socket, not a folder"},
        {"file", TransferServiceEvents::NOT_A_FOLDER, "is a plain file, not a folder"},
        {"device", TransferServiceEvents::NOT_A_FOLDER, "is a device, not a folder"},
        {"loop", TransferServiceEvents::TOO_MANY_LINKS, "meets more than 40 symbolic links"},
        {"41 links", TransferServiceEvents::TOO_MANY_LINKS, "meets more than 40 symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QString instrument = QStringLiteral("Ondrivo-1");
        InstallDownloadAndUploadFolders();
        const QString worklists = Local(instrument, QStringLiteral("export/Worklists"));
        ASSERT_TRUE(QDir(worklists).removeRecursively());
        const QByteArray native = QFile::encodeName(worklists);
        const QString what = QLatin1String(c.what);
        QLocalServer socket;
        QTemporaryDir chain;
        if (what == QLatin1String("fifo")) {
            ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
        } else if (what == QLatin1String("socket")) {
            ASSERT_TRUE(socket.listen(worklists)) << qPrintable(socket.errorString());
        } else if (what == QLatin1String("file")) {
            ASSERT_TRUE(WriteFile(worklists, "<not a folder/>"));
        } else if (what == QLatin1String("device")) {
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), worklists));
        } else if (what == QLatin1String("loop")) {
            ASSERT_TRUE(QFile::link(chain.filePath(QStringLiteral("b")), chain.filePath(QStringLiteral("a"))));
            ASSERT_TRUE(QFile::link(chain.filePath(QStringLiteral("a")), chain.filePath(QStringLiteral("b"))));
            ASSERT_TRUE(QFile::link(chain.filePath(QStringLiteral("a")), worklists));
        } else {
            // 41 links in a row, the last to a folder: one more than the system follows.
            ASSERT_TRUE(QDir().mkpath(chain.filePath(QStringLiteral("real"))));
            QString next = chain.filePath(QStringLiteral("real"));
            for (int link = 1; link <= 40; ++link) {
                const QString name = chain.filePath(QStringLiteral("l%1").arg(link));
                ASSERT_TRUE(QFile::link(next, name));
                next = name;
            }
            ASSERT_TRUE(QFile::link(next, worklists));
        }
        ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("data.bin")), "result"));

        CFileTransferAgent agent(ConfigurationPath());
        for (int cycle = 0; cycle < 3; ++cycle)
            ASSERT_TRUE(agent.Execute());

        // The other folder of the instrument transfers; nothing is sent or made in the folder's place.
        EXPECT_EQ(ReadFile(Local(instrument, QStringLiteral("import/Results/data.bin"))), QByteArray("result"));
        EXPECT_EQ(Files(Remote(QStringLiteral("WORKLIST"))), QStringList());
        EXPECT_FALSE(QFileInfo(worklists).isDir() && !QFileInfo(worklists).isSymLink());
        if (what == QLatin1String("41 links")) {
            EXPECT_EQ(Files(chain.filePath(QStringLiteral("real"))), QStringList());
        }
        // What is there, once over three cycles, not "does not exist"; the instrument goes on.
        EXPECT_TRUE(Events(QString::number(TransferServiceEvents::DIRECTORY_MISSING)).isEmpty());
        const QStringList named = Events(QString::number(c.code));
        ASSERT_EQ(named.size(), 1) << qPrintable(ReadFile(EventLog()).mid(m_logOffset));
        EXPECT_TRUE(named.front().contains(QStringLiteral("The folder %1 is left out").arg(worklists)))
            << qPrintable(named.front());
        EXPECT_TRUE(named.front().contains(QLatin1String(c.named))) << qPrintable(named.front());
        EXPECT_TRUE(Traced(QStringLiteral(" is left out of this cycle")).isEmpty());
        socket.close();
        QFile::remove(worklists);
    }
}

// The PDF folder, which others may write (a lab group's, 0777): another account's links at the
// names a page is printed under (the page's name is the instrument's, known in advance), or its
// link in the place of the folder, leading to root's own. Nothing is written through a link and
// the links stay as they are; the PDF file takes the first free name in the real folder. A PDF
// folder that is another account's link is named once, as a transfer folder is, and its pages
// wait unprinted.
TEST_F(LinkedFolders, NothingIsPrintedThroughALinkInThePdfFolderOrInItsPlace)
{
    struct Case
    {
        const char* what;
        QStringList links; // names in the PDF folder, each a link to root's file
        const char* made;  // the PDF file's name; none: nothing is printed
    };
    const Case cases[] = {
        {"a link at the partial file's name", {QStringLiteral("report.pdf.part")}, "report.pdf"},
        {"a link at the PDF file's name", {QStringLiteral("report.pdf")}, "report_2.pdf"},
        {"the PDF folder another account's link to root's folder", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(QDir(Base()).removeRecursively());
        Install(Configuration({Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*.zip"),
                                         false, false, true)}));
        const QString results = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/Results"));
        ASSERT_TRUE(WriteFile(results + QStringLiteral("/report.html"), PagedHtml(1)));
        QTemporaryDir holder;
        const QString rootOnly = holder.filePath(QStringLiteral("root-only"));
        const QString victim = rootOnly + QStringLiteral("/victim.conf");
        ASSERT_TRUE(QDir().mkpath(rootOnly));
        ASSERT_TRUE(WriteFile(victim, "root's own settings"));
        ASSERT_EQ(::chmod(QFile::encodeName(rootOnly).constData(), 0700), 0);
        const QString pdf = holder.filePath(QStringLiteral("pdf"));
        ASSERT_TRUE(QDir().mkpath(pdf));
        ASSERT_EQ(::chmod(QFile::encodeName(pdf).constData(), 0777), 0);

        CFileTransferAgent agent(ConfigurationPath());
        for (const QString& name : c.links) {
            ASSERT_TRUE(QFile::link(victim, pdf + QLatin1Char('/') + name));
            ASSERT_TRUE(MakeForeign(pdf + QLatin1Char('/') + name, agent));
        }
        const QString linkedFolder = holder.filePath(QStringLiteral("pdf-link"));
        if (!c.made) {
            ASSERT_TRUE(QFile::link(rootOnly, linkedFolder));
            ASSERT_TRUE(MakeForeign(linkedFolder, agent));
        }
        agent.SetPdfOutputDirectory(c.made ? pdf : linkedFolder);
        for (int cycle = 0; cycle < 3; ++cycle) {
            ASSERT_TRUE(agent.Execute());
            ASSERT_TRUE(agent.WaitForPrinting(60000));
        }

        EXPECT_EQ(ReadFile(victim), QByteArray("root's own settings"));
        EXPECT_EQ(QDir(rootOnly).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("victim.conf")});
        const QStringList foreign = Events(QString::number(TransferServiceEvents::FOREIGN_LINK));
        if (!c.made) {
            ASSERT_EQ(foreign.size(), 1);
            EXPECT_TRUE(foreign.front().contains(linkedFolder + QStringLiteral(" is a symbolic link")))
                << qPrintable(foreign.front());
            EXPECT_TRUE(QFileInfo::exists(results + QStringLiteral("/report.html")));
            continue;
        }
        EXPECT_TRUE(foreign.isEmpty());
        QStringList expected = c.links;
        expected << QLatin1String(c.made);
        expected.sort();
        EXPECT_EQ(QDir(pdf).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), expected);
        EXPECT_TRUE(
            PdfText(pdf + QLatin1Char('/') + QLatin1String(c.made)).contains(QStringLiteral("Result section 1")));
        for (const QString& name : c.links)
            EXPECT_EQ(QFileInfo(pdf + QLatin1Char('/') + name).symLinkTarget(), victim) << qPrintable(name);
        EXPECT_EQ(Files(results + QStringLiteral("/printed")), QStringList{QStringLiteral("report.html")});
    }
}

// Whatever has a download's name and is no plain file (a link to a file, to a folder, to
// nowhere; a folder; a FIFO) is neither written in place of nor through. The event names the
// cause, once, and does not promise a retry; the traces do not grow from cycle to cycle; the
// instrument is not asked for the file until the name is free, and then it is downloaded.
TEST_F(LinkedFolders, SomethingAtADownloadsNameIsNamedOnceAndTheDownloadWaitsForTheName)
{
    struct Case
    {
        const char* what;
        const char* kind; // as the event names it
    };
    const Case cases[] = {
        {"a link to a file", "a symbolic link"},
        {"a link to a folder", "a symbolic link"},
        {"a dangling link", "a symbolic link"},
        {"a folder", "a folder"},
        {"a FIFO", "a FIFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(QDir(Base()).removeRecursively());
        Install(Configuration({Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*"))}));
        ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("data.bin")), "instrument"));
        QTemporaryDir outside;
        const QString local = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/Results/data.bin"));
        const QString what = QLatin1String(c.what);
        if (what == QLatin1String("a link to a file")) {
            ASSERT_TRUE(WriteFile(outside.filePath(QStringLiteral("victim.bin")), "outside"));
            ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("victim.bin")), local));
        } else if (what == QLatin1String("a link to a folder")) {
            ASSERT_TRUE(QFile::link(outside.path(), local));
        } else if (what == QLatin1String("a dangling link")) {
            ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("nowhere")), local));
        } else if (what == QLatin1String("a folder")) {
            ASSERT_TRUE(QDir().mkpath(local));
        } else {
            ASSERT_EQ(::mkfifo(QFile::encodeName(local).constData(), 0600), 0);
        }
        const QStringList before = QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        CFileTransferAgent agent(ConfigurationPath());
        ASSERT_TRUE(agent.Execute());
        ASSERT_TRUE(agent.Execute());
        const qsizetype traced = Traced(QStringLiteral("data.bin")).size();
        for (int cycle = 0; cycle < 3; ++cycle)
            ASSERT_TRUE(agent.Execute());

        const QStringList taken = Events(QString::number(TransferServiceEvents::DOWNLOAD_NAME_TAKEN));
        ASSERT_EQ(taken.size(), 1);
        EXPECT_TRUE(taken.front().contains(QLatin1String(c.kind) + QStringLiteral(" has its name")))
            << qPrintable(taken.front());
        EXPECT_FALSE(taken.front().contains(QStringLiteral("tried again"))) << qPrintable(taken.front());
        EXPECT_TRUE(Events(QString::number(TransferServiceEvents::DOWNLOAD_FAILED)).isEmpty());
        EXPECT_GT(traced, 0);
        EXPECT_EQ(Traced(QStringLiteral("data.bin")).size(), traced);
        EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), 0);
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(ReadFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("data.bin"))), QByteArray("instrument"));

        // The name freed, the file comes.
        if (what == QLatin1String("a folder")) {
            ASSERT_TRUE(QDir(local).removeRecursively());
        } else {
            ASSERT_TRUE(QFile::remove(local));
        }
        ASSERT_TRUE(agent.Execute());
        EXPECT_EQ(ReadFile(local), QByteArray("instrument"));
        EXPECT_FALSE(QFileInfo::exists(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("data.bin"))));
        EXPECT_EQ(Events(QString::number(TransferServiceEvents::DOWNLOAD_NAME_TAKEN)).size(), 1);
    }
}

// A login the instrument refuses (a wrong password, a locked account) is named as such (310018,
// with the instrument's host), not as an instrument that cannot be reached alone.
TEST_F(LinkedFolders, ARefusedLoginIsNamedAsSuch)
{
    struct Case
    {
        const char* what;
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {"a wrong password", "FileTransfer", "wrong"},
        {"an unknown user", "Nobody", "transfer"},
        {"a locked account", "Locked", "transfer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        CFileTransferAgentConfiguration configuration = Configuration(
            {Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"))});
        configuration.GetInstruments().front().GetCredential() = CCredential(
            QStringLiteral("127.0.0.1"), QLatin1String(c.password), QLatin1String(c.user));
        Install(configuration);
        ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), QStringLiteral("run.log")), "log"));

        CFileTransferAgent agent(ConfigurationPath());
        ASSERT_TRUE(agent.Execute());
        const QStringList refused = Events(QString::number(TransferServiceEvents::LOGIN_REFUSED));
        ASSERT_EQ(refused.size(), 1);
        EXPECT_TRUE(refused.front().contains(QStringLiteral("The instrument 127.0.0.1 refused the login")))
            << qPrintable(refused.front());
        EXPECT_EQ(Requests(QStringLiteral("Login")), 1);
        EXPECT_EQ(Requests(QStringLiteral("GetFileInfos")), 0);
        EXPECT_TRUE(QFileInfo::exists(Remote(QStringLiteral("LOG"), QStringLiteral("run.log"))));
    }
}

// A download that waits from an earlier cycle (its removal on the instrument failed) while its
// folder is replaced by a link of another account: it keeps waiting, and nothing is asked of the
// instrument for it or written through the link.
TEST_F(LinkedFolders, AJobWaitingForAFolderThatBecameAnotherAccountsLinkWaits)
{
    Install(Configuration({Directory(QStringLiteral("import"), FT_RESULT_AS, false, QStringLiteral("*"))}));
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("r.bin")), "data"));
    s_standin->Options().failingOperations = {QStringLiteral("RemoveFile")};
    CFileTransferAgent agent(ConfigurationPath());
    ASSERT_TRUE(agent.Execute());
    s_standin->Options().failingOperations.clear();
    ASSERT_EQ(agent.GetWaitingJobs().Count(), 1);

    const QString folder = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import"));
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    ASSERT_TRUE(MakeForeign(folder, agent));
    const int downloads = Requests(QStringLiteral("DownloadFile"));
    for (int cycle = 0; cycle < 2; ++cycle)
        ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), downloads);
    EXPECT_EQ(Requests(QStringLiteral("RemoveFile")), 1);
    EXPECT_EQ(agent.GetWaitingJobs().Count(), 1);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(Events(QString::number(TransferServiceEvents::FOREIGN_LINK)).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("r.bin"))));
}
} // namespace TransferAgentTests
