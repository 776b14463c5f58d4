// Setting the editor model's definition folder over 300 signed assay definitions: the manager's
// reload of the folder, then the records of its files, each file read a second time, and the
// package names. The folder alternates with a copy of it, so every round reads. The baseline
// (BM_BareReaderReadsFolder, same program) reads the same files once with the bare reader.
// The target ratio is stated in bench/README.md.

#include "SignedDefinitionFolder.h"
#include "bench/support/BenchRun.h"

#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"

#include <benchmark/benchmark.h>

#include <list>

namespace
{
using namespace AssayDefinitionBench;

class CBenchModel : public AcsEditor::CAssayDefinitionManagerEDT
{};

void BM_ModelSetsDefinitionFolder(benchmark::State& state)
{
    const SFolders& folders = Folders();
    if (folders.definitions.isEmpty()) {
        state.SkipWithError("writing the folder failed");
        return;
    }
    CBenchModel model;
    model.SetSchemaDirectory(folders.schemas);
    bool copy = false;
    for (auto _ : state) {
        std::list<CProcEvent> events;
        if (!model.SetAssayDefinitionDirectory(copy ? folders.copies : folders.definitions, events) || !events.empty()
            || model.GetDefinitionFileInfos().size() != FILES)
            state.SkipWithError("setting the folder failed");
        copy = !copy;
    }
    SetDocumentBytes(state, FolderBytes(folders.definitions));
}
BENCHMARK(BM_ModelSetsDefinitionFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
} // namespace
