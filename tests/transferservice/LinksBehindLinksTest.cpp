// Links behind the installation's own links, and the service's own files in a folder it sends
// from: a link another account put behind a followed link is not followed either, and the
// service's key, configuration and logs are never sent, whatever folder holds them.

#include "ServiceTestSupport.h"
#include "TransferAgentFixture.h"
#include "tests/checksum/TestKey.h"

#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include "platform/service/ServiceRecord.h"

#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace ServiceTestSupport;

namespace TransferAgentTests
{
// Root links a download folder, an upload folder or the base directory itself to a folder of a
// share others may write (mode 0777); another account replaces that folder by its own link to a
// folder of root's alone. The link behind the link is not followed: the folder (or, for the base
// directory, the cycle) is left out, named with that link and its owner (310026), nothing is read
// from or written into root's folder, and the instrument's other folders transfer.
TEST_F(LinkedFolders, ALinkOfAnotherAccountBehindTheInstallationsLinkIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes a link of the installation's and one of another account";
    struct Case
    {
        const char* what;
        const char* linked; // below the instrument's folder; empty: the base directory
    };
    const Case cases[] = {
        {"the download folder", "import/Results"},
        {"the upload folder", "export/Worklists"},
        {"the base directory", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(QDir(Base()).removeRecursively());
        QTemporaryDir share;
        ASSERT_EQ(::chmod(QFile::encodeName(share.path()).constData(), 0777), 0);
        const QString target = share.filePath(QStringLiteral("target"));
        QTemporaryDir secret;
        ASSERT_TRUE(WriteFile(secret.filePath(QStringLiteral("secret.xml")), "<secret/>"));
        Age(secret.filePath(QStringLiteral("secret.xml")));
        const QString linked = QLatin1String(c.linked);
        const bool baseLinked = linked.isEmpty();
        CFileTransferAgentConfiguration configuration = Configuration(
            {Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*")),
             Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*.xml"))});
        // The base directory itself: the installation's link to the share, whose folder holds the
        // instruments' folders until it is replaced.
        if (baseLinked) {
            configuration.SetBaseDirectory(m_root.filePath(QStringLiteral("base-link")));
            ASSERT_TRUE(QFile::link(target, configuration.GetBaseDirectory()));
            ASSERT_TRUE(QDir().mkpath(target));
        }
        Install(configuration);
        const QString base = configuration.GetBaseDirectory();
        const QString instrument = base + QStringLiteral("/Ondrivo-1/");
        if (!baseLinked) {
            ASSERT_TRUE(QDir(instrument + linked).removeRecursively());
            ASSERT_TRUE(QFile::link(target, instrument + linked));
        }
        // The installation's link is root's; the share's folder in its place another account's link.
        ASSERT_TRUE(QDir(target).removeRecursively());
        ASSERT_TRUE(QFile::link(secret.path(), target));
        ASSERT_EQ(::lchown(QFile::encodeName(target).constData(), kOtherAccount, kOtherAccount), 0);
        // A work list in the upload folder where that folder is not behind the link.
        if (linked == QLatin1String("import/Results")) {
            ASSERT_TRUE(WriteFile(instrument + QStringLiteral("export/Worklists/wl1.xml"), "<worklist/>"));
            Age(instrument + QStringLiteral("export/Worklists/wl1.xml"));
        }
        ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("data.bin")), "result"));

        CFileTransferAgent agent(ConfigurationPath());
        for (int cycle = 0; cycle < 3; ++cycle)
            EXPECT_EQ(agent.Execute(), !baseLinked);

        // Root's folder is as it was.
        EXPECT_EQ(QDir(secret.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("secret.xml")});
        EXPECT_EQ(ReadFile(secret.filePath(QStringLiteral("secret.xml"))), QByteArray("<secret/>"));
        const QStringList sent = Files(Remote(QStringLiteral("WORKLIST")));
        EXPECT_FALSE(sent.contains(QStringLiteral("secret.xml")));
        // The other folder transfers.
        EXPECT_EQ(sent,
                  linked == QLatin1String("import/Results") ? QStringList{QStringLiteral("wl1.xml")} : QStringList());
        EXPECT_EQ(ReadFile(instrument + QStringLiteral("import/Results/data.bin")),
                  linked == QLatin1String("export/Worklists") ? QByteArray("result") : QByteArray());
        // Named once, with the link behind the link and its owner.
        const QStringList named = Events(QString::number(TransferServiceEvents::FOREIGN_LINK));
        ASSERT_EQ(named.size(), 1);
        EXPECT_TRUE(named.front().contains(target + QStringLiteral(" is a symbolic link"))) << qPrintable(named[0]);
        EXPECT_TRUE(named.front().contains(QString::number(kOtherAccount))) << qPrintable(named[0]);
        EXPECT_TRUE(Events(QString::number(TransferServiceEvents::DIRECTORY_MISSING)).isEmpty());
    }
}

// A step another account can change, on the way to the base directory or to a transfer folder:
// a folder of that account's, or a folder or link of root's in a folder it may write (where it
// could exchange it with its own link, or move root's link to a root-only folder into its place).
// The folder it leads to is left out alone (the base directory: the cycle), named once with the
// step, its owner and its mode (310026); nothing is read from or written into root's folder. What
// worked goes on: a sticky parent (as /tmp), a transfer folder that users may write themselves.
TEST_F(LinkedFolders, AStepAnotherAccountCanChangeLeavesOutItsFolderAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root gives folders to another account";
    struct Case
    {
        const char* what;
        const char* path;   // below the instrument's folder ("@" the base directory's parent)
        mode_t mode;        // given to it
        bool theirs;        // it becomes the other account's
        const char* linked; // below the instrument's folder: made root's link to root's folder
        const char* named;  // the step named, below the instrument's folder ("@": the base's parent)
        quint32 namedMode;
        bool uploaded;
        bool downloaded;
    };
    const Case cases[] = {
        {"the upload folder's parent may be written by others", "export", 0777, false, nullptr, "export", 0777, false,
         true},
        {"root's link moved into the upload folder's place", "export", 0777, false, "export/Worklists", "export", 0777,
         false, true},
        {"the upload folder is the other account's", "export/Worklists", 0755, true, nullptr, "export/Worklists", 0755,
         false, true},
        {"the download folder's parent may be written by its group", "import", 0775, false, nullptr, "import", 0775,
         true, false},
        {"the base directory's parent may be written by others", "@", 0777, false, nullptr, "@", 0777, false, false},
        {"the base directory is the other account's", "@/instruments", 0755, true, nullptr, "@/instruments", 0755,
         false, false},
        {"a sticky parent as /tmp", "export", 01777, false, nullptr, nullptr, 0, true, true},
        {"an upload folder users drop files into", "export/Worklists", 0777, false, nullptr, nullptr, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QTemporaryDir secret;
        ASSERT_TRUE(WriteFile(secret.filePath(QStringLiteral("secret.xml")), "<secret/>"));
        Age(secret.filePath(QStringLiteral("secret.xml")));
        CFileTransferAgentConfiguration configuration = Configuration(
            {Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*")),
             Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*.xml"))});
        // A tree of its own for each case.
        const QString parent = m_root.filePath(QStringLiteral("shared-%1").arg(&c - cases));
        configuration.SetBaseDirectory(parent + QStringLiteral("/instruments"));
        Install(configuration);
        const QString instrument = configuration.GetBaseDirectory() + QStringLiteral("/Ondrivo-1/");
        const auto place = [&](const char* relative) {
            const QString text = QLatin1String(relative);
            return text.startsWith(QLatin1Char('@')) ? parent + text.mid(1) : instrument + text;
        };
        ASSERT_TRUE(WriteFile(instrument + QStringLiteral("export/Worklists/wl1.xml"), "<worklist/>"));
        Age(instrument + QStringLiteral("export/Worklists/wl1.xml"));
        if (c.linked) {
            ASSERT_TRUE(QDir(place(c.linked)).removeRecursively());
            ASSERT_TRUE(QFile::link(secret.path(), place(c.linked)));
        }
        const QByteArray path = QFile::encodeName(place(c.path));
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        if (c.theirs) {
            ASSERT_EQ(::lchown(path.constData(), kOtherAccount, kOtherAccount), 0);
        }
        ASSERT_TRUE(WriteFile(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("data.bin")), "result"));

        CFileTransferAgent agent(ConfigurationPath());
        const bool baseLeftOut = c.named && QLatin1String(c.named).startsWith(QLatin1Char('@'));
        for (int cycle = 0; cycle < 3; ++cycle)
            EXPECT_EQ(agent.Execute(), !baseLeftOut);

        // Root's folder is as it was, and nothing of it was sent.
        EXPECT_EQ(QDir(secret.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("secret.xml")});
        const QStringList sent = Files(Remote(QStringLiteral("WORKLIST")));
        EXPECT_FALSE(sent.contains(QStringLiteral("secret.xml")));
        EXPECT_EQ(sent, c.uploaded ? QStringList{QStringLiteral("wl1.xml")} : QStringList());
        if (!c.linked) {
            EXPECT_EQ(QFileInfo::exists(instrument + QStringLiteral("export/Worklists/wl1.xml")), !c.uploaded);
        }
        EXPECT_EQ(ReadFile(instrument + QStringLiteral("import/Results/data.bin")),
                  c.downloaded ? QByteArray("result") : QByteArray());
        EXPECT_EQ(QFileInfo::exists(Remote(QStringLiteral("RESULT_AS"), QStringLiteral("data.bin"))), !c.downloaded);
        // Named once, with the step, its owner and its mode; not as a missing folder.
        const QStringList named = Events(QString::number(TransferServiceEvents::FOREIGN_LINK));
        ASSERT_EQ(named.size(), c.named ? 1 : 0) << qPrintable(named.join(QLatin1Char('\n')));
        if (c.named) {
            const QString text = named.front();
            EXPECT_TRUE(text.contains(place(c.named) + QStringLiteral(" is a folder"))) << qPrintable(text);
            EXPECT_TRUE(text.contains(QStringLiteral("user id %1)").arg(c.theirs ? kOtherAccount : 0u)))
                << qPrintable(text);
            EXPECT_TRUE(text.contains(QStringLiteral(" of mode %1 ").arg(c.namedMode, 4, 8, QLatin1Char('0'))))
                << qPrintable(text);
        }
        EXPECT_TRUE(Events(QString::number(TransferServiceEvents::DIRECTORY_MISSING)).isEmpty());
        // The base directory's parent as it was, for the temporary folder's removal.
        ASSERT_EQ(::chmod(QFile::encodeName(parent).constData(), 0755), 0);
    }
}

// An upload folder that is the installation's link to the folder of the service's own key file,
// of its configuration or of its logs: the service's files stay where they are, unsent and
// unmoved, each named once (310032), while another file of the folder is sent.
TEST_F(LinkedFolders, TheServicesOwnFilesAreNeverSentFromAFolderThatHoldsThem)
{
    for (const char* c : {"the key's folder", "the configuration's folder", "the log folder"}) {
        SCOPED_TRACE(c);
        SetUp();
        ASSERT_TRUE(QDir(Base()).removeRecursively());
        CTestKey key;
        // Every name the service's files have there (the logging configuration beside the logs is
        // not one of them, and stays out of it).
        const QString pattern = QStringLiteral("*.txt;*.log;*.key;*.xml");
        Install(Configuration({Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, pattern)}));
        const QString what = QLatin1String(c);
        const QString folder = what == QLatin1String("the key's folder") ? QFileInfo(key.Path()).absolutePath()
                               : what == QLatin1String("the configuration's folder")
                                   ? QFileInfo(ConfigurationPath()).absolutePath()
                                   : s_logs->path();
        // A file of another's in that folder, which is sent.
        const QString other = folder + QStringLiteral("/notes.txt");
        ASSERT_TRUE(WriteFile(other, "notes"));
        Age(other);
        const QString worklists = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export/Worklists"));
        ASSERT_TRUE(QDir(worklists).removeRecursively());
        ASSERT_TRUE(QFile::link(folder, worklists));
        QMap<QString, QByteArray> before;
        for (const QString& name : QDir(folder).entryList(pattern.split(QLatin1Char(';')), QDir::Files))
            before.insert(name, ReadFile(folder + QLatin1Char('/') + name));

        CFileTransferAgent agent(ConfigurationPath());
        for (int cycle = 0; cycle < 3; ++cycle)
            ASSERT_TRUE(agent.Execute());

        EXPECT_EQ(Files(Remote(QStringLiteral("WORKLIST"))), QStringList{QStringLiteral("notes.txt")});
        const QStringList sent = Files(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("sent")));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_TRUE(sent.front().startsWith(QStringLiteral("notes_")));
        before.remove(QStringLiteral("notes.txt"));
        for (auto file = before.cbegin(); file != before.cend(); ++file) {
            SCOPED_TRACE(qPrintable(file.key()));
            EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + file.key()));
        }
        EXPECT_EQ(ReadFile(key.Path()), QByteArray(CTestKey::HEX) + "\n");
        const QStringList named = Events(QString::number(TransferServiceEvents::OWN_FILE));
        // Each of the service's files there once, however often a log among them changed.
        EXPECT_EQ(named.size(), before.size()) << qPrintable(named.join(QLatin1Char('\n')));
        for (const QString& line : named)
            EXPECT_TRUE(line.contains(QStringLiteral("of the transfer service"))) << qPrintable(line);
        ASSERT_TRUE(QFile::remove(worklists));
    }
}
// The system-scope settings of this process in a folder of the test's while it lives; Qt's own
// folder again afterwards.
class CSystemSettingsFolder
{
public:
    CSystemSettingsFolder()
    {
        qputenv("DS_SYSTEM_SETTINGS_DIR", QFile::encodeName(m_dir.path()));
        platform::ApplySystemSettingsDirectory();
    }
    ~CSystemSettingsFolder()
    {
        qunsetenv("DS_SYSTEM_SETTINGS_DIR");
        const QString standard = QLibraryInfo::path(QLibraryInfo::SettingsPath);
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, standard);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, standard);
    }
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// An upload folder that is the installation's link to the folder of the service's system-scope
// settings file, or to that of the suite's settings file that names the key file: the settings
// file stays where it is, unsent and unmoved, named once (310032), while another file is sent.
TEST_F(LinkedFolders, TheServicesSettingsFilesAreNeverSentFromAFolderThatHoldsThem)
{
    const struct
    {
        const char* what;
        const char* file; // below the settings folder
    } cases[] = {
        {"the settings file", "KELMORA GmbH/KELMORA FileTransfer Service.conf"},
        {"the settings file that names the cipher key file", "KELMORA/Ondrivo Desk Suite.conf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(QDir(Base()).removeRecursively());
        const CSystemSettingsFolder settings;
        const QString file = settings.Path() + QLatin1Char('/') + QLatin1String(c.file);
        const QByteArray content = "[General]\nRootDir=/srv/xfer\n";
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        ASSERT_TRUE(WriteFile(file, content));
        Age(file);
        const QString other = QFileInfo(file).absolutePath() + QStringLiteral("/notes.txt");
        ASSERT_TRUE(WriteFile(other, "notes"));
        Age(other);
        Install(Configuration({Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*"))}));
        const QString worklists = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export/Worklists"));
        ASSERT_TRUE(QDir(worklists).removeRecursively());
        ASSERT_TRUE(QFile::link(QFileInfo(file).absolutePath(), worklists));

        CFileTransferAgent agent(ConfigurationPath());
        for (int cycle = 0; cycle < 3; ++cycle)
            ASSERT_TRUE(agent.Execute());

        EXPECT_EQ(Files(Remote(QStringLiteral("WORKLIST"))), QStringList{QStringLiteral("notes.txt")});
        EXPECT_EQ(ReadFile(file), content);
        const QStringList named = Events(QString::number(TransferServiceEvents::OWN_FILE));
        ASSERT_EQ(named.size(), 1) << qPrintable(named.join(QLatin1Char('\n')));
        EXPECT_TRUE(named.front().contains(
            QStringLiteral("%1 is %2 of the transfer service")
                .arg(worklists + QLatin1Char('/') + QFileInfo(file).fileName(), QLatin1String(c.what))))
            << qPrintable(named.front());
        ASSERT_TRUE(QFile::remove(worklists));
    }
}
} // namespace TransferAgentTests
