// One keystroke in the file information page's APS name with 1,000 known set files in the set
// folder: the page writes its inputs into the edited set, the frame's refresh reads the page again
// (the five checks, the panel lists) and asks whether it is valid. Against the editing manager's
// four checks of name, file name, UID and panels run alone on the same set (the panel check with
// the update of the panel lists whose findings it reads).
// The target ratio is stated in bench/README.md.

#include "bench/support/BenchDefinitionModel.h"
#include "bench/support/BenchPageHost.h"
#include "bench/support/BenchRun.h"
#include "bench/support/SignedSetFolder.h"

#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup1.h"
#include "editor/frame/ProcessPageContext.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/log/CEditorLog.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <list>

namespace
{
constexpr int FILES = 1000;

using AcsEditor::CAssayParameterSetManagerEDT;

// The folder, written once.
const QString& SetFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + QStringLiteral("/AssayParameterSets");
        return WriteSignedSetFolder(path, FILES) ? path : QString();
    }();
    return folder;
}

// The editing manager on the folder with a new set "Typed" of "Def0" in the known panel of its
// definition (100 sets); null (and the run skipped) when that fails.
class CEditedSet
{
public:
    explicit CEditedSet(benchmark::State& state)
    {
        ApsTestSupport::LoadFixtureCatalog(QStringLiteral("fileinfo-bench"));
        static QTemporaryDir logFolder;
        CEditorLog::Instance().SetLogDirectory(logFolder.path());
        AcsEditor::SetAssayDefinitionModel(&m_model);
        m_pManager = CAssayParameterSetManagerEDT::Instance();
        std::list<CProcEvent> events;
        if (SetFolder().isEmpty() || !m_pManager->SetAssayParameterSetDir(SetFolder(), events)
            || m_pManager->GetFileEntries().size() != FILES) {
            state.SkipWithError("setting the folder failed");
            m_pManager = nullptr;
            return;
        }
        CAssayParameterSetEDT& set = *m_pManager->CreateNewAssayParameterSet();
        static_cast<CAssayParameterSet&>(set) = ApsTestSupport::Set(QStringLiteral("Typed"), QStringLiteral("Def0"));
        set.SetPanels({QStringLiteral("Panel0")});
        set.SetAuthor(QStringLiteral("Tester"));
        set.UpdateFileName();
        m_pManager->TakeSnapshot();
        m_pManager->RefreshKnownPanels();
    }
    ~CEditedSet()
    {
        CAssayParameterSetManagerEDT::Shutdown();
        AcsEditor::SetAssayDefinitionModel(nullptr);
    }
    CAssayParameterSetManagerEDT* Manager() const { return m_pManager; }

private:
    CBenchDefinitionModel m_model;
    CAssayParameterSetManagerEDT* m_pManager = nullptr;
};

// The two names typed in turn: one letter added, then taken away again.
const QString kNames[] = {QStringLiteral("Typed"), QStringLiteral("Typedx")};

void BM_ManagerChecksNameFileUidAndPanels(benchmark::State& state)
{
    CEditedSet edited(state);
    CAssayParameterSetManagerEDT* manager = edited.Manager();
    if (!manager)
        return;
    int round = 0;
    for (auto _ : state) {
        const QString& name = kNames[round++ % 2];
        manager->SetNameAndFileName(name, manager->GetFileName());
        // The panel check reads the incompatible sets that the panel lists' update finds.
        manager->UpdatePanelLists();
        const bool valid = manager->ValidateAssayParameterSetName() == 0 && manager->ValidateFileName()
                           && manager->IsUIDValid() && manager->CheckPanels();
        if (!valid)
            state.SkipWithError("the set was found invalid");
    }
}
BENCHMARK(BM_ManagerChecksNameFileUidAndPanels)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(1.0));

void BM_FileInfoPageKeystrokeInName(benchmark::State& state)
{
    CEditedSet edited(state);
    if (!edited.Manager())
        return;
    CBenchPageHost host;
    host.m_bGuidedTour = false;
    QWidget frame;
    AcsEditor::CAPSEditProcessAssaySetup1 page(AcsEditor::ProcessPageContext(host), &frame);
    host.m_pPage = &page;
    page.Populate(AcsEditor::IPage::PopulateShow);
    auto* name = page.findChild<QLineEdit*>(QStringLiteral("txtAPSName"));
    if (!name) {
        state.SkipWithError("no name field");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        name->setText(kNames[++round % 2]);
        if (!page.IsValid())
            state.SkipWithError("the page was found invalid");
    }
}
BENCHMARK(BM_FileInfoPageKeystrokeInName)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(1.0));
} // namespace
