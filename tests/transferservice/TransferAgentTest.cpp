// The transfer agent's cycle against the stand-in instrument served in the test's process:
// uploads, refusals, retries, downloads with removal, kept files, bundles, offline instruments,
// a configuration replaced between cycles and a local disk that runs full.

#include "CHostileInstrument.h"
#include "ServiceTestSupport.h"
#include "TransferAgentFixture.h"
#include "tests/support/HostileNames.h"
#include "tests/support/TestPaths.h"
#include "tests/tools/standin-instrument/StandinTestSupport.h"
#include "tools/standin-instrument/filemanager/StandinFileManager.h"

#include "checksum/signature/SignatureCodes.h"
#include "tests/checksum/TestKey.h"
#include "transferconfig/model/TransferConfigCodes.h"
#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"
#include "transferservice/factories/CLocalDirectoryJobFactory.h"
#include "transferservice/jobs/CJobInstrumentToPc.h"
#include "transferservice/jobs/CJobQueue.h"
#include "transferservice/jobs/CJobWorker.h"
#include "transferservice/jobs/CPendingMoves.h"
#include "transferservice/jobs/CTransferFolders.h"
#include "transferservice/jobs/JobPaths.h"

#include "platform/klog/CKLog.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"
#include "platform/process/CMiddlewareSettings.h"
#include "platform/process/CStopRequest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <thread>

using namespace ServiceTestSupport;

namespace TransferAgentTests
{

// Runs whole cycles of the transfer agent and judges them by their traces: files left in the local
// and instrument folders, events logged and requests counted by the instrument. A cycle test saves
// a configuration, puts files in place, calls Execute and compares. Many call Execute again on the
// same agent, because waiting jobs, retry counts and conditions already reported live in the agent
// between cycles. Counts are taken from an offset or a baseline read beforehand, since the logs of
// the process keep growing. The first tests check stamped names, the job queue and the local job
// factory without a full cycle.
const QRegularExpression kStamped(QStringLiteral("^(.+)_\\d{14}(\\..+)?$"));

// The fixed time 2008-03-04 05:06:07 gives the stamp 20080304050607. Just the last suffix moves
// behind it, so a.tar.gz becomes a.tar_20080304050607.gz, and a leading dot starts no suffix, so
// .hidden gets the stamp at its end.
TEST(JobPaths, TheStampGoesBeforeTheLastSuffixAndNamesNeverCollide)
{
    QTemporaryDir dir;
    const QDateTime at(QDate(2008, 3, 4), QTime(5, 6, 7));
    struct Case
    {
        const char* name;
        const char* stamped;
    };
    for (const Case& c : {Case{"Results.xml", "Results_20080304050607.xml"},
                          Case{"bundle.zip", "bundle_20080304050607.zip"}, Case{"README", "README_20080304050607"},
                          Case{"a.tar.gz", "a.tar_20080304050607.gz"}, Case{".hidden", ".hidden_20080304050607"}})
        EXPECT_EQ(JobPaths::MakeTimeStampedPath(dir.path(), QString::fromLatin1(c.name), at),
                  dir.path() + QLatin1Char('/') + QString::fromLatin1(c.stamped));
    // With the stamped name already on disk, a second file of the same name and second gets _2
    // after the stamp, so the earlier file is not overwritten.
    ASSERT_TRUE(WriteFile(dir.filePath(QStringLiteral("Results_20080304050607.xml")), "taken"));
    EXPECT_EQ(JobPaths::MakeTimeStampedPath(dir.path(), QStringLiteral("Results.xml"), at),
              dir.filePath(QStringLiteral("Results_20080304050607_2.xml")));
    EXPECT_STREQ(JobPaths::MessageTypeName(2), "user intervention");
    // A number without a name yields a fixed text, so a caller that prints the result gets
    // something readable.
    EXPECT_STREQ(JobPaths::MessageTypeName(9), "<unknown message type>");
}

// A job is a duplicate by folder and file name. The second job differs from the first in its first
// argument and its last flag and is still refused.
TEST(JobQueue, RefusesASecondJobForTheSameFileAndFolder)
{
    CJobQueue queue;
    EXPECT_TRUE(queue.Add(std::make_unique<CJobInstrumentToPc>(QStringLiteral("A"), QStringLiteral("/d"),
                                                               QStringLiteral("f"), FT_LOG, false)));
    // A download and an upload of the same name and folder count as equal.
    EXPECT_FALSE(queue.Add(std::make_unique<CJobInstrumentToPc>(QStringLiteral("B"), QStringLiteral("/d"),
                                                                QStringLiteral("f"), FT_LOG, true)));
    // File names are compared with case, as on a Linux file system: "F" is queued beside "f".
    EXPECT_TRUE(queue.Add(std::make_unique<CJobInstrumentToPc>(QStringLiteral("A"), QStringLiteral("/d"),
                                                               QStringLiteral("F"), FT_LOG, false)));
    // The refused job left no trace in the count, and PopFront hands out the oldest job first
    // together with its ownership.
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.PopFront()->GetFileName(), QStringLiteral("f"));
    EXPECT_EQ(queue.Count(), 1);
}

// Calls the factory directly, so that what it selects can be seen without an instrument. Of the
// six files, fresh.xml and pending.xml match the *.xml pattern but must not become jobs.
TEST_F(TransferAgent, LocalFactoryMatchesPatternsLeavesFreshAndPendingFiles)
{
    CFileTransferAgentConfiguration configuration = Configuration({});
    const CInstrumentConfiguration& instrument = configuration.GetInstruments().front();
    const QString folder = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export"));
    for (const char* name : {"a.xml", "B.XML", "c.zip", "run.log", "pending.xml"}) {
        ASSERT_TRUE(WriteFile(folder + QLatin1Char('/') + QLatin1String(name), "x"));
        // Ageing makes a file old enough to be taken. A file changed just now may still be being
        // written, which is why fresh.xml below is not aged.
        Age(folder + QLatin1Char('/') + QLatin1String(name));
    }
    ASSERT_TRUE(WriteFile(folder + QStringLiteral("/fresh.xml"), "x"));
    CPendingMoves pending;
    // A file noted as a pending move has been dealt with and merely waits to be moved, so a new
    // job would transfer it twice.
    pending.Add(folder + QStringLiteral("/pending.xml"), m_root.path());
    const CKTracer tracer("FileTransferAgent");
    const CKLogger log("Log.FileTransferAgent");
    CTransferFolders folders;
    // The folder is opened before the factory runs, and the factory is handed the same set of open
    // folders.
    ASSERT_TRUE(folders.Open(folder, platform::CTrustedOwners::Own()).IsOpened());
    CLocalDirectoryJobFactory factory(tracer, log, pending, folders);

    struct Case
    {
        const char* pattern;
        QStringList names;
    };
    // Patterns ignore case and may be separated by a space or a semicolon: "*.XML;*.log" finds
    // a.xml, B.XML and run.log. The expected lists have B.XML first because the sort below goes by
    // character code, where capitals come before small letters.
    for (const Case& c :
         {Case{"*.xml", {QStringLiteral("B.XML"), QStringLiteral("a.xml")}},
          Case{"*.xml *.zip", {QStringLiteral("B.XML"), QStringLiteral("a.xml"), QStringLiteral("c.zip")}},
          Case{"*.XML;*.log", {QStringLiteral("B.XML"), QStringLiteral("a.xml"), QStringLiteral("run.log")}}}) {
        CJobQueue queue;
        int queued = 0;
        int added = 0;
        ASSERT_TRUE(
            factory.CreateJobs(configuration, instrument,
                               Directory(QStringLiteral("export"), FT_WORKLIST, true, QString::fromLatin1(c.pattern)),
                               queue, queued, added));
        QStringList names;
        // PopFront returns null once the queue is empty, which ends the loop.
        while (std::unique_ptr<CJob> job = queue.PopFront())
            names << job->GetFileName();
        names.sort();
        EXPECT_EQ(names, c.names) << c.pattern;
        // The reported number must agree with the jobs really queued, so files left out are not
        // counted.
        EXPECT_EQ(added, c.names.size());
    }
}

// Gives every kind of transfer its own fate in a first cycle, then runs a second one to show what
// is retried, given up or left alone. The counts after the second cycle include those of the
// first.
TEST_F(TransferAgent, OneCycleUploadsDownloadsRetriesAndReportsAnOfflineInstrumentOnce)
{
    // After the pattern, the flags of a direction keep the instrument's file and unpack a bundle;
    // a third one, used further down, prints HTML. The final true adds a second instrument that
    // cannot be reached.
    Install(Configuration(
        {Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*.xml")),
         Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, true),
         Directory(QStringLiteral("import/Logfiles"), FT_LOG, false, QStringLiteral("*.gz"), true)},
        true));
    const QString worklists = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export/Worklists"));
    // Three uploads with three outcomes: wl1.xml is sent, dup.xml meets an existing file and is
    // retried, and the name with a backslash, legal on Linux, is refused by the instrument.
    for (const char* name : {"wl1.xml", "dup.xml", "bad\\name.xml"}) {
        ASSERT_TRUE(WriteFile(worklists + QLatin1Char('/') + QLatin1String(name),
                              QByteArray("<worklist>") + name + "</worklist>"));
        Age(worklists + QLatin1Char('/') + QLatin1String(name));
    }
    // Not aged, so the first cycle must leave it in place; it is aged before the second one.
    ASSERT_TRUE(WriteFile(worklists + QStringLiteral("/fresh.xml"), "<worklist/>"));
    // On the instrument already, which allows no update: the upload fails and is retried.
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("WORKLIST"), QStringLiteral("dup.xml")), "old"));
    ASSERT_TRUE(
        WriteZip(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("result.zip")), {{"report.html", LongHtml(10)}}));
    // Does not match *.zip and so has to stay on the instrument after the cycle.
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("other.txt")), "not a bundle"));
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), QStringLiteral("run.gz")), QByteArray(10000, 'g')));

    CFileTransferAgent agent(ConfigurationPath());
    ASSERT_TRUE(agent.Execute());

    const QStringList sent = Files(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("sent")));
    ASSERT_EQ(sent.size(), 1);
    // A file moved to sent carries fourteen digits of date and time before its suffix, here wl1_
    // followed by the stamp and .xml.
    EXPECT_TRUE(kStamped.match(sent.front()).hasMatch());
    EXPECT_TRUE(sent.front().startsWith(QStringLiteral("wl1_")) && sent.front().endsWith(QStringLiteral(".xml")));
    EXPECT_EQ(ReadFile(Remote(QStringLiteral("WORKLIST"), QStringLiteral("wl1.xml"))),
              QByteArray("<worklist>wl1.xml</worklist>"));
    // The instrument refuses a name that is not bare: failed at once.
    const QStringList failed = Files(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("failed")));
    // A refusal is final, so the file moves to failed in the first cycle, whereas dup.xml keeps
    // its place for another attempt.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed.front().startsWith(QStringLiteral("bad\\name_")));
    EXPECT_EQ(Logged(TransferServiceEvents::UPLOAD_REFUSED), 1);
    // Retried: still in place, reported once.
    EXPECT_EQ(Files(worklists), (QStringList{QStringLiteral("dup.xml"), QStringLiteral("fresh.xml")}));
    EXPECT_EQ(Logged(TransferServiceEvents::UPLOAD_RETRY), 1);
    // The bundle is unpacked and removed on both sides; the kept log stays on the instrument.
    EXPECT_EQ(Files(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/Results"))),
              QStringList{QStringLiteral("report.html")});
    EXPECT_EQ(Files(Remote(QStringLiteral("RESULT_AS"))), QStringList{QStringLiteral("other.txt")});
    EXPECT_EQ(ReadFile(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/Logfiles/run.gz"))),
              QByteArray(10000, 'g'));
    EXPECT_TRUE(QFileInfo::exists(Remote(QStringLiteral("LOG"), QStringLiteral("run.gz"))));
    EXPECT_EQ(Logged(TransferServiceEvents::INSTRUMENT_OFFLINE), 1);
    // One logout for the instrument that was reached; the offline one had no session to end.
    EXPECT_EQ(Requests(QStringLiteral("Logout")), 1);

    Age(worklists + QStringLiteral("/fresh.xml"));
    // Read between the cycles, so the comparison below shows whether the second cycle downloads
    // anything.
    const int downloads = Requests(QStringLiteral("DownloadFile"));
    ASSERT_TRUE(agent.Execute());
    // The retry limit of 2 is used up: failed, reported once more.
    EXPECT_EQ(Logged(TransferServiceEvents::UPLOAD_GIVEN_UP), 1);
    EXPECT_EQ(Logged(TransferServiceEvents::UPLOAD_RETRY), 1);
    // The failed folder still holds the refused file of the first cycle, hence the filter for
    // dup_.
    EXPECT_EQ(Files(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("failed"))).filter(QStringLiteral("dup_")).size(),
              1);
    EXPECT_EQ(Files(worklists), QStringList());
    // wl1.xml from the first cycle and fresh.xml, now old enough, from the second.
    EXPECT_EQ(Files(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("sent"))).size(), 2);
    // The kept log is not downloaded again.
    EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), downloads);
    // An offline instrument is reported once in each cycle, so two cycles give 2. A missing
    // folder, tested below, is instead reported once while it lasts.
    EXPECT_EQ(Logged(TransferServiceEvents::INSTRUMENT_OFFLINE), 2);
    EXPECT_EQ(Requests(QStringLiteral("Logout")), 2);
}

// A waiting job belongs to an instrument by its name, not its address. When that name leaves the
// configuration, the job must go too, without a request to the instrument or a failure event.
TEST_F(TransferAgent, JobsOfAnInstrumentRemovedFromTheConfigurationAreDropped)
{
    CFileTransferAgentConfiguration configuration = Configuration(
        {Directory(QStringLiteral("import"), FT_RESULT_AS, false, QStringLiteral("*"))});
    Install(configuration);
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("r.bin")), "data"));
    // Removing on the instrument fails: the download waits for the next cycle.
    s_standin->Options().failingOperations = {QStringLiteral("RemoveFile")};
    CFileTransferAgent agent(ConfigurationPath());
    ASSERT_TRUE(agent.Execute());
    // Lifted before the second cycle, so that the new configuration is the only thing that can
    // make the job disappear.
    s_standin->Options().failingOperations.clear();
    EXPECT_EQ(agent.GetWaitingJobs().Count(), 1);
    EXPECT_EQ(Logged(TransferServiceEvents::REMOVE_FAILED), 1);

    // The instrument is replaced by another one of the same address.
    CFileTransferAgentConfiguration replaced = configuration;
    // Address, port and credential stay the same; just the name changes. A job matched by address
    // would survive this.
    replaced.GetInstruments().front().SetInstrumentName(QStringLiteral("Ondrivo-2"));
    Install(replaced);
    // With the file gone the renamed instrument has nothing to offer, so any further download
    // request could come only from the old job.
    QFile::remove(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("r.bin")));
    const int downloads = Requests(QStringLiteral("DownloadFile"));
    ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(agent.GetWaitingJobs().Count(), 0);
    EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), downloads);
    // Dropping the job is not a failed download and must not be logged as one.
    EXPECT_EQ(Logged(TransferServiceEvents::DOWNLOAD_FAILED), 0);
}

TEST_F(TransferAgent, AMissingFolderSkipsOnlyItsInstrument)
{
    CFileTransferAgentConfiguration configuration = Configuration(
        {Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"), true)});
    configuration.AddInstrument(CInstrumentConfiguration(
        QStringLiteral("Unprepared"), QStringLiteral("CoreModule"), CInProcessStandin::Address().GetPort(),
        CCredential(QStringLiteral("127.0.0.1"), kPassword, QStringLiteral("FileTransfer"))));
    Install(configuration);
    // Removed after Install, so that the folder is absent when the agent starts its first cycle.
    QDir(Base() + QStringLiteral("/Unprepared")).removeRecursively();
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), QStringLiteral("a.log")), "log"));

    CFileTransferAgent agent(ConfigurationPath());
    ASSERT_TRUE(agent.Execute());
    EXPECT_TRUE(QFileInfo::exists(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/a.log"))));
    EXPECT_EQ(Logged(TransferServiceEvents::DIRECTORY_MISSING), 1);
    // One login for two instruments at the same address: the local folders are checked before the
    // instrument is contacted.
    EXPECT_EQ(Requests(QStringLiteral("Login")), 1);
    // The same condition is not logged again while it lasts.
    ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(Logged(TransferServiceEvents::DIRECTORY_MISSING), 1);
}

// Separates two causes of undecipherable passwords. A wrong key concerns each instrument's
// password and gives one event for each; an unusable key file is a single fault of the
// installation and gives one event in total.
TEST_F(TransferAgent, AnInstallationThatCannotDecipherIsNamedOnceAndNotBlamedOnThePasswords)
{
    struct Case
    {
        const char* what;
        QByteArray key;    // the key file the agent runs with
        int code;          // logged once while it lasts
        int perInstrument; // times logged in a cycle
    };
    // Both configurations hold two instruments. The first case therefore expects 2 events over two
    // cycles, the second expects 1.
    const Case cases[] = {
        {"the passwords were stored under another key", "0fcbe43a4a730a4ac6326f793beae681\n",
         TransferConfigEvents::PASSWORD_UNDECIPHERABLE, 1},
        {"the key file holds no key", "not a key", SignatureCodes::SIGNATURE_NOT_COMPUTED, 0},
    };
    QTranslator catalogue;
    // One check below looks for the path of the key file in the text of the event, so the
    // catalogue with the texts has to be installed.
    ASSERT_TRUE(InstallCatalogue(catalogue));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case, so that events, traces and requests of the previous case do
        // not enter the counts of this one.
        SetUp();
        Install(Configuration({Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"), true)}, true));
        // Replaces the key after Install has stored the passwords, so they were enciphered under
        // the earlier key. Placed before Install, the first case would store and read them with
        // the same key and nothing would fail.
        CTestKey key(c.key);
        CFileTransferAgent agent(ConfigurationPath());
        // The second cycle meets the same condition and must add no event and no trace line.
        for (int cycle = 0; cycle < 2; ++cycle)
            ASSERT_TRUE(agent.Execute());
        const QStringList events = QString::fromUtf8(ReadFile(EventLog()).mid(m_logOffset))
                                       .split(QLatin1Char('\n'))
                                       .filter(QString::number(c.code));
        if (c.perInstrument == 0) {
            // One event for both instruments, naming the key file, not their passwords.
            ASSERT_EQ(events.size(), 1);
            EXPECT_TRUE(events.front().contains(key.Path())) << qPrintable(events.front());
            EXPECT_EQ(Logged(TransferConfigEvents::PASSWORD_UNDECIPHERABLE), 0);
        } else {
            EXPECT_EQ(events.size(), 2);
        }
        // Traced once while it lasts, for each instrument, as the event is logged.
        EXPECT_EQ(Traced(QStringLiteral(" is left out of this cycle")).size(), 2);
        EXPECT_EQ(Traced(QString::number(c.code)).size(), c.perInstrument == 0 ? 1 : 2);
        // Without a password no login is attempted, so the instrument sees no failed attempts.
        EXPECT_EQ(Requests(QStringLiteral("Login")), 0);
    }
}

// Folder names are resolved below the instrument's own folder in the base directory. One that
// leads out of it closes its own direction, while one used by the whole instrument, such as the
// failed folder, closes the instrument.
TEST_F(TransferAgent, FolderNamesLeadingOutOfTheBaseDirectoryLeaveOutOnlyWhatUsesThem)
{
    // The texts of the events, with their names, tell the conditions apart.
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    QCoreApplication::installTranslator(&catalogue);
    // Files outside the base directory that the names would reach.
    const QString outside = m_root.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(WriteFile(outside + QStringLiteral("/secret.xml"), "<secret/>"));
    // Old enough and matching *.xml, so it would be uploaded if the agent followed the name; its
    // staying put is therefore meaningful.
    Age(outside + QStringLiteral("/secret.xml"));
    // Three ways out: a relative step to a neighbour, two steps out of the base directory, and an
    // absolute path. From the folder Ondrivo-1, "../x" is the folder x directly in the base
    // directory and is refused as well.
    CFileTransferAgentConfiguration configuration = Configuration(
        {Directory(QStringLiteral("../x"), FT_PLATEFILE, false, QStringLiteral("*")),
         Directory(QStringLiteral("../../outside"), FT_WORKLIST, true, QStringLiteral("*.xml")),
         Directory(outside, FT_RESULT_AS, false, QStringLiteral("*")),
         Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"), true)});
    // Only the folders of the sound names are made.
    MakeFolders(Configuration({Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"))}));
    ASSERT_TRUE(SaveConfiguration(configuration, ConfigurationPath()));
    // Each refused download direction has a matching file waiting on the instrument, so an
    // untouched file shows that the direction was not served.
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("PLATEFILE"), QStringLiteral("rack.xml")), "<rack/>"));
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("result.zip")), "zip"));
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), QStringLiteral("a.log")), "log"));

    CFileTransferAgent agent(ConfigurationPath());
    ASSERT_TRUE(agent.Execute());
    // The direction of a sound name is served ...
    EXPECT_EQ(ReadFile(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/a.log"))), QByteArray("log"));
    // ... the three others are refused with their event, and nothing moves through them.
    EXPECT_EQ(Logged(TransferConfigEvents::FOLDER_NAME_OUTSIDE), 3);
    EXPECT_EQ(Requests(QStringLiteral("UploadFile")), 0);
    EXPECT_EQ(Files(Remote(QStringLiteral("WORKLIST"))), QStringList());
    EXPECT_EQ(Files(outside), QStringList{QStringLiteral("secret.xml")});
    EXPECT_EQ(Files(Remote(QStringLiteral("PLATEFILE"))), QStringList{QStringLiteral("rack.xml")});
    EXPECT_EQ(Files(Remote(QStringLiteral("RESULT_AS"))), QStringList{QStringLiteral("result.zip")});
    // The refused name must not be created as a folder either.
    EXPECT_FALSE(QFileInfo::exists(Base() + QStringLiteral("/x")));
    // Logged and traced once while the names stay.
    ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(Logged(TransferConfigEvents::FOLDER_NAME_OUTSIDE), 3);
    EXPECT_EQ(Traced(QString::number(TransferConfigEvents::FOLDER_NAME_OUTSIDE)).size(), 3);

    // A failed folder outside leaves out the whole instrument.
    configuration.SetFailedDirectory(QStringLiteral("../../failed"));
    ASSERT_TRUE(SaveConfiguration(configuration, ConfigurationPath()));
    const int logins = Requests(QStringLiteral("Login"));
    // A new file in the sound direction, which the cycle would fetch if the instrument were still
    // served.
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), QStringLiteral("b.log")), "log"));
    ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(Requests(QStringLiteral("Login")), logins);
    EXPECT_FALSE(QFileInfo::exists(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/b.log"))));
    // The three events from before, not repeated, plus one for the failed folder.
    EXPECT_EQ(Logged(TransferConfigEvents::FOLDER_NAME_OUTSIDE), 4);
}

// Names that show the rest of a line backwards (a right-to-left override) or hide in it (a
// byte-order mark), uploaded and downloaded: the service's trace and its event log name them
// escaped, and no line holds them raw. A name that is no UTF-8 text (no listing shows it, no job
// can open it) is traced once, printable, until the file changes.
TEST_F(TransferAgent, NamesThatReorderOrHideInALineAreLoggedPrintable)
{
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    Install(Configuration({Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*.xml")),
                           Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*"))}));
    const QString worklists = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export/Worklists"));
    const QString uploaded[] = {QString::fromUtf16(u"rlo\u202eLMX.xml"), QString::fromUtf16(u"bom\ufeff.xml")};
    for (const QString& name : uploaded) {
        ASSERT_TRUE(WriteFile(worklists + QLatin1Char('/') + name, "<worklist/>"));
        Age(worklists + QLatin1Char('/') + name);
    }
    const QString downloaded = QString::fromUtf16(u"res\u2067ult\u202b.bin");
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), downloaded), "result"));
    const CUndecodableFile undecodable(worklists, "<worklist/>");
    ASSERT_TRUE(undecodable.IsWritten());
    // Not of the folder's pattern: not named.
    const CUndecodableFile otherPattern(worklists, "<worklist/>", "j\xff.txt");
    ASSERT_TRUE(otherPattern.IsWritten());

    CFileTransferAgent agent(ConfigurationPath());
    ASSERT_TRUE(agent.Execute());
    // The second cycle finds the same undecodable file unchanged; the single line expected below
    // shows that it is not reported again.
    ASSERT_TRUE(agent.Execute());

    // Joins what this test added to both logs. The line break between them keeps the last trace
    // line and the first event from merging.
    const QStringList lines = QString::fromUtf8(ReadFile(TraceLog()).mid(m_traceOffset) + '\n'
                                                + ReadFile(EventLog()).mid(m_logOffset))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The escaped forms must be present. Otherwise the check for raw characters below would also
    // pass if the names had not been logged at all.
    for (const char* escaped : {"rlo\\u202eLMX.xml", "bom\\ufeff.xml", "res\\u2067ult\\u202b.bin"})
        EXPECT_FALSE(lines.filter(QLatin1String(escaped)).isEmpty()) << escaped;
    for (const QString& line : lines)
        EXPECT_TRUE(HoldsNoControl(line)) << line.toStdString();
    const QStringList undecodableLines = lines.filter(kUndecodablePrintable);
    ASSERT_EQ(undecodableLines.size(), 1);
    EXPECT_TRUE(undecodableLines.front().endsWith(
        QStringLiteral("File '") + kUndecodablePrintable + QStringLiteral("' in directory '") + worklists
        + QStringLiteral("' cannot be transferred: its name is no UTF-8 text")))
        << undecodableLines.front().toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("j\\xff.txt")).isEmpty());
}

// Makes the local write fail part way by a limit on file size. The instrument's copy may be
// removed only after the local file is complete, so the failure must leave that copy whole and no
// local remainder.
TEST_F(TransferAgent, AFailedLocalWriteKeepsTheInstrumentsCopyAndLeavesNoPartialFile)
{
    Install(Configuration({Directory(QStringLiteral("import"), FT_RESULT_AS, false, QStringLiteral("*"))}));
    // The logs of the process (the service's and the stand-in instrument's) keep growing over the
    // tests: the limit leaves them room, and the file is larger than the limit.
    const qsizetype logs = std::max(
        {ReadFile(TraceLog()).size(), ReadFile(EventLog()).size(), ReadFile(s_standin->LogPath()).size()});
    const QByteArray content(logs + 200000, 'r');
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("big.bin")), content));

    CFileTransferAgent agent(ConfigurationPath());
    // Files of this process cannot grow beyond 64 KiB more than the logs, as on a full disk.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process. Ignored, the write that exceeds the limit
    // fails with an error the agent can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Lowers just the soft limit. The hard limit stays, so an unprivileged process can raise the
    // soft one again afterwards.
    limited.rlim_cur = rlim_t(logs) + 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is kept and asserted after the limit and the handler are restored; a failing
    // ASSERT leaves the test at once and would keep the limit in force for later tests.
    const bool executed = agent.Execute();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_TRUE(executed);

    EXPECT_EQ(Files(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import"))), QStringList());
    EXPECT_EQ(ReadFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("big.bin"))), content);
    EXPECT_EQ(Logged(TransferServiceEvents::DOWNLOAD_FAILED), 1);
    EXPECT_EQ(Requests(QStringLiteral("RemoveFile")), 0);

    // With room again the next cycle completes it.
    ASSERT_TRUE(agent.Execute());
    // The job was not lost with the failure: the complete file arrives, and now the instrument's
    // copy is removed.
    EXPECT_EQ(ReadFile(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/big.bin"))), content);
    EXPECT_FALSE(QFileInfo::exists(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("big.bin"))));
}
// Everything in a local folder but the folder for printed files: links, hidden files and all.
QStringList Entries(const QString& folder)
{
    // Qt lists a dangling link only with the System filter; without it the Dangling case would
    // look like an empty folder.
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral("printed"));
    return entries;
}

// A local name that is a symbolic link: dangling, to a file outside, to a folder.
enum class ELocalLink
{
    Dangling,
    FileOutside,
    Folder
};

class DownloadOverALink : public TransferAgent, public ::testing::WithParamInterface<ELocalLink>
{};

// The name the download needs is taken by a link. Writing through it would create, change or fill
// something outside the import folder, so the download is refused and link, target and instrument
// file stay as they were.
TEST_P(DownloadOverALink, IsRefusedWithNothingWrittenThroughItAndTheInstrumentsCopyKept)
{
    Install(Configuration({Directory(QStringLiteral("import"), FT_RESULT_AS, false, QStringLiteral("*"))}));
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("r.bin")), "instrument"));
    QTemporaryDir outside;
    // For Dangling the target is named but not created, so a write through the link would show up
    // as a new victim.bin.
    const QString target = outside.filePath(GetParam() == ELocalLink::Folder ? QStringLiteral("folder")
                                                                             : QStringLiteral("victim.bin"));
    if (GetParam() == ELocalLink::FileOutside) {
        ASSERT_TRUE(WriteFile(target, "outside"));
    }
    if (GetParam() == ELocalLink::Folder) {
        ASSERT_TRUE(QDir().mkpath(target));
    }
    const QString local = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/r.bin"));
    ASSERT_TRUE(QFile::link(target, local));

    CFileTransferAgent agent(ConfigurationPath());
    ASSERT_TRUE(agent.Execute());
    // The taken name has an event of its own and is not counted as a failed download as well.
    EXPECT_EQ(Logged(TransferServiceEvents::DOWNLOAD_NAME_TAKEN), 1);
    EXPECT_EQ(Logged(TransferServiceEvents::DOWNLOAD_FAILED), 0);
    // The link still points to its target, so it was neither replaced by a file nor removed.
    EXPECT_EQ(QFileInfo(local).symLinkTarget(), target);
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              GetParam() == ELocalLink::Dangling ? QStringList() : QStringList{QFileInfo(target).fileName()});
    if (GetParam() == ELocalLink::FileOutside) {
        EXPECT_EQ(ReadFile(target), QByteArray("outside"));
    }
    if (GetParam() == ELocalLink::Folder) {
        EXPECT_TRUE(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
    EXPECT_EQ(Entries(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import"))),
              QStringList{QStringLiteral("r.bin")});
    EXPECT_EQ(ReadFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("r.bin"))), QByteArray("instrument"));
    EXPECT_EQ(Requests(QStringLiteral("RemoveFile")), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DownloadOverALink,
                         ::testing::Values(ELocalLink::Dangling, ELocalLink::FileOutside, ELocalLink::Folder));

// A bundle holding an entry that would take the archive's own place: refused, named once with
// the cause, and not downloaded again while the instrument lists it unchanged.
class ClashingBundle : public TransferAgent, public ::testing::WithParamInterface<const char*>
{};

// The archive is downloaded to the folder it is unpacked in, so an entry of the same name would
// overwrite it during unpacking. Both copies of the archive have to survive byte for byte.
TEST_P(ClashingBundle, IsRefusedAndNothingIsLostLocallyOrOnTheInstrument)
{
    Install(Configuration(
        {Directory(QStringLiteral("import"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, true)}));
    const QString remote = Remote(QStringLiteral("RESULT_AS"), QStringLiteral("bundle.zip"));
    // The harmless report.html comes first. That it is absent from the folder afterwards shows the
    // bundle is refused as a whole and not unpacked up to the clashing entry.
    ASSERT_TRUE(WriteZip(remote, {{"report.html", "<html/>"}, {GetParam(), "the entry"}}));
    const QByteArray bundle = ReadFile(remote);

    CFileTransferAgent agent(ConfigurationPath());
    ASSERT_TRUE(agent.Execute());
    // A second cycle with the unchanged bundle; the single download and single event below show
    // that the refusal is remembered.
    ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(Logged(TransferServiceEvents::ARCHIVE_REFUSED), 1);
    EXPECT_EQ(Logged(TransferServiceEvents::UNPACK_FAILED), 0);
    EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), 1);
    const QString local = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import"));
    EXPECT_EQ(Entries(local), QStringList{QStringLiteral("bundle.zip")});
    EXPECT_EQ(ReadFile(local + QStringLiteral("/bundle.zip")), bundle);
    EXPECT_EQ(ReadFile(remote), bundle);
    EXPECT_EQ(Requests(QStringLiteral("RemoveFile")), 0);
}

// The exact name, the same name in another case, and an entry that needs the archive's name as a
// folder.
INSTANTIATE_TEST_SUITE_P(Entries, ClashingBundle,
                         ::testing::Values("bundle.zip", "Bundle.ZIP", "bundle.zip/inner.txt"));

using EHostile = CHostileInstrument::EMode;

// A hostile instrument named "Hostile" before the stand-in's "Ondrivo-1", both offering LOG.
CFileTransferAgentConfiguration WithHostileFirst(CFileTransferAgentConfiguration configuration, int port)
{
    configuration.GetInstruments().insert(
        configuration.GetInstruments().begin(),
        CInstrumentConfiguration(QStringLiteral("Hostile"), QStringLiteral("CoreModule"), port,
                                 CCredential(QStringLiteral("127.0.0.1"), kPassword, QStringLiteral("FileTransfer"))));
    return configuration;
}

// A misbehaving instrument may cost one call up to its deadline, but not the cycle. Its download
// fails and keeps waiting, nothing of it remains locally, and the instrument after it is still
// served.
TEST_F(TransferAgent, AHostileInstrumentLosesItsDownloadWithinTheDeadlineAndTheNextInstrumentIsServed)
{
    const int readTimeoutMs = 1000;
    // The deadline of a whole call is a multiple of the read timeout, so replies that keep
    // trickling in cannot extend a call without end.
    const int callTimeoutMs = readTimeoutMs * CJobWorker::CallTimeoutInReadTimeouts;
    for (const EHostile mode : {EHostile::NeverLast, EHostile::EmptyChunks, EHostile::AcceptedOnly, EHostile::Drip}) {
        SCOPED_TRACE(CHostileInstrument::ModeName(mode));
        // The fixture's offsets lie before the first mode; taking the sizes anew lets each pass
        // see its own log lines.
        const qint64 traceStart = ReadFile(TraceLog()).size();
        const qint64 logStart = ReadFile(EventLog()).size();
        CHostileInstrument hostile(mode, QStringLiteral("run.log"), 4096, FT_LOG);
        ASSERT_TRUE(hostile.Start());
        CFileTransferAgentConfiguration configuration = WithHostileFirst(
            Configuration({Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"))}),
            hostile.GetPort());
        configuration.SetReadTimeoutMs(readTimeoutMs);
        Install(configuration);
        ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), QStringLiteral("good.log")), "served"));

        CFileTransferAgent agent(ConfigurationPath());
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(agent.Execute());
        // The hostile call ends at its deadline; everything else of the cycle is quick.
        EXPECT_LT(timer.elapsed(), callTimeoutMs + 3000);
        // The agent has put the deadline derived from the configuration into the settings shared
        // by the process.
        EXPECT_EQ(CMiddlewareSettings::GetInstance().GetCallTimeout(), callTimeoutMs);

        EXPECT_GE(hostile.GetDownloads(), 1);
        EXPECT_EQ(hostile.GetRemovals(), 0);
        EXPECT_EQ(Files(Local(QStringLiteral("Hostile"), QStringLiteral("import"))), QStringList());
        // The hostile download is the one job left; that of good.log is done.
        EXPECT_EQ(agent.GetWaitingJobs().Count(), 1);
        const QString events = QString::fromUtf8(ReadFile(EventLog()).mid(logStart));
        EXPECT_EQ(
            events.split(QLatin1Char('\n')).filter(QString::number(TransferServiceEvents::DOWNLOAD_FAILED)).size(), 1)
            << qPrintable(events);
        // The next instrument of the same cycle is served.
        EXPECT_EQ(ReadFile(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/good.log"))), "served");
        EXPECT_FALSE(QFileInfo::exists(Remote(QStringLiteral("LOG"), QStringLiteral("good.log"))));
        if (mode == EHostile::NeverLast) {
            // Nothing beyond the announced size was taken.
            const QString traces = QString::fromUtf8(ReadFile(TraceLog()).mid(traceStart));
            EXPECT_TRUE(traces.contains(QStringLiteral("given up after 4096 octets: more octets than the announced")))
                << qPrintable(traces.right(2000));
            // The instrument did send more than the 4096 octets it announced, so it was the
            // receiving side that stopped there.
            EXPECT_GT(hostile.GetSentOctets(), 4096);
        }
        // Takes away the local folders, so a good.log of this pass cannot satisfy the check of the
        // next one.
        QDir(Base()).removeRecursively();
    }
}

TEST_F(TransferAgent, AStopRequestEndsACycleHeldByAHostileInstrumentWithinSeconds)
{
    struct Case
    {
        EHostile mode;
        qint64 announced;
        int replyPauseMs;
        // Download calls the instrument must have received before the stop is raised, so that it
        // falls into a transfer already running.
        int downloadsBeforeStop;
    };
    // Between chunks of a download that would last long, and during waits for a reply.
    for (const Case& c :
         {Case{EHostile::NeverLast, qint64(1) << 30, 20, 5}, Case{EHostile::EmptyChunks, 4096, 60000, 1},
          Case{EHostile::AcceptedOnly, 4096, 0, 1}, Case{EHostile::Drip, 4096, 0, 1}}) {
        SCOPED_TRACE(CHostileInstrument::ModeName(c.mode));
        // Made anew for each pass and declared first, so it outlives the agent and the hostile
        // instrument of that pass.
        CArmedStopRequest armed;
        CHostileInstrument hostile(c.mode, QStringLiteral("run.log"), c.announced, FT_LOG, c.replyPauseMs);
        ASSERT_TRUE(hostile.Start());
        CFileTransferAgentConfiguration configuration = WithHostileFirst(
            Configuration({Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"))}),
            hostile.GetPort());
        // Only the stop ends this cycle early: every wait may last half a minute.
        configuration.SetReadTimeoutMs(30000);
        Install(configuration);
        ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), QStringLiteral("good.log")), "kept"));

        std::atomic<qint64> raisedAt{0};
        QElapsedTimer timer;
        timer.start();
        std::thread stopper([&] {
            // Ends the wait after 20 seconds if the expected calls do not come, so the thread can
            // be joined and the check on the downloads reports the failure.
            const QDeadlineTimer limit(20000);
            while (hostile.GetDownloads() < c.downloadsBeforeStop && !limit.hasExpired())
                QThread::msleep(10);
            // Gives the agent time to settle into the wait that the stop is to interrupt.
            QThread::msleep(200);
            raisedAt = timer.elapsed();
            platform::CStopRequest::Raise();
        });
        CFileTransferAgent agent(ConfigurationPath());
        agent.Execute();
        // Taken before the join, so that it measures the end of the cycle and not the end of the
        // thread.
        const qint64 endedAt = timer.elapsed();
        // The thread must be joined before it goes out of scope, or the program is terminated. No
        // ASSERT may therefore stand between its start and this line.
        stopper.join();
        EXPECT_GE(hostile.GetDownloads(), c.downloadsBeforeStop);
        EXPECT_LT(endedAt - raisedAt, 3000);
        // The instrument's copy and the other instrument's file stay for the next start.
        EXPECT_EQ(hostile.GetRemovals(), 0);
        EXPECT_EQ(Files(Local(QStringLiteral("Hostile"), QStringLiteral("import"))), QStringList());
        EXPECT_TRUE(QFileInfo::exists(Remote(QStringLiteral("LOG"), QStringLiteral("good.log"))));
        // The interrupted hostile download and that of good.log, which had been queued but not
        // begun.
        EXPECT_EQ(agent.GetWaitingJobs().Count(), 2);
        QDir(Base()).removeRecursively();
    }
}

// Printing runs beside the cycle and begins after its transfers. The page limit cuts a long
// document, reports this once and still counts the document as printed.
TEST_F(TransferAgent, HtmlIsPrintedAfterTheTransfersOfTheCycleAndStopsAtThePageLimit)
{
    Install(Configuration(
        {Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*.log")),
         Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), QStringLiteral("run.log")), "log"));
    const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
    // Already lies in the folder before the cycle, so printing does not depend on a download in
    // this direction; its 40 pages exceed the limit of 3.
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/long.html"), PagedHtml(40)));
    QTemporaryDir pdf;
    CFileTransferAgent agent(ConfigurationPath());
    // Printing goes to PDF files named after the document, long.html to long.pdf, whose text can
    // then be checked.
    agent.SetPdfOutputDirectory(pdf.path());
    agent.SetPrintPageLimit(3);
    ASSERT_TRUE(agent.Execute());
    // Execute can return before printing has ended; without this wait the checks on the PDF and
    // the moved file would race with it.
    ASSERT_TRUE(agent.WaitForPrinting(60000));

    EXPECT_TRUE(QFileInfo::exists(reports + QStringLiteral("/printed/long.html")));
    const QString text = PdfText(pdf.filePath(QStringLiteral("long.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("long.html page 3"))) << qPrintable(text.left(2000));
    EXPECT_FALSE(text.contains(QStringLiteral("long.html page 4")));
    // Checks the content as well as the page line, so text of a later page cannot have slipped
    // onto the third.
    EXPECT_FALSE(text.contains(QStringLiteral("Result section 4:")));
    const QStringList truncated = QString::fromUtf8(ReadFile(EventLog()).mid(m_logOffset))
                                      .split(QLatin1Char('\n'))
                                      .filter(QString::number(TransferServiceEvents::PRINT_TRUNCATED));
    EXPECT_EQ(truncated.size(), 1);
    // The download of the cycle was done before anything was printed.
    const QString traces = QString::fromUtf8(ReadFile(TraceLog()).mid(m_traceOffset));
    const qsizetype downloaded = traces.indexOf(QString::number(TransferServiceEvents::DOWNLOAD_DONE));
    const qsizetype printed = traces.indexOf(QStringLiteral("successfully printed"));
    // indexOf gives -1 for a text not found, and -1 would pass as the earlier position. Both must
    // be found before their order means anything.
    ASSERT_GE(downloaded, 0);
    ASSERT_GE(printed, 0);
    EXPECT_LT(downloaded, printed);
}

// A line break is legal in a Linux file name. Written raw, the rest of the name would begin a line
// of its own and read like a real error entry.
TEST_F(TransferAgent, AFileNameWithALineBreakStaysOnOneTraceLine)
{
    Install(Configuration({Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"))}));
    const QString name = QStringLiteral("evil\nERROR 310012 : forged.log");
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), name), "log"));
    CFileTransferAgent agent(ConfigurationPath());
    ASSERT_TRUE(agent.Execute());
    // The file keeps its true name on disk; only the logged form is escaped.
    ASSERT_TRUE(QFileInfo::exists(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/") + name)));

    const QStringList traced = Traced(QStringLiteral("forged.log"));
    ASSERT_FALSE(traced.isEmpty());
    // Here the break has to appear as a backslash and the letter n, within the same line as the
    // rest of the name.
    for (const QString& line : traced)
        EXPECT_TRUE(line.contains(QStringLiteral("evil\\nERROR 310012 : forged.log"))) << qPrintable(line);
    const QStringList logged = QString::fromUtf8(ReadFile(EventLog()).mid(m_logOffset)).split(QLatin1Char('\n'));
    // Looks through the event log as well as the trace, since either could be broken into a forged
    // line.
    for (const QString& line : logged + Traced(QString()))
        EXPECT_FALSE(line.startsWith(QStringLiteral("ERROR 310012 : forged"))) << qPrintable(line);
}
}
