// The memory of refused HTML files: kept in its state file and read back by a new memory, a
// file that changes is no longer refused, every refusal is kept while its file is there
// unchanged, the file it writes and reads stays bounded, and a state file that cannot be trusted
// is neither believed nor written through.

#include "ServiceTestSupport.h"

#include "transferservice/agent/CPrintRefusals.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace ServiceTestSupport;

namespace
{
QString StateFile(const QTemporaryDir& folder)
{
    return folder.filePath(QStringLiteral("state/refused.txt"));
}
}

TEST(PrintRefusals, AreReadBackByANewMemoryUntilTheFileChanges)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("state"))));
    const QStringList names{QStringLiteral("plain.html"), QStringLiteral("two words.html"),
                            QStringLiteral("line\nbreak 100% done.html"),
                            QString::fromUtf8("\xc3\xa4rger\xc2\x9b.htm")};
    QStringList paths;
    {
        CPrintRefusals refusals(StateFile(folder));
        for (const QString& name : names) {
            paths << folder.filePath(name);
            ASSERT_TRUE(WriteFile(paths.back(), "<table><tr><td>"));
            refusals.Remember(paths.back());
        }
        QString error;
        EXPECT_TRUE(refusals.Save(&error)) << qPrintable(error);
    }
    CPrintRefusals restarted(StateFile(folder));
    QString error;
    ASSERT_TRUE(restarted.Load(&error)) << qPrintable(error);
    EXPECT_EQ(restarted.Count(), names.size());
    for (const QString& path : paths)
        EXPECT_TRUE(restarted.IsRefusedUnchanged(path)) << qPrintable(path);
    EXPECT_FALSE(restarted.IsRefusedUnchanged(folder.filePath(QStringLiteral("other.html"))));
    // Each line of the state file is one refusal.
    EXPECT_EQ(ReadFile(StateFile(folder)).count('\n'), names.size() + 1);

    // Other octets of the same size, a later time, or other octets of another size.
    ASSERT_TRUE(WriteFile(paths.at(0), "<table><tr><tr>"));
    Age(paths.at(0), -5);
    ASSERT_TRUE(WriteFile(paths.at(1), "<p>fixed</p>"));
    EXPECT_FALSE(restarted.IsRefusedUnchanged(paths.at(0)));
    EXPECT_FALSE(restarted.IsRefusedUnchanged(paths.at(1)));
    EXPECT_TRUE(restarted.IsRefusedUnchanged(paths.at(2)));
}

TEST(PrintRefusals, KeepEveryRefusalWhoseFileIsThereUnchanged)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("state"))));
    // More refusals than the thousand a memory of fixed room would keep.
    const int count = 3000;
    QStringList pages;
    {
        CPrintRefusals refusals(StateFile(folder));
        for (int index = 0; index < count; ++index) {
            pages << folder.filePath(QStringLiteral("page-%1.html").arg(index));
            ASSERT_TRUE(WriteFile(pages.back(), "<p>page</p>"));
            refusals.Remember(pages.back());
        }
        ASSERT_TRUE(refusals.Save());
        EXPECT_EQ(refusals.GetUnkeptCount(), 0);
    }
    CPrintRefusals refusals(StateFile(folder));
    ASSERT_TRUE(refusals.Load());
    EXPECT_EQ(refusals.Count(), count);
    for (const QString& page : pages)
        ASSERT_TRUE(refusals.IsRefusedUnchanged(page)) << qPrintable(page);

    // A file that went or changed is forgotten; the others stay, and so does the state file
    // until something changes.
    ASSERT_TRUE(QFile::remove(pages.at(0)));
    ASSERT_TRUE(WriteFile(pages.at(1), "<p>changed page</p>"));
    refusals.Prune();
    EXPECT_EQ(refusals.Count(), count - 2);
    EXPECT_TRUE(refusals.IsRefusedUnchanged(pages.at(2)));
    ASSERT_TRUE(refusals.Save());
    EXPECT_EQ(ReadFile(StateFile(folder)).count('\n'), count - 2 + 1);
    EXPECT_FALSE(ReadFile(StateFile(folder)).contains("/page-0.html"));
    EXPECT_FALSE(ReadFile(StateFile(folder)).contains("/page-1.html"));
    ASSERT_TRUE(QFile::remove(StateFile(folder)));
    refusals.Prune();
    ASSERT_TRUE(refusals.Save());
    EXPECT_FALSE(QFileInfo::exists(StateFile(folder))) << "nothing changed, nothing written";
}

TEST(PrintRefusals, TheStateFileStaysWithinItsBoundAndSaysWhatItCouldNotKeep)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("state"))));
    // Paths near the longest there are: a few thousand refusals fill the state file.
    QString longFolder = folder.path();
    for (int level = 0; level < 14; ++level)
        longFolder += QLatin1Char('/') + QString(250, QLatin1Char('d'));
    ASSERT_TRUE(QDir().mkpath(longFolder));
    const QString stem = longFolder + QLatin1Char('/') + QString(200, QLatin1Char('n'));
    CPrintRefusals refusals(StateFile(folder));
    int count = 0;
    // Each line holds the path once percent-encoded: stop well beyond the bound.
    const qint64 perLine = QFile::encodeName(stem).toPercentEncoding().size() + 40;
    const int needed = int(CPrintRefusals::MaxFileSize / perLine) + 50;
    for (; count < needed; ++count) {
        const QString page = stem + QStringLiteral("-%1.html").arg(count);
        ASSERT_TRUE(WriteFile(page, "<p>page</p>"));
        refusals.Remember(page);
    }
    QString error;
    ASSERT_TRUE(refusals.Save(&error)) << qPrintable(error);
    EXPECT_LE(QFileInfo(StateFile(folder)).size(), CPrintRefusals::MaxFileSize);
    EXPECT_GT(refusals.GetUnkeptCount(), 0);
    EXPECT_LT(refusals.GetUnkeptCount(), 100);
    // The memory keeps them all the same; a new memory reads those the file kept.
    EXPECT_EQ(refusals.Count(), count);
    EXPECT_TRUE(refusals.IsRefusedUnchanged(stem + QStringLiteral("-%1.html").arg(count - 1)));
    CPrintRefusals restarted(StateFile(folder));
    ASSERT_TRUE(restarted.Load(&error)) << qPrintable(error);
    EXPECT_EQ(restarted.Count(), count - refusals.GetUnkeptCount());
    EXPECT_TRUE(restarted.IsRefusedUnchanged(stem + QStringLiteral("-0.html")));
    EXPECT_FALSE(restarted.IsRefusedUnchanged(stem + QStringLiteral("-%1.html").arg(count - 1)));
}

TEST(PrintRefusals, AStateFileThatCannotBeTrustedIsNeitherBelievedNorWrittenThrough)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("state"))));
    const QString page = folder.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(WriteFile(page, "<p>page</p>"));
    const QByteArray line = QByteArray::number(QFileInfo(page).size()) + ' '
                            + QByteArray::number(QFileInfo(page).lastModified().toMSecsSinceEpoch()) + ' '
                            + QFile::encodeName(page) + '\n';

    struct Case
    {
        const char* what;
        QByteArray content;
        bool readable;
        bool refused;
    };
    for (const Case& c :
         {Case{"no header", line, false, false},
          Case{"larger than its bound",
               "# refused HTML files 1\n" + line + QByteArray(CPrintRefusals::MaxFileSize, '#'), false, false},
          Case{"malformed lines among good ones",
               "# refused HTML files 1\nx y z\n-1 0 a.html\n12\n\n" + line + "1 2 3 4\n", true, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFile(StateFile(folder), c.content));
        CPrintRefusals refusals(StateFile(folder));
        QString error;
        EXPECT_EQ(refusals.Load(&error), c.readable);
        EXPECT_EQ(error.isEmpty(), c.readable) << qPrintable(error);
        EXPECT_EQ(refusals.IsRefusedUnchanged(page), c.refused);
        EXPECT_EQ(refusals.Count(), c.refused ? 1 : 0);
    }

    // A link at the state file's name is not written through; the file it names stays.
    const QString target = folder.filePath(QStringLiteral("elsewhere.txt"));
    ASSERT_TRUE(WriteFile(target, "kept"));
    ASSERT_TRUE(QFile::remove(StateFile(folder)));
    ASSERT_TRUE(QFile::link(target, StateFile(folder)));
    CPrintRefusals refusals(StateFile(folder));
    refusals.Remember(page);
    QString error;
    EXPECT_FALSE(refusals.Save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(refusals.IsRefusedUnchanged(page));
    EXPECT_EQ(ReadFile(target), QByteArray("kept"));
    EXPECT_EQ(Files(folder.filePath(QStringLiteral("state"))), QStringList{QStringLiteral("refused.txt")});
}

// A state file that is not a plain file is neither read through nor waited for: a FIFO, a link to
// one, a link to a plain file of refusals, a folder or a device at its name is refused at once with
// its reason, and nothing is remembered.
TEST(PrintRefusals, AStateFileThatIsNoPlainFileIsRefusedWithoutWaiting)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("state"))));
    const QString page = folder.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(WriteFile(page, "<p>page</p>"));
    const QString elsewhere = folder.filePath(QStringLiteral("refusals.txt"));
    ASSERT_TRUE(WriteFile(elsewhere, "# refused HTML files 1\n" + QByteArray::number(QFileInfo(page).size()) + ' '
                                         + QByteArray::number(QFileInfo(page).lastModified().toMSecsSinceEpoch()) + ' '
                                         + QFile::encodeName(page) + '\n'));
    const QString fifo = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString state = StateFile(folder);

    struct Case
    {
        const char* what;
        std::function<bool()> make;
    };
    for (const Case& c : {Case{"a FIFO", [&] { return ::mkfifo(QFile::encodeName(state).constData(), 0600) == 0; }},
                          Case{"a link to a FIFO", [&] { return QFile::link(fifo, state); }},
                          Case{"a link to a plain file", [&] { return QFile::link(elsewhere, state); }},
                          Case{"a link to a device", [&] { return QFile::link(QStringLiteral("/dev/zero"), state); }},
                          Case{"a folder", [&] { return QDir().mkdir(state); }}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        CPrintRefusals refusals(state);
        QString error;
        EXPECT_FALSE(refusals.Load(&error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(refusals.Count(), 0);
        EXPECT_FALSE(refusals.IsRefusedUnchanged(page));
        ASSERT_TRUE(QFile::remove(state) || QDir().rmdir(state));
    }
    CPrintRefusals missing(state);
    EXPECT_TRUE(missing.Load());
    EXPECT_EQ(missing.Count(), 0);
}
