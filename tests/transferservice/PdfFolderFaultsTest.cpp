// A PDF folder that cannot take PDF files (missing, another account's link or a FIFO in its place,
// a read-only file system) is named once while it lasts, with its cause; the pages wait in their
// folder unmarked and without an event of their own in every cycle, and are printed once the
// folder takes PDF files again. Should the fault come back, it is named again.

#include "TransferAgentFixture.h"
#include "tests/support/CSmallFileSystem.h"

#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include <sys/mount.h>
#include <sys/stat.h>

#include <functional>

namespace TransferAgentTests
{
TEST_F(LinkedFolders, APdfFolderThatTakesNoFileIsNamedOnceWhileItLastsAndItsPagesWait)
{
    struct Case
    {
        const char* what;
        int code;          // the event that names the fault
        const char* cause; // what the event says of it
    };
    const Case cases[] = {
        {"missing", TransferServiceEvents::PDF_FOLDER_REFUSED, "no such file or folder"},
        {"another account's link", TransferServiceEvents::FOREIGN_LINK, " is a symbolic link"},
        {"a FIFO", TransferServiceEvents::NOT_A_FOLDER, "a FIFO"},
        {"read-only", TransferServiceEvents::PDF_FOLDER_REFUSED, "the file system is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(QDir(Base()).removeRecursively());
        Install(Configuration({Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*.zip"),
                                         false, false, true)}));
        const QString results = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/Results"));
        QTemporaryDir holder;
        const QString pdf = holder.filePath(QStringLiteral("pdf"));
        const QString rootOnly = holder.filePath(QStringLiteral("root-only"));
        ASSERT_TRUE(QDir().mkpath(rootOnly));
        ASSERT_EQ(::chmod(QFile::encodeName(rootOnly).constData(), 0700), 0);
        CFileTransferAgent agent(ConfigurationPath());
        agent.SetPdfOutputDirectory(pdf);
        std::unique_ptr<CSmallFileSystem> fileSystem;

        // What takes the folder's place, and what makes it a folder for PDF files again.
        const QString what = QLatin1String(c.what);
        const std::function<::testing::AssertionResult()> breakFolder = [&]() -> ::testing::AssertionResult {
            QDir(pdf).removeRecursively();
            QFile::remove(pdf);
            if (what == QLatin1String("missing"))
                return ::testing::AssertionSuccess();
            if (what == QLatin1String("another account's link")) {
                if (!QFile::link(rootOnly, pdf))
                    return ::testing::AssertionFailure() << "no link";
                return MakeForeign(pdf, agent);
            }
            if (what == QLatin1String("a FIFO"))
                return ::mkfifo(QFile::encodeName(pdf).constData(), 0600) == 0 ? ::testing::AssertionSuccess()
                                                                               : ::testing::AssertionFailure();
            if (!QDir().mkpath(pdf))
                return ::testing::AssertionFailure() << "no folder";
            fileSystem = std::make_unique<CSmallFileSystem>(pdf, 1024 * 1024);
            if (!fileSystem->IsMounted() || !fileSystem->MakeReadOnly())
                return ::testing::AssertionFailure() << "no read-only file system";
            return ::testing::AssertionSuccess();
        };
        const auto healFolder = [&]() {
            fileSystem.reset();
            QFile::remove(pdf);
            return QDir().mkpath(pdf);
        };
        if (what == QLatin1String("read-only") && ::geteuid() != 0) {
            SCOPED_TRACE("only root mounts a read-only file system");
            continue;
        }
        ASSERT_TRUE(breakFolder());

        ASSERT_TRUE(WriteFile(results + QStringLiteral("/report.html"), PagedHtml(1)));
        ASSERT_TRUE(WriteFile(results + QStringLiteral("/summary.html"), PagedHtml(1)));
        for (int cycle = 0; cycle < 4; ++cycle) {
            ASSERT_TRUE(agent.Execute());
            ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
        }
        // Named once, with the folder and the cause; no page has an event of its own.
        QStringList named = Events(QString::number(c.code));
        ASSERT_EQ(named.size(), 1) << qPrintable(named.join(QLatin1Char('\n')));
        EXPECT_TRUE(named.front().contains(pdf)) << qPrintable(named.front());
        EXPECT_TRUE(named.front().contains(QLatin1String(c.cause))) << qPrintable(named.front());
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);
        EXPECT_EQ(Files(results), (QStringList{QStringLiteral("report.html"), QStringLiteral("summary.html")}));
        EXPECT_TRUE(Files(results + QStringLiteral("/printed")).isEmpty());
        EXPECT_EQ(QDir(rootOnly).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList());

        // A folder again: the pages are printed.
        fileSystem.reset();
        ASSERT_TRUE(healFolder());
        ASSERT_TRUE(agent.Execute());
        ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
        EXPECT_EQ(Files(pdf), (QStringList{QStringLiteral("report.pdf"), QStringLiteral("summary.pdf")}));
        EXPECT_EQ(Files(results + QStringLiteral("/printed")),
                  (QStringList{QStringLiteral("report.html"), QStringLiteral("summary.html")}));

        // The fault back: named once more, the new page waits.
        ASSERT_TRUE(breakFolder());
        ASSERT_TRUE(WriteFile(results + QStringLiteral("/later.html"), PagedHtml(1)));
        for (int cycle = 0; cycle < 3; ++cycle) {
            ASSERT_TRUE(agent.Execute());
            ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
        }
        named = Events(QString::number(c.code));
        EXPECT_EQ(named.size(), 2) << qPrintable(named.join(QLatin1Char('\n')));
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);
        EXPECT_EQ(Files(results), QStringList{QStringLiteral("later.html")});
        fileSystem.reset();
    }
}
} // namespace TransferAgentTests
