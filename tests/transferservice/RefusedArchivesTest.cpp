// A bundle whose archive unpacking refuses (for what stands on an entry's way in the download
// folder, or for what it holds) is named once with the cause and not downloaded again while the
// instrument lists it unchanged: it stays there, and its downloaded copy in the folder. A changed
// bundle is downloaded again. So is a bundle kept on the instrument downloaded once. No staging folder of an unpacking stays behind, also while another
// account exchanges a subfolder the entries go into with its own link.

#include "TransferAgentFixture.h"

#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace TransferAgentTests
{
namespace
{
// The names of the folder that an unpacking of its own makes on its way and takes away again:
// its staging folders and the archive set aside under a private name.
QStringList UnpackingLeftOvers(const QString& folder)
{
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .filter(QStringLiteral(".unpack-"));
}
} // namespace

TEST_F(LinkedFolders, ARefusedArchiveIsNamedOnceAndDownloadedAgainOnlyOnceItChanges)
{
    struct Case
    {
        const char* what;
        const char* cause; // what the event says of it
    };
    const Case cases[] = {
        {"another account's subfolder on an entry's way", "belongs to account"},
        {"a link on an entry's way", "is a symbolic link, which is not followed"},
        {"an entry that leaves the folder", "would be written outside the destination"},
        {"a damaged archive", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(QDir(Base()).removeRecursively());
        Install(Configuration(
            {Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, true)}));
        const QString results = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/Results"));
        const QString remote = Remote(QStringLiteral("RESULT_AS"), QStringLiteral("run.zip"));
        QTemporaryDir outside;
        const QString what = QLatin1String(c.what);
        const QString sub = results + QStringLiteral("/sub");
        const auto writeArchive = [&](const QByteArray& mark) {
            if (what == QLatin1String("a damaged archive"))
                return WriteFile(remote, "PK\x03\x04 not an archive " + mark);
            if (what == QLatin1String("an entry that leaves the folder"))
                return WriteZip(remote, {{"../escape.txt", mark}, {"top.txt", mark}});
            return WriteZip(remote, {{"sub/a.txt", mark}, {"top.txt", mark}});
        };
        if (what == QLatin1String("another account's subfolder on an entry's way")) {
            ASSERT_TRUE(QDir().mkpath(sub));
            ASSERT_EQ(::chown(QFile::encodeName(sub).constData(), ::geteuid() == 0 ? kOtherAccount : 0, 0), 0);
        } else if (what == QLatin1String("a link on an entry's way")) {
            ASSERT_TRUE(QFile::link(outside.path(), sub));
        }
        ASSERT_TRUE(writeArchive("1"));

        CFileTransferAgent agent(ConfigurationPath());
        for (int cycle = 0; cycle < 4; ++cycle)
            ASSERT_TRUE(agent.Execute());
        // Downloaded once, named once with the cause, left on the instrument and as downloaded.
        EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), 1);
        EXPECT_EQ(Requests(QStringLiteral("RemoveFile")), 0);
        EXPECT_TRUE(QFileInfo::exists(remote));
        EXPECT_EQ(ReadFile(results + QStringLiteral("/run.zip")), ReadFile(remote));
        QStringList named = Events(QString::number(TransferServiceEvents::ARCHIVE_REFUSED));
        ASSERT_EQ(named.size(), 1) << qPrintable(named.join(QLatin1Char('\n')));
        EXPECT_TRUE(named.front().contains(QStringLiteral("run.zip"))) << qPrintable(named.front());
        EXPECT_TRUE(named.front().contains(QLatin1String(c.cause))) << qPrintable(named.front());
        EXPECT_EQ(Logged(TransferServiceEvents::UNPACK_FAILED), 0);
        EXPECT_EQ(UnpackingLeftOvers(results), QStringList());
        EXPECT_FALSE(QFileInfo::exists(results + QStringLiteral("/top.txt")));
        EXPECT_TRUE(QDir(outside.path()).isEmpty());

        // Changed on the instrument: downloaded once more, and refused once more.
        ASSERT_TRUE(writeArchive("22"));
        for (int cycle = 0; cycle < 3; ++cycle)
            ASSERT_TRUE(agent.Execute());
        EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), 2);
        named = Events(QString::number(TransferServiceEvents::ARCHIVE_REFUSED));
        EXPECT_EQ(named.size(), 2) << qPrintable(named.join(QLatin1Char('\n')));

        // Nothing in the way any more and a sound archive: unpacked, and removed on the instrument.
        QDir(sub).removeRecursively();
        QFile::remove(sub);
        ASSERT_TRUE(WriteZip(remote, {{"sub/a.txt", "333"}, {"top.txt", "333"}}));
        ASSERT_TRUE(agent.Execute());
        EXPECT_FALSE(QFileInfo::exists(remote));
        EXPECT_EQ(ReadFile(sub + QStringLiteral("/a.txt")), QByteArray("333"));
        EXPECT_EQ(UnpackingLeftOvers(results), QStringList());
    }
}

// A bundle kept on the instrument is unpacked once: its archive goes once unpacked, and it is not
// downloaded again while the instrument lists it unchanged; changed, it is downloaded and unpacked
// again (its entry kept beside the first one's).
TEST_F(TransferAgent, ABundleKeptOnTheInstrumentIsDownloadedOnceUntilItChanges)
{
    Install(Configuration(
        {Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*.zip"), true, true)}));
    const QString results = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/Results"));
    const QString remote = Remote(QStringLiteral("RESULT_AS"), QStringLiteral("run.zip"));
    ASSERT_TRUE(WriteZip(remote, {{"result.txt", "1"}}));
    CFileTransferAgent agent(ConfigurationPath());
    for (int cycle = 0; cycle < 3; ++cycle)
        ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), 1);
    EXPECT_EQ(Requests(QStringLiteral("RemoveFile")), 0);
    EXPECT_TRUE(QFileInfo::exists(remote));
    EXPECT_EQ(Files(results), QStringList{QStringLiteral("result.txt")});

    ASSERT_TRUE(WriteZip(remote, {{"result.txt", "22"}}));
    for (int cycle = 0; cycle < 3; ++cycle)
        ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), 2);
    EXPECT_EQ(ReadFile(results + QStringLiteral("/result.txt")), QByteArray("1"));
    EXPECT_EQ(Files(results).size(), 2);
    EXPECT_EQ(Logged(TransferServiceEvents::KEPT_BESIDE), 1);
}

// Another account that may write the download folder (a lab group's, 0777) exchanges the
// subfolder the entries of every bundle go into with its own link to a folder of root's alone,
// every 0.2 ms, while the agent downloads and unpacks bundles cycle after cycle. Each bundle is
// unpacked into the real subfolder or refused and downloaded no more; nothing reaches root's
// folder, and no staging folder or archive set aside stays behind.
TEST_F(LinkedFolders, UnpackingLeavesNoStagingFolderWhileAnotherAccountExchangesASubfolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root unpacks against another account's exchanges of a subfolder";
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "setpriv is not installed";
    // Below the build folder, which the other account may pass through.
    QTemporaryDir holder(TestPaths::BuildDir() + QStringLiteral("/unpack-race-XXXXXX"));
    ASSERT_TRUE(holder.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(holder.path()).constData(), 0755), 0);
    CFileTransferAgentConfiguration configuration = Configuration(
        {Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, true)});
    configuration.SetBaseDirectory(holder.filePath(QStringLiteral("instruments")));
    Install(configuration);
    const QString results = holder.filePath(QStringLiteral("instruments/Ondrivo-1/import/Results"));
    for (const QString& folder :
         {holder.filePath(QStringLiteral("instruments")), holder.filePath(QStringLiteral("instruments/Ondrivo-1")),
          holder.filePath(QStringLiteral("instruments/Ondrivo-1/import"))})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_TRUE(QDir().mkpath(results + QStringLiteral("/sub")));
    ASSERT_EQ(::chmod(QFile::encodeName(results).constData(), 0777), 0);
    const QString rootOnly = holder.filePath(QStringLiteral("root-only"));
    ASSERT_TRUE(QDir().mkpath(rootOnly));
    ASSERT_EQ(::chmod(QFile::encodeName(rootOnly).constData(), 0700), 0);
    constexpr int kBundles = 40;
    for (int number = 0; number < kBundles; ++number) {
        const QByteArray mark = QByteArray::number(number);
        ASSERT_TRUE(WriteZip(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("b%1.zip").arg(number)),
                             {{"sub/deep/b" + mark + ".txt", mark}, {"sub/a" + mark + ".txt", mark}}));
    }

    QProcess swapper;
    swapper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    swapper.start(QStringLiteral("setpriv"),
                  {QStringLiteral("--reuid"), QString::number(kOtherAccount), QStringLiteral("--regid"),
                   QString::number(kOtherAccount), QStringLiteral("--clear-groups"),
                   TestPaths::BuildDir() + QStringLiteral("/bin/folder-swapper"), QStringLiteral("4000"),
                   QStringLiteral("200"), results + QStringLiteral("/sub"), results + QStringLiteral("/.sub"),
                   rootOnly});
    ASSERT_TRUE(swapper.waitForStarted());
    CFileTransferAgent agent(ConfigurationPath());
    QElapsedTimer clock;
    clock.start();
    int cycles = 0;
    while (clock.elapsed() < 3500) {
        ASSERT_TRUE(agent.Execute());
        ++cycles;
    }
    ASSERT_TRUE(swapper.waitForFinished(30000));
    EXPECT_EQ(swapper.exitCode(), 0);
    EXPECT_GT(QString::fromLatin1(swapper.readAllStandardOutput()).trimmed().toLong(), 1000);

    EXPECT_EQ(QDir(rootOnly).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(UnpackingLeftOvers(results), QStringList());
    // Once the exchanges are over, what failed for a passing cause is unpacked; every bundle is
    // then unpacked (and gone from the instrument) or refused (and left there), and a refused one
    // is not downloaded again.
    for (int cycle = 0; cycle < 2; ++cycle)
        ASSERT_TRUE(agent.Execute());
    const QStringList left = Files(Remote(QStringLiteral("RESULT_AS")));
    EXPECT_EQ(Events(QString::number(TransferServiceEvents::ARCHIVE_REFUSED)).size(), left.size())
        << cycles << " cycles";
    const int downloads = Requests(QStringLiteral("DownloadFile"));
    for (int cycle = 0; cycle < 2; ++cycle)
        ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(Requests(QStringLiteral("DownloadFile")), downloads);
    EXPECT_EQ(UnpackingLeftOvers(results), QStringList());
    EXPECT_EQ(QDir(rootOnly).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
}
} // namespace TransferAgentTests
