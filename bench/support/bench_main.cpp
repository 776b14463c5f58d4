// The main of the benchmark programs: the application object first (process events ask for the
// program's path), then Google Benchmark with the command line.

#include "BenchRun.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
