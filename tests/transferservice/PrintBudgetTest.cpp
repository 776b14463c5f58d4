// Printing runs under a budget, on a thread of its own: pages whose layout would take Qt hours
// (deeply nested block or inline elements) are refused with their event and kept, pages whose
// layout crashes the printing child likewise, the cycle's other work is done without waiting for
// any layout, a refused page is not laid out again until it changes (also after a restart), and a
// stop request or the end of the agent ends the layout. A page whose child is ended from outside
// (by the out-of-memory killer, say) is no refusal: it is printed in a later cycle.

#include "TransferAgentFixture.h"
#include "tests/support/HostileNames.h"

#include "platform/process/CStopRequest.h"
#include "transferconfig/printing/CHtmlPrintProcess.h"
#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"
#include "transferservice/agent/CPrintRefusals.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTranslator>

#include <csignal>
#include <memory>
#include <thread>
#include <vector>

namespace TransferAgentTests
{
namespace
{
// Whether the event names the fault signal of a child that crashed: a segmentation fault, which
// a sanitizer build of the printing program takes itself and ends with an abort.
bool NamesTheCrashSignal(const QString& event)
{
    if (event.contains(QStringLiteral("signal 11, SIGSEGV")))
        return true;
#if defined(__SANITIZE_ADDRESS__)
    return event.contains(QStringLiteral("signal 6, SIGABRT"));
#else
    return false;
#endif
}

// Writes a shell script that stands in for the printing child.
bool WriteChildScript(const QString& path, const QByteArray& body)
{
    return WriteFile(path, "#!/bin/sh\n" + body) && QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
}

// Tables nested to the depth, one cell each (3,000 make 99 KB that crash Qt's layout).
QByteArray NestedTables(int depth)
{
    QByteArray html = "<html><body>";
    for (int level = 0; level < depth; ++level)
        html += "<table><tr><td>";
    html += "deep";
    for (int level = 0; level < depth; ++level)
        html += "</td></tr></table>";
    return html + "</body></html>";
}

// A table of one row spanning the columns and then one-cell rows: its layout grows by tens of
// megabytes per second of the child, without end.
QByteArray WideTable(int columns, int rows)
{
    QByteArray html = "<html><body><table><tr><td colspan=\"" + QByteArray::number(columns) + "\">wide</td></tr>";
    for (int row = 0; row < rows; ++row)
        html += "<tr><td>x</td></tr>";
    return html + "</table></body></html>";
}

// A bound of the printing child's memory that a plain page stays well within.
constexpr qint64 kSmallMemoryBound = qint64(192) * 1024 * 1024;

}

TEST_F(TransferAgent, DeepPagesAreRefusedAtTheBudgetAndTheOthersArePrinted)
{
    Install(Configuration(
        {Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*.log")),
         Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), QStringLiteral("run.log")), "log"));
    const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/deep.html"), NestedHtml(50000, "div")));
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/inline.html"), NestedHtml(200000, "span")));
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/report.html"), PagedHtml(2)));
    QTemporaryDir pdf;
    CFileTransferAgent agent(ConfigurationPath());
    agent.SetPdfOutputDirectory(pdf.path());
    agent.SetPrintLimits(6000, 0);
    ASSERT_TRUE(agent.Execute());
    ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));

    EXPECT_EQ(ReadFile(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/run.log"))), QByteArray("log"));
    EXPECT_TRUE(QFileInfo::exists(reports + QStringLiteral("/printed/report.html")));
    EXPECT_EQ(Files(pdf.path()), QStringList{QStringLiteral("report.pdf")});
    EXPECT_EQ(Files(reports), (QStringList{QStringLiteral("deep.html"), QStringLiteral("inline.html")}));
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), 2);
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);

    // Unchanged, they are left alone; a changed one is tried again.
    ASSERT_TRUE(agent.Execute());
    ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), 2);
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/deep.html"), NestedHtml(50001, "div")));
    ASSERT_TRUE(agent.Execute());
    ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), 3);
    EXPECT_EQ(Files(reports), (QStringList{QStringLiteral("deep.html"), QStringLiteral("inline.html")}));
}

// A page whose name is no UTF-8 text is in no listing and cannot be printed: it is traced once,
// printable, until it changes; the other pages are printed.
TEST_F(TransferAgent, APageWhoseNameIsNoUtf8IsTracedOnce)
{
    Install(Configuration(
        {Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
    const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/report.html"), PagedHtml(1)));
    const CUndecodableFile undecodable(reports, PagedHtml(1), "r\xe9port.html");
    ASSERT_TRUE(undecodable.IsWritten());
    QTemporaryDir pdf;
    CFileTransferAgent agent(ConfigurationPath());
    agent.SetPdfOutputDirectory(pdf.path());
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_TRUE(agent.Execute());
        ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
    }

    EXPECT_EQ(Files(pdf.path()), QStringList{QStringLiteral("report.pdf")});
    const QStringList lines = Traced(QStringLiteral("r\\xe9port.html"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().endsWith(QStringLiteral("File 'r\\xe9port.html' in directory '") + reports
                                       + QStringLiteral("' cannot be printed: its name is no UTF-8 text")))
        << lines.front().toStdString();
}

TEST_F(TransferAgent, APageLargerThanTheBudgetIsRefusedUnread)
{
    Install(Configuration(
        {Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
    const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/large.html"), LongHtml(2000)));
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    QTemporaryDir pdf;
    CFileTransferAgent agent(ConfigurationPath());
    agent.SetPdfOutputDirectory(pdf.path());
    agent.SetPrintLimits(0, 10000);
    ASSERT_TRUE(agent.Execute());
    ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
    EXPECT_EQ(Files(reports), QStringList{QStringLiteral("large.html")});
    EXPECT_EQ(Files(pdf.path()), QStringList());
    const QStringList refused = QString::fromUtf8(ReadFile(EventLog()).mid(m_logOffset))
                                    .split(QLatin1Char('\n'))
                                    .filter(QString::number(TransferServiceEvents::PRINT_REFUSED));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.front().contains(QStringLiteral("10000 octets"))) << qPrintable(refused.front());
}

TEST_F(TransferAgent, AStopRequestEndsTheLayoutOfADeepPageAtOnce)
{
    Install(Configuration(
        {Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
    const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/deep.html"), NestedHtml(50000, "div")));
    QTemporaryDir pdf;
    CArmedStopRequest armed;
    QElapsedTimer timer;
    timer.start();
    std::atomic<qint64> raisedAt{0};
    std::thread stopper([&] {
        QThread::msleep(1500);
        raisedAt = timer.elapsed();
        platform::CStopRequest::Raise();
    });
    CFileTransferAgent agent(ConfigurationPath());
    agent.SetPdfOutputDirectory(pdf.path());
    agent.Execute();
    EXPECT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
    const qint64 endedAt = timer.elapsed();
    stopper.join();
    EXPECT_GT(raisedAt.load(), 0);
    EXPECT_LT(endedAt - raisedAt, 3000);
    EXPECT_EQ(Files(reports), QStringList{QStringLiteral("deep.html")});
    EXPECT_EQ(Files(pdf.path()), QStringList());
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), 0);
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);
}
}

namespace TransferAgentTests
{
TEST_F(TransferAgent, ARefusedPageIsTriedOnceUntilItChangesAlsoAfterARestart)
{
    struct Case
    {
        const char* what;
        const char* name;
        QByteArray page;
        bool crashOnPurpose; // printed through a child that crashes on the page
        int timeLimitMs;     // 0: the default budget
        qint64 memoryLimit;  // of the child; 0: the default bound
        int event;
    };
    const std::vector<Case> cases = {
        {"nested tables crash the printing child", "tables.html", NestedTables(3000), false, 0, 0,
         TransferServiceEvents::PRINT_CRASHED},
        {"a child that crashes on purpose", "crash.html", "<p>crash on purpose</p>", true, 0, 0,
         TransferServiceEvents::PRINT_CRASHED},
        {"a page beyond the budget", "deep.html", NestedHtml(50000, "div"), false, 6000, 0,
         TransferServiceEvents::PRINT_REFUSED},
#if !defined(__SANITIZE_ADDRESS__)
        // The memory bound is lowered, so that the child reaches it within seconds; an
        // address-sanitizer build bounds no child.
        {"a page whose layout grows without end", "wide.html", WideTable(20000, 5000), false, 0, kSmallMemoryBound,
         TransferServiceEvents::PRINT_OUT_OF_MEMORY},
#endif
    };
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
        QDir(reports).removeRecursively();
        Install(Configuration(
            {Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*.log")),
             Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
        const QString page = reports + QLatin1Char('/') + QLatin1String(c.name);
        ASSERT_TRUE(WriteFile(page, c.page));
        ASSERT_TRUE(WriteFile(reports + QStringLiteral("/report.html"), PagedHtml(1)));
        const QString log = QLatin1String(c.name) + QStringLiteral(".log");
        ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), log), "log"));

        // The stand-in child notes the core file limit it runs under and hands every other page
        // to the real child.
        QTemporaryDir tools;
        const QString child = tools.filePath(QStringLiteral("crashing-child"));
        const QString limits = tools.filePath(QStringLiteral("limits"));
        ASSERT_TRUE(WriteChildScript(child, "ulimit -c >> '" + QFile::encodeName(limits)
                                                + "'\ntext=$(cat)\ncase \"$text\" in *'crash on purpose'*)\n"
                                                  "  echo 'laying out'; kill -s SEGV $$ ;;\nesac\n"
                                                  "printf '%s' \"$text\" | exec '"
                                                + QFile::encodeName(TestPaths::BuildDir())
                                                + "/bin/XferService' \"$@\"\n"));
        QTemporaryDir pdf;
        const auto attempts = [&] {
            return Traced(QStringLiteral("Printing '") + page + QStringLiteral("' within")).size();
        };
        const auto cycle = [&](CFileTransferAgent& agent) {
            agent.SetPdfOutputDirectory(pdf.path());
            agent.SetPrintLimits(c.timeLimitMs, 0);
            agent.SetPrintMemoryLimit(c.memoryLimit);
            if (c.crashOnPurpose)
                agent.SetPrintProgram(child);
            ASSERT_TRUE(agent.Execute());
            ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
        };
        {
            CFileTransferAgent agent(ConfigurationPath());
            cycle(agent);
            EXPECT_EQ(attempts(), 1);
            EXPECT_EQ(Logged(c.event), 1);
            EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);
            // The event says why, and that the page waits for a change.
            const QStringList events = QString::fromUtf8(ReadFile(EventLog()).mid(m_logOffset))
                                           .split(QLatin1Char('\n'))
                                           .filter(QString::number(c.event));
            ASSERT_EQ(events.size(), 1);
            EXPECT_TRUE(events.front().contains(QStringLiteral("is not tried again until it changes")))
                << qPrintable(events.front());
            if (c.event == TransferServiceEvents::PRINT_CRASHED) {
                EXPECT_TRUE(NamesTheCrashSignal(events.front())) << qPrintable(events.front());
            }
            if (c.event == TransferServiceEvents::PRINT_OUT_OF_MEMORY) {
                EXPECT_TRUE(
                    events.front().contains(QStringLiteral("took more than the memory of the printing program (")
                                            + CHtmlPrintProcess::MemoryText(c.memoryLimit) + QLatin1Char(')')))
                    << qPrintable(events.front());
            }
            EXPECT_TRUE(QFileInfo::exists(reports + QStringLiteral("/printed/report.html")));
            EXPECT_EQ(ReadFile(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/") + log)), "log");
            cycle(agent);
            EXPECT_EQ(attempts(), 1);
        }
        {
            CFileTransferAgent restarted(ConfigurationPath());
            cycle(restarted);
            EXPECT_EQ(attempts(), 1);
            ASSERT_TRUE(WriteFile(page, c.page + '\n'));
            cycle(restarted);
            EXPECT_EQ(attempts(), 2);
            EXPECT_EQ(Logged(c.event), 2);
        }
        EXPECT_EQ(Files(reports), QStringList{QLatin1String(c.name)});
        if (c.crashOnPurpose) {
            const QList<QByteArray> noted = ReadFile(limits).trimmed().split('\n');
            EXPECT_EQ(noted.size(), 3); // the report and the page twice
            for (const QByteArray& limit : noted)
                EXPECT_EQ(limit, "0");
        }
    }
}

TEST_F(TransferAgent, APageWhoseChildIsEndedFromOutsideDuringTheLayoutIsPrintedInALaterCycle)
{
    // As the out-of-memory killer ends the child of a large page, or an operator: not the page's
    // doing. It is not refused, and is printed in a later cycle (also of a restarted service).
    struct Case
    {
        const char* what;
        int signal;
        bool restart;
    };
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    for (const Case& c : {Case{"SIGKILL", SIGKILL, false}, Case{"SIGTERM", SIGTERM, true}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
        QDir(reports).removeRecursively();
        Install(Configuration(
            {Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
        // 6.8 MB of paragraphs: seconds of layout.
        const QString page = reports + QStringLiteral("/large.html");
        ASSERT_TRUE(WriteFile(page, LongHtml(110000)));
        QTemporaryDir pdf;
        auto agent = std::make_unique<CFileTransferAgent>(ConfigurationPath());
        agent->SetPdfOutputDirectory(pdf.path());
        ASSERT_TRUE(agent->Execute());

        // The child tells when it begins the layout, the agent traces that with its id.
        const QRegularExpression layingOut(
            QStringLiteral("Laying out '%1' in the printing child (\\d+)").arg(QRegularExpression::escape(page)));
        qint64 child = 0;
        QElapsedTimer waited;
        waited.start();
        while (child == 0 && waited.elapsed() < 30000) {
            const QStringList lines = Traced(QStringLiteral("Laying out '"));
            for (const QString& line : lines) {
                const QRegularExpressionMatch match = layingOut.match(line);
                if (match.hasMatch())
                    child = match.captured(1).toLongLong();
            }
            if (child == 0)
                QThread::msleep(20);
        }
        ASSERT_GT(child, 0);
        ASSERT_EQ(::kill(pid_t(child), c.signal), 0);
        ASSERT_TRUE(agent->WaitForPrinting(kPrintingWaitMs));

        EXPECT_EQ(Files(reports), QStringList{QStringLiteral("large.html")});
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 1);
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_CRASHED), 0);
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), 0);
        EXPECT_EQ(Traced(QStringLiteral("The printing program was ended from outside (signal %1) while it laid out "
                                        "the text.")
                             .arg(c.signal))
                      .size(),
                  1);
        EXPECT_TRUE(QString::fromUtf8(ReadFile(EventLog()).mid(m_logOffset))
                        .contains(QStringLiteral("could not be printed; it is tried again in the next cycle")));
        EXPECT_EQ(KeptRefusals(ConfigurationPath()), 0);

        if (c.restart) {
            agent = std::make_unique<CFileTransferAgent>(ConfigurationPath());
            agent->SetPdfOutputDirectory(pdf.path());
        }
        ASSERT_TRUE(agent->Execute());
        ASSERT_TRUE(agent->WaitForPrinting(kPrintingWaitMs));
        EXPECT_TRUE(QFileInfo::exists(reports + QStringLiteral("/printed/large.html")));
        EXPECT_EQ(Files(pdf.path()), QStringList{QStringLiteral("large.pdf")});
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 1);
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_TRUNCATED), 1);
    }
}

TEST_F(TransferAgent, APrintingChildThatEndsBeforeItHasThePageIsNoRefusalOfThePage)
{
    // Not the page's doing (the child cannot start its display, say): it is tried again, as after
    // a printer that fails.
    Install(Configuration(
        {Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
    const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/report.html"), PagedHtml(1)));
    QTemporaryDir tools;
    const QString child = tools.filePath(QStringLiteral("failing-child"));
    ASSERT_TRUE(WriteChildScript(child, "kill -s SEGV $$\n"));
    QTemporaryDir pdf;
    CFileTransferAgent agent(ConfigurationPath());
    agent.SetPdfOutputDirectory(pdf.path());
    agent.SetPrintProgram(child);
    for (int cycle = 1; cycle <= 2; ++cycle) {
        ASSERT_TRUE(agent.Execute());
        ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
    }
    EXPECT_EQ(Traced(QStringLiteral("Printing '") + reports + QStringLiteral("/report.html' within")).size(), 2);
    // Named once: the page and the cause stay the same.
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 1);
    EXPECT_EQ(Files(reports), QStringList{QStringLiteral("report.html")});
}

// A printer that refuses every job: each page is tried again in every cycle, and named once
// (310014, its cause traced with it) while it and the cause stay the same; again once the cause
// or the page changes, and once a page of the name printed comes back and is refused.
TEST_F(TransferAgent, APageThePrinterRefusesIsNamedOnceWhileItAndTheCauseStayTheSame)
{
    // The events with their English texts, which name the page.
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    const std::unique_ptr<QTranslator, bool (*)(QTranslator*)> installed(&catalogue,
                                                                         QCoreApplication::removeTranslator);
    Install(Configuration(
        {Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
    const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
    const QString first = reports + QStringLiteral("/first.html");
    const QString second = reports + QStringLiteral("/second.html");
    ASSERT_TRUE(WriteFile(first, PagedHtml(1)));
    ASSERT_TRUE(WriteFile(second, PagedHtml(1)));
    // The printer's answer, as the printing child hands it on: refused with the cause written in
    // the file, printed while it is empty.
    QTemporaryDir tools;
    const QString cause = tools.filePath(QStringLiteral("cause"));
    const QString child = tools.filePath(QStringLiteral("refusing-child"));
    ASSERT_TRUE(WriteChildScript(child, "cat > /dev/null\ncause=$(cat '" + QFile::encodeName(cause)
                                            + "')\n[ -z \"$cause\" ] && exit 0\n"
                                              "echo \"print error: $cause\" >&2\nexit 1\n"));
    const QByteArray forbidden = "The printer refused the job (Forbidden)";
    ASSERT_TRUE(WriteFile(cause, forbidden));
    QTemporaryDir pdf;
    CFileTransferAgent agent(ConfigurationPath());
    agent.SetPdfOutputDirectory(pdf.path());
    agent.SetPrintProgram(child);
    const auto cycles = [&agent](int count) {
        for (int cycle = 0; cycle < count; ++cycle) {
            if (!agent.Execute() || !agent.WaitForPrinting(kPrintingWaitMs))
                return false;
        }
        return true;
    };
    const auto events = [this](const QString& page) {
        const QString text = QString::fromUtf8(ReadFile(EventLog()).mid(m_logOffset));
        return int(text.split(QLatin1Char('\n'))
                       .filter(QString::number(TransferServiceEvents::PRINT_FAILED))
                       .filter(page + QLatin1Char(' '))
                       .size());
    };
    const auto warned = [this](const QByteArray& text) {
        int lines = 0;
        for (const QString& line : Traced(QString::fromUtf8(text)))
            lines += line.contains(QStringLiteral("WARN")) ? 1 : 0;
        return lines;
    };

    ASSERT_TRUE(cycles(3));
    EXPECT_EQ(Traced(QStringLiteral("Printing '%1' within").arg(first)).size(), 3);
    EXPECT_EQ(Traced(QStringLiteral("Printing '%1' within").arg(second)).size(), 3);
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 2);
    EXPECT_EQ(events(first), 1);
    EXPECT_EQ(events(second), 1);
    EXPECT_EQ(warned(forbidden), 2);

    // Another cause: each page named once more.
    const QByteArray offline = "The printer is offline";
    ASSERT_TRUE(WriteFile(cause, offline));
    ASSERT_TRUE(cycles(2));
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 4);
    EXPECT_EQ(warned(offline), 2);

    // The first page changed: it alone is named once more.
    ASSERT_TRUE(WriteFile(first, PagedHtml(2)));
    ASSERT_TRUE(cycles(2));
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 5);
    EXPECT_EQ(events(first), 3);
    EXPECT_EQ(events(second), 2);

    // Printed, and a page of the name refused anew: named again.
    ASSERT_TRUE(WriteFile(cause, ""));
    ASSERT_TRUE(cycles(1));
    EXPECT_EQ(Files(reports), QStringList());
    ASSERT_TRUE(WriteFile(cause, forbidden));
    ASSERT_TRUE(WriteFile(first, PagedHtml(2)));
    ASSERT_TRUE(cycles(2));
    EXPECT_EQ(events(first), 4);
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 6);
    EXPECT_EQ(Files(reports), QStringList{QStringLiteral("first.html")});
}

TEST_F(TransferAgent, PagesBeingLaidOutHoldNoTransferAndEndWithTheAgent)
{
    Install(Configuration(
        {Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*.log")),
         Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
    const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
    const int pages = 3;
    for (int index = 1; index <= pages; ++index)
        ASSERT_TRUE(WriteFile(reports + QStringLiteral("/deep-%1.html").arg(index), NestedHtml(50000, "div")));
    QTemporaryDir pdf;
    {
        // Each layout may take the whole default budget, longer than this test.
        CFileTransferAgent agent(ConfigurationPath());
        agent.SetPdfOutputDirectory(pdf.path());
        for (int cycle = 1; cycle <= 3; ++cycle) {
            const QString log = QStringLiteral("run-%1.log").arg(cycle);
            ASSERT_TRUE(WriteFile(Remote(QStringLiteral("LOG"), log), "log"));
            ASSERT_TRUE(agent.Execute());
            EXPECT_EQ(ReadFile(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/") + log)), "log");
            EXPECT_TRUE(agent.IsPrinting());
        }
        // One page is being laid out by its child, none has been given up yet.
        const auto begun = [&] { return Traced(QStringLiteral("Printing '") + reports + QStringLiteral("/deep-")); };
        QElapsedTimer waited;
        waited.start();
        while ((begun().isEmpty() || !PrintingChildRuns(reports)) && waited.elapsed() < 30000)
            QThread::msleep(50);
        EXPECT_EQ(begun().size(), 1);
        EXPECT_TRUE(PrintingChildRuns(reports));
        EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), 0);
        EXPECT_TRUE(agent.IsPrinting());
    }
    // The end of the agent ended the layout and its child; the page is no refusal.
    EXPECT_FALSE(PrintingChildRuns(reports));
    EXPECT_EQ(Files(reports).size(), pages);
    EXPECT_EQ(Files(pdf.path()), QStringList());
    EXPECT_EQ(KeptRefusals(ConfigurationPath()), 0);
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);
}

TEST_F(TransferAgent, EveryPageIsRefusedOnceHoweverManyThereAre)
{
    Install(Configuration(
        {Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
    const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
    // More than a thousand pages over the size limit.
    const int pages = 1100;
    for (int index = 0; index < pages; ++index)
        ASSERT_TRUE(WriteFile(reports + QStringLiteral("/page-%1.html").arg(index), LongHtml(3)));
    QTemporaryDir pdf;
    const auto cycles = [&](CFileTransferAgent& agent, int count) {
        agent.SetPdfOutputDirectory(pdf.path());
        agent.SetPrintLimits(0, 100);
        for (int cycle = 0; cycle < count; ++cycle) {
            ASSERT_TRUE(agent.Execute());
            ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
        }
    };
    {
        CFileTransferAgent agent(ConfigurationPath());
        cycles(agent, 10);
    }
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), pages);
    EXPECT_EQ(KeptRefusals(ConfigurationPath()), pages);
    {
        CFileTransferAgent restarted(ConfigurationPath());
        cycles(restarted, 2);
    }
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), pages);

    // A page that goes is forgotten, one that changes is tried again.
    ASSERT_TRUE(QFile::remove(reports + QStringLiteral("/page-0.html")));
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/page-1.html"), LongHtml(4)));
    {
        CFileTransferAgent restarted(ConfigurationPath());
        cycles(restarted, 2);
    }
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), pages + 1);
    EXPECT_EQ(KeptRefusals(ConfigurationPath()), pages - 1);
    EXPECT_EQ(Files(pdf.path()), QStringList());
}

TEST_F(TransferAgent, APrintedPageThatCannotBeMovedIsNotPrintedAgainHoweverManyThereAre)
{
    Install(Configuration(
        {Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
    const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
    // More than a thousand pages, each with a folder of its name in the printed folder.
    const int pages = 1100;
    for (int index = 0; index < pages; ++index) {
        const QString name = QStringLiteral("page-%1.html").arg(index);
        ASSERT_TRUE(WriteFile(reports + QLatin1Char('/') + name, PagedHtml(1)));
        ASSERT_TRUE(QDir().mkpath(reports + QStringLiteral("/printed/") + name + QStringLiteral("/kept")));
    }
    // A child that prints at once (with the shell's own commands only), and notes each print.
    QTemporaryDir tools;
    const QString child = tools.filePath(QStringLiteral("quick-child"));
    const QString prints = tools.filePath(QStringLiteral("prints"));
    ASSERT_TRUE(WriteChildScript(child, "while read -r line; do :; done\necho printed >> '" + QFile::encodeName(prints)
                                            + "'\nprintf 'laying out\\nlaid out\\npages 1\\n'\n"));
    CFileTransferAgent agent(ConfigurationPath());
    agent.SetPrintProgram(child);
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_TRUE(agent.Execute());
        ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));
    }
    EXPECT_EQ(ReadFile(prints).count('\n'), pages);
    EXPECT_EQ(Logged(TransferServiceEvents::MOVE_FAILED), 2 * pages);
    EXPECT_EQ(Files(reports).size(), pages);
}
}

namespace TransferAgentTests
{
// A table whose spacing takes it beyond the range in which the layout measures a document: it
// counts as more pages than the limit, never as a negative number, so that as many as allowed are
// printed and the warning tells of the rest.
TEST_F(TransferAgent, AnAbsurdLayoutIsPrintedUpToThePageLimitAndTold)
{
    Install(Configuration(
        {Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"), false, false, true)}));
    const QString reports = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports"));
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/absurd.html"),
                          "<html><body><table cellspacing=\"8000000\"><tr><td>x</td></tr></table></body></html>"));
    QTemporaryDir pdf;
    CFileTransferAgent agent(ConfigurationPath());
    agent.SetPdfOutputDirectory(pdf.path());
    agent.SetPrintPageLimit(3);
    ASSERT_TRUE(agent.Execute());
    ASSERT_TRUE(agent.WaitForPrinting(kPrintingWaitMs));

    EXPECT_TRUE(QFileInfo::exists(reports + QStringLiteral("/printed/absurd.html")));
    const QString text = PdfText(pdf.filePath(QStringLiteral("absurd.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("absurd.html page 3"))) << qPrintable(text.left(2000));
    EXPECT_FALSE(text.contains(QStringLiteral("absurd.html page 4")));
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_TRUNCATED), 1);
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);
}
} // namespace TransferAgentTests
