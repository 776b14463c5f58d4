// Folders opened by descriptor: opened step by step, following only the links of trusted
// accounts (the targets of those resolved the same way, within a bound), and used through the
// descriptor opened, whatever happens to the names on the way since.

#include "platform/sys/CFolder.h"
#include "platform/sys/FreeName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace
{
bool WriteInFolder(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray ContentsInFolder(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList Names(const CFolder& folder)
{
    QStringList names;
    for (const SFolderEntry& entry : folder.List(ENameOrder::ByName, true))
        names << entry.name;
    return names;
}

// The owners trusted by a test in which the test's own links are another account's: as root,
// links given to another account (Foreign) are those; otherwise every link the test makes is
// its own account's, which then is not trusted.
CTrustedOwners OwnersWithoutTheTest()
{
    return ::geteuid() == 0 ? CTrustedOwners::Own() : CTrustedOwners::Only({0});
}

// Makes the link another account's (as root; otherwise the test's links are foreign to
// OwnersWithoutTheTest already). The owner it is then reported with.
quint32 Foreign(const QString& link)
{
    if (::geteuid() == 0) {
        EXPECT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
        return 65534;
    }
    return quint32(::geteuid());
}
} // namespace

class FolderOpening : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir().mkpath(Path("base/a/b")));
        ASSERT_TRUE(QDir().mkpath(Path("shared/target")));
        ASSERT_TRUE(WriteInFolder(Path("shared/target/t.txt"), "target"));
        ASSERT_TRUE(QDir().mkpath(Path("secret")));
        ASSERT_TRUE(WriteInFolder(Path("secret/s.txt"), "secret"));
    }
    QString Path(const char* relative) const { return m_root.filePath(QLatin1String(relative)); }

    QTemporaryDir m_root;
};

// Folders and trusted links lead on: absolute and relative targets, a link behind a link, and the
// folder is the one the path names, opened readable.
TEST_F(FolderOpening, FollowsFoldersAndTrustedLinksStepByStep)
{
    ASSERT_TRUE(QFile::link(Path("shared/target"), Path("base/a/absolute")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../../shared/target"), Path("base/a/relative")));
    ASSERT_TRUE(QFile::link(QStringLiteral("relative"), Path("base/a/twice")));
    for (const char* path : {"base/a/absolute", "base/a/relative", "base/a/twice"}) {
        SCOPED_TRACE(path);
        SFolderOpening opening;
        const CFolder folder = CFolder::Open(Path(path), &opening);
        ASSERT_TRUE(folder.IsOpen()) << qPrintable(opening.step);
        EXPECT_TRUE(opening.IsOpened());
        EXPECT_EQ(folder.Path(), Path(path));
        EXPECT_EQ(Names(folder), QStringList{QStringLiteral("t.txt")});
    }
    const CFolder base = CFolder::Open(Path("base"));
    ASSERT_TRUE(base.IsOpen());
    SFolderOpening opening;
    const CFolder below = base.OpenBelow(QStringLiteral("a/twice"), &opening);
    ASSERT_TRUE(below.IsOpen()) << qPrintable(opening.step);
    EXPECT_EQ(below.Path(), Path("base/a/twice"));
    EXPECT_EQ(Names(below), QStringList{QStringLiteral("t.txt")});
}

// What stops an opening, and the step named: a missing step, a file on the way, a dangling link,
// a loop of links, a link of another account in the path, and one behind a trusted link (the
// trusted link's target replaced by another account's link).
TEST_F(FolderOpening, NamesTheStepWhereItStops)
{
    ASSERT_TRUE(WriteInFolder(Path("base/a/file"), "x"));
    ASSERT_TRUE(QFile::link(Path("nowhere"), Path("base/a/dangling")));
    ASSERT_TRUE(QFile::link(QStringLiteral("loop2"), Path("base/a/loop1")));
    ASSERT_TRUE(QFile::link(QStringLiteral("loop1"), Path("base/a/loop2")));
    ASSERT_TRUE(QFile::link(Path("secret"), Path("base/a/foreign")));
    const quint32 owner = Foreign(Path("base/a/foreign"));
    // The trusted link leads to shared/target, which another account replaced by its own link.
    ASSERT_TRUE(QFile::link(Path("shared/target"), Path("base/a/trusted")));
    ASSERT_TRUE(QDir(Path("shared/target")).removeRecursively());
    ASSERT_TRUE(QFile::link(Path("secret"), Path("shared/target")));
    Foreign(Path("shared/target"));
    const CTrustedOwners owners = OwnersWithoutTheTest();
    const bool trustedIsTrusted = ::geteuid() == 0;

    struct Case
    {
        const char* path;
        EFolderOpen result;
        const char* step;
    };
    const Case cases[] = {
        {"base/a/missing/deeper", EFolderOpen::Missing, "base/a/missing"},
        {"base/a/file/deeper", EFolderOpen::NotAFolder, "base/a/file"},
        {"base/a/dangling", EFolderOpen::Missing, "nowhere"},
        {"base/a/loop1", EFolderOpen::TooManyLinks, nullptr},
        {"base/a/foreign", EFolderOpen::ForeignLink, "base/a/foreign"},
        {"base/a/foreign/deeper", EFolderOpen::ForeignLink, "base/a/foreign"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SFolderOpening opening;
        const CFolder folder = CFolder::Open(Path(c.path), &opening,
                                             c.result == EFolderOpen::ForeignLink ? owners : CTrustedOwners::Own());
        EXPECT_FALSE(folder.IsOpen());
        EXPECT_EQ(opening.result, c.result);
        if (c.step) {
            EXPECT_EQ(opening.step, Path(c.step));
        }
        if (c.result == EFolderOpen::ForeignLink) {
            EXPECT_EQ(opening.owner, owner);
        }
    }
    // Behind the trusted link: its target is another account's link, not followed.
    SFolderOpening opening;
    const CFolder behind = CFolder::Open(Path("base/a/trusted"), &opening, owners);
    EXPECT_FALSE(behind.IsOpen());
    EXPECT_EQ(opening.result, EFolderOpen::ForeignLink);
    EXPECT_EQ(opening.step, trustedIsTrusted ? Path("shared/target") : Path("base/a/trusted"));
    // Anyone's links are followed where every account is trusted.
    const CFolder followed = CFolder::Open(Path("base/a/trusted"), &opening, CTrustedOwners::Anyone());
    ASSERT_TRUE(followed.IsOpen());
    EXPECT_EQ(Names(followed), QStringList{QStringLiteral("s.txt")});
}

// A folder opened is the folder used: its name exchanged with a link to another folder afterwards
// (as another account that may write its parent would), nothing is listed, read, made, renamed
// or removed there.
TEST_F(FolderOpening, AFolderOpenedIsUsedWhateverHappensToItsName)
{
    ASSERT_TRUE(WriteInFolder(Path("base/a/b/in.txt"), "in"));
    ASSERT_TRUE(WriteInFolder(Path("secret/out.txt"), "out"));
    const CFolder folder = CFolder::Open(Path("base/a/b"));
    const CFolder secretSibling = CFolder::Open(Path("base/a"));
    ASSERT_TRUE(folder.IsOpen());
    ASSERT_TRUE(QFile::link(Path("secret"), Path("base/a/link")));
    ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(Path("base/a/b")).constData(), AT_FDCWD,
                          QFile::encodeName(Path("base/a/link")).constData(), RENAME_EXCHANGE),
              0);
    ASSERT_EQ(QFileInfo(Path("base/a/b")).symLinkTarget(), Path("secret"));

    EXPECT_EQ(Names(folder), QStringList{QStringLiteral("in.txt")});
    QFile in;
    EXPECT_EQ(folder.OpenPlainFile(in, QStringLiteral("in.txt")), EPlainOpen::Opened);
    EXPECT_EQ(in.readAll(), QByteArray("in"));
    QFile out;
    EXPECT_EQ(folder.OpenPlainFile(out, QStringLiteral("out.txt")), EPlainOpen::Missing);
    CDescriptor made;
    QString name;
    ASSERT_EQ(folder.CreateUnique(made, QStringLiteral(".new."), 0600, name), 0);
    EXPECT_TRUE(name.startsWith(QStringLiteral(".new.")));
    EXPECT_EQ(folder.Rename(name, folder, QStringLiteral("made.txt")), 0);
    EXPECT_EQ(folder.Remove(QStringLiteral("in.txt")), 0);
    EXPECT_EQ(QDir(Path("base/a/link")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("made.txt")});
    EXPECT_EQ(QDir(Path("secret")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("out.txt"), QStringLiteral("s.txt")}));
    EXPECT_EQ(ContentsInFolder(Path("secret/s.txt")), QByteArray("secret"));
}

// The owner rule on every step: a folder or a link is trusted only when root (or the running
// account) owns it and the folder that holds it cannot be changed by another account (a trusted
// owner, not writable by group or others unless sticky). The step at fault is named with its
// owner and mode; what worked goes on: an administrator's link in root's folder, a sticky folder
// as /tmp, a folder reached that others may write.
TEST_F(FolderOpening, TrustsAStepOnlyWhereNoOtherAccountCanChangeIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root gives folders and links to another account";
    const auto mode = [this](const char* path, mode_t bits) {
        return ::chmod(QFile::encodeName(Path(path)).constData(), bits) == 0;
    };
    const auto give = [this](const char* path) {
        return ::lchown(QFile::encodeName(Path(path)).constData(), 65534, 65534) == 0;
    };
    // Root's folders below a folder others may write, one that is sticky, one a group may write.
    for (const char* folder :
         {"open/root", "open/root/deeper", "sticky/root", "group/root", "theirs/deeper", "kept/writable"})
        ASSERT_TRUE(QDir().mkpath(Path(folder)));
    ASSERT_TRUE(mode("open", 0777));
    ASSERT_TRUE(mode("sticky", 01777));
    ASSERT_TRUE(mode("group", 0775));
    ASSERT_TRUE(mode("kept/writable", 0777));
    ASSERT_TRUE(give("theirs"));
    // Root's links: in root's own folder (an administrator's), in the folder others may write
    // (moved there, say, by that account), and another account's link in the sticky folder.
    ASSERT_TRUE(QFile::link(Path("secret"), Path("kept/admin")));
    ASSERT_TRUE(QFile::link(Path("secret"), Path("open/moved")));
    ASSERT_TRUE(QFile::link(Path("secret"), Path("sticky/theirs")));
    ASSERT_TRUE(give("sticky/theirs"));
    ASSERT_TRUE(QDir().mkpath(Path("sticky/their-folder")));
    ASSERT_TRUE(give("sticky/their-folder"));

    struct Case
    {
        const char* path;
        EFolderOpen result;
        const char* step; // the step named
        quint32 owner;
        quint32 mode;
    };
    const Case cases[] = {
        {"kept/admin", EFolderOpen::Opened, nullptr, 0, 0},
        {"kept/writable", EFolderOpen::Opened, nullptr, 0, 0},
        {"sticky/root", EFolderOpen::Opened, nullptr, 0, 0},
        {"open/root", EFolderOpen::Untrusted, "open", 0, 0777},
        {"open/root/deeper", EFolderOpen::Untrusted, "open", 0, 0777},
        {"open/moved", EFolderOpen::Untrusted, "open", 0, 0777},
        {"group/root", EFolderOpen::Untrusted, "group", 0, 0775},
        {"theirs/deeper", EFolderOpen::Untrusted, "theirs", 65534, 0755},
        {"sticky/theirs", EFolderOpen::ForeignLink, "sticky/theirs", 65534, 0777},
        {"sticky/their-folder", EFolderOpen::Untrusted, "sticky/their-folder", 65534, 0755},
        // ".." leads back through the folder checked, and the rule holds there too.
        {"kept/writable/../admin", EFolderOpen::Opened, nullptr, 0, 0},
        {"sticky/root/../../open/root", EFolderOpen::Untrusted, "open", 0, 0777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SFolderOpening opening;
        const CFolder folder = CFolder::Open(Path(c.path), &opening);
        EXPECT_EQ(opening.result, c.result);
        EXPECT_EQ(folder.IsOpen(), c.result == EFolderOpen::Opened);
        if (c.step) {
            EXPECT_EQ(opening.step, Path(c.step));
            EXPECT_EQ(opening.owner, c.owner);
            EXPECT_EQ(opening.permissions & 07777, c.mode);
            EXPECT_TRUE(opening.IsUntrusted());
        }
        // Below a folder opened, the same rule.
        const CFolder top = CFolder::Open(m_root.path());
        ASSERT_TRUE(top.IsOpen());
        SFolderOpening below;
        EXPECT_EQ(top.OpenBelow(QLatin1String(c.path), &below).IsOpen(), c.result == EFolderOpen::Opened);
        EXPECT_EQ(below.result, c.result);
    }

    // A folder of the program's own files must hold its names safely itself; one missing on the
    // way is made, in a folder that holds safely only.
    SFolderOpening opening;
    EXPECT_FALSE(CFolder::OpenHolding(Path("kept/writable"), 0, &opening).IsOpen());
    EXPECT_EQ(opening.result, EFolderOpen::Untrusted);
    EXPECT_EQ(opening.step, Path("kept/writable"));
    EXPECT_EQ(opening.permissions & 07777, 0777u);
    EXPECT_TRUE(CFolder::OpenHolding(Path("kept/made/log"), 0755, &opening).IsOpen());
    EXPECT_TRUE(QFileInfo(Path("kept/made/log")).isDir());
    EXPECT_FALSE(CFolder::OpenHolding(Path("kept/writable/log"), 0755, &opening).IsOpen());
    EXPECT_EQ(opening.result, EFolderOpen::Missing);
    EXPECT_FALSE(QFileInfo::exists(Path("kept/writable/log")));
}

// The folders a program makes in a folder others may write (sent, printed): used while a trusted
// account owns them, never through a link there, whoever made it; in a folder that holds safely
// an administrator's link is followed as before.
TEST_F(FolderOpening, AFolderOfTheProgramsOwnInAFolderOthersMayWriteIsNeverALink)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root gives folders and links to another account";
    ASSERT_TRUE(QDir().mkpath(Path("drop/printed")));
    ASSERT_TRUE(QDir().mkpath(Path("drop/theirs")));
    ASSERT_TRUE(QDir().mkpath(Path("kept")));
    ASSERT_EQ(::chmod(QFile::encodeName(Path("drop")).constData(), 0777), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(Path("drop/theirs")).constData(), 65534, 65534), 0);
    ASSERT_TRUE(QFile::link(Path("secret"), Path("drop/root-link")));
    ASSERT_TRUE(QFile::link(Path("secret"), Path("drop/their-link")));
    ASSERT_EQ(::lchown(QFile::encodeName(Path("drop/their-link")).constData(), 65534, 65534), 0);
    ASSERT_TRUE(QFile::link(Path("secret"), Path("kept/admin")));
    const CFolder drop = CFolder::Open(Path("drop"));
    const CFolder kept = CFolder::Open(Path("kept"));
    ASSERT_TRUE(drop.IsOpen());
    ASSERT_TRUE(kept.IsOpen());
    EXPECT_FALSE(drop.HoldsSafely());
    EXPECT_TRUE(kept.HoldsSafely());

    struct Case
    {
        const CFolder* in;
        const char* name;
        EFolderOpen result;
        const char* step;
        quint32 owner;
    };
    const Case cases[] = {
        {&drop, "printed", EFolderOpen::Opened, nullptr, 0},
        {&drop, "root-link", EFolderOpen::Untrusted, "drop", 0},
        {&drop, "their-link", EFolderOpen::ForeignLink, "drop/their-link", 65534},
        {&drop, "theirs", EFolderOpen::Untrusted, "drop/theirs", 65534},
        {&drop, "missing", EFolderOpen::Missing, nullptr, 0},
        {&kept, "admin", EFolderOpen::Opened, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SFolderOpening opening;
        const CFolder folder = c.in->OpenOwnFolder(QLatin1String(c.name), &opening);
        EXPECT_EQ(opening.result, c.result);
        EXPECT_EQ(folder.IsOpen(), c.result == EFolderOpen::Opened);
        if (c.step) {
            EXPECT_EQ(opening.step, Path(c.step));
            EXPECT_EQ(opening.owner, c.owner);
        }
    }
    // A folder opened so is the one checked: its name exchanged afterwards changes nothing.
    const CFolder printed = drop.OpenOwnFolder(QStringLiteral("printed"));
    ASSERT_TRUE(printed.IsOpen());
    ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(Path("drop/printed")).constData(), AT_FDCWD,
                          QFile::encodeName(Path("drop/root-link")).constData(), RENAME_EXCHANGE),
              0);
    CDescriptor made;
    QString name;
    ASSERT_EQ(printed.CreateUnique(made, QStringLiteral("page."), 0600, name), 0);
    EXPECT_EQ(QDir(Path("secret")).entryList(QDir::Files), QStringList{QStringLiteral("s.txt")});
}

// Inside a folder: only single names, a rename that keeps what has the new name unless told to
// replace it, a plain file opened and nothing else (a FIFO without blocking), a removal.
TEST_F(FolderOpening, WorksByNameWithinTheFolder)
{
    const CFolder folder = CFolder::Open(Path("base/a"));
    const CFolder other = CFolder::Open(Path("shared/target"));
    ASSERT_TRUE(folder.IsOpen() && other.IsOpen());
    ASSERT_TRUE(WriteInFolder(Path("base/a/one"), "one"));
    ASSERT_TRUE(WriteInFolder(Path("base/a/two"), "two"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("base/a/fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Path("base/a/one"), Path("base/a/link")));

    for (const char* name : {"b/../one", "..", ".", "", "a/b"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(folder.Rename(QLatin1String(name), folder, QStringLiteral("x")), EINVAL);
        EXPECT_EQ(folder.Remove(QLatin1String(name)), EINVAL);
        SFileStatus status;
        EXPECT_FALSE(folder.ReadStatus(QLatin1String(name), status));
    }
    EXPECT_EQ(folder.Rename(QStringLiteral("one"), folder, QStringLiteral("two")), EEXIST);
    EXPECT_EQ(ContentsInFolder(Path("base/a/two")), QByteArray("two"));
    EXPECT_EQ(folder.Rename(QStringLiteral("one"), other, QStringLiteral("one")), 0);
    EXPECT_EQ(ContentsInFolder(Path("shared/target/one")), QByteArray("one"));
    EXPECT_EQ(other.Rename(QStringLiteral("one"), folder, QStringLiteral("two"), EReplace::Replace), 0);
    EXPECT_EQ(ContentsInFolder(Path("base/a/two")), QByteArray("one"));

    for (const char* name : {"fifo", "link", "b"}) {
        SCOPED_TRACE(name);
        QFile file;
        QString error;
        EXPECT_EQ(folder.OpenPlainFile(file, QLatin1String(name), &error), EPlainOpen::NotPlain);
        EXPECT_FALSE(file.isOpen());
        EXPECT_FALSE(error.isEmpty());
    }
    QFile two;
    ASSERT_EQ(folder.OpenPlainFile(two, QStringLiteral("two")), EPlainOpen::Opened);
    EXPECT_EQ(two.objectName(), Path("base/a/two"));
    EXPECT_EQ(folder.Remove(QStringLiteral("link")), 0);
    EXPECT_TRUE(QFileInfo::exists(Path("base/a/two")));
    EXPECT_FALSE(folder.NameTaken(QStringLiteral("link")));
}

// The first free name: taken names are passed, a failure stops the search.
TEST(FreeName, TakesTheFirstNameNothingHas)
{
    const auto takenUpTo = [](int last) { return [last](int number) { return number <= last ? EEXIST : 0; }; };
    EXPECT_EQ(TakeFirstFreeName(5, takenUpTo(2)).number, 3);
    const SFreeName none = TakeFirstFreeName(3, takenUpTo(3));
    EXPECT_EQ(none.number, 0);
    EXPECT_EQ(none.error, EEXIST);
    int tried = 0;
    const SFreeName failed = TakeFirstFreeName(5, [&tried](int) {
        ++tried;
        return EACCES;
    });
    EXPECT_EQ(failed.number, 0);
    EXPECT_EQ(failed.error, EACCES);
    EXPECT_EQ(tried, 1);
}

// A file a program reads to run (a settings file, a key file): read only where no other account
// can change it or any step of its way. An administrator's link in a folder that holds safely
// is taken as before; a sticky folder is not the place of such a file (another account could
// have made its name first), and the step at fault is named with its owner and mode.
TEST_F(FolderOpening, AFileAProgramReadsToRunIsOpenedOnlyWhereNoOtherAccountCanChangeItOrItsWay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root gives files, folders and links to another account";
    const auto mode = [this](const char* path, mode_t bits) {
        return ::chmod(QFile::encodeName(Path(path)).constData(), bits) == 0;
    };
    const auto give = [this](const char* path) {
        return ::lchown(QFile::encodeName(Path(path)).constData(), 65534, 65534) == 0;
    };
    const auto link = [this](const QString& target, const char* path) {
        return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(Path(path)).constData()) == 0;
    };
    for (const char* folder : {"kept", "open", "sticky"})
        ASSERT_TRUE(QDir().mkpath(Path(folder)));
    ASSERT_TRUE(mode("open", 0777));
    ASSERT_TRUE(mode("sticky", 01777));
    for (const char* file : {"kept/key", "kept/group", "kept/theirs", "open/key", "sticky/key"}) {
        ASSERT_TRUE(WriteInFolder(Path(file), QByteArray(file)));
        ASSERT_TRUE(mode(file, 0600));
    }
    ASSERT_TRUE(mode("kept/group", 0664));
    ASSERT_TRUE(give("kept/theirs"));
    ASSERT_TRUE(::mkfifo(QFile::encodeName(Path("kept/fifo")).constData(), 0600) == 0);
    ASSERT_TRUE(link(Path("kept/key"), "kept/admin"));
    ASSERT_TRUE(link(QStringLiteral("key"), "kept/relative"));
    ASSERT_TRUE(link(QStringLiteral("../kept/admin"), "kept/chain"));
    ASSERT_TRUE(link(Path("kept/key"), "kept/their-link"));
    ASSERT_TRUE(give("kept/their-link"));
    ASSERT_TRUE(link(Path("open/key"), "kept/to-open"));
    ASSERT_TRUE(link(Path("kept/key"), "open/moved"));
    ASSERT_TRUE(link(Path("kept/none"), "kept/dangling"));
    ASSERT_TRUE(link(Path("kept/loop"), "kept/loop"));

    struct Case
    {
        const char* path;
        EPlainOpen opened;
        EFolderOpen result;
        const char* content; // what is read
        const char* step;    // the step named
        quint32 owner;
        quint32 mode;
    };
    const Case cases[] = {
        {"kept/key", EPlainOpen::Opened, EFolderOpen::Opened, "kept/key", nullptr, 0, 0},
        {"kept/admin", EPlainOpen::Opened, EFolderOpen::Opened, "kept/key", nullptr, 0, 0},
        {"kept/relative", EPlainOpen::Opened, EFolderOpen::Opened, "kept/key", nullptr, 0, 0},
        {"kept/chain", EPlainOpen::Opened, EFolderOpen::Opened, "kept/key", nullptr, 0, 0},
        {"sticky/key", EPlainOpen::Failed, EFolderOpen::Untrusted, nullptr, "sticky", 0, 01777},
        {"kept/group", EPlainOpen::Failed, EFolderOpen::Untrusted, nullptr, "kept/group", 0, 0664},
        {"kept/theirs", EPlainOpen::Failed, EFolderOpen::Untrusted, nullptr, "kept/theirs", 65534, 0600},
        {"kept/their-link", EPlainOpen::Failed, EFolderOpen::ForeignLink, nullptr, "kept/their-link", 65534, 0777},
        {"open/key", EPlainOpen::Failed, EFolderOpen::Untrusted, nullptr, "open", 0, 0777},
        {"open/moved", EPlainOpen::Failed, EFolderOpen::Untrusted, nullptr, "open", 0, 0777},
        {"kept/to-open", EPlainOpen::Failed, EFolderOpen::Untrusted, nullptr, "open", 0, 0777},
        {"kept/loop", EPlainOpen::Failed, EFolderOpen::TooManyLinks, nullptr, nullptr, 0, 0},
        {"kept/fifo", EPlainOpen::NotPlain, EFolderOpen::NotAFolder, nullptr, nullptr, 0, 0},
        {"kept/none", EPlainOpen::Missing, EFolderOpen::Missing, nullptr, nullptr, 0, 0},
        {"kept/dangling", EPlainOpen::Missing, EFolderOpen::Missing, nullptr, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QFile file;
        SFolderOpening opening;
        EXPECT_EQ(CFolder::OpenOwnFile(file, Path(c.path), &opening), c.opened);
        EXPECT_EQ(opening.result, c.result);
        EXPECT_EQ(file.isOpen(), c.opened == EPlainOpen::Opened);
        if (c.content) {
            EXPECT_EQ(file.readAll(), QByteArray(c.content));
        }
        if (c.step) {
            EXPECT_TRUE(opening.IsUntrusted());
            EXPECT_EQ(opening.step, Path(c.step));
            EXPECT_EQ(opening.owner, c.owner);
            EXPECT_EQ(opening.permissions & 07777, c.mode);
            EXPECT_TRUE(OpeningFaultText(opening, QStringLiteral("this program's account"))
                            .startsWith(Path(c.step) + QStringLiteral(" is a ")));
        }
    }
    SFolderOpening opening;
    QFile file;
    CFolder::OpenOwnFile(file, Path("kept/theirs"), &opening);
    EXPECT_EQ(OpeningFaultText(opening, QStringLiteral("this program's account")),
              Path("kept/theirs")
                  + QStringLiteral(" is a plain file of mode 0600 that neither this program's account nor root owns "
                                   "(it belongs to the user id 65534)"));
}
