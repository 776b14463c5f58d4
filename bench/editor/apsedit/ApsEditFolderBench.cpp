// Setting a folder of 2,000 signed assay parameter sets in the editing manager (the directory
// check, the component's reload with its checks, the file entries of every file), against
// libxml2 parsing the same files after the same signature check.
// The target ratio is stated in bench/README.md.

#include "bench/support/BenchCounters.h"
#include "bench/support/BenchDefinitionModel.h"
#include "bench/support/BenchRun.h"
#include "bench/support/SignedFolderBaseline.h"
#include "bench/support/SignedSetFolder.h"
#include "tests/editor/managers/aps/ApsTestSupport.h"

#include "core/procevent/CProcEvent.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <list>

namespace
{
constexpr int FILES = 2000;

// The folder, written once: sets of the definitions "Def0" to "Def9", each in a panel of its
// definition, with a standard, a control, a GUI category and a history item.
const QString& SetFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + QStringLiteral("/AssayParameterSets");
        const bool written = WriteSignedSetFolder(path, FILES, [](CAssayParameterSet& set, int i) {
            set.SetGUICategory(QStringLiteral("Category%1").arg(i % 7));
            CHistoryItem item;
            item.SetVersion(1 + i % 3);
            item.SetModificationDate(QStringLiteral("01.02.2024"));
            set.SetHistoryItems({item});
        });
        return written ? path : QString();
    }();
    return folder;
}

void BM_EditingManagerSetsFolder(benchmark::State& state)
{
    const QString& folder = SetFolder();
    ApsTestSupport::LoadFixtureCatalog(QStringLiteral("apsedit-bench"));
    CBenchDefinitionModel model;
    AcsEditor::SetAssayDefinitionModel(&model);
    AcsEditor::CAssayParameterSetManagerEDT* manager = AcsEditor::CAssayParameterSetManagerEDT::Instance();
    if (folder.isEmpty())
        state.SkipWithError("writing the folder failed");
    // Two spellings of the folder, taken in turn, so that every round reads it completely.
    const QString spellings[] = {folder, folder + QLatin1Char('/')};
    int round = 0;
    for (auto _ : state) {
        std::list<CProcEvent> events;
        if (!manager->SetAssayParameterSetDir(spellings[round++ % 2], events)
            || manager->GetFileEntries().size() != FILES || manager->GetNames().size() != FILES)
            state.SkipWithError("setting the folder failed");
    }
    AcsEditor::CAssayParameterSetManagerEDT::Shutdown();
    AcsEditor::SetAssayDefinitionModel(nullptr);
    SetDocumentBytes(state, FolderBytes(folder));
}
// A folder takes a fraction of a second: several rounds keep the first, cold one from deciding
// the figure.
BENCHMARK(BM_EditingManagerSetsFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

void BM_Libxml2ParsesAndChecksFolder(benchmark::State& state)
{
    ReadVerifyAndParseFolder(state, SetFolder());
}
BENCHMARK(BM_Libxml2ParsesAndChecksFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
} // namespace
