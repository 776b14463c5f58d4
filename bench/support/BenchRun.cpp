#include "BenchRun.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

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

bool IsSmokeRun()
{
    const char* value = std::getenv("DS_BENCH_SMOKE");
    return value && *value && *value != '0';
}
}

int RunBenchmarks(int argc, char** argv)
{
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
    return IsSmokeRun() ? 1e-9 : seconds;
}

std::int64_t BenchIterations(std::int64_t count)
{
    return IsSmokeRun() ? 1 : count;
}
