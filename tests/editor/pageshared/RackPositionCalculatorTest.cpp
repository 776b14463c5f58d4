// The output rack preview of the edited assay parameter set over the planning tests' 96-well
// output rack, compared with the batch planner's own plan for the same inputs.
#include "RackViewFixture.h"

#include "tests/editor/labware/support/LabwareCatalogDouble.h"
#include "tests/editor/managers/aps/ApsTestSupport.h"
#include "tests/support/TraceCapture.h"

#include "core/procevent/CProcEvent.h"
#include "editor/labware/types/CRackType.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"
#include "editor/managers/batch/BatchPlanningTexts.h"
#include "editor/managers/batch/CNormalizationRackDescriptionList.h"
#include "editor/managers/batch/COutputPlateCalculator.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/pageshared/CRackPositionCalculator.h"
#include "editor/pageshared/GuidedPagesCodes.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <optional>

namespace
{
using AcsEditor::CAssayDefinitionOutputPlateAssignmentList;
using AcsEditor::CAssayInfo;
using AcsEditor::CAssayInfoList;
using AcsEditor::CAssayParameterSetManagerEDT;
using AcsEditor::CAssayPointDescriptor;
using AcsEditor::CNormalizationRackDescriptionList;
using AcsEditor::COutputPlateCalculator;
using AcsEditor::CRackPositionCalculator;
using AcsEditor::CRackPositionData;
using AcsEditor::CRackPositionMap;
using AcsEditor::CSampleDetail;
using AcsEditor::GetSampleTypeAbbreviation;

// Supplies assay definitions from memory in place of files. The two directory setters ignore their
// arguments and report success, so a test cannot change the definitions through them.
class CDefinitionModel : public AcsEditor::IAssayDefinitionModel
{
public:
    // Held by value and handed out by pointer, so this model must outlive everything that still
    // uses the manager.
    ApsTestSupport::CFakeAssayDefinitionManager m_definitions;
    AcsEditor::IAssayDefinitionManager* GetAssayDefinitionManager() override { return &m_definitions; }
    bool SetSchemaDirectory(const QString&) override { return true; }
    bool SetAssayDefinitionDirectory(const QString&, std::list<CProcEvent>&) override { return true; }
};

// The planner's own plan for n eluates of the edited set, with the inputs the preview describes.
struct SOwnPlan
{
    // The planner's own return value; when it is false, the reasons are in the messages.
    bool ok = false;
    // The planned output plates in order; MapOf() reads only the first.
    CAssayDefinitionOutputPlateAssignmentList result;
    std::list<CProcEvent> messages;
};

// Reads the edited set and the selected definition from the editing manager at the time of the
// call, so it must run in the same state as the preview it is compared with. A definition must be
// selected, as it is dereferenced. Without the catalog the planner is offered no output formats,
// which makes the plan fail.
SOwnPlan PlanOwn(int eluates, bool withCatalog = true)
{
    CAssayParameterSetManagerEDT* manager = CAssayParameterSetManagerEDT::Instance();
    // The preview's own assay name is used. It also is the key of the definition and pattern maps
    // passed below, so all three must agree for the planner to match them.
    const QString name = CRackPositionCalculator::AssayInfoName();
    CAssayInfo info;
    info.SetAssayName(name);
    CProcEvent event;
    // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and cannot stand
    // in a function that returns a plan.
    EXPECT_TRUE(info.InitializeFromAssayParameterSet(*manager->GetEditedAssayParameterSet(),
                                                     *manager->GetAssayDefinition(), event));
    QList<CSampleDetail> samples;
    CAssayInfo::SampleKeys keys;
    for (int i = 0; i < eluates; ++i) {
        // Eluates are numbered from 0, so three of them are Eluate_0 to Eluate_2, the names the
        // liquid lookup must give back.
        samples << CSampleDetail(i, 1, QStringLiteral("Eluate_%1").arg(i), QString(), QString(),
                                 SampleInformation::SampleTypeSample, SampleInformation::SampleTypeSample, 3, 0.0);
        // The key holds the same two numbers as the sample detail but in the other order: 1 first,
        // then i.
        keys.insert({1u, static_cast<unsigned int>(i)});
    }
    info.SetSampleDetails(keys);
    CAssayInfoList infos;
    infos.SetAssayInfo(info);
    // Each adapter of the definition's output category is offered with the same number, 100. A
    // category without adapters leaves the map empty, just as a call without the catalog does.
    std::map<QString, unsigned int> formats;
    if (withCatalog)
        for (const QString& adapter : CLabwareManager::GetInstance().GetAdapterNamesByOutputCategory(
                 manager->GetAssayDefinition()->GetLabwareCategoryOutput()))
            formats[adapter] = 100;
    SOwnPlan plan;
    COutputPlateCalculator calculator;
    // Result and messages are filled through the last two arguments, so a failed plan still brings
    // its messages back.
    plan.ok = calculator.DistributeAssaysToOutputPlates(
        infos, {{name, *manager->GetAssayDefinition()}},
        {{name, manager->GetEditedAssayParameterSet()->GetPatternParameters()}}, samples, false, formats, {},
        CNormalizationRackDescriptionList(), QString(), plan.result, plan.messages);
    return plan;
}

// The plan's first rack as position map of the rack type.
CRackPositionMap MapOf(const SOwnPlan& plan, const QString& rackTypeName)
{
    CRackPositionMap map;
    // An unknown rack type or a plan without plates gives an empty map; front() below relies on
    // this check.
    const CRackType* rack = CLabwareManager::GetInstance().FindRackType(rackTypeName);
    if (!rack || plan.result.empty())
        return map;
    // Only the first plate is read, so points that the planner put on further plates do not appear
    // in the map.
    for (const CAssayPointDescriptor& point : plan.result.front().GetAssayPoints()) {
        CContainerPosOnRackType position;
        // The planner numbers positions, while the preview names them, such as "A:1". A number
        // that the rack type cannot translate is skipped.
        if (!rack->GetPosition(point.GetDestAddr().GetPositionNumber(), position))
            continue;
        // A reserved position gets state 15 and every other one state 0. An eluate therefore
        // becomes "S" with state 0.
        const bool reserved = point.GetSourceType() == SampleInformation::SampleTypeReserved;
        map[position.GetPositionName()] = CRackPositionData(
            position.GetPositionName(), GetSampleTypeAbbreviation(point.GetSourceType()), reserved ? 15 : 0);
    }
    return map;
}

class RackPositionCalculatorTest : public ::testing::Test
{
protected:
    // The catalog is loaded once for the whole suite and shared by its tests, so a test must not
    // change it.
    static void SetUpTestSuite() { RackViewFixture::LoadCatalog(); }

    void SetUp() override
    {
        CAssayDefinition definition = PlanningFixture::Definition(QStringLiteral("Def"), QStringLiteral("PCR96"),
                                                                  QStringLiteral("Plate96"));
        // The patterns of the tests refer to this control by its name "NC".
        definition.GetExternalControlList().m_controls
            << PlanningFixture::Control(QStringLiteral("NC"), false, false, true, 25.0);
        m_model.m_definitions.Add(definition);
        // A copy that differs in its name and in an output category for which the catalog has no
        // adapters. Selecting it makes the plan fail while everything else stays the same.
        CAssayDefinition elsewhere = definition;
        elsewhere.GetHeader().SetScriptName(QStringLiteral("Elsewhere"));
        elsewhere.SetLabwareCategoryOutput(QStringLiteral("NoSuchCategory"));
        m_model.m_definitions.Add(elsewhere);
        // The previous model is remembered before it is replaced, because TearDown() has to put it
        // back.
        m_pPreviousModel = AcsEditor::GetAssayDefinitionModel();
        AcsEditor::SetAssayDefinitionModel(&m_model);
        // The manager is requested after the test's model is installed, so that definitions
        // selected through it are those of m_definitions.
        m_manager = CAssayParameterSetManagerEDT::Instance();
        // The one manager serves as three separate constructor arguments. The calculator is made
        // here and not as a plain member because the manager must exist first.
        m_calculator.emplace(RackViewFixture::Catalog(), *m_manager, *m_manager, *m_manager);
        Edit(QStringLiteral("Def"));
    }
    void TearDown() override
    {
        // The order matters: the calculator was made over the manager and goes first, then the
        // manager, and only then is the model replaced that the manager worked with.
        m_calculator.reset();
        CAssayParameterSetManagerEDT::Shutdown();
        // The model of before (the process's own, once made) serves the tests that follow.
        AcsEditor::SetAssayDefinitionModel(m_pPreviousModel);
    }

    // A set of that definition: one replicate per sample, one NTC without IC.
    void Edit(const QString& definition)
    {
        CAssayParameterSetEDT* set = m_manager->GetEditedAssayParameterSet();
        set->SetAssayParameterSetName(QStringLiteral("Preview"));
        set->SetAssayDefinitionName(definition);
        set->SetSampleReplicateCount(1);
        set->SetNTCReplicateCountWithoutIC(1);
        // A test may call Edit() a second time with another name. The definition held so far is
        // released first, so the selection starts afresh.
        m_manager->ReleaseAssayDefinition();
        // A failure here leaves Edit() only; the calling test is marked as failed but runs on.
        ASSERT_TRUE(m_manager->SelectAssayDefinition(definition));
    }

    // Lives as long as the fixture object, which is destroyed after TearDown() has taken the model
    // out of use.
    CDefinitionModel m_model;
    AcsEditor::IAssayDefinitionModel* m_pPreviousModel = nullptr;
    // Points to the process-wide instance and is not owned; it must not be used after Shutdown().
    CAssayParameterSetManagerEDT* m_manager = nullptr;
    // Over the editing manager of the test (made in SetUp).
    std::optional<CRackPositionCalculator> m_calculator;
};

TEST_F(RackPositionCalculatorTest, NoEluatesAnswerFalseAndLeaveTheEventAlone)
{
    // Zero is the limit case, and a negative count has to be turned away in the same manner.
    for (int count : {0, -1}) {
        // The map and the event start with recognisable content, so that clearing either of them
        // would be noticed, not just filling it.
        CRackPositionMap positions{{QStringLiteral("A:1"), CRackPositionData("A:1", "x", 4)}};
        CProcEvent event;
        event.Set(1234, 1, QStringLiteral("before"));
        EXPECT_FALSE(m_calculator->CalculateRackPositions(count, QStringLiteral("Plate96"), positions, event));
        EXPECT_EQ(event.GetCode(), 1234);
        EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("before"));
        EXPECT_EQ(positions.size(), 1u);
    }
}

TEST_F(RackPositionCalculatorTest, ThreeEluatesArePlannedAsThePlannerPlansThem)
{
    // The planner's trace is the only way for the test to see which samples the calculator handed
    // over.
    CTraceCapture traces({"BatchManager.BatchPlanner.OutputPlateCalculator"});
    ASSERT_TRUE(traces.IsReady());
    // Z:99 is no position of the plan. It must survive, since the calculation adds to the given
    // map and does not clear it.
    CRackPositionMap positions{{QStringLiteral("Z:99"), CRackPositionData("Z:99", "kept", 4)}};
    CProcEvent event;
    ASSERT_TRUE(m_calculator->CalculateRackPositions(3, QStringLiteral("Plate96"), positions, event));
    EXPECT_EQ(event.GetCode(), 0);

    // The planner was handed Eluate_0 to Eluate_2.
    QStringList reagents;
    const QRegularExpression reagent(QStringLiteral("ReagentName='(Eluate_\\d+)'"));
    // The lines are read before PlanOwn() runs the planner again with the same eluate names; read
    // later, they could hold each name twice.
    for (const QString& line : traces.Lines())
        if (const QRegularExpressionMatch match = reagent.match(line); match.hasMatch())
            reagents << match.captured(1);
    EXPECT_EQ(reagents, (QStringList{"Eluate_0", "Eluate_1", "Eluate_2"}));

    const SOwnPlan own = PlanOwn(3);
    ASSERT_TRUE(own.ok);
    // The expected map is built independently of the calculator: the planner's own result,
    // translated by MapOf().
    CRackPositionMap expected = MapOf(own, QStringLiteral("Plate96"));
    ASSERT_EQ(expected.size(), 4u); // three eluates and the NTC
    expected[QStringLiteral("Z:99")] = CRackPositionData("Z:99", "kept", 4);
    EXPECT_EQ(positions, expected);
    QStringList contents;
    for (const auto& [name, data] : positions)
        contents << name + QLatin1Char('=') + data.GetContent() + QLatin1Char('/') + QString::number(data.GetState());
    // Each entry is written like "A:1=S/0", so the filter counts by content and state without
    // fixing the positions.
    EXPECT_EQ(contents.filter(QStringLiteral("=S/0")).size(), 3);
    EXPECT_EQ(contents.filter(QStringLiteral("=NTC/0")).size(), 1);
}

TEST_F(RackPositionCalculatorTest, AReservedPatternEntryIsHatchedWithoutContent)
{
    CPatternParameters pattern;
    // The pattern starts with a reserved entry and then the control, so the reserved one falls on
    // A:1, the first position of the rack.
    pattern.InitialPattern().AppendPosition(CAssayPosition(QString(), CAssayPosition::TYPE_RESERVED));
    pattern.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITHOUT_IC));
    pattern.SetEluatePatternSize(2);
    // The pattern goes into the edited set itself, from which both the calculator and PlanOwn()
    // read it.
    m_manager->GetEditedAssayParameterSet()->SetPatternParameters(pattern);

    CRackPositionMap positions;
    CProcEvent event;
    ASSERT_TRUE(m_calculator->CalculateRackPositions(2, QStringLiteral("Plate96"), positions, event));
    const SOwnPlan own = PlanOwn(2);
    ASSERT_TRUE(own.ok);
    EXPECT_EQ(positions, MapOf(own, QStringLiteral("Plate96")));
    // Checked first because at() throws for a missing name, which would hide the cause.
    ASSERT_TRUE(positions.count(QStringLiteral("A:1")));
    EXPECT_EQ(positions.at(QStringLiteral("A:1")), CRackPositionData("A:1", QString(), 15));
    int eluates = 0;
    // An entry counts only if name, content and state all match, so the reserved position and the
    // control are left out and two remain.
    for (const auto& entry : positions)
        eluates += entry.second == CRackPositionData(entry.first, QStringLiteral("S"), 0) ? 1 : 0;
    EXPECT_EQ(eluates, 2);
}

TEST_F(RackPositionCalculatorTest, AFailedPlanSetsTheCalculationCodeWithThePlannersMessages)
{
    // Switches to the definition whose output category has no adapters, so no output format can be
    // offered even with the full catalog loaded.
    Edit(QStringLiteral("Elsewhere"));
    const SOwnPlan own = PlanOwn(2);
    ASSERT_FALSE(own.ok);
    // Without a message the comparison of the event's parameter below would prove nothing.
    ASSERT_FALSE(own.messages.empty());

    CRackPositionMap positions{{QStringLiteral("A:1"), CRackPositionData("A:1", "x", 4)}};
    const CRackPositionMap before = positions;
    CProcEvent event;
    EXPECT_FALSE(m_calculator->CalculateRackPositions(2, QStringLiteral("Plate96"), positions, event));
    EXPECT_EQ(event.GetCode(), GuidedPagesCodes::OUTPUT_RACK_CALCULATION_FAILED);
    // The number is pinned as well as the constant, so a changed value of the constant does not
    // pass unnoticed.
    EXPECT_EQ(event.GetCode(), 440000);
    EXPECT_EQ(event.GetType(), 0);
    // The first parameter holds the planner's messages in their order, joined by a comma and a
    // line break, as one text.
    EXPECT_EQ(event.GetParameter(0).toString(),
              CProcEventListToStringList(own.messages, 0).join(QStringLiteral(",\n")));
    EXPECT_EQ(event.GetParameter(1).toString(), QString());
    // A failed plan must leave the map as it was, so a page can go on showing what it had.
    EXPECT_EQ(positions, before);
}

TEST_F(RackPositionCalculatorTest, ARackTypeTheCatalogDoesNotKnowSetsTheRackCode)
{
    CRackPositionMap positions;
    CProcEvent event;
    // The definition can be planned here and only the rack name is wrong, so the event carries a
    // code of its own, with the requested name as parameter.
    EXPECT_FALSE(m_calculator->CalculateRackPositions(3, QStringLiteral("NoSuchRack"), positions, event));
    EXPECT_EQ(event.GetCode(), GuidedPagesCodes::OUTPUT_RACK_TYPE_UNKNOWN);
    EXPECT_EQ(event.GetCode(), 440001);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("NoSuchRack"));
    EXPECT_TRUE(positions.empty());
}

TEST_F(RackPositionCalculatorTest, OverACatalogThatKnowsNothingThePlannersOwnMessageIsReported)
{
    // Leaving out the formats reproduces what an empty catalog gives the calculator, so both must
    // fail with the same messages.
    const SOwnPlan own = PlanOwn(3, false);
    ASSERT_FALSE(own.ok);
    const CLabwareCatalogDouble empty;
    // A second calculator over the same editing manager: only the catalog differs from the one
    // made in SetUp().
    CRackPositionCalculator calculator(empty, *m_manager, *m_manager, *m_manager);
    CRackPositionMap positions;
    CProcEvent event;
    // Starts as true, so the check below passes only if the call really returned false and not if
    // it threw.
    bool answer = true;
    EXPECT_NO_THROW(answer = calculator.CalculateRackPositions(3, QStringLiteral("Plate96"), positions, event));
    EXPECT_FALSE(answer);
    EXPECT_EQ(event.GetCode(), 440000);
    EXPECT_EQ(event.GetParameter(0).toString(),
              CProcEventListToStringList(own.messages, 0).join(QStringLiteral(",\n")));
    // Two empty texts would satisfy the comparison above, so the message must also have content.
    EXPECT_FALSE(event.GetParameter(0).toString().isEmpty());
    EXPECT_TRUE(positions.empty());
}

TEST_F(RackPositionCalculatorTest, WithoutADefinitionThereIsNoPreview)
{
    m_manager->ReleaseAssayDefinition();
    CRackPositionMap positions;
    CProcEvent event;
    EXPECT_FALSE(m_calculator->CalculateRackPositions(3, QStringLiteral("Plate96"), positions, event));
    // The answer is false but no code is set: a missing definition is not reported as an error,
    // unlike a plan that failed.
    EXPECT_EQ(event.GetCode(), 0);
    EXPECT_TRUE(positions.empty());
}
} // namespace

namespace
{
// The liquid that the preview's plan puts at a position: an eluate's identification, the negative
// control's name with "+IC" or "-IC", nothing for a reserved or free position or a plan that fails.
TEST_F(RackPositionCalculatorTest, TheLiquidNameAtAPositionIsTheOneThePlanPutsThere)
{
    // The three initial entries take A:1 to C:1 and the two eluates follow at D:1 and E:1. The
    // control appears once with and once without IC, since only the suffix of the name tells the
    // two apart.
    CPatternParameters pattern;
    pattern.InitialPattern().AppendPosition(CAssayPosition(QString(), CAssayPosition::TYPE_RESERVED));
    pattern.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITH_IC));
    pattern.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITHOUT_IC));
    pattern.SetEluatePatternSize(2);
    m_manager->GetEditedAssayParameterSet()->SetPatternParameters(pattern);
    // The liquid lookup takes no count of its own and uses this number from the manager, whereas
    // CalculateRackPositions() is given its count as an argument.
    m_manager->SetNumberOfEluatesForPreview(2);

    const struct
    {
        const char* rack;
        const char* position;
        const char* name;
    } cases[] = {
        {"Plate96", "A:1", ""},
        {"Plate96", "B:1", "NC+IC"},
        {"Plate96", "C:1", "NC-IC"},
        {"Plate96", "D:1", "Eluate_0"},
        {"Plate96", "E:1", "Eluate_1"},
        {"Plate96", "H:12", ""},
        {"Plate96", "", ""},
        {"NoSuchRack", "B:1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rack << ' ' << c.position);
        // Content and state are passed empty, so the name can come only from the plan at that
        // position and not from what the preview displays.
        EXPECT_EQ(m_calculator->GetLiquidNameAtPosition(QLatin1String(c.rack),
                                                        CRackPositionData(QLatin1String(c.position), QString(), 0)),
                  QLatin1String(c.name));
    }
    // The preview shows the same positions: the reserved one hatched, the controls and eluates.
    CRackPositionMap positions;
    CProcEvent event;
    ASSERT_TRUE(m_calculator->CalculateRackPositions(2, QStringLiteral("Plate96"), positions, event));
    QStringList contents;
    for (const auto& [name, data] : positions)
        contents << name + QLatin1Char('=') + data.GetContent();
    // Both controls show the same "NTC" here, though the lookup names them "NC+IC" and "NC-IC".
    // The list also relies on the map running through its names in order.
    EXPECT_EQ(contents, (QStringList{"A:1=", "B:1=NTC", "C:1=NTC", "D:1=S", "E:1=S"}));

    // Without eluates or without a definition there is no plan.
    m_manager->SetNumberOfEluatesForPreview(0);
    EXPECT_EQ(m_calculator->GetLiquidNameAtPosition(QStringLiteral("Plate96"), CRackPositionData("D:1", "S", 0)),
              QString());
    // The count is set back to 2, so that the released definition alone explains the empty name
    // that follows.
    m_manager->SetNumberOfEluatesForPreview(2);
    m_manager->ReleaseAssayDefinition();
    EXPECT_EQ(m_calculator->GetLiquidNameAtPosition(QStringLiteral("Plate96"), CRackPositionData("D:1", "S", 0)),
              QString());
}
} // namespace
