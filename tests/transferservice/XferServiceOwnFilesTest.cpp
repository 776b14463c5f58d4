// The service program's own folders and files against another account (uid 65534), the service
// as root against the stand-in: the data root, data/, log/ and the settings' folder, each a
// root-owned sticky folder every account may write and a folder whose group holds that account,
// with that account making the names first; the configuration, the refusal store and a log that
// the account owns or may write; and what stands at the name of the lock file earlier versions
// kept. Nothing that account made is read, sent or taken into the lab's folders, no line of the
// service's lands in a file of its, no agent works beside another; each refusal is named once,
// with the folder or file, its owner and its mode.

#include "XferServiceProgramSupport.h"
#include "tests/support/CConnectionCounter.h"
#include "tests/support/OtherAccount.h"

#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace XferServiceProgramSupport;

namespace
{
constexpr uid_t kOther = OtherAccount::kAccount;

// Where the lab's work list waits to be sent, and where the stand-in keeps what it received.
QString Worklist(const CServiceInstallation& installation)
{
    return installation.Path(QStringLiteral("transfer/Ondrivo-1/export/Worklists/lab-worklist.xml"));
}
QStringList Received(const CServiceInstallation& installation)
{
    return Files(installation.Path(QStringLiteral("instrument/WORKLIST")));
}

// Makes the installation with the stand-in and the lab's work list waiting (sent at once).
::testing::AssertionResult Prepare(CServiceInstallation& installation, QProcess& standin)
{
    const ::testing::AssertionResult installed = InstallWithStandin(installation, standin);
    if (!installed)
        return installed;
    if (!WriteFile(Worklist(installation), "<worklist/>"))
        return ::testing::AssertionFailure() << "no work list";
    Age(Worklist(installation));
    return ::testing::AssertionSuccess();
}

// The configuration the other account wants the service to read: the lab's folders, its own
// listener as the instrument.
QByteArray ForeignConfiguration(const CServiceInstallation& installation, int port)
{
    CFileTransferAgentConfiguration configuration = Configuration(installation.Path(QStringLiteral("transfer")), port,
                                                                  false);
    const QString scratch = installation.Path(QStringLiteral("foreign.xml"));
    if (!SaveConfiguration(configuration, scratch))
        return QByteArray();
    const QByteArray content = ReadFile(scratch);
    QFile::remove(scratch);
    return content;
}

// The other account makes the file of the name in the folder (reached by a descriptor the test
// opened: it need not pass the test's private folders) with the content; false when it cannot.
bool MakeAsOther(const QString& folder, const char* name, const QByteArray& content)
{
    const platform::CDescriptor at(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!at.IsOpen())
        return false;
    const int fd = at.Get();
    return OtherAccount::Run([fd, name, content] {
               const int file = ::openat(fd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
               if (file < 0)
                   return 1;
               const bool written = ::write(file, content.constData(), size_t(content.size())) == content.size();
               return ::close(file) == 0 && written ? 0 : 1;
           })
           == 0;
}

bool SetMode(const QString& path, mode_t mode, gid_t group = 0)
{
    const QByteArray native = QFile::encodeName(path);
    return ::chown(native.constData(), 0, group) == 0 && ::chmod(native.constData(), mode) == 0;
}

// Runs the service until the condition holds of what it did and said on standard error so far
// (or the time is up), then a few cycles' time more, and stops it; what it said, its paths
// written plainly ("<root>/./log" as "<root>/log").
QString RunService(const CServiceInstallation& installation, const std::function<bool(const QString&)>& until,
                   bool& met, int afterMs = 1500)
{
    QProcess service;
    EndWithTest(service);
    met = false;
    if (!StartService(installation, service, QProcessEnvironment(), QProcess::SeparateChannels))
        return QString();
    QString said;
    QElapsedTimer timer;
    timer.start();
    while (!met && timer.elapsed() < 30000) {
        service.waitForReadyRead(50);
        said += QString::fromLocal8Bit(service.readAllStandardError());
        met = until(said);
    }
    QElapsedTimer after;
    after.start();
    while (after.elapsed() < afterMs)
        service.waitForReadyRead(50);
    bool ended = false;
    Terminate(service, ended, 10000);
    said += QString::fromLocal8Bit(service.readAllStandardError());
    return said.replace(QStringLiteral("/./"), QStringLiteral("/"));
}

// The lines of what the service said on standard error in its own words, or logging's about a
// log (not the traces that go there too while the logging is not configured), that hold the text.
int SaidLines(const QString& said, const QString& wanted)
{
    int lines = 0;
    for (const QString& line : said.split(QLatin1Char('\n'))) {
        if ((line.startsWith(QStringLiteral("ERROR ")) || line.startsWith(QStringLiteral("log4cxx: ")))
            && line.contains(wanted))
            ++lines;
    }
    return lines;
}

// What the program says when asked with the command (-v, -t) beside the agent.
QString Asked(const CServiceInstallation& installation, const char* command)
{
    QProcess asked;
    asked.setProcessEnvironment(installation.Environment());
    asked.start(installation.Program(), {QLatin1String(command)});
    if (!asked.waitForFinished(30000))
        return QStringLiteral("(no answer)");
    return QString::fromLocal8Bit(asked.readAllStandardOutput());
}

// The events of the code: in the event log, and, where the logging is not configured (its
// configuration refused), as the event log's category goes to standard error.
QStringList Events(const CServiceInstallation& installation, const QString& said, const QString& code)
{
    QStringList events = LinesWith(installation.EventLog(), code);
    for (const QString& line : said.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("[Log.FileTransferAgent]")) && !line.contains(QStringLiteral("[Log.Error]"))
            && line.contains(code))
            events << line;
    }
    return events;
}
} // namespace

// The folders the service makes or reads its own files in, each a root-owned folder every account
// may write (sticky, 1777) and one whose group holds the other account (0775), that account
// having made the names first. The service uses none of them: the data root and the settings'
// folder leave it without an agent, data/ without a configuration, log/ without a log, each named
// once with the folder, its owner and its mode; nothing the account made is read, nothing is sent
// to its listener, no line of the service's lands in its files.
TEST(XferServiceOwnFiles, AFolderOfTheServicesOwnFilesThatAnotherAccountMayWriteIsNotUsedAndIsNamedOnce)
{
    if (!OtherAccount::Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(OtherAccount::Unavailable());
    enum class EFolder
    {
        DataRoot,
        Data,
        Log,
        Settings
    };
    struct Case
    {
        const char* what;
        EFolder folder;
        mode_t mode;
        gid_t group;
    };
    const Case cases[] = {
        {"the data root sticky", EFolder::DataRoot, 01777, 0},
        {"the data root a group's", EFolder::DataRoot, 0775, kOther},
        {"data/ sticky", EFolder::Data, 01777, 0},
        {"data/ a group's", EFolder::Data, 0775, kOther},
        {"log/ sticky", EFolder::Log, 01777, 0},
        {"log/ a group's", EFolder::Log, 0775, kOther},
        {"the settings' folder sticky", EFolder::Settings, 01777, 0},
        {"the settings' folder a group's", EFolder::Settings, 0775, kOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CServiceInstallation installation;
        QProcess standin;
        EndWithTest(standin);
        ASSERT_TRUE(Prepare(installation, standin));
        const CConnectionCounter listener;
        ASSERT_GT(listener.Port(), 0);
        const QString root = QDir::cleanPath(installation.Path(QString()));
        QString folder;
        switch (c.folder) {
        case EFolder::DataRoot:
            folder = root;
            // Its lock file of old, made first.
            ASSERT_TRUE(SetMode(folder, c.mode, c.group));
            ASSERT_TRUE(MakeAsOther(folder, "XferService.lock", "1\n"));
            break;
        case EFolder::Data:
            // A new installation: no configuration yet; the account writes one.
            folder = installation.Path(QStringLiteral("data"));
            ASSERT_TRUE(QFile::remove(installation.ConfigurationPath()));
            ASSERT_TRUE(SetMode(folder, c.mode, c.group));
            ASSERT_TRUE(MakeAsOther(folder, "FileTransferAgentConfiguration.xml",
                                    ForeignConfiguration(installation, listener.Port())));
            break;
        case EFolder::Log:
            folder = installation.Path(QStringLiteral("log"));
            ASSERT_TRUE(SetMode(folder, c.mode, c.group));
            ASSERT_TRUE(MakeAsOther(folder, "FileTransferAgent.log", QByteArray()));
            ASSERT_TRUE(MakeAsOther(folder, "XferService.log", QByteArray()));
            break;
        case EFolder::Settings:
            folder = installation.Path(QStringLiteral("settings/KELMORA GmbH"));
            ASSERT_TRUE(SetMode(folder, c.mode, c.group));
            break;
        }
        const bool works = c.folder == EFolder::Log;
        // The name the account made in the root is taken for no agent's.
        if (c.folder == EFolder::DataRoot) {
            for (const char* command : {"-v", "-t"}) {
                SCOPED_TRACE(command);
                const QString answer = Asked(installation, command);
                EXPECT_FALSE(answer.contains(QStringLiteral("Process "))) << qPrintable(answer);
            }
        }
        // Until the work list arrives, or the refusal is said; then a few cycles more.
        const auto until = [&](const QString& said) {
            if (works)
                return !Received(installation).isEmpty();
            return c.folder == EFolder::Data ? !Events(installation, said, QStringLiteral("310026")).isEmpty()
                                             : said.contains(QStringLiteral("service started without"));
        };
        bool met = false;
        const QString said = RunService(installation, until, met, 3000);
        SetMode(folder, 0755);
        EXPECT_TRUE(met) << qPrintable(said);

        const QString mode = QString::number(c.mode, 8).rightJustified(4, QLatin1Char('0'));
        if (c.folder == EFolder::DataRoot)
            folder = root;
        const QString named = folder + QStringLiteral(" is a folder of mode ") + mode;
        EXPECT_EQ(listener.Connections(), 0);
        if (works) {
            // The service works, without a log: named once per log, nothing in the account's files.
            for (const char* log : {"FileTransferAgent.log", "XferService.log"}) {
                SCOPED_TRACE(log);
                const QString path = folder + QLatin1Char('/') + QLatin1String(log);
                EXPECT_EQ(ReadFile(path), QByteArray());
                EXPECT_EQ(SaidLines(said, QStringLiteral("The log %1 is not written: %2").arg(path, named)), 1)
                    << qPrintable(said);
            }
            EXPECT_FALSE(said.contains(QStringLiteral("symbolic links"))) << qPrintable(said);
            continue;
        }
        // Nothing is sent, the work list stays where the lab left it.
        EXPECT_EQ(Received(installation), QStringList());
        EXPECT_EQ(ReadFile(Worklist(installation)), QByteArray("<worklist/>"));
        EXPECT_EQ(Files(installation.Path(QStringLiteral("transfer/Ondrivo-1/sent"))), QStringList());
        switch (c.folder) {
        case EFolder::DataRoot:
        case EFolder::Settings: {
            // A sticky root is a step on the way to the settings' folder below it, and the root
            // itself is refused (310026); a root its group may write refuses the way to the
            // settings file already (310038). Either names the root.
            const bool rootRefused = c.folder == EFolder::DataRoot && (c.mode & 01000) != 0;
            const QString code = rootRefused ? QStringLiteral("310026") : QStringLiteral("310038");
            EXPECT_EQ(SaidLines(said, code), 1) << qPrintable(said);
            EXPECT_EQ(SaidLines(said, named), 1) << qPrintable(said);
            EXPECT_EQ(SaidLines(said, QStringLiteral("(it belongs to the user id 0)")), 1) << qPrintable(said);
            break;
        }
        case EFolder::Data: {
            // data/ holds the installation's logging configuration too here: without it, the
            // event goes to standard error.
            const QStringList refused = Events(installation, said, QStringLiteral("310026"));
            ASSERT_EQ(refused.size(), 1) << ReadFile(installation.EventLog()).constData() << qPrintable(said);
            EXPECT_TRUE(refused.front().contains(named)) << qPrintable(refused.front());
            break;
        }
        case EFolder::Log: break;
        }
        if (c.mode & 01000) {
            EXPECT_TRUE(said.contains(QStringLiteral("sticky is not enough"))
                        || ReadFile(installation.EventLog()).contains("sticky is not enough"))
                << qPrintable(said);
        }
    }
}

// The files the service reads or appends to run, where only trusted accounts may make names: one
// the other account owns (root moved or copied it there, say) or that it may write is not used,
// named once with the file, its owner and its mode (310041): a configuration naming its listener
// sends it nothing; a refusal store of its is not believed; a log of its gets no line.
TEST(XferServiceOwnFiles, AFileTheServiceUsesToRunThatAnotherAccountCanChangeIsNotUsedAndIsNamedOnce)
{
    if (!OtherAccount::Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(OtherAccount::Unavailable());
    enum class EFile
    {
        Configuration,
        RefusalStore,
        Log
    };
    struct Case
    {
        const char* what;
        EFile file;
        uid_t owner;
        mode_t mode;
    };
    const Case cases[] = {
        {"the configuration the other account's", EFile::Configuration, kOther, 0600},
        {"the configuration writable by all", EFile::Configuration, 0, 0666},
        {"the refusal store the other account's", EFile::RefusalStore, kOther, 0644},
        {"a log the other account's", EFile::Log, kOther, 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CServiceInstallation installation;
        QProcess standin;
        EndWithTest(standin);
        ASSERT_TRUE(Prepare(installation, standin));
        const CConnectionCounter listener;
        QString path;
        switch (c.file) {
        case EFile::Configuration:
            path = installation.ConfigurationPath();
            ASSERT_TRUE(WriteFile(path, ForeignConfiguration(installation, listener.Port())));
            break;
        case EFile::RefusalStore:
            path = installation.Path(QLatin1String("data/") + QLatin1String(CFileTransferAgent::PrintRefusalsFileName));
            ASSERT_TRUE(WriteFile(path, "# refused HTML files 1\n"));
            break;
        case EFile::Log:
            path = installation.EventLog();
            ASSERT_TRUE(WriteFile(path, ""));
            break;
        }
        const QByteArray before = ReadFile(path);
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(::chown(native.constData(), c.owner, c.owner), 0);
        ASSERT_EQ(::chmod(native.constData(), c.mode), 0);
        const bool works = c.file != EFile::Configuration;
        // Until the work list arrives, or the refusal is logged; then a few cycles more.
        const auto until = [&](const QString&) {
            return works ? !Received(installation).isEmpty()
                         : !LinesWith(installation.EventLog(), QStringLiteral("310041")).isEmpty();
        };
        bool met = false;
        const QString said = RunService(installation, until, met, 3000);
        EXPECT_TRUE(met) << qPrintable(said);

        EXPECT_EQ(listener.Connections(), 0);
        EXPECT_EQ(ReadFile(path), before);
        const QString named = path + QStringLiteral(" is a plain file of mode 0") + QString::number(c.mode, 8);
        switch (c.file) {
        case EFile::Configuration:
        case EFile::RefusalStore: {
            if (!works) {
                EXPECT_EQ(Received(installation), QStringList());
            }
            const QStringList refused = LinesWith(installation.EventLog(), QStringLiteral("310041"));
            ASSERT_EQ(refused.size(), 1) << ReadFile(installation.EventLog()).constData();
            EXPECT_TRUE(refused.front().contains(path)) << qPrintable(refused.front());
            EXPECT_TRUE(refused.front().contains(QStringLiteral("(it belongs to the user id %1)").arg(c.owner)))
                << qPrintable(refused.front());
            EXPECT_TRUE(refused.front().contains(QStringLiteral("of mode 0") + QString::number(c.mode, 8)))
                << qPrintable(refused.front());
            break;
        }
        case EFile::Log:
            EXPECT_EQ(SaidLines(said, QStringLiteral("The log %1 is not written: %2").arg(path, named)), 1)
                << qPrintable(said);
            break;
        }
    }
}

// Whatever stands at the name of the lock file earlier versions kept (a link, a FIFO, a hard link
// of root's file) is neither followed nor written: the lock is the data root's own. One agent
// works, the second does not start and names the first (310035), -v names the first, and what
// stands at the name is as it was.
TEST(XferServiceOwnFiles, NoNameStandsInForTheDataRootsLock)
{
    enum class EAtName
    {
        Link,
        Fifo,
        HardLink
    };
    for (const EAtName at : {EAtName::Link, EAtName::Fifo, EAtName::HardLink}) {
        SCOPED_TRACE(int(at));
        CServiceInstallation installation;
        QProcess standin;
        EndWithTest(standin);
        ASSERT_TRUE(Prepare(installation, standin));
        const QString root = QDir::cleanPath(installation.Path(QString()));
        const QString name = installation.Path(QStringLiteral("XferService.lock"));
        const QString victim = installation.Path(QStringLiteral("victim.txt"));
        ASSERT_TRUE(WriteFile(victim, "root's own\n"));
        switch (at) {
        case EAtName::Link: ASSERT_TRUE(QFile::link(victim, name)); break;
        case EAtName::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0644), 0); break;
        case EAtName::HardLink:
            ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(name).constData()), 0);
            break;
        }

        QProcess first;
        EndWithTest(first);
        ASSERT_TRUE(StartService(installation, first));
        ASSERT_TRUE(WaitFor([&] { return !Received(installation).isEmpty(); }))
            << ReadFile(installation.TraceLog()).right(4000).constData();
        QProcess second;
        EndWithTest(second);
        ASSERT_TRUE(StartService(installation, second));
        ASSERT_TRUE(second.waitForFinished(30000));
        EXPECT_NE(second.exitCode(), 0);
        const QString firstId = QString::number(first.processId());
        const QStringList refused = LinesWith(installation.EventLog(), QStringLiteral("310035"));
        ASSERT_EQ(refused.size(), 1) << ReadFile(installation.EventLog()).constData();
        EXPECT_TRUE(
            refused.front().contains(QStringLiteral("process %1, works on the data root %2").arg(firstId, root)))
            << qPrintable(refused.front());
        for (const char* command : {"-v", "-t"}) {
            SCOPED_TRACE(command);
            const QString answer = Asked(installation, command);
            EXPECT_TRUE(answer.contains(QStringLiteral("Process %1 of the program").arg(firstId)))
                << qPrintable(answer);
        }
        EXPECT_EQ(first.state(), QProcess::Running);
        bool ended = false;
        Terminate(first, ended);
        EXPECT_TRUE(ended);
        // Once it ends, no agent is named, whatever stands at the name.
        const QString after = Asked(installation, "-v");
        EXPECT_FALSE(after.contains(QStringLiteral("Process "))) << qPrintable(after);

        EXPECT_EQ(ReadFile(victim), QByteArray("root's own\n"));
        EXPECT_EQ(KindAt(name), at == EAtName::Link ? mode_t(S_IFLNK) : at == EAtName::Fifo ? S_IFIFO : S_IFREG);
        EXPECT_TRUE(LinesWith(installation.TraceLog(), QStringLiteral("without the lock")).isEmpty());
    }
}

// A data root the service's account may read but not write (the service as an account of its own
// in a root that root owns, its data and log folders its own): the lock is taken all the same, one
// agent works and a second does not start; -v names the first. Another account's process that
// holds the root's lock keeps the agent from starting, named with its process and account (310042).
TEST(XferServiceOwnFiles, TheDataRootIsLockedWhereTheServiceMayNotWriteItAndAForeignHolderIsNamed)
{
    if (!OtherAccount::Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(OtherAccount::Unavailable());
    CServiceInstallation installation;
    QProcess standin;
    EndWithTest(standin);
    ASSERT_TRUE(Prepare(installation, standin));
    const QString root = QDir::cleanPath(installation.Path(QString()));

    // Another account's process that may read the root holds its lock.
    {
        const platform::CDescriptor reach(
            ::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(reach.IsOpen());
        ASSERT_TRUE(SetMode(root, 0755));
        const int fd = reach.Get();
        OtherAccount::CHolder holder([fd] {
            const int opened = ::openat(fd, ".", O_RDONLY | O_DIRECTORY);
            return opened >= 0 && ::flock(opened, LOCK_EX | LOCK_NB) == 0;
        });
        ASSERT_TRUE(holder.IsReady());
        QProcess refused;
        EndWithTest(refused);
        ASSERT_TRUE(StartService(installation, refused, QProcessEnvironment(), QProcess::SeparateChannels));
        ASSERT_TRUE(refused.waitForFinished(30000));
        EXPECT_NE(refused.exitCode(), 0);
        const QStringList lines = LinesWith(installation.EventLog(), QStringLiteral("310042"));
        ASSERT_EQ(lines.size(), 1) << ReadFile(installation.EventLog()).constData();
        EXPECT_TRUE(lines.front().contains(
            QStringLiteral("process %1 of the user id %2 holds it").arg(holder.Process()).arg(kOther)))
            << qPrintable(lines.front());
        EXPECT_EQ(Received(installation), QStringList());
    }

    // The service as the other account: the root (and the way to it) root's and not writable by it,
    // its data and log folders its own (the logs of the refused start included).
    for (const char* folder : {"data", "log", "transfer", "pdf"}) {
        QProcess chown;
        chown.start(QStringLiteral("chown"),
                    {QStringLiteral("-R"), QStringLiteral("65534:65534"), installation.Path(QLatin1String(folder))});
        ASSERT_TRUE(chown.waitForFinished(30000));
        ASSERT_EQ(chown.exitCode(), 0);
    }
    for (const QString& path :
         {installation.Path(QStringLiteral("settings")), installation.Path(QStringLiteral("settings/KELMORA GmbH")),
          installation.Path(QStringLiteral("bin"))})
        ASSERT_TRUE(SetMode(path, 0755));
    ASSERT_EQ(
        ::chmod(
            QFile::encodeName(installation.SettingsPath("KELMORA GmbH", "KELMORA FileTransfer Service")).constData(),
            0644),
        0);
    const auto asOther = [](QProcess& process) {
        process.setChildProcessModifier([] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            OtherAccount::Become();
        });
    };
    // A temporary folder of its own (the settings are read in a private folder below it).
    QProcessEnvironment environment = installation.Environment();
    const QString temporary = installation.Path(QStringLiteral("tmp-other"));
    ASSERT_TRUE(QDir().mkpath(temporary));
    ASSERT_EQ(::chown(QFile::encodeName(temporary).constData(), kOther, kOther), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(temporary).constData(), 0700), 0);
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), temporary);
    QProcess first;
    asOther(first);
    ASSERT_TRUE(StartService(installation, first, environment));
    const bool sent = WaitFor([&] { return !Received(installation).isEmpty(); });
    QProcess second;
    asOther(second);
    ASSERT_TRUE(StartService(installation, second, environment));
    ASSERT_TRUE(second.waitForFinished(30000));
    const QString version = Asked(installation, "-v");
    const QString terminate = Asked(installation, "-t");
    const QString firstId = QString::number(first.processId());
    bool ended = false;
    Terminate(first, ended);
    ASSERT_TRUE(sent) << ReadFile(installation.TraceLog()).right(4000).constData();
    EXPECT_NE(second.exitCode(), 0);
    const QStringList refused = LinesWith(installation.EventLog(), QStringLiteral("310035"));
    ASSERT_EQ(refused.size(), 1) << ReadFile(installation.EventLog()).constData();
    EXPECT_TRUE(refused.front().contains(QStringLiteral("process %1, works on the data root %2").arg(firstId, root)))
        << qPrintable(refused.front());
    EXPECT_TRUE(version.contains(QStringLiteral("Process %1 of the program").arg(firstId))) << qPrintable(version);
    EXPECT_TRUE(terminate.contains(QStringLiteral("Process %1 of the program").arg(firstId))) << qPrintable(terminate);
    EXPECT_FALSE(QFileInfo::exists(installation.Path(QStringLiteral("XferService.lock"))));
}
