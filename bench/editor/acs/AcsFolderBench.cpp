// Reading the summary of a folder of 1,000 signed assay control sets in the set manager (every
// file read into a set, the packages, the known internal controls and the records), against
// libxml2 parsing the same files.
// The target ratio is stated in bench/README.md.

#include "bench/support/BenchCounters.h"
#include "bench/support/BenchRun.h"
#include "bench/support/Libxml2Baseline.h"
#include "bench/support/SignedFile.h"
#include "tests/xml/loader/PersistenceLibraries.h"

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
        CPersistenceLibraries libraries;
        if (!libraries.IsReady() || !QDir().mkpath(path))
            return QString();
        for (int i = 0; i < FILES; ++i) {
            const QString name = QStringLiteral("Set%1").arg(i, 4, 10, QLatin1Char('0'));
            CAssayControlSet set(name);
            set.SetAssayControlSetName(name);
            set.SetCategory(QStringLiteral("Package%1").arg(i % 7));
            set.SetScriptName(QStringLiteral("Protocol_%1").arg(i % 5));
            set.SetRequiredScriptVersion(2);
            set.SetEluateVolume(60.0 + i % 3 * 20);
            CBioInternalControl ic;
            ic.SetName(QStringLiteral("IC%1").arg(i % 20));
            ic.SetInternalControlID(QStringLiteral("ID-%1").arg(i % 20));
            set.SetInternalControl(ic);
            for (int version = 1; version <= 1 + i % 3; ++version) {
                CHistoryItem item;
                item.SetVersion(version);
                item.SetAuthor(QStringLiteral("Author"));
                item.SetComment(QStringLiteral("Benchmark set %1 with a comment of some length").arg(i));
                item.SetModificationDate(QStringLiteral("01.02.2024"));
                set.AddHistoryItem(item);
            }
            const QString text = libraries.Write(&set, "AssayControlSet");
            if (!libraries.LastWriteOk()
                || !WriteSignedFile(path + QStringLiteral("/ACS_") + name + QStringLiteral(".xml"), text))
                return QString();
        }
        return path;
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
