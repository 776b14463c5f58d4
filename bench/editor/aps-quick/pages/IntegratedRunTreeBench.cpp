// Filling the integrated run page's tree of assay control sets by package from a folder of 500
// signed sets (the page asks the set manager for the list, which reads every file, and files each
// set under its package), against the set manager's list of the same folder alone.
// The target ratio is stated in bench/README.md.

#include "bench/support/BenchPageHost.h"
#include "bench/support/BenchRun.h"
#include "bench/support/SignedFile.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/aps-quick/pages/CAPSIntegratedRun.h"
#include "editor/frame/ProcessPageContext.h"
#include "editor/model/acs/CAssayControlSet.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace
{
constexpr int FILES = 500;
constexpr int PACKAGES = 12;

// The folder, written once: sets "Set000", ... in twelve packages (one of them empty, listed as
// "Other"), each with one history entry.
const QString& SetFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + QStringLiteral("/AssayControlSets");
        CPersistenceLibraries libraries;
        if (!libraries.IsReady() || !QDir().mkpath(path))
            return QString();
        for (int i = 0; i < FILES; ++i) {
            const QString name = QStringLiteral("Set%1").arg(i, 3, 10, QLatin1Char('0'));
            CAssayControlSet set(name);
            set.SetAssayControlSetName(name);
            set.SetCategory(i % PACKAGES == 0 ? QString() : QStringLiteral("Package%1").arg(i % PACKAGES));
            set.SetScriptName(QStringLiteral("Protocol_%1").arg(i % 5));
            set.SetRequiredScriptVersion(2);
            CHistoryItem item;
            item.SetVersion(1);
            item.SetAuthor(QStringLiteral("Author"));
            item.SetModificationDate(QStringLiteral("01.02.2024"));
            set.AddHistoryItem(item);
            const QString text = libraries.Write(&set, "AssayControlSet");
            if (!libraries.LastWriteOk()
                || !WriteSignedFile(path + QStringLiteral("/ACS_") + name + QStringLiteral(".xml"), text))
                return QString();
        }
        return path;
    }();
    return folder;
}

// The set manager on the folder; null (and the run skipped) when that fails.
AcsEditor::CAssayControlSetManager* ManagerOnFolder(benchmark::State& state)
{
    const QString& folder = SetFolder();
    AcsEditor::CAssayControlSetManager* manager = AcsEditor::CAssayControlSetManager::GetInstance();
    // The benchmarks run more than once: the folder is set by the first run.
    if (folder.isEmpty()
        || (!manager->SetAssayControlSetDirectory(folder) && manager->GetAssayControlSetDirectory() != folder)) {
        state.SkipWithError("setting the folder failed");
        return nullptr;
    }
    return manager;
}

void BM_ManagerListsExistingSets(benchmark::State& state)
{
    AcsEditor::CAssayControlSetManager* manager = ManagerOnFolder(state);
    if (!manager)
        return;
    for (auto _ : state) {
        const QList<AcsEditor::ExistingACSInfo> sets = manager->GetExistingACSInfo();
        if (sets.size() != FILES)
            state.SkipWithError("a file was left out");
        benchmark::DoNotOptimize(sets.constData());
    }
}
BENCHMARK(BM_ManagerListsExistingSets)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

void BM_IntegratedRunFillsTree(benchmark::State& state)
{
    if (!ManagerOnFolder(state))
        return;
    CBenchPageHost host;
    QWidget frame;
    AcsEditor::CAPSIntegratedRun page(AcsEditor::ProcessPageContext(host), &frame);
    auto* tree = page.findChild<QTreeWidget*>(QStringLiteral("treeWidgetAssayControlSet"));
    for (auto _ : state) {
        // The reset empties the tree; the next refresh reads the folder and fills it again.
        page.ClearSelection();
        page.Populate(AcsEditor::IPage::PopulateShow);
        if (!tree || tree->topLevelItemCount() != PACKAGES)
            state.SkipWithError("the tree was not filled");
    }
}
BENCHMARK(BM_IntegratedRunFillsTree)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
} // namespace
