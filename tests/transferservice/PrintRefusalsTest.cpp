// The memory of refused HTML files: kept in its state file and read back by a new memory, a
// file that changes is no longer refused, the memory and the file it reads stay bounded, and a
// state file that cannot be trusted is neither believed nor written through.

#include "ServiceTestSupport.h"

#include "transferservice/agent/CPrintRefusals.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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
            QString error;
            EXPECT_TRUE(refusals.Remember(paths.back(), &error)) << qPrintable(error);
        }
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

TEST(PrintRefusals, KeepTheNewestUpToTheirCapacity)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("state"))));
    const int extra = 5;
    const QString file = folder.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(WriteFile(file, "<p>page</p>"));
    const QFileInfo info(file);
    const QByteArray identity = QByteArray::number(info.size()) + ' '
                                + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ' ';
    // A state file with more lines than the memory holds, the oldest first.
    QByteArray state = "# refused HTML files 1\n";
    for (int index = 0; index < CPrintRefusals::Capacity + extra; ++index)
        state += identity + QFile::encodeName(folder.filePath(QStringLiteral("gone-%1.html").arg(index))) + '\n';
    state += identity + QFile::encodeName(file) + '\n';
    ASSERT_TRUE(WriteFile(StateFile(folder), state));

    CPrintRefusals refusals(StateFile(folder));
    ASSERT_TRUE(refusals.Load());
    EXPECT_EQ(refusals.Count(), CPrintRefusals::Capacity);
    EXPECT_TRUE(refusals.IsRefusedUnchanged(file));
    const QString another = folder.filePath(QStringLiteral("another.html"));
    ASSERT_TRUE(WriteFile(another, "<p>another</p>"));
    ASSERT_TRUE(refusals.Remember(another));
    EXPECT_EQ(refusals.Count(), CPrintRefusals::Capacity);
    const QByteArray written = ReadFile(StateFile(folder));
    EXPECT_EQ(written.count('\n'), CPrintRefusals::Capacity + 1);
    // The oldest went when the file was read, and one more for the newest.
    EXPECT_FALSE(written.contains("gone-0.html"));
    EXPECT_FALSE(written.contains(QFile::encodeName(QStringLiteral("gone-%1.html").arg(extra + 1))));
    EXPECT_TRUE(written.contains(QFile::encodeName(QStringLiteral("gone-%1.html").arg(extra + 2))));
    EXPECT_TRUE(written.contains("another.html"));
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
    QString error;
    EXPECT_FALSE(refusals.Remember(page, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(refusals.IsRefusedUnchanged(page));
    EXPECT_EQ(ReadFile(target), QByteArray("kept"));
    EXPECT_EQ(Files(folder.filePath(QStringLiteral("state"))), QStringList{QStringLiteral("refused.txt")});
}
