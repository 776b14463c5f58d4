// One refresh of the output pattern page on a 96-position output rack at its largest eluate count
// (the pattern, the plan of the rack preview, the limits and the legend; the drawing is kept, as
// the preview did not change), against a bare output plate calculation of the same batch by the
// batch planner (the target ratio is stated in bench/README.md).
// For comparison, no target: refreshes that change the preview (63 and 64 eluates in turn), each
// drawing the rack anew.

#include "bench/support/BenchPageHost.h"
#include "bench/support/BenchRun.h"
#include "tests/editor/managers/batch/PlanningFixture.h"
#include "tests/editor/pageshared/PatternEditorHost.h"

#include "editor/aps-quick/pages/CAPSPatternParametersEdit.h"
#include "editor/frame/ProcessPageContext.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/batch/CNormalizationRackDescriptionList.h"
#include "editor/managers/batch/COutputPlateCalculator.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/pageshared/CRackGraphicsScene.h"
#include "editor/pageshared/CRackPositionCalculator.h"
#include "editor/pageshared/CRackVisualizationCtrl.h"
#include "services/registry/CComponentService.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace
{
using AcsEditor::CAssayDefinitionOutputPlateAssignmentList;
using AcsEditor::CAssayInfo;
using AcsEditor::CAssayInfoList;
using AcsEditor::CAssayParameterSetManagerEDT;
using AcsEditor::CNormalizationRackDescriptionList;
using AcsEditor::COutputPlateCalculator;
using AcsEditor::CSampleDetail;

const QString RACK = QStringLiteral("Plate96");
const QString DEFINITION = QStringLiteral("Bench");
// 2 initial, each block of 8 eluates between 2 and 1 reserved positions, 2 final on 96 positions:
// 8 blocks, 64 eluates, 92 positions in all.
constexpr int LARGEST = 64;
constexpr std::size_t POINTS = 2 + 8 * (2 + 8 + 1) + 2;

// The catalog's 96-well output rack and an edited set of a definition with an internal control
// and a negative control, its pattern at the largest count; false when any of it fails.
bool PrepareSet()
{
    static PatternEditorHost::CDefinitionModel model;
    static const bool prepared = [] {
        using namespace LabwareTestFiles;
        CLabwareManager& catalog = CLabwareManager::GetInstance();
        const QString folder = MakeTestFolder(QStringLiteral("pattern-page-bench"));
        if (!LabwareXml::WriteUnsigned(
                folder + QStringLiteral("/Plate96.xml"),
                PlanningFixture::Rack(RACK, 8, 12, QStringLiteral("PCR96"), QStringLiteral("Adapter96"))))
            return false;
        auto rack = std::make_unique<CRectangularRackType>();
        if (!LabwareXml::Load(folder + QStringLiteral("/Plate96.xml"), "RectangularRackType", rack.get()))
            return false;
        std::unique_ptr<CRackType> owned = std::move(rack);
        if (!catalog.AddRackType(owned))
            return false;
        CComponentService::Instance().SetCatalogManager(&catalog);

        CAssayDefinition definition = PlanningFixture::Definition(DEFINITION, QStringLiteral("PCR96"), RACK);
        PlanningFixture::SetInternalControl(definition, true);
        definition.GetExternalControlList().m_controls
            << PlanningFixture::Control(QStringLiteral("NC"), false, false, true, 25.0);
        model.Definitions().Add(definition);
        AcsEditor::SetAssayDefinitionModel(&model);
        CAssayParameterSetManagerEDT* manager = CAssayParameterSetManagerEDT::Instance();
        CAssayParameterSetEDT* set = manager->GetEditedAssayParameterSet();
        set->SetAssayParameterSetName(DEFINITION);
        set->SetAssayDefinitionName(DEFINITION);
        set->SetSampleReplicateCount(1);
        set->SetOutputFormat(RACK);
        CPatternParameters pattern;
        pattern.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITH_IC));
        pattern.InitialPattern().AppendPosition(
            CAssayPosition(QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITHOUT_IC));
        pattern.BeforeEluatePattern().AppendPosition(CAssayPosition(QString(), CAssayPosition::TYPE_RESERVED));
        pattern.BeforeEluatePattern().AppendPosition(CAssayPosition(QString(), CAssayPosition::TYPE_RESERVED));
        pattern.AfterEluatePattern().AppendPosition(CAssayPosition(QString(), CAssayPosition::TYPE_RESERVED));
        pattern.FinalPattern().AppendPosition(CAssayPosition(QString(), CAssayPosition::TYPE_RESERVED));
        pattern.FinalPattern().AppendPosition(CAssayPosition(QString(), CAssayPosition::TYPE_RESERVED));
        pattern.SetEluatePatternSize(8);
        set->SetPatternParameters(pattern);
        if (!manager->SelectAssayDefinition(DEFINITION) || manager->GetMaxSamplesPerOutputRack() != LARGEST)
            return false;
        manager->SetNumberOfEluatesForPreview(LARGEST);
        return true;
    }();
    return prepared;
}

// The batch the preview plans: the set's assay with LARGEST eluates, planned for the adapters of
// its output category.
struct SBatch
{
    CAssayInfoList assays;
    std::map<QString, CAssayDefinition> definitions;
    std::map<QString, CPatternParameters> patterns;
    QList<CSampleDetail> samples;
    std::map<QString, unsigned int> formats;
};

bool MakeBatch(SBatch& batch)
{
    CAssayParameterSetManagerEDT* manager = CAssayParameterSetManagerEDT::Instance();
    const QString name = AcsEditor::CRackPositionCalculator::AssayInfoName();
    CAssayInfo info;
    info.SetAssayName(name);
    CProcEvent event;
    if (!info.InitializeFromAssayParameterSet(*manager->GetEditedAssayParameterSet(), *manager->GetAssayDefinition(),
                                              event))
        return false;
    CAssayInfo::SampleKeys keys;
    for (int i = 0; i < LARGEST; ++i) {
        batch.samples << CSampleDetail(i, 1, QStringLiteral("Eluate_%1").arg(i), QString(), QString(),
                                       SampleInformation::SampleTypeSample, SampleInformation::SampleTypeSample, 3,
                                       0.0);
        keys.insert({1u, static_cast<unsigned int>(i)});
    }
    info.SetSampleDetails(keys);
    batch.assays.SetAssayInfo(info);
    batch.definitions = {{name, *manager->GetAssayDefinition()}};
    batch.patterns = {{name, manager->GetEditedAssayParameterSet()->GetPatternParameters()}};
    for (const QString& adapter : CLabwareManager::GetInstance().GetAdapterNamesByOutputCategory(
             manager->GetAssayDefinition()->GetLabwareCategoryOutput()))
        batch.formats[adapter] = 100;
    return true;
}

void BM_OutputPlateCalculationOfTheBatch(benchmark::State& state)
{
    SBatch batch;
    if (!PrepareSet() || !MakeBatch(batch)) {
        state.SkipWithError("preparing the set failed");
        return;
    }
    const CNormalizationRackDescriptionList normalizationRacks;
    for (auto _ : state) {
        CAssayDefinitionOutputPlateAssignmentList result;
        std::list<CProcEvent> messages;
        COutputPlateCalculator calculator;
        if (!calculator.DistributeAssaysToOutputPlates(batch.assays, batch.definitions, batch.patterns, batch.samples,
                                                       false, batch.formats, {}, normalizationRacks, QString(), result,
                                                       messages)
            || result.empty() || std::size_t(result.front().GetAssayPoints().size()) != POINTS)
            state.SkipWithError("the batch was not planned");
        benchmark::DoNotOptimize(result.data());
    }
}
BENCHMARK(BM_OutputPlateCalculationOfTheBatch)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(1.0));

// What the event loop does after a refresh before the user's next change: the work the refresh
// posted (the scene polishing its new items among it). Without it the scene's lists of items
// still to polish grow with every round and make each later refresh slower than a user's.
void FinishTurn()
{
    QCoreApplication::sendPostedEvents();
}

// The page shown on the prepared set in a quiet frame.
struct SShownPage
{
    CBenchPageHost host;
    QWidget frame;
    AcsEditor::CAPSPatternParametersEdit page{AcsEditor::ProcessPageContext(host), &frame};

    SShownPage()
    {
        page.resize(653, 586);
        page.Populate(AcsEditor::IPage::PopulateShow);
    }
};

void BM_PatternPageRefreshAtTheLargestCount(benchmark::State& state)
{
    if (!PrepareSet()) {
        state.SkipWithError("preparing the set failed");
        return;
    }
    SShownPage shown;
    auto* rack = shown.page.findChild<AcsEditor::CRackVisualizationCtrl*>(QStringLiteral("RackVisualizationCtrl"));
    for (auto _ : state) {
        shown.page.Populate(AcsEditor::IPage::PopulateRefresh);
        FinishTurn();
        if (!rack || rack->GetScene()->GetPositionMap().size() != POINTS)
            state.SkipWithError("the preview was not drawn");
    }
}
BENCHMARK(BM_PatternPageRefreshAtTheLargestCount)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(1.0));

void BM_PatternPageRefreshDrawingANewPreview(benchmark::State& state)
{
    if (!PrepareSet()) {
        state.SkipWithError("preparing the set failed");
        return;
    }
    SShownPage shown;
    CAssayParameterSetManagerEDT* manager = CAssayParameterSetManagerEDT::Instance();
    int count = LARGEST;
    for (auto _ : state) {
        count = count == LARGEST ? LARGEST - 1 : LARGEST;
        manager->SetNumberOfEluatesForPreview(count);
        shown.page.Populate(AcsEditor::IPage::PopulateRefresh);
        FinishTurn();
    }
    manager->SetNumberOfEluatesForPreview(LARGEST);
}
BENCHMARK(BM_PatternPageRefreshDrawingANewPreview)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(1.0));
} // namespace
