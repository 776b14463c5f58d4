#include "core/xmlbinding/CUnreadableFiles.h"
#include "tests/support/HostileNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

#include <sys/stat.h>

namespace UnreadableFilesTests
{
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file is reported when first found unreadable, not again while it stays as it was, again once
// it changed, and again after it was read in between; a vanished file counts as changed.
TEST(UnreadableFiles, ReportsAFileOnceUntilItChangesOrWasRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString junk = dir.filePath(QStringLiteral("junk.xml"));
    const QString other = dir.filePath(QStringLiteral("other.xml"));
    ASSERT_TRUE(WriteFile(junk, "junk"));
    ASSERT_TRUE(WriteFile(other, "junk"));
    CUnreadableFiles files;

    struct SStep
    {
        const char* what;
        std::function<bool()> change;
        bool reported;
    };
    const std::vector<SStep> steps = {
        {"first seen", [] { return true; }, true},
        {"unchanged", [] { return true; }, false},
        {"rewritten", [&] { return WriteFile(junk, "other junk"); }, true},
        {"unchanged again", [] { return true; }, false},
        {"read in between",
         [&] {
             files.Forget(junk);
             return true;
         },
         true},
        {"removed", [&] { return QFile::remove(junk); }, true},
        {"still gone", [] { return true; }, false},
    };
    EXPECT_TRUE(files.Report(other));
    for (const SStep& step : steps) {
        ASSERT_TRUE(step.change()) << step.what;
        EXPECT_EQ(files.Report(junk), step.reported) << step.what;
    }
    EXPECT_FALSE(files.Report(other));
    EXPECT_EQ(files.Count(), 2);
    files.Clear();
    EXPECT_TRUE(files.Report(other));
}

// A file whose name is no UTF-8 is in no listing of Qt: it is reported by its name as the file
// system holds it once until it changes, the name filters and hidden names taken as a listing
// takes them.
TEST(UnreadableFiles, ReportsTheFilesWhoseNamesAreNoUtf8Once)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const QByteArray name = kUndecodableName;
    const CUndecodableFile written[] = {{dir.path(), ""},
                                        {dir.path(), "", "n\xe9.txt"},
                                        {dir.path(), "", ".\xff.xml"},
                                        {dir.path(), "", "ok.xml"}};
    for (const CUndecodableFile& file : written)
        ASSERT_TRUE(file.IsWritten());
    CUnreadableFiles files;

    using Names = QList<QByteArray>;
    EXPECT_EQ(files.ReportUndecodableNames(dir.path(), false, {QStringLiteral("*.XML")}, Qt::CaseSensitive), Names());
    EXPECT_EQ(files.ReportUndecodableNames(dir.path(), false, {QStringLiteral("*.XML")}), Names{name});
    EXPECT_EQ(files.ReportUndecodableNames(dir.path(), false, {QStringLiteral("*.xml")}), Names());
    EXPECT_EQ(files.ReportUndecodableNames(dir.path(), true), (Names{".\xff.xml", "n\xe9.txt"}));
    EXPECT_EQ(files.Count(), 3);

    const int fd = ::open((folder + name).constData(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "changed", 7), 7);
    ::close(fd);
    EXPECT_EQ(files.ReportUndecodableNames(dir.path(), true), Names{name});
}

// The name itself is looked at: a link once until it leads elsewhere or what it leads to
// changes, a folder once while files come and go in it, a FIFO once.
TEST(UnreadableFiles, ReportsALinkAFolderAndAFifoOnceUntilTheyChange)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("target.xml"));
    const QString other = dir.filePath(QStringLiteral("other.xml"));
    const QString link = dir.filePath(QStringLiteral("link.xml"));
    const QString folder = dir.filePath(QStringLiteral("folder.xml"));
    const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
    ASSERT_TRUE(WriteFile(target, "target"));
    ASSERT_TRUE(WriteFile(other, "other"));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    CUnreadableFiles files;

    struct SStep
    {
        const char* what;
        std::function<bool()> change;
        QString path;
        bool reported;
    };
    const std::vector<SStep> steps = {
        {"link first seen", [] { return true; }, link, true},
        {"link unchanged", [] { return true; }, link, false},
        {"link leads elsewhere", [&] { return QFile::remove(link) && QFile::link(other, link); }, link, true},
        {"link unchanged again", [] { return true; }, link, false},
        {"what the link leads to changed", [&] { return WriteFile(other, "other, longer"); }, link, true},
        {"folder first seen", [] { return true; }, folder, true},
        {"a file came into the folder", [&] { return WriteFile(folder + QStringLiteral("/inside"), "x"); }, folder,
         false},
        {"another folder in its place",
         [&] {
             const QString replacement = dir.filePath(QStringLiteral("replacement"));
             return QDir().mkdir(replacement) && QDir(folder).removeRecursively() && QFile::rename(replacement, folder);
         },
         folder, true},
        {"fifo first seen", [] { return true; }, fifo, true},
        {"fifo unchanged", [] { return true; }, fifo, false},
        {"a plain file in the fifo's place", [&] { return QFile::remove(fifo) && WriteFile(fifo, "plain"); }, fifo,
         true},
    };
    for (const SStep& step : steps) {
        ASSERT_TRUE(step.change()) << step.what;
        EXPECT_EQ(files.Report(step.path), step.reported) << step.what;
    }
}
} // namespace UnreadableFilesTests
