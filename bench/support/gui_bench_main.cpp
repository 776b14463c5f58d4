// The main of the benchmark programs that measure widgets: a widget application on the
// offscreen platform unless the caller chose one, then Google Benchmark with the command line.

#include "BenchRun.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
