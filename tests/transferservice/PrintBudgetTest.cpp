// Printing runs under a budget: pages whose layout would take Qt hours (deeply nested block or
// inline elements) are refused with their event and kept, the cycle's other work is done, a
// refused page is not laid out again until it changes, and a stop request ends the layout.

#include "TransferAgentFixture.h"

#include "platform/sys/CStopRequest.h"
#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include <QElapsedTimer>
#include <QThread>

#include <thread>

namespace TransferAgentTests
{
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

    EXPECT_EQ(ReadFile(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/run.log"))), QByteArray("log"));
    EXPECT_TRUE(QFileInfo::exists(reports + QStringLiteral("/printed/report.html")));
    EXPECT_EQ(Files(pdf.path()), QStringList{QStringLiteral("report.pdf")});
    EXPECT_EQ(Files(reports), (QStringList{QStringLiteral("deep.html"), QStringLiteral("inline.html")}));
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), 2);
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);

    // Unchanged, they are left alone; a changed one is tried again.
    ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), 2);
    ASSERT_TRUE(WriteFile(reports + QStringLiteral("/deep.html"), NestedHtml(50001, "div")));
    ASSERT_TRUE(agent.Execute());
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_REFUSED), 3);
    EXPECT_EQ(Files(reports), (QStringList{QStringLiteral("deep.html"), QStringLiteral("inline.html")}));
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
