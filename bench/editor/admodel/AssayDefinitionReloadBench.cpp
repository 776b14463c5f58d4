// Reloading a folder of 300 signed assay definitions through the assay definition manager
// (listing, name check, schema validation, reading with signature check, duplicate check and the
// definition check), against reading the same files in the same order with the bare reader and
// its signature check into assay definitions.
// The target ratio is stated in bench/README.md.

#include "SignedDefinitionFolder.h"
#include "bench/support/BenchRun.h"

#include "editor/admodel/definitions/CAssayDefinitionManager.h"

#include <benchmark/benchmark.h>

#include <list>

namespace
{
using namespace AssayDefinitionBench;
using CBenchManager = DefinitionFixtures::CFolderManager;

void BM_ManagerReloadsFolder(benchmark::State& state)
{
    const SFolders& folders = Folders();
    if (folders.definitions.isEmpty()) {
        state.SkipWithError("writing the folder failed");
        return;
    }
    CBenchManager manager(folders.definitions, folders.schemas);
    if (!manager.Init()) {
        state.SkipWithError("reader library not available");
        return;
    }
    for (auto _ : state) {
        std::list<CProcEvent> events;
        if (!manager.ReloadAssayDefinitions(events) || !events.empty() || manager.GetNames().size() != FILES)
            state.SkipWithError("reloading the folder failed");
    }
    SetDocumentBytes(state, FolderBytes(folders.definitions));
}
// A reload takes a fraction of a second: several rounds keep the first, cold one from deciding.
BENCHMARK(BM_ManagerReloadsFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

void BM_BareReaderReadsFolder(benchmark::State& state)
{
    ReadFolderWithBareReader(state);
}
BENCHMARK(BM_BareReaderReadsFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
} // namespace
