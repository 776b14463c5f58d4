// Reloading a folder of 2,000 signed assay parameter sets through the assay parameter set
// component (reading, signature check, the checks against a definition and the catalog, the
// panels), against libxml2 parsing the same files after the same signature check.
// The target ratio is stated in bench/README.md.

#include "bench/support/BenchCounters.h"
#include "bench/support/BenchRun.h"
#include "bench/support/SignedFolderBaseline.h"
#include "bench/support/SignedSetFolder.h"
#include "tests/editor/managers/aps/ApsTestSupport.h"

#include "core/procevent/CProcEvent.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/managers/aps/CAssayParameterSetManager.h"
#include "services/registry/CComponentService.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <list>

namespace
{
constexpr int FILES = 2000;

// The folder, written once: sets of the definitions "Def0" to "Def9", each in a panel of its
// definition, with a standard and a control.
const QString& SetFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + QStringLiteral("/AssayParameterSets/");
        return WriteSignedSetFolder(path, FILES) ? path : QString();
    }();
    return folder;
}

void BM_ComponentReloadsFolder(benchmark::State& state)
{
    const QString& folder = SetFolder();
    ApsTestSupport::LoadFixtureCatalog(QStringLiteral("aps-bench"));
    ApsTestSupport::CFakeAssayDefinitionManager definitions;
    for (int i = 0; i < 10; ++i)
        definitions.Add(ApsTestSupport::Definition(QStringLiteral("Def%1").arg(i)));
    CComponentService::Instance().SetAssayDefinitionManager(&definitions);
    AcsEditor::CAssayParameterSetManager manager;
    manager.SetDirectory(folder);
    if (folder.isEmpty() || !manager.Init())
        state.SkipWithError("writing the folder failed");
    for (auto _ : state) {
        std::list<CProcEvent> findings;
        if (!manager.Reload(findings) || manager.GetAssayParameterSetList().size() != FILES
            || manager.GetPanelNames().size() != 10)
            state.SkipWithError("reloading the folder failed");
    }
    CComponentService::Instance().SetAssayDefinitionManager(nullptr);
    SetDocumentBytes(state, FolderBytes(SetFolder()));
}
// A reload takes a fraction of a second: several rounds keep the first, cold one from deciding the figure.
BENCHMARK(BM_ComponentReloadsFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

void BM_Libxml2ParsesAndChecksFolder(benchmark::State& state)
{
    ReadVerifyAndParseFolder(state, SetFolder());
}
BENCHMARK(BM_Libxml2ParsesAndChecksFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
} // namespace
