// A downloaded file or an unpacked entry never replaces a local file: it is kept beside it under
// a time-stamped name with an event naming both, and octets the folder already holds add nothing.

#include "TransferAgentFixture.h"

#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include <QRegularExpression>

namespace TransferAgentTests
{
TEST_F(TransferAgent, ADownloadOrAnUnpackedEntryNeverReplacesALocalFile)
{
    struct Case
    {
        const char* what;
        bool unzip;
        // The instrument's file (RESULT_AS) and, for bundles, its one entry "existing.bin".
        const char* remoteName;
        QByteArray received;
        // What the local folder holds before under the name that is received.
        const char* localName;
        QByteArray local;
        bool keptBeside;
    };
    const QByteArray received = "received data";
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    for (const Case& c : {
             Case{"a download over other octets", false, "existing.bin", received, "existing.bin", "local data", true},
             Case{"an unpacked entry over other octets", true, "bundle.zip", received, "existing.bin", "local data",
                  true},
             Case{"a bundle over a local file of its name", true, "bundle.zip", received, "bundle.zip", "local zip",
                  false},
             Case{"a download of the octets already there", false, "existing.bin", received, "existing.bin", received,
                  false},
             Case{"an unpacked entry already there", true, "bundle.zip", received, "existing.bin", received, false},
         }) {
        SCOPED_TRACE(c.what);
        SetUp();
        Install(Configuration(
            {CDirectoryConfiguration(QStringLiteral("import"), FT_RESULT_AS, false, c.unzip, QStringLiteral("*"), false,
                                     false, ORIENTATION_PORTRAIT, QStringLiteral("printed"))}));
        const QString folder = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import"));
        const QString local = folder + QLatin1Char('/') + QLatin1String(c.localName);
        ASSERT_TRUE(WriteFile(local, c.local));
        const QString remote = Remote(QStringLiteral("RESULT_AS"), QLatin1String(c.remoteName));
        if (c.unzip)
            ASSERT_TRUE(WriteZip(remote, {{"existing.bin", c.received}}));
        else
            ASSERT_TRUE(WriteFile(remote, c.received));

        CFileTransferAgent agent(ConfigurationPath());
        ASSERT_TRUE(agent.Execute());

        // The local file is as it was; the instrument's copy is gone, the transfer done.
        EXPECT_EQ(ReadFile(local), c.local);
        EXPECT_FALSE(QFileInfo::exists(remote));
        EXPECT_EQ(agent.GetWaitingJobs().Count(), 0);
        const QStringList files = Files(folder);
        const QStringList beside = files.filter(QRegularExpression(QStringLiteral("^existing_\\d{14}\\.bin$")));
        const QStringList logged = QString::fromUtf8(ReadFile(EventLog()).mid(m_logOffset))
                                       .split(QLatin1Char('\n'))
                                       .filter(QString::number(TransferServiceEvents::KEPT_BESIDE));
        if (c.keptBeside) {
            ASSERT_EQ(beside.size(), 1) << qPrintable(files.join(QLatin1Char(' ')));
            const QString keptAs = folder + QLatin1Char('/') + beside.front();
            EXPECT_EQ(ReadFile(keptAs), c.received);
            ASSERT_EQ(logged.size(), 1);
            EXPECT_TRUE(logged.front().contains(local)) << qPrintable(logged.front());
            EXPECT_TRUE(logged.front().contains(keptAs)) << qPrintable(logged.front());
            EXPECT_EQ(files.size(), 2) << qPrintable(files.join(QLatin1Char(' ')));
        } else {
            EXPECT_EQ(beside, QStringList());
            EXPECT_EQ(logged, QStringList());
            // A bundle is unpacked beside the local file of its name, which stays.
            if (QByteArray(c.localName) == "bundle.zip") {
                EXPECT_EQ(ReadFile(folder + QStringLiteral("/existing.bin")), c.received);
            }
            EXPECT_EQ(files.size(), QByteArray(c.localName) == "bundle.zip" ? 2 : 1)
                << qPrintable(files.join(QLatin1Char(' ')));
        }
        QDir(Base()).removeRecursively();
    }
}

// A download repeated after the instrument failed to remove its copy finds its own earlier
// copy and adds nothing: no second copy, no event.
TEST_F(TransferAgent, ADownloadRepeatedAfterAFailedRemovalAddsNoCopy)
{
    for (const bool unzip : {false, true}) {
        SCOPED_TRACE(unzip ? "bundle" : "file");
        SetUp();
        Install(Configuration(
            {CDirectoryConfiguration(QStringLiteral("import"), FT_RESULT_AS, false, unzip, QStringLiteral("*"), false,
                                     false, ORIENTATION_PORTRAIT, QStringLiteral("printed"))}));
        const QString remote = Remote(QStringLiteral("RESULT_AS"), QStringLiteral("r.zip"));
        if (unzip)
            ASSERT_TRUE(WriteZip(remote, {{"r.bin", "data"}}));
        else
            ASSERT_TRUE(WriteFile(remote, "data"));
        s_standin->Options().failingOperations = {QStringLiteral("RemoveFile")};
        CFileTransferAgent agent(ConfigurationPath());
        ASSERT_TRUE(agent.Execute());
        s_standin->Options().failingOperations.clear();
        EXPECT_EQ(agent.GetWaitingJobs().Count(), 1);
        const QString folder = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import"));
        const QStringList first = Files(folder);
        ASSERT_TRUE(agent.Execute());
        EXPECT_EQ(agent.GetWaitingJobs().Count(), 0);
        EXPECT_FALSE(QFileInfo::exists(remote));
        EXPECT_EQ(Files(folder), first);
        EXPECT_EQ(Files(folder), QStringList{unzip ? QStringLiteral("r.bin") : QStringLiteral("r.zip")});
        EXPECT_EQ(Logged(TransferServiceEvents::KEPT_BESIDE), 0);
        QDir(Base()).removeRecursively();
    }
}
// A file kept on the instrument whose download was kept beside a local file of other content
// counts as transferred: the next cycles do not download it again.
TEST_F(TransferAgent, AKeptFileStoredBesideALocalFileIsNotDownloadedAgain)
{
    Install(Configuration({Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"), true)}));
    const QString local = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/run.log"));
    ASSERT_TRUE(WriteFile(local, "edited here"));
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), QStringLiteral("run.log")), "the instrument's log"));
    CFileTransferAgent agent(ConfigurationPath());
    ASSERT_TRUE(agent.Execute());
    const int downloads = Requests(QStringLiteral("DownloadFile"));
    EXPECT_GT(downloads, 0);
    EXPECT_EQ(Logged(TransferServiceEvents::KEPT_BESIDE), 1);
    ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), downloads);
    EXPECT_EQ(ReadFile(local), QByteArray("edited here"));
    EXPECT_EQ(Files(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import"))).size(), 2);
    EXPECT_EQ(Logged(TransferServiceEvents::KEPT_BESIDE), 1);
}
}
