// A set folder that another account may write: the folder check, which reads a recently changed
// set's content, never blocks on a FIFO that account exchanges for its set again and again; each
// check returns, and the FIFO is named once.

#include "ApsEditFilesFixture.h"

#include "tests/support/FifoExchange.h"
#include "tests/support/TraceCapture.h"

namespace ApsSharedFolderTests
{
using namespace ApsEditFiles;

class ApsEditSharedFolderTest : public CApsEditFilesTest
{};

TEST_F(ApsEditSharedFolderTest, TheFolderCheckReturnsWhileAnotherAccountExchangesItsSetWithAFifo)
{
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 1);
    WriteSet(QStringLiteral("APS_Other.xml"), StoredSet(QStringLiteral("Other")), 1);
    OpenFolder();
    CTraceCapture trace;
    ASSERT_TRUE(trace.IsReady());
    CFifoExchange other(SetDir(), QStringLiteral("APS_Other.xml"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());
    const QString named =
        QStringLiteral("The folder check leaves %1 alone").arg(SetPath(QStringLiteral("APS_Other.xml")));

    // The checks go on until one met the FIFO, and as many again; each returns.
    int checks = 0;
    int afterFirst = 0;
    for (; checks < 2000 && afterFirst < 50; ++checks) {
        std::list<CProcEvent> events;
        m_manager->SetAssayParameterSetDir(SetDir(), events);
        if (trace.Count(QStringLiteral("WARN"), named) > 0)
            ++afterFirst;
    }
    other.Stop();

    EXPECT_EQ(trace.Count(QStringLiteral("WARN"), named), 1) << checks << " checks";
    // The set is read again once the exchanges are over.
    std::list<CProcEvent> events;
    EXPECT_TRUE(m_manager->SetAssayParameterSetDir(SetDir(), events));
}
} // namespace ApsSharedFolderTests
