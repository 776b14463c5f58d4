#include "platform/kzip/CZip.h"
#include "platform/sys/CFolder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <csignal>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <ostream>
#include <vector>

namespace ZipTests
{
// Another account, as the tests that run as root hand files and folders to it.
constexpr uid_t kOtherAccount = 65534;

struct CTestEntry
{
    QByteArray name;
    QByteArray content; // ignored for folders (names ending in '/')
    bool symbolicLink = false;
};

// Builds an archive with libzip, entries in the given order.
void WriteArchive(const QString& path, const std::vector<CTestEntry>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << error;
    for (const CTestEntry& entry : entries) {
        zip_int64_t index = -1;
        if (entry.name.endsWith('/')) {
            index = zip_dir_add(archive, entry.name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source = zip_source_buffer(archive, entry.content.constData(), entry.content.size(), 0);
            ASSERT_NE(source, nullptr);
            index = zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        }
        ASSERT_GE(index, 0) << zip_strerror(archive);
        if (entry.symbolicLink) {
            ASSERT_EQ(zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16), 0);
        }
    }
    ASSERT_EQ(zip_close(archive), 0);
}

QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ZipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("outside")));
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Archive() const { return Path(QStringLiteral("archive.zip")); }
    QString Destination() const { return Path(QStringLiteral("destination")); }
    QString Outside() const { return Path(QStringLiteral("outside")); }

    // Below the build folder, which every account may pass through (the test run's temporary folder
    // is its own account's alone): another account's exchanges reach the destination there.
    QTemporaryDir m_dir{TestPaths::BuildDir() + QStringLiteral("/zip-test-XXXXXX")};
};

TEST_F(ZipTest, NormalArchiveUnpacksFilesAndFolders)
{
    QByteArray large(300 * 1024, '\0');
    for (int i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7);
    WriteArchive(Archive(), {{"readme.txt", "hello"},
                             {"data/", {}},
                             {"data/run/result.xml", "<Result/>"},
                             {"data/big.bin", large},
                             {"empty/", {}},
                             {"./dot/one.txt", "1"}});
    ASSERT_TRUE(QDir(Destination()).mkpath(QStringLiteral(".")));
    QFile old(QDir(Destination()).filePath(QStringLiteral("readme.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and longer text");
    old.close();

    CZip zip(Archive(), QString());
    ASSERT_TRUE(zip.extract(Destination())) << qPrintable(zip.GetLastError());
    EXPECT_TRUE(zip.GetLastError().isEmpty());

    EXPECT_EQ(FilesUnder(Destination()),
              (QStringList{QStringLiteral("data"), QStringLiteral("data/big.bin"), QStringLiteral("data/run"),
                           QStringLiteral("data/run/result.xml"), QStringLiteral("dot"), QStringLiteral("dot/one.txt"),
                           QStringLiteral("empty"), QStringLiteral("readme.txt")}));
    EXPECT_EQ(Read(Destination() + QStringLiteral("/readme.txt")), QByteArray("hello"));
    EXPECT_EQ(Read(Destination() + QStringLiteral("/data/run/result.xml")), QByteArray("<Result/>"));
    EXPECT_EQ(Read(Destination() + QStringLiteral("/data/big.bin")), large);
}

TEST_F(ZipTest, DestinationGivenAtConstructionIsUsedWhenExtractGetsNone)
{
    WriteArchive(Archive(), {{"a.txt", "A"}});
    CZip zip(Archive(), Destination());
    ASSERT_TRUE(zip.extract());
    EXPECT_EQ(Read(Destination() + QStringLiteral("/a.txt")), QByteArray("A"));

    CZip withoutTarget(Archive());
    EXPECT_FALSE(withoutTarget.extract());
    EXPECT_FALSE(withoutTarget.GetLastError().isEmpty());
}

TEST_F(ZipTest, EntriesLeavingTheDestinationRefuseTheWholeArchive)
{
    const QByteArray outsideFile = QFile::encodeName(Outside() + QStringLiteral("/x"));
    const QByteArray unsafeNames[] = {
        "../x",           "../outside/x", "sub/../../outside/x",
        outsideFile,      // absolute path
        "..\\outside\\x", // Windows separators
        "C:/outside/x",   // drive letter
    };
    for (const QByteArray& unsafe : unsafeNames) {
        SCOPED_TRACE(unsafe.constData());
        WriteArchive(Archive(), {{"first.txt", "written before?"}, {unsafe, "escaped"}, {"last.txt", "after"}});
        CZip zip(Archive(), QString());
        EXPECT_FALSE(zip.extract(Destination()));
        EXPECT_FALSE(zip.GetLastError().isEmpty());
        EXPECT_EQ(FilesUnder(Outside()), QStringList());
        EXPECT_EQ(FilesUnder(Destination()), QStringList());
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("x"))));
    }
}

TEST_F(ZipTest, SymbolicLinkEntriesAreRefused)
{
    WriteArchive(Archive(),
                 {{"plain.txt", "plain"}, {"link", QFile::encodeName(Outside()), true}, {"link/x", "escaped"}});
    CZip zip(Archive(), QString());
    EXPECT_FALSE(zip.extract(Destination()));
    EXPECT_EQ(FilesUnder(Outside()), QStringList());
    EXPECT_EQ(FilesUnder(Destination()), QStringList());
}

TEST_F(ZipTest, LinksAlreadyInTheDestinationAreNotFollowedOutside)
{
    ASSERT_TRUE(QDir(Destination()).mkpath(QStringLiteral(".")));
    QFile victim(Outside() + QStringLiteral("/victim.txt"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep");
    victim.close();
    ASSERT_TRUE(QFile::link(Outside(), Destination() + QStringLiteral("/folder")));
    ASSERT_TRUE(QFile::link(victim.fileName(), Destination() + QStringLiteral("/file.txt")));
    // A folder of another account is not written into either (only root can give one away).
    std::vector<const char*> names{"folder/x.txt", "file.txt"};
    const QString theirs = Destination() + QStringLiteral("/theirs");
    ASSERT_TRUE(QDir().mkpath(theirs));
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), kOtherAccount, kOtherAccount), 0);
        names.push_back("theirs/x.txt");
    }

    for (const char* name : names) {
        SCOPED_TRACE(name);
        WriteArchive(Archive(), {{"ok.txt", "ok"}, {name, "escaped"}});
        CZip zip(Archive(), QString());
        EXPECT_FALSE(zip.extract(Destination()));
        EXPECT_EQ(FilesUnder(Outside()), QStringList{QStringLiteral("victim.txt")});
        EXPECT_EQ(Read(victim.fileName()), QByteArray("keep"));
        EXPECT_FALSE(QFile::exists(Destination() + QStringLiteral("/ok.txt")));
        EXPECT_EQ(FilesUnder(theirs), QStringList());
    }
}

namespace
{
// The contents of every file below the folder by relative path, folders as empty entries.
QMap<QString, QByteArray> Tree(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    for (const QString& name : FilesUnder(folder))
        tree.insert(name, QFileInfo(folder + QLatin1Char('/') + name).isDir() ? QByteArray()
                                                                              : Read(folder + QLatin1Char('/') + name));
    return tree;
}

// The octets of the plain file at the relative path below the folder, read through its
// descriptor (never by a name from the root); empty when there is none.
QByteArray ReadBelow(const platform::CFolder& folder, const QString& relative)
{
    const qsizetype slash = relative.indexOf(QLatin1Char('/'));
    if (slash > 0) {
        platform::CFolder below;
        return folder.OpenFolder(relative.left(slash), below) == 0 ? ReadBelow(below, relative.mid(slash + 1))
                                                                   : QByteArray();
    }
    QFile file;
    return folder.OpenPlainFile(file, relative) == platform::EPlainOpen::Opened ? file.readAll() : QByteArray();
}
} // namespace

// Another account that may write the destination (a lab group's download folder) exchanges a
// subfolder the archives unpack into with its own link to a folder of root's alone, every 0.2 ms,
// while archives are unpacked again and again, every other one refused after some of its files
// were put in place (a file entry whose name a folder entry of the archive takes): the entries of
// each archive are all in the real subfolder, or none is; nothing is written into root's folder
// and none of its files (of the entries' names) is removed.
TEST_F(ZipTest, ASubfolderSwappedForAnotherAccountsLinkGetsEveryEntryOrNoneAndRootsFolderNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root unpacks against another account's exchanges of a subfolder";
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "setpriv is not installed";
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(Destination()).mkpath(QStringLiteral("sub")));
    ASSERT_EQ(::chmod(QFile::encodeName(Destination()).constData(), 0777), 0);
    const QString rootOnly = Path(QStringLiteral("root-only"));
    ASSERT_TRUE(QDir(rootOnly).mkpath(QStringLiteral("deep")));
    ASSERT_EQ(::chmod(QFile::encodeName(rootOnly).constData(), 0700), 0);
    const QStringList entries{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("deep/c.txt")};
    for (const QString& entry : entries) {
        QFile file(rootOnly + QLatin1Char('/') + entry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("root's own " + entry.toLatin1());
    }
    const QMap<QString, QByteArray> rootsFolder = Tree(rootOnly);
    // The real subfolder, opened before the exchanges begin.
    const platform::CFolder destination = platform::CFolder::Open(Destination(), nullptr,
                                                                  platform::CTrustedOwners::Anyone());
    platform::CFolder real;
    ASSERT_EQ(destination.OpenFolder(QStringLiteral("sub"), real), 0);

    QProcess swapper;
    swapper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    swapper.start(QStringLiteral("setpriv"),
                  {QStringLiteral("--reuid"), QString::number(kOtherAccount), QStringLiteral("--regid"),
                   QString::number(kOtherAccount), QStringLiteral("--clear-groups"),
                   TestPaths::BuildDir() + QStringLiteral("/bin/folder-swapper"), QStringLiteral("4000"),
                   QStringLiteral("200"), Destination() + QStringLiteral("/sub"),
                   Destination() + QStringLiteral("/.sub"), rootOnly});
    ASSERT_TRUE(swapper.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    int unpacked = 0;
    int refused = 0;
    QByteArray last; // the number of the archive whose entries the real folder holds
    // While the exchanges go on (they end after 4 s).
    for (int number = 0; clock.elapsed() < 3500; ++number) {
        SCOPED_TRACE(number);
        const QByteArray mark = QByteArray::number(number);
        std::vector<CTestEntry> archive{{"sub/a.txt", "a" + mark},
                                        {"sub/b.txt", "b" + mark},
                                        {"sub/deep/c.txt", "c" + mark},
                                        {"top.txt", mark}};
        const bool refusing = number % 2 == 1;
        if (refusing) {
            archive.push_back({"dup/", {}});
            archive.push_back({"dup", "the folder of the name is in its way"});
        }
        WriteArchive(Archive(), archive);
        CZip zip(Archive(), QString());
        const bool done = zip.extract(Destination());
        EXPECT_FALSE(done && refusing);
        if (done) {
            ++unpacked;
            last = mark;
        } else {
            ++refused;
        }
        // All or none, in the real folder.
        for (const char* entry : {"a", "b", "deep/c"}) {
            const QByteArray expected = last.isEmpty() ? QByteArray() : QByteArray(entry).right(1) + last;
            EXPECT_EQ(ReadBelow(real, QLatin1String(entry) + QStringLiteral(".txt")), expected) << entry;
        }
        EXPECT_EQ(Read(Destination() + QStringLiteral("/top.txt")), last);
        if (HasFailure())
            break;
    }
    ASSERT_TRUE(swapper.waitForFinished(30000));
    EXPECT_EQ(swapper.exitCode(), 0);
    EXPECT_GT(QString::fromLatin1(swapper.readAllStandardOutput()).trimmed().toLong(), 1000);
    EXPECT_GT(unpacked, 0);
    EXPECT_GT(refused, 0);
    // Root's folder as it was; the destination holds the real folder and the entries, nothing else.
    EXPECT_EQ(Tree(rootOnly), rootsFolder);
    EXPECT_EQ(FilesUnder(Destination()),
              (QStringList{QStringLiteral("sub"), QStringLiteral("sub/a.txt"), QStringLiteral("sub/b.txt"),
                           QStringLiteral("sub/deep"), QStringLiteral("sub/deep/c.txt"), QStringLiteral("top.txt")}));
}

TEST_F(ZipTest, MissingOrDamagedArchiveFails)
{
    CZip missing(Path(QStringLiteral("none.zip")), QString());
    EXPECT_FALSE(missing.extract(Destination()));
    EXPECT_FALSE(missing.GetLastError().isEmpty());

    QFile junk(Archive());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("PK\x03\x04 this is not really an archive");
    junk.close();
    CZip damaged(Archive(), QString());
    EXPECT_FALSE(damaged.extract(Destination()));
    EXPECT_FALSE(QFile::exists(Destination() + QStringLiteral("/readme.txt")));
}

// Only a plain file is unpacked: an archive name that is a link (to an archive, to a FIFO) or a
// FIFO is refused at once, with nothing written and nothing waited for.
TEST_F(ZipTest, AnArchiveThatIsNoPlainFileIsRefusedWithoutWaiting)
{
    const QString real = Path(QStringLiteral("outside/real.zip"));
    WriteArchive(real, {{"readme.txt", "hello"}});
    const QString fifo = Path(QStringLiteral("outside/pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(real, Path(QStringLiteral("link.zip"))));
    ASSERT_TRUE(QFile::link(fifo, Path(QStringLiteral("fifo-link.zip"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path(QStringLiteral("fifo.zip"))).constData(), 0600), 0);
    for (const char* name : {"link.zip", "fifo-link.zip", "fifo.zip"}) {
        SCOPED_TRACE(name);
        CZip zip(Path(QLatin1String(name)), QString());
        EXPECT_FALSE(zip.extractAndRemove(Destination()));
        EXPECT_TRUE(zip.GetLastError().contains(QStringLiteral("not a plain file"))) << qPrintable(zip.GetLastError());
        EXPECT_TRUE(FilesUnder(Destination()).isEmpty());
        EXPECT_TRUE(QFileInfo(Path(QLatin1String(name))).isSymLink() || QFileInfo::exists(Path(QLatin1String(name))));
    }
    EXPECT_TRUE(QFileInfo::exists(real));
}

namespace
{
// An archive whose entries are stored unpacked, so that a test can find and spoil their bytes.
void WriteStoredArchive(const QString& path, const std::vector<CTestEntry>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << error;
    for (const CTestEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.content.constData(), entry.content.size(), 0);
        ASSERT_NE(source, nullptr);
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << zip_strerror(archive);
        ASSERT_EQ(zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}
}

TEST_F(ZipTest, ArchivesBeyondTheLimitsAreRefusedWithNothingWritten)
{
    ASSERT_TRUE(QDir(Destination()).mkpath(QStringLiteral(".")));
    QFile old(QDir(Destination()).filePath(QStringLiteral("keep.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("before");
    old.close();

    struct Case
    {
        const char* name;
        std::vector<CTestEntry> entries;
        CZip::Limits limits;
    };
    CZip::Limits fewEntries;
    fewEntries.maxEntries = 5;
    CZip::Limits smallTotal;
    smallTotal.maxTotalSize = 1000;
    std::vector<CTestEntry> six;
    for (int i = 0; i < 6; ++i)
        six.push_back({QByteArray("file") + QByteArray::number(i) + ".txt", "x"});
    const std::vector<Case> cases = {
        {"more entries than allowed", six, fewEntries},
        {"more octets than allowed", {{"a.bin", QByteArray(600, 'a')}, {"b.bin", QByteArray(600, 'b')}}, smallTotal},
        // 64 MiB of zeros pack into some 64 KiB: far beyond the default ratio.
        {"packed too densely",
         {{"readme.txt", "hello"}, {"zeros.bin", QByteArray(64 * 1024 * 1024, '\0')}},
         CZip::Limits()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteArchive(Archive(), c.entries);
        const QStringList before = FilesUnder(m_dir.path());
        CZip zip(Archive(), QString());
        zip.SetLimits(c.limits);
        EXPECT_FALSE(zip.extract(Destination()));
        EXPECT_FALSE(zip.GetLastError().isEmpty());
        EXPECT_EQ(FilesUnder(Destination()), QStringList{QStringLiteral("keep.txt")});
        EXPECT_EQ(Read(old.fileName()), QByteArray("before"));
        // Nothing is left next to the destination either.
        EXPECT_EQ(FilesUnder(m_dir.path()), before);
    }
}

TEST_F(ZipTest, AFailedExtractionLeavesTheDestinationAsItWas)
{
    ASSERT_TRUE(QDir(Destination()).mkpath(QStringLiteral("data")));
    QFile old(QDir(Destination()).filePath(QStringLiteral("readme.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old text");
    old.close();
    const QStringList destinationBefore = FilesUnder(Destination());

    // The last entry's bytes are spoilt after its checksum was taken: it fails when it is read,
    // after every other entry was unpacked.
    const QByteArray spoilt("SPOIL-THIS-ENTRY-PLEASE");
    WriteStoredArchive(
        Archive(),
        {{"readme.txt", "the new text"}, {"data/result.xml", "<Result/>"}, {"new/one.txt", "1"}, {"last.bin", spoilt}});
    QFile archive(Archive());
    ASSERT_TRUE(archive.open(QIODevice::ReadWrite));
    QByteArray bytes = archive.readAll();
    const qsizetype at = bytes.indexOf(spoilt);
    ASSERT_GE(at, 0);
    bytes[at] = 'X';
    ASSERT_TRUE(archive.seek(0));
    ASSERT_EQ(archive.write(bytes), bytes.size());
    archive.close();
    const QStringList folderBefore = FilesUnder(m_dir.path());

    CZip zip(Archive(), QString());
    EXPECT_FALSE(zip.extract(Destination()));
    EXPECT_FALSE(zip.GetLastError().isEmpty());
    EXPECT_EQ(FilesUnder(Destination()), destinationBefore);
    EXPECT_EQ(Read(old.fileName()), QByteArray("the old text"));
    EXPECT_EQ(FilesUnder(m_dir.path()), folderBefore);

    // A destination that did not exist does not exist afterwards either.
    const QString fresh = Path(QStringLiteral("fresh"));
    EXPECT_FALSE(zip.extract(fresh));
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(FilesUnder(m_dir.path()), folderBefore);
}

TEST_F(ZipTest, AnArchiveInItsDestinationIsUnpackedAndRemovedWithNothingLeft)
{
    ASSERT_TRUE(QDir(Destination()).mkpath(QStringLiteral(".")));
    const QString archive = Destination() + QStringLiteral("/bundle.zip");
    WriteArchive(archive, {{"report.html", "<html/>"}, {"data/run.xml", "<Run/>"}});
    CZip zip(archive, QString());
    ASSERT_TRUE(zip.extractAndRemove(Destination())) << qPrintable(zip.GetLastError());
    EXPECT_FALSE(zip.RemovalFailed());
    EXPECT_EQ(FilesUnder(Destination()),
              (QStringList{QStringLiteral("data"), QStringLiteral("data/run.xml"), QStringLiteral("report.html")}));
    EXPECT_EQ(Read(Destination() + QStringLiteral("/report.html")), QByteArray("<html/>"));
}

// Entries that would take the archive's own place: refused as a whole, and the archive stays
// under its name with nothing unpacked. One on the way through a link in the destination (to the
// destination itself) is refused for the link, which is never followed.
struct SClash
{
    const char* entry;
    const char* cause;
};

void PrintTo(const SClash& clash, std::ostream* out)
{
    *out << clash.entry;
}

class ZipClash : public ZipTest, public ::testing::WithParamInterface<SClash>
{};

TEST_P(ZipClash, AnEntryTakingTheArchivesPlaceRefusesTheArchiveAndLosesNothing)
{
    ASSERT_TRUE(QDir(Destination()).mkpath(QStringLiteral(".")));
    ASSERT_TRUE(QFile::link(QStringLiteral("."), Destination() + QStringLiteral("/loop")));
    const QString archive = Destination() + QStringLiteral("/bundle.zip");
    WriteArchive(archive, {{"report.html", "<html/>"}, {GetParam().entry, "entry"}});
    const QByteArray bytes = Read(archive);
    const QStringList before = FilesUnder(Destination());

    CZip zip(archive, QString());
    EXPECT_FALSE(zip.extractAndRemove(Destination()));
    EXPECT_TRUE(zip.GetLastError().contains(QLatin1String(GetParam().cause))) << qPrintable(zip.GetLastError());
    EXPECT_FALSE(zip.RemovalFailed());
    EXPECT_EQ(Read(archive), bytes);
    EXPECT_EQ(FilesUnder(Destination()), before);
}

constexpr const char* kTakesThePlace = "would take the place of 'bundle.zip'";
INSTANTIATE_TEST_SUITE_P(Entries, ZipClash,
                         ::testing::Values(SClash{"bundle.zip", kTakesThePlace}, SClash{"./bundle.zip", kTakesThePlace},
                                           SClash{"Bundle.ZIP", kTakesThePlace}, SClash{"bundle.zip/", kTakesThePlace},
                                           SClash{"bundle.zip/x.txt", kTakesThePlace},
                                           SClash{"loop/bundle.zip",
                                                  "'loop' is a symbolic link, which is not followed"}));

// Keeping what the destination holds: an entry whose name is taken by other octets is kept
// beside it under a time-stamped name and reported; one equal to the file there adds nothing.
// Without it (the default) entries replace files of their names.
TEST_F(ZipTest, KeepingExistingFilesStoresTakenEntriesBesideThem)
{
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keeping" : "replacing");
        QDir(Destination()).removeRecursively();
        ASSERT_TRUE(QDir(Destination()).mkpath(QStringLiteral("data")));
        const QString existing = Destination() + QStringLiteral("/existing.bin");
        const QString same = Destination() + QStringLiteral("/data/same.xml");
        {
            QFile file(existing);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("local data");
        }
        {
            QFile file(same);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<Same/>");
        }
        const QString archive = Destination() + QStringLiteral("/bundle.zip");
        WriteArchive(archive,
                     {{"existing.bin", "unpacked data"}, {"fresh.txt", "fresh"}, {"data/same.xml", "<Same/>"}});

        CZip zip(archive, QString());
        zip.SetKeepExisting(keep);
        ASSERT_TRUE(zip.extractAndRemove(Destination())) << qPrintable(zip.GetLastError());
        EXPECT_EQ(Read(Destination() + QStringLiteral("/fresh.txt")), QByteArray("fresh"));
        EXPECT_EQ(Read(same), QByteArray("<Same/>"));
        QStringList files = FilesUnder(Destination());
        if (!keep) {
            EXPECT_EQ(Read(existing), QByteArray("unpacked data"));
            EXPECT_TRUE(zip.GetKeptBeside().isEmpty());
            EXPECT_EQ(files.size(), 4);
            continue;
        }
        EXPECT_EQ(Read(existing), QByteArray("local data"));
        const QStringList beside = files.filter(QRegularExpression(QStringLiteral("^existing_\\d{14}\\.bin$")));
        ASSERT_EQ(beside.size(), 1) << qPrintable(files.join(QLatin1Char(' ')));
        const QString keptAs = Destination() + QLatin1Char('/') + beside.front();
        EXPECT_EQ(Read(keptAs), QByteArray("unpacked data"));
        ASSERT_EQ(zip.GetKeptBeside().size(), 1);
        EXPECT_EQ(QFileInfo(zip.GetKeptBeside().front().first).absoluteFilePath(),
                  QFileInfo(existing).absoluteFilePath());
        EXPECT_EQ(QFileInfo(zip.GetKeptBeside().front().second).absoluteFilePath(),
                  QFileInfo(keptAs).absoluteFilePath());
        // data, data/same.xml, existing.bin, its copy, fresh.txt: nothing else.
        EXPECT_EQ(files.size(), 5) << qPrintable(files.join(QLatin1Char(' ')));
    }
}

TEST_F(ZipTest, EntryNamesAreTracedEscaped)
{
    CTraceCapture traces;
    WriteArchive(Archive(), {{"../evil\nInjected line.txt", "x"}});
    CZip zip(Archive(), QString());
    EXPECT_FALSE(zip.extract(Destination()));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("entry '../evil\\nInjected line.txt'")));
    for (const QString& line : traces.Lines())
        EXPECT_FALSE(line.startsWith(QStringLiteral("Injected line"))) << qPrintable(line);
}

namespace
{
// The staging folders of unpackings in the folder.
QStringList StagingFolders(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::Name);
    names.removeIf([](const QString& name) { return !name.startsWith(QLatin1String(".unpack-")); });
    return names;
}

// The folder number of the path, or 0.
ino_t FolderNumber(const QString& path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// A staging folder of the folder, other than the one named other, that holds an entry being
// unpacked; or empty. (A folder removed and made again soon takes the number of the one removed:
// folders are told apart by their names.)
QString StagingWithEntry(const QString& folder, const QString& other)
{
    for (const QString& name : StagingFolders(folder)) {
        const QString path = folder + QLatin1Char('/') + name;
        if (name != other && !QDir(path).entryList(QDir::Files | QDir::Hidden).isEmpty())
            return name;
    }
    return QString();
}

// A child of the test (fork) unpacking the archive into the destination, held where its staging
// folder holds an entry (SIGSTOP): cut off there with SIGKILL, as an outside kill of the program
// would. Not held when the unpacking ended before it was caught. A staging folder there before
// (named other) is not the child's.
class CUnpackingChild
{
public:
    CUnpackingChild(const QString& archive, const QString& destination, const QString& other = QString())
    {
        m_pid = ::fork();
        if (m_pid == 0) {
            // A child goes on with its parent's random numbers: its own draws its own names, so
            // that its staging folder is not named as another child's was.
            QRandomGenerator::global()->discard(quint64(::getpid()) % 65536);
            CZip zip(archive, QString());
            // Slow beside the test on a busy machine, so that the test catches it in its middle.
            errno = 0;
            (void)::nice(19);
            ::_exit(zip.extract(destination) ? 0 : 1);
        }
        QElapsedTimer clock;
        clock.start();
        while (m_pid > 0 && clock.elapsed() < 20000) {
            m_staging = StagingWithEntry(destination, other);
            if (!m_staging.isEmpty()) {
                ::kill(m_pid, SIGSTOP);
                m_number = FolderNumber(destination + QLatin1Char('/') + m_staging);
                // Stopped while the folder is still there: it is the unpacking's own.
                m_held = QFileInfo::exists(destination + QLatin1Char('/') + m_staging);
                return;
            }
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return;
            }
            ::usleep(50);
        }
    }
    ~CUnpackingChild() { Kill(); }
    CUnpackingChild(const CUnpackingChild&) = delete;
    CUnpackingChild& operator=(const CUnpackingChild&) = delete;

    bool IsHeld() const { return m_held; }
    QString Staging() const { return m_staging; }
    ino_t StagingNumber() const { return m_number; }
    void Kill() { TestSupport::KillChild(m_pid); }

private:
    pid_t m_pid = -1;
    bool m_held = false;
    QString m_staging;
    ino_t m_number = 0;
};
} // namespace

// The staging folder goes with its unpacking, whatever ends it: the archive unpacked, refused
// after its entries were staged, or a staging folder that is not the program's own alone (as a
// file system that gives its files to another owner makes it: here the folder is made under
// another account's file system identity).
TEST_F(ZipTest, TheStagingFolderGoesWithItsUnpackingWhateverEndsIt)
{
    struct Case
    {
        const char* what;
        std::vector<CTestEntry> entries;
        bool foreignStaging;
        bool unpacked;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"unpacked", {{"a.txt", "a"}, {"sub/b.txt", "b"}}, false, true, false},
        {"refused after its entries were staged",
         {{"a.txt", "a"}, {"dup/", {}}, {"dup", "in the way"}},
         false,
         false,
         true},
        {"a staging folder of another owner", {{"a.txt", "a"}}, true, false, false},
    };
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.foreignStaging && ::geteuid() != 0)
            continue; // only root makes files under another account's identity
        QDir(Destination()).removeRecursively();
        ASSERT_TRUE(QDir(Destination()).mkpath(QStringLiteral(".")));
        ASSERT_EQ(::chmod(QFile::encodeName(Destination()).constData(), 0777), 0);
        WriteArchive(Archive(), c.entries);
        ASSERT_EQ(::chmod(QFile::encodeName(Archive()).constData(), 0644), 0);
        CZip zip(Archive(), QString());
        if (c.foreignStaging)
            ::setfsuid(kOtherAccount);
        const bool unpacked = zip.extract(Destination());
        if (c.foreignStaging) {
            ::setfsuid(0);
            EXPECT_TRUE(zip.GetLastError().contains(QStringLiteral("cannot create a temporary folder")))
                << qPrintable(zip.GetLastError());
        }
        EXPECT_EQ(unpacked, c.unpacked) << qPrintable(zip.GetLastError());
        EXPECT_EQ(zip.IsRefused(), c.refused) << qPrintable(zip.GetLastError());
        EXPECT_EQ(StagingFolders(Destination()), QStringList());
    }
}

// An unpacking cut off (its process killed) leaves its staging folder: the next program to unpack
// into the destination removes it, and never one whose unpacking still runs.
TEST_F(ZipTest, AStagingFolderOfAnUnpackingCutOffGoesWithTheNextProgramsUnpacking)
{
    ASSERT_TRUE(QDir(Destination()).mkpath(QStringLiteral(".")));
    // An entry large enough that its unpacking can be caught in the middle (stored: its octets
    // are copied as they are).
    const QString big = Path(QStringLiteral("big.zip"));
    WriteStoredArchive(big, {{"first.txt", "first"}, {"big.bin", QByteArray(64 * 1024 * 1024, 'b')}});
    WriteArchive(Archive(), {{"small.txt", "small"}});

    // The first program is cut off in the middle: its staging folder stays.
    CUnpackingChild cutOff(big, Destination());
    ASSERT_TRUE(cutOff.IsHeld()) << "the unpacking was never caught in its middle";
    cutOff.Kill();
    const QString left = cutOff.Staging();
    ASSERT_EQ(StagingFolders(Destination()), QStringList{left});

    // The next program (a child that never unpacked there) removes it as it unpacks, and is held
    // in the middle of its unpacking (caught once in a few tries on a busy machine).
    std::unique_ptr<CUnpackingChild> next;
    for (int attempt = 0; attempt < 5 && !(next && next->IsHeld()); ++attempt)
        next = std::make_unique<CUnpackingChild>(big, Destination(), left);
    ASSERT_TRUE(next->IsHeld()) << "the unpacking was never caught in its middle";
    EXPECT_EQ(StagingFolders(Destination()), QStringList{next->Staging()});
    EXPECT_NE(next->Staging(), left);

    // This program unpacks there while the other's unpacking runs (held): its staging stays.
    CZip zip(Archive(), QString());
    EXPECT_TRUE(zip.extract(Destination())) << qPrintable(zip.GetLastError());
    EXPECT_EQ(Read(Destination() + QStringLiteral("/small.txt")), QByteArray("small"));
    EXPECT_EQ(StagingFolders(Destination()), QStringList{next->Staging()});
    EXPECT_EQ(FolderNumber(Destination() + QLatin1Char('/') + next->Staging()), next->StagingNumber());
    next->Kill();
}
}
