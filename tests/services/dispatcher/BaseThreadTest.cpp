/*
 * Checks how start() of the thread base class turns the report of the new thread into its answer.
 * The test thread calls InitDone with a result, ends without calling it, or blocks before it,
 * depending on its mode. start() waits until a report comes, the thread ends or the bound in
 * milliseconds runs out.
 */
#include "services/dispatcher/CBaseThread.h"

#include <QElapsedTimer>
#include <QSemaphore>

#include <gtest/gtest.h>

namespace
{
class CTestThread : public CBaseThread
{
public:
    enum class EMode
    {
        Succeed,
        Fail,
        EndWithoutReport,
        HangBeforeReport,
    };

    explicit CTestThread(EMode mode) : m_mode(mode) {}
    // The release has to come before wait(), or a thread still blocked in run() would never end.
    // Waiting here also keeps the members alive until run() has left them.
    ~CTestThread() override
    {
        m_release.release();
        wait();
    }

    const char* GetTracerCategory() const override { return "Test.BaseThread"; }

    // Atomic because run() counts in the new thread while the test reads from its own.
    std::atomic<int> m_runs{0};
    QSemaphore m_release;

protected:
    void run() override
    {
        ++m_runs;
        switch (m_mode) {
        case EMode::Succeed: InitDone(true); break;
        case EMode::Fail: InitDone(false); break;
        case EMode::EndWithoutReport: break;
        case EMode::HangBeforeReport: m_release.acquire(); break;
        }
    }

private:
    EMode m_mode;
};
}

TEST(BaseThread, StartAnswersTheInitialisationResult)
{
    CTestThread good(CTestThread::EMode::Succeed);
    EXPECT_TRUE(good.start());
    good.wait();
    // A second run does not reuse the first run's report.
    EXPECT_TRUE(good.start());
    good.wait();
    EXPECT_EQ(good.m_runs, 2);

    CTestThread bad(CTestThread::EMode::Fail);
    EXPECT_FALSE(bad.start());
}

TEST(BaseThread, ThreadEndingWithoutReportFailsWithoutWaitingForTheBound)
{
    CTestThread silent(CTestThread::EMode::EndWithoutReport);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(silent.start(120000));
    // Far below the bound of 120000 ms, so passing shows that the end of the thread woke start(),
    // not the timeout.
    EXPECT_LT(timer.elapsed(), 60000);
    EXPECT_TRUE(silent.wait(5000));
}

TEST(BaseThread, StartGivesUpAfterTheBoundWhenNoReportComes)
{
    CTestThread hanging(CTestThread::EMode::HangBeforeReport);
    EXPECT_FALSE(hanging.start(50));
    EXPECT_TRUE(hanging.isRunning());
    // Starting a thread that still runs is refused.
    EXPECT_FALSE(hanging.start(50));
    hanging.m_release.release();
    EXPECT_TRUE(hanging.wait(5000));
    // The refused second start did not enter run() again.
    EXPECT_EQ(hanging.m_runs, 1);
}
