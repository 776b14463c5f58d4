#pragma once

#include <cstdint>

// Runs the benchmarks the command line asks for. Returns 0 when all of them ran, 1 when an
// argument was not understood or a benchmark reported an error, so that a benchmark that fails
// fails its caller (the benchmark script, the smoke test).
int RunBenchmarks(int argc, char** argv);

// The smoke run (environment variable DS_BENCH_SMOKE set) runs each benchmark once, for the
// shortest time: a benchmark states its measuring time and count through these two, which give
// the smallest ones in a smoke run and the asked ones otherwise.
double BenchMinTime(double seconds);
std::int64_t BenchIterations(std::int64_t count);

// Whether this is the smoke run, which leaves out the rows whose documents take long to make.
bool BenchSmokeRun();
