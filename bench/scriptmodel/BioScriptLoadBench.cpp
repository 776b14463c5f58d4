// Loading a protocol of 5000 commands into the calculator's protocol model
// through the reader library (bound at run time, as the plug-ins do), against
// libxml2 parsing the same file into its own tree. The target ratio is stated in
// bench/README.md.

#include "bench/support/BenchCounters.h"
#include "bench/support/Libxml2Baseline.h"
#include "tests/scriptmodel/BioScriptFixture.h"

#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
constexpr int kCommands = 5000;

// Writes the protocol once with the real writer library.
QString ProtocolPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        scriptmodeltest::CBioScript script;
        scriptmodeltest::FillDocumentParts(script);
        // Rounds of every command kind, the rest filled with device commands.
        scriptmodeltest::CBioScript round;
        scriptmodeltest::AppendEveryCommandKind(round);
        scriptmodeltest::AppendEveryCommandKind(script, kCommands / round.GetScriptItemList().GetCount());
        while (script.GetScriptItemList().GetCount() < kCommands)
            scriptmodeltest::AppendCommand(script, new scriptmodeltest::CDataACAirDry);
        const QString file = dir.filePath(QStringLiteral("protocol.xml"));
        CStoragePlugIn writer;
        if (!writer.CreateWriter(false))
            return QString();
        CFileStorage storage(writer.GetStorage(), false);
        return storage.Save(QFile::encodeName(file).constData(), "BioScript", &script) ? file : QString();
    }();
    return path;
}

void BM_ProtocolModelLoads(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(ProtocolPath());
    CLoaderPlugIn binder;
    if (path.isEmpty() || !binder.CreateLoader(false)) {
        state.SkipWithError("writer or reader library not available");
        return;
    }
    CFileLoader loader(binder.GetLoader());
    // One untimed read first, as the baseline does: both are measured warm.
    {
        scriptmodeltest::CBioScript script;
        CProcEvent event;
        loader.LoadFileWithEvent(path.constData(), "BioScript", &script, event);
    }
    for (auto _ : state) {
        scriptmodeltest::CBioScript script;
        CProcEvent event;
        if (!loader.LoadFileWithEvent(path.constData(), "BioScript", &script, event)
            || script.GetScriptItemList().GetCount() != kCommands)
            state.SkipWithError("reading failed");
        benchmark::DoNotOptimize(&script);
    }
    SetDocumentBytes(state, QFileInfo(QFile::decodeName(path)).size());
}
BENCHMARK(BM_ProtocolModelLoads)->Unit(benchmark::kMillisecond);

void BM_Libxml2ParsesProtocol(benchmark::State& state)
{
    ParseFileWithLibxml2(state, QFile::encodeName(ProtocolPath()));
}
BENCHMARK(BM_Libxml2ParsesProtocol)->Unit(benchmark::kMillisecond);
} // namespace
