// Reading the summary of a folder of 1,000 signed assay control sets in the set manager (every
// file read into a set, the packages, the known internal controls and the records), against
// libxml2 parsing the same files.
// The target ratio is stated in bench/README.md.

#include "bench/support/BenchCounters.h"
#include "bench/support/BenchRun.h"
#include "bench/support/Libxml2Baseline.h"
#include "bench/support/SignedControlSetFolder.h"

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/model/acs/CAssayControlSet.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
constexpr int FILES = 1000;

// The folder, written once: sets "Set0000", ... in seven packages, with an internal control of
// one of twenty and a history of one to three entries.
const QString& SetFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + QStringLiteral("/AssayControlSets");
        const bool written = WriteSignedControlSetFolder(path, FILES, [](CAssayControlSet& set, int i) {
            set.SetScriptName(QStringLiteral("Protocol_%1").arg(i % 5));
            set.SetEluateVolume(60.0 + i % 3 * 20);
            CBioInternalControl ic;
            ic.SetName(QStringLiteral("IC%1").arg(i % 20));
            ic.SetInternalControlID(QStringLiteral("ID-%1").arg(i % 20));
            set.SetInternalControl(ic);
            for (int version = 1; version <= 1 + i % 3; ++version)
                set.AddHistoryItem(BenchHistoryItem(i, version, QStringLiteral("Author")));
        });
        return written ? path : QString();
    }();
    return folder;
}

void BM_ManagerReadsFolderSummary(benchmark::State& state)
{
    const QString& folder = SetFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("writing the folder failed");
        return;
    }
    AcsEditor::CAssayControlSetManager* manager = AcsEditor::CAssayControlSetManager::GetInstance();
    // The benchmark runs more than once: the folder is set by the first run.
    if (!manager->SetAssayControlSetDirectory(folder) && manager->GetAssayControlSetDirectory() != folder)
        state.SkipWithError("setting the folder failed");
    for (auto _ : state) {
        manager->LoadExistingACSInfo();
        if (manager->GetCategoryList().size() != 7 || manager->GetKnownICNames().size() != 20)
            state.SkipWithError("reading the folder failed");
    }
    if (manager->GetExistingACSInfo().size() != FILES)
        state.SkipWithError("a file was left out");
    SetDocumentBytes(state, FolderBytes(folder));
}
// A folder takes a fraction of a second: several rounds keep the first, cold one from deciding
// the figure.
BENCHMARK(BM_ManagerReadsFolderSummary)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

void BM_Libxml2ParsesFolder(benchmark::State& state)
{
    ParseFolderWithLibxml2(state, SetFolder());
}
BENCHMARK(BM_Libxml2ParsesFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
} // namespace
