// A set folder that another account may write: the folder check, which reads a recently changed
// set's content, never blocks on a FIFO that account exchanges for its set again and again; each
// check returns, and the FIFO is named once, by every reader of the folder.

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
// The same exchange during 1,000 readings of the folder: the set loader and the folder's summary
// each name the FIFO once, saying what it is, and no reading reports the set as unreadable.
TEST_F(ApsEditSharedFolderTest, AFifoExchangedForASetDuring1000ReadingsIsNamedOnceByEachReader)
{
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 1);
    WriteSet(QStringLiteral("APS_Other.xml"), StoredSet(QStringLiteral("Other")), 1);
    OpenFolder();
    CTraceCapture trace;
    ASSERT_TRUE(trace.IsReady());
    m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();
    CFifoExchange other(SetDir(), QStringLiteral("APS_Other.xml"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());

    int withoutOther = 0;
    for (int reading = 0; reading < 1000; ++reading) {
        std::list<CProcEvent> events;
        m_manager->SetAssayParameterSetDir(SetDir(), events);
        m_manager->LoadExistingAPSInfo();
        if (!m_manager->HasObject(QStringLiteral("Other")))
            ++withoutOther;
    }
    other.Stop();

    ASSERT_GT(withoutOther, 0) << "the FIFO was never met";
    const QString path = SetPath(QStringLiteral("APS_Other.xml"));
    EXPECT_EQ(
        trace.Count(QStringLiteral("WARN"),
                    QStringLiteral("Left out assay parameter set file APS_Other.xml: it is a FIFO, which is not read")),
        1);
    EXPECT_EQ(trace.Count(QStringLiteral("WARN"), QStringLiteral("200303")), 0);
    EXPECT_EQ(NewLogLines(), QStringList{"ERROR APSEditor: Could not load assay ParameterSet from file " + path
                                         + ": it is a FIFO, which is not read\n"});
    // The set is read again once the exchanges are over.
    std::list<CProcEvent> events;
    EXPECT_TRUE(m_manager->SetAssayParameterSetDir(SetDir(), events));
    EXPECT_TRUE(m_manager->HasObject(QStringLiteral("Other")));
}
} // namespace ApsSharedFolderTests
