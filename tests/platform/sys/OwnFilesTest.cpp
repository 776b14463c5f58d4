// A program's own files and folders (its data root, its data and log folders, the folders of its
// settings): used only where no other account may write, sticky or not; the files it reads,
// appends to or locks to run only while they are a trusted account's, writable by no other,
// never through a link; what it makes there is made fresh; and the lock of a folder is the
// folder's own, which no name stands in for.

#include "tests/support/CWithoutPermissionOverride.h"
#include "tests/support/OtherAccount.h"

#include "platform/sys/CFolder.h"
#include "platform/sys/CFolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace OwnFilesTests
{
bool Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool Mode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool Give(const QString& path, uid_t owner, gid_t group)
{
    return ::lchown(QFile::encodeName(path).constData(), owner, group) == 0;
}

class OwnFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root gives files and folders to another account";
        ASSERT_TRUE(m_root.isValid());
    }
    QString Path(const char* relative) const { return m_root.filePath(QLatin1String(relative)); }

    QTemporaryDir m_root;
};

// A folder of the program's own files may be written by trusted accounts alone: sticky is enough
// for a step on the way to it (nobody else can move or remove a name there), never for the folder
// itself, where another account could make the names the program is yet to make. The folder at
// fault is named with its owner and mode.
TEST_F(OwnFiles, AFolderOfTheProgramsOwnFilesIsWrittenByTrustedAccountsAloneStickyOrNot)
{
    struct Case
    {
        const char* folder;
        mode_t mode;
        uid_t owner;
        gid_t group;
        bool opened;
        const char* why; // how the refusal words the folder
    };
    const Case cases[] = {
        {"kept", 0755, 0, 0, true, nullptr},
        {"private", 0700, 0, 0, true, nullptr},
        {"sticky", 01777, 0, 0, false,
         "that another account may write (sticky is not enough for a folder of the "
         "program's own files)"},
        {"group", 0775, 0, OtherAccount::kAccount, false, "that another account may write"},
        {"open", 0777, 0, 0, false, "that another account may write"},
        {"stickygroup", 01775, 0, OtherAccount::kAccount, false, "(sticky is not enough"},
        {"theirs", 0755, OtherAccount::kAccount, OtherAccount::kAccount, false, "that neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = Path(c.folder);
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inner")));
        ASSERT_TRUE(Mode(folder, c.mode));
        ASSERT_TRUE(Give(folder, c.owner, c.group));
        SFolderOpening opening;
        const CFolder opened = CFolder::OpenHolding(folder, 0, &opening);
        EXPECT_EQ(opened.IsOpen(), c.opened);
        if (!c.opened) {
            EXPECT_EQ(opening.result, EFolderOpen::Untrusted);
            EXPECT_EQ(opening.step, folder);
            EXPECT_EQ(opening.owner, quint32(c.owner));
            EXPECT_EQ(opening.permissions, quint32(c.mode));
            const QString text = OpeningFaultText(opening, QStringLiteral("this program's account"));
            EXPECT_TRUE(text.startsWith(
                folder + QStringLiteral(" is a folder of mode %1 ").arg(c.mode, 4, 8, QLatin1Char('0'))))
                << qPrintable(text);
            EXPECT_TRUE(text.contains(QLatin1String(c.why))) << qPrintable(text);
        }
        // The same folder as a step on the way: a sticky one holds root's folder below safely.
        const bool stepHolds = c.owner == 0 && ((c.mode & 0022) == 0 || (c.mode & 01000) != 0);
        EXPECT_EQ(CFolder::OpenHolding(folder + QStringLiteral("/inner"), 0, &opening).IsOpen(), stepHolds);
        // A folder opened before that others may write since is no longer one of the program's.
        const CFolder kept = CFolder::Open(folder);
        if (kept.IsOpen()) {
            EXPECT_EQ(kept.HoldsOwnFiles(&opening), c.opened);
            EXPECT_EQ(opening.ownFiles, !c.opened);
        }
    }
    // Made where missing, in a folder that holds its names safely, a sticky one included: made
    // by the program, it is its own.
    ASSERT_TRUE(QDir().mkpath(Path("tmp")));
    ASSERT_TRUE(Mode(Path("tmp"), 01777));
    SFolderOpening made;
    EXPECT_TRUE(CFolder::OpenHolding(Path("tmp/made/log"), 0755, &made).IsOpen());
    EXPECT_EQ(made.result, EFolderOpen::Opened);
}

// A file the program reads to run (its configuration, a state file) in a folder of its own files:
// only while a trusted account owns it and neither its group nor others may write it; a link,
// a FIFO or a device in its place is not opened; the file at fault is named with its owner and
// mode.
TEST_F(OwnFiles, AFileTheProgramReadsToRunIsReadOnlyWhileItIsItsOwn)
{
    ASSERT_TRUE(Write(Path("outside"), "outside"));
    struct Case
    {
        const char* name;
        mode_t mode;
        uid_t owner;
        EPlainOpen opened;
        EFolderOpen result;
    };
    const Case cases[] = {
        {"private", 0600, 0, EPlainOpen::Opened, EFolderOpen::Opened},
        {"readable", 0644, 0, EPlainOpen::Opened, EFolderOpen::Opened},
        {"group", 0664, 0, EPlainOpen::Failed, EFolderOpen::Untrusted},
        {"open", 0666, 0, EPlainOpen::Failed, EFolderOpen::Untrusted},
        {"theirs", 0600, OtherAccount::kAccount, EPlainOpen::Failed, EFolderOpen::Untrusted},
        {"theirs-readable", 0644, OtherAccount::kAccount, EPlainOpen::Failed, EFolderOpen::Untrusted},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Write(Path(c.name), c.name));
        ASSERT_TRUE(Mode(Path(c.name), c.mode));
        ASSERT_TRUE(Give(Path(c.name), c.owner, c.owner));
    }
    ASSERT_TRUE(QFile::link(Path("outside"), Path("link")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    const CFolder folder = CFolder::OpenHolding(m_root.path());
    ASSERT_TRUE(folder.IsOpen());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file;
        SFolderOpening opening;
        EXPECT_EQ(folder.OpenOwnPlainFile(file, QLatin1String(c.name), &opening), c.opened);
        EXPECT_EQ(opening.result, c.result);
        EXPECT_EQ(file.isOpen(), c.opened == EPlainOpen::Opened);
        if (file.isOpen()) {
            EXPECT_EQ(file.readAll(), QByteArray(c.name));
            continue;
        }
        EXPECT_EQ(opening.step, Path(c.name));
        EXPECT_EQ(opening.owner, quint32(c.owner));
        EXPECT_EQ(opening.permissions, quint32(c.mode));
        EXPECT_TRUE(OpeningFaultText(opening, QStringLiteral("this program's account"))
                        .startsWith(Path(c.name) + QStringLiteral(" is a plain file of mode 0%1 ").arg(c.mode, 0, 8)));
    }
    for (const char* name : {"link", "fifo"}) {
        SCOPED_TRACE(name);
        QFile file;
        SFolderOpening opening;
        EXPECT_EQ(folder.OpenOwnPlainFile(file, QLatin1String(name), &opening), EPlainOpen::NotPlain);
        EXPECT_EQ(opening.result, EFolderOpen::NotAFolder);
        EXPECT_FALSE(file.isOpen());
    }
    QFile none;
    SFolderOpening missing;
    EXPECT_EQ(folder.OpenOwnPlainFile(none, QStringLiteral("none"), &missing), EPlainOpen::Missing);
    EXPECT_EQ(missing.result, EFolderOpen::Missing);
}

// A log is made fresh where nothing has its name, and appended to only while it is the program's
// own file of one name: another account's file, one others may write, a hard link of another
// file, a link (another account's named with its owner) or a FIFO at its name get no line.
TEST_F(OwnFiles, ALogIsMadeFreshOrAppendedToOnlyWhileItIsTheProgramsOwn)
{
    ASSERT_TRUE(Write(Path("outside"), "outside"));
    ASSERT_TRUE(Mode(Path("outside"), 0600));
    ASSERT_TRUE(QDir().mkpath(Path("log")));
    const auto in = [this](const char* name) { return Path("log/") + QLatin1String(name); };
    ASSERT_TRUE(Write(in("kept.log"), "before\n"));
    ASSERT_TRUE(Mode(in("kept.log"), 0640));
    ASSERT_TRUE(Write(in("theirs.log"), "theirs\n"));
    ASSERT_TRUE(Give(in("theirs.log"), OtherAccount::kAccount, OtherAccount::kAccount));
    ASSERT_TRUE(Write(in("open.log"), "open\n"));
    ASSERT_TRUE(Mode(in("open.log"), 0666));
    ASSERT_EQ(::link(QFile::encodeName(Path("outside")).constData(), QFile::encodeName(in("hard.log")).constData()), 0);
    ASSERT_TRUE(QFile::link(Path("outside"), in("their-link.log")));
    ASSERT_TRUE(Give(in("their-link.log"), OtherAccount::kAccount, OtherAccount::kAccount));
    ASSERT_TRUE(QFile::link(Path("outside"), in("root-link.log")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(in("fifo.log")).constData(), 0600), 0);

    struct Case
    {
        const char* name;
        int error;
        EFolderOpen result;
        QByteArray after;  // what the name holds after one line was appended
        const char* named; // how the refusal words it
    };
    const Case cases[] = {
        {"new.log", 0, EFolderOpen::Opened, "line\n", nullptr},
        {"kept.log", 0, EFolderOpen::Opened, "before\nline\n", nullptr},
        {"theirs.log", EACCES, EFolderOpen::Untrusted, "theirs\n",
         "is a plain file of mode 0644 that neither this program's account nor root owns (it belongs to the user id "
         "65534)"},
        {"open.log", EACCES, EFolderOpen::Untrusted, "open\n",
         "is a plain file of mode 0666 that another account may write"},
        {"hard.log", EACCES, EFolderOpen::Untrusted, "outside", "is a plain file of mode 0600 of 2 names"},
        {"their-link.log", ELOOP, EFolderOpen::ForeignLink, "outside",
         "is a symbolic link of mode 0777 that neither this program's account nor root made (it belongs to the user "
         "id 65534)"},
        {"root-link.log", ELOOP, EFolderOpen::NotAFolder, "outside", "is a symbolic link"},
        {"fifo.log", EINVAL, EFolderOpen::NotAFolder, QByteArray(), "is a FIFO"},
    };
    const CFolder folder = CFolder::OpenHolding(Path("log"));
    ASSERT_TRUE(folder.IsOpen());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDescriptor file;
        SFolderOpening opening;
        EXPECT_EQ(folder.OpenOwnToAppend(file, QLatin1String(c.name), 0640, &opening), c.error);
        EXPECT_EQ(opening.result, c.result);
        EXPECT_EQ(file.IsOpen(), c.error == 0);
        if (file.IsOpen()) {
            EXPECT_EQ(::write(file.Get(), "line\n", 5), 5);
        }
        if (c.name != std::string("fifo.log")) {
            EXPECT_EQ(Read(in(c.name)), c.after);
        }
        if (c.named) {
            const QString text = OpeningFaultText(opening, QStringLiteral("this program's account"));
            EXPECT_EQ(text.left(in(c.name).size()), in(c.name));
            EXPECT_TRUE(text.contains(QLatin1String(c.named))) << qPrintable(text);
        }
    }
    // Made fresh with the mode asked (less the umask), the program's own.
    struct stat made = {};
    ASSERT_EQ(::stat(QFile::encodeName(in("new.log")).constData(), &made), 0);
    EXPECT_EQ(made.st_uid, ::geteuid());
    EXPECT_EQ(made.st_mode & 0022, 0u);
}

// The lock of a folder is the folder's own: one holder at a time, whatever path it is reached by,
// seen by others in the system's list of locks with its process and account; nothing is made or
// written in the folder for it; another account that may read the folder is seen as what it is;
// a folder that cannot be read cannot be locked, and says so.
TEST_F(OwnFiles, TheLockOfAFolderIsTheFoldersOwnAndItsHolderIsSeen)
{
    ASSERT_TRUE(QDir().mkpath(Path("root")));
    ASSERT_TRUE(QFile::link(Path("root"), Path("also")));
    const CFolder root = CFolder::Open(Path("root"));
    const CFolder also = CFolder::Open(Path("also"));
    ASSERT_TRUE(root.IsOpen());
    ASSERT_TRUE(also.IsOpen());
    EXPECT_EQ(CFolderLock::Holder(root).process, 0);

    CFolderLock first;
    ASSERT_EQ(first.Take(root), 0);
    EXPECT_TRUE(first.IsHeld());
    CFolderLock second;
    EXPECT_EQ(second.Take(also), EWOULDBLOCK);
    EXPECT_FALSE(second.IsHeld());
    for (const CFolder* reached : {&root, &also}) {
        const SLockHolder holder = CFolderLock::Holder(*reached);
        EXPECT_EQ(holder.process, QCoreApplication::applicationPid());
        EXPECT_EQ(holder.account, qint64(::geteuid()));
        EXPECT_TRUE(holder.exclusive);
    }
    EXPECT_TRUE(QDir(Path("root")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    first.Release();
    EXPECT_EQ(CFolderLock::Holder(root).process, 0);
    EXPECT_EQ(second.Take(also), 0);
    second.Release();

    // Another account's process that may read the folder holds its lock: seen with its account.
    const CDescriptor reachable(::open(QFile::encodeName(Path("root")).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(reachable.IsOpen());
    const int at = reachable.Get();
    OtherAccount::CHolder other([at] {
        const int fd = ::openat(at, ".", O_RDONLY | O_DIRECTORY);
        return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    });
    ASSERT_TRUE(other.IsReady());
    const SLockHolder holder = CFolderLock::Holder(root);
    EXPECT_EQ(holder.process, qint64(other.Process()));
    EXPECT_EQ(holder.account, qint64(OtherAccount::kAccount));
    EXPECT_EQ(first.Take(root), EWOULDBLOCK);
    other.Stop();
    EXPECT_EQ(first.Take(root), 0);
    first.Release();

    // A folder the process may enter but not read cannot be locked: the cause is the system's.
    ASSERT_TRUE(Mode(Path("root"), 0311));
    {
        const CWithoutPermissionOverride asAnyAccount;
        CFolderLock refused;
        EXPECT_EQ(refused.Take(root), EACCES);
        EXPECT_FALSE(refused.IsHeld());
    }
    ASSERT_TRUE(Mode(Path("root"), 0755));
}
} // namespace OwnFilesTests
