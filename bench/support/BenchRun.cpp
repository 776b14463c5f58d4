#include "BenchRun.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{
// The display reporter that also notes whether a run reported an error.
class CErrorNotingReporter : public benchmark::BenchmarkReporter
{
public:
    explicit CErrorNotingReporter(benchmark::BenchmarkReporter* display) : m_pDisplay(display) {}

    bool ReportContext(const Context& context) override { return m_pDisplay->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                m_bFailed = true;
        }
        m_pDisplay->ReportRuns(runs);
    }

    void Finalize() override { m_pDisplay->Finalize(); }

    bool HasFailed() const { return m_bFailed; }

private:
    benchmark::BenchmarkReporter* m_pDisplay;
    bool m_bFailed = false;
};

// The allocator keeps the memory programs free and hands out large blocks from the same heap,
// with fixed limits. By default glibc moves its limits with the sizes freed so far and gives
// freed memory back to the system above them, so that one side's allocations could make the other
// side fault in fresh memory on every run (a 10 MB parse measured up to 7 times slower after
// another reader than before it). With fixed limits both sides of a ratio run with the same
// warm heap, whatever ran before them.
void FixAllocatorLimits()
{
#if defined(__GLIBC__)
    constexpr int kLargestHeapBlock = 32 << 20;
    constexpr int kKeptFreeMemory = 1 << 30;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
#endif
}
} // namespace

bool BenchSmokeRun()
{
    const char* value = std::getenv("DS_BENCH_SMOKE");
    return value && *value && *value != '0';
}

int RunBenchmarks(int argc, char** argv)
{
    FixAllocatorLimits();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CErrorNotingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.HasFailed() ? 1 : 0;
}

double BenchMinTime(double seconds)
{
    // The library wants a time above zero; this one ends the measuring after the first run.
    return BenchSmokeRun() ? 1e-9 : seconds;
}

std::int64_t BenchIterations(std::int64_t count)
{
    return BenchSmokeRun() ? 1 : count;
}
