/*
 * Checks how samples, standards and controls of several assays are laid out on output racks, and
 * which slots and adapters those racks take. SInput collects the arguments of one calculation, Run
 * hands them to a new COutputPlateCalculator, and SPlan turns the outcome into short strings that
 * a test compares in full. Layouts come either from replicate counts or from output patterns.
 * Shortages and contradictions are reported as events, and racks finished before a shortage stay
 * in the result. Catalog and process configuration are reached through the component service, so
 * tests that replace them have to restore them. Two closing tests call the static rules directly.
 */
#include "tests/editor/managers/batch/PlanningFixture.h"

#include "core/procevent/CProcEvent.h"
#include "editor/managers/batch/BatchPlanningCodes.h"
#include "editor/managers/batch/CAssayDefinitionOutputPlateAssignment.h"
#include "editor/managers/batch/CMasterMixCalculatorInventoryAdapter.h"
#include "editor/managers/batch/CNormalizationRackDescriptionList.h"
#include "editor/managers/batch/COutputPlateCalculator.h"
#include "editor/managers/batch/IProcessConfigurationManager.h"
#include "services/registry/CComponentService.h"

#include <gtest/gtest.h>

#include <functional>

namespace OutputPlateCalculatorTests
{
using namespace AcsEditor;
using namespace SampleInformation;
using PlanningFixture::Eluate;
using PlanningFixture::Eluates;
using PlanningFixture::KeysOf;
using PlanningFixture::Line;

// A stock of 100 for each adapter keeps adapters from running short in tests about something else;
// tests on shortage replace the map.
const std::map<QString, unsigned int> ALL_ADAPTERS = {{QStringLiteral("Adapter96"), 100u},
                                                      {QStringLiteral("AdapterS"), 100u},
                                                      {QStringLiteral("AdapterP"), 100u},
                                                      {QStringLiteral("AdapterB"), 100u}};

// The outcome of one run. Success, racks and events are kept side by side because they are not
// exclusive: a failed run can still hold filled racks, and an online run can succeed and yet
// report an event.
struct SPlan
{
    bool ok = false;
    CAssayDefinitionOutputPlateAssignmentList result;
    std::list<CProcEvent> errors;

    QStringList Lines() const { return PlanningFixture::PointLines(result); }
    // "<assay info>@<slot>:<points>" per entry.
    QStringList Entries() const
    {
        // The count covers all points of the entry, with standards, controls and reserved
        // positions included, so "Rep@2:12" is a full strip rack in slot 2.
        QStringList entries;
        for (const CAssayDefinitionOutputPlateAssignment& assignment : result)
            entries << QStringLiteral("%1@%2:%3")
                           .arg(assignment.GetAssayInfoId())
                           .arg(assignment.GetOutputSlot())
                           .arg(assignment.GetAssayPoints().size());
        return entries;
    }
    // Codes in the order in which they were reported, so comparing with a one-element list also
    // proves that nothing was reported twice.
    QList<int> Codes() const
    {
        QList<int> codes;
        for (const CProcEvent& event : errors)
            codes << event.GetCode();
        return codes;
    }
};

// The arguments of one calculation with defaults that suit most tests. Members stay open for
// changes between Add and Run, and Run may be called again after a further change.
struct SInput
{
    CAssayInfoList infos;
    // Definitions and patterns are both found by the name of the assay info, not by the name of
    // the definition.
    std::map<QString, CAssayDefinition> definitions;
    std::map<QString, CPatternParameters> patterns;
    QList<CSampleDetail> samples;
    bool online = false;
    std::map<QString, unsigned int> stock = ALL_ADAPTERS;
    CNormalizationRackDescriptionList normalizationRacks;
    // With "None" the racks are seen to take slot 2, then 3, then 1; the disc adapter used further
    // down starts at 12 and goes on to 11.
    QString adapterType = QStringLiteral("None");

    // An assay of the category planned by replicate counts, with its samples.
    CAssayInfo& Add(const QString& name, const QString& category, const QString& plate,
                    const QList<CSampleDetail>& assaySamples, unsigned int replicates = 1)
    {
        CAssayInfo info;
        info.SetAssayName(name);
        info.SetSampleReplicates(replicates);
        info.SetOutputLabware(plate);
        // The info holds only the keys of its samples, while the full records go into the common
        // list below. The calculator joins the two again by input slot and position.
        info.SetSampleDetails(KeysOf(assaySamples));
        // The prefix keeps the definition's name apart from the assay's, so a test can verify
        // which of them an event reports.
        definitions[name] = PlanningFixture::Definition(QStringLiteral("Def-") + name, category, plate);
        samples += assaySamples;
        // Returns the entry stored in the list and not the local object, so callers can go on
        // changing the assay after adding it.
        return infos.SetAssayInfo(info);
    }

    SPlan Run()
    {
        // Plan and calculator are new for each run, so nothing of an earlier result or error list
        // can leak into a repeated calculation.
        SPlan plan;
        COutputPlateCalculator calculator;
        plan.ok = calculator.DistributeAssaysToOutputPlates(infos, definitions, patterns, samples, online, stock, {},
                                                            normalizationRacks, adapterType, plan.result, plan.errors);
        return plan;
    }
};

// Answers the rack-sharing query while it is registered.
class CSharingConfiguration : public IProcessConfigurationManager
{
public:
    explicit CSharingConfiguration(bool allowed) : m_bAllowed(allowed)
    {
        // Registers itself by address, so the object has to outlive the runs that should see it;
        // the tests use its scope for that.
        CComponentService::Instance().SetProcessConfigurationManager(this);
    }
    // Resets the registration to null and not to a former configuration. Two instances must
    // therefore not overlap: when the older one ended, the newer one would be unregistered too.
    ~CSharingConfiguration() override { CComponentService::Instance().SetProcessConfigurationManager(nullptr); }
    bool IsOutputRackSharingAllowed() const override { return m_bAllowed; }

private:
    bool m_bAllowed;
};

// Loads the catalog before each test, since the categories, racks and adapters named in the inputs
// have to be found there.
class OutputPlateCalculatorTest : public ::testing::Test
{
protected:
    void SetUp() override { PlanningFixture::LoadCatalog(); }
};

TEST_F(OutputPlateCalculatorTest, NinetySevenSamplesOfOneAssayFillTwoRacks)
{
    SInput input;
    const QString name = QStringLiteral("AssayInfoForCalculationOfOutputRack");
    // One sample more than the 96 positions of the plate, the smallest number that needs a second
    // rack.
    input.Add(name, QStringLiteral("PCR96"), QStringLiteral("Plate96"), Eluates(1, 0, 97));
    const SPlan plan = input.Run();
    ASSERT_TRUE(plan.ok) << plan.Codes().size();
    EXPECT_EQ(plan.Entries(), (QStringList{name + QStringLiteral("@2:96"), name + QStringLiteral("@3:1")}));
    QStringList expected;
    // Positions start again at 0 on the second rack: sample 95 goes to slot 2, position 95, and
    // sample 96 to slot 3, position 96 % 96 = 0.
    for (int position = 0; position < 97; ++position)
        expected << Line("S", QStringLiteral("Eluate_%1").arg(position), false, Eluate(1, position),
                         position < 96 ? 2 : 3, position % 96, "25.0");
    EXPECT_EQ(plan.Lines(), expected);
    const CAssayDefinitionOutputPlateAssignment& first = plan.result.front();
    EXPECT_EQ(first.GetLabwareCategory(), QStringLiteral("PCR96"));
    EXPECT_EQ(first.GetOutputLabware(), QStringLiteral("Plate96"));
}

TEST_F(OutputPlateCalculatorTest, SamplesOfTheHigherSlotComeFirst)
{
    SInput input;
    // Given out of order on purpose, as slot 1, then slot 2 with position 1 before position 0. The
    // expected order is slot descending and, within a slot, position ascending: (2,0), (2,1),
    // (1,0).
    QList<CSampleDetail> samples = Eluates(1, 0, 1) + Eluates(2, 1, 1) + Eluates(2, 0, 1);
    input.Add(QStringLiteral("A"), QStringLiteral("PCR96"), QStringLiteral("Plate96"), samples);
    const SPlan plan = input.Run();
    ASSERT_TRUE(plan.ok);
    EXPECT_EQ(plan.Lines(), (QStringList{Line("S", QStringLiteral("Eluate_0"), false, Eluate(2, 0), 2, 0, "25.0"),
                                         Line("S", QStringLiteral("Eluate_1"), false, Eluate(2, 1), 2, 1, "25.0"),
                                         Line("S", QStringLiteral("Eluate_0"), false, Eluate(1, 0), 2, 2, "25.0")}));
}

// Standards S1 (distributed) and S2, assay control PC (not distributed), non
// template control NTC (not distributed); one replicate each.
CAssayInfo& ReplicatePlanAssay(SInput& input, bool internalControl)
{
    // Nine samples and the five further positions of the first rack make 14, more than the twelve
    // of the strip, so a second rack is forced and the distribution flags become visible.
    CAssayInfo& info = input.Add(QStringLiteral("Rep"), QStringLiteral("Strip"), QStringLiteral("Strip12"),
                                 Eluates(1, 0, 9));
    CAssayDefinition& definition = input.definitions[QStringLiteral("Rep")];
    PlanningFixture::SetInternalControl(definition, internalControl);
    // The last value of each control reappears as the last field of its plan line, 22.0 for PC and
    // 24.0 for NTC.
    definition.GetExternalControlList().m_controls = {
        PlanningFixture::Control(QStringLiteral("PC"), true, false, false, 22.0),
        PlanningFixture::Control(QStringLiteral("NTC"), false, false, false, 24.0)};
    CProcEvent event;
    // Builds a used entry. An entry that is not marked as used would get no positions, as the
    // unselected standard S2 in the assay info tests shows.
    const auto entry = [](const char* name, bool distribute) {
        CControlsAndStandardsInfo e;
        e.SetName(QLatin1String(name));
        e.SetUsed(true);
        e.SetDistributeToAllOutputPlates(distribute);
        return e;
    };
    info.Standards().AddInfo(entry("S1", true), event);
    info.Standards().AddInfo(entry("S2", false), event);
    info.Controls().AddInfo(entry("PC", false), event);
    info.NegativeControls().AddInfo(entry("NTC", false), event);
    info.SetStandardReplicates(1);
    info.SetAssayControlReplicates(1);
    info.SetNTCReplicatesWithIC(1);
    info.SetNTCReplicatesWithoutIC(1);
    // The internal control is recorded in the definition and in the info; both are set from the
    // same argument so that they cannot contradict each other.
    info.SetUsesInternalControl(internalControl);
    return info;
}

TEST_F(OutputPlateCalculatorTest, AReplicateCountPlanWithStandardsControlsAndNonTemplateControls)
{
    SInput input;
    ReplicatePlanAssay(input, true);
    const SPlan plan = input.Run();
    ASSERT_TRUE(plan.ok);
    // The first rack reserves S1, S2, PC and two NTC positions, which leaves 12 - 5 = 7 for
    // samples. The second holds the other two samples, the distributed S1 and one NTC, together 4.
    EXPECT_EQ(plan.Entries(), (QStringList{QStringLiteral("Rep@2:12"), QStringLiteral("Rep@3:4")}));
    QStringList expected;
    for (int position = 0; position < 7; ++position)
        expected << Line("S", QStringLiteral("Eluate_%1").arg(position), true, Eluate(1, position), 2, position,
                         "25.0");
    // On each rack the samples come first, then standards, assay controls and non template
    // controls. S2 and PC are not distributed and appear once. NTC with internal control is
    // repeated on the second rack although its entry is not distributed; the one without it is
    // not.
    expected << Line("Std", QStringLiteral("S1"), true, QStringLiteral("---"), 2, 7, "30.0")
             << Line("Std", QStringLiteral("S2"), true, QStringLiteral("---"), 2, 8, "30.0")
             << Line("AC", QStringLiteral("PC"), true, QStringLiteral("---"), 2, 9, "22.0")
             << Line("NTC", QStringLiteral("NTC"), true, QStringLiteral("---"), 2, 10, "24.0")
             << Line("NTC", QStringLiteral("NTC"), false, QStringLiteral("---"), 2, 11, "24.0")
             << Line("S", QStringLiteral("Eluate_7"), true, Eluate(1, 7), 3, 0, "25.0")
             << Line("S", QStringLiteral("Eluate_8"), true, Eluate(1, 8), 3, 1, "25.0")
             << Line("Std", QStringLiteral("S1"), true, QStringLiteral("---"), 3, 2, "30.0")
             << Line("NTC", QStringLiteral("NTC"), true, QStringLiteral("---"), 3, 3, "24.0");
    EXPECT_EQ(plan.Lines(), expected);

    // Without internal control nothing needs it, and the control without it goes on every rack.
    SInput plain;
    ReplicatePlanAssay(plain, false);
    const SPlan without = plain.Run();
    ASSERT_TRUE(without.ok);
    // The NTC with internal control falls away, so the first rack has room for 12 - 4 = 8 samples.
    // The ninth goes to the second rack with S1 and the NTC, which makes 3.
    EXPECT_EQ(without.Entries(), (QStringList{QStringLiteral("Rep@2:12"), QStringLiteral("Rep@3:3")}));
    const QStringList lines = without.Lines();
    EXPECT_TRUE(lines.filter(QStringLiteral("NeedsIC=true")).isEmpty());
    // Index 11 is the last line of the first rack, as its twelve positions fill indices 0 to 11;
    // index 12 then opens the second rack.
    EXPECT_EQ(lines.value(11), Line("NTC", QStringLiteral("NTC"), false, QStringLiteral("---"), 2, 11, "24.0"));
    EXPECT_EQ(lines.value(12), Line("S", QStringLiteral("Eluate_8"), false, Eluate(1, 8), 3, 0, "25.0"));
    EXPECT_EQ(lines.value(14), Line("NTC", QStringLiteral("NTC"), false, QStringLiteral("---"), 3, 2, "24.0"));
}

// Builds a pattern in which S1 opens and NTC closes each rack, while a reserved position stands
// before and after each block of samples. A rack thus loses two positions once and two more per
// block. A size of 0 gives the same frame with no room for samples.
CPatternParameters FramedBlocksOfFour(unsigned int size = 4)
{
    CPatternParameters pattern;
    pattern.SetEluatePatternSize(size);
    pattern.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("S1"), CAssayPosition::TYPE_STANDARD));
    pattern.BeforeEluatePattern().AppendPosition(CAssayPosition(QStringLiteral("Res"), CAssayPosition::TYPE_RESERVED));
    pattern.AfterEluatePattern().AppendPosition(CAssayPosition(QStringLiteral("Res"), CAssayPosition::TYPE_RESERVED));
    pattern.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral("NTC"), CAssayPosition::TYPE_NTC_WITHOUT_IC));
    return pattern;
}

TEST_F(OutputPlateCalculatorTest, APatternPlanFramesBlocksOfFourWithReservedPositions)
{
    SInput input;
    // Samples with one replicate and positive extraction controls with three.
    QList<CSampleDetail> samples;
    // Odd positions become positive extraction controls, even ones samples: S, EC+, S, EC+, S for
    // positions 0 to 4.
    for (int position = 0; position < 5; ++position)
        samples += Eluates(1, position, 1, position % 2 ? SampleTypeExtractionControlPositive : SampleTypeSample);
    CAssayInfo& info = input.Add(QStringLiteral("Pat"), QStringLiteral("Strip"), QStringLiteral("Strip12"), samples);
    // Replicates depend on the sample type, so one EC+ takes three positions where a sample takes
    // one. This makes blocks fill unevenly.
    info.SetPositiveControlReplicates(3);
    // The flag and the entry in the pattern map belong together; the flag selects the layout by
    // pattern and the map supplies it.
    info.SetUsesOutputPattern(true);
    input.patterns[QStringLiteral("Pat")] = FramedBlocksOfFour();
    input.definitions[QStringLiteral("Pat")].GetExternalControlList().m_controls = {
        PlanningFixture::Control(QStringLiteral("NTC"), false, false, true, 24.0)};

    const SPlan plan = input.Run();
    ASSERT_TRUE(plan.ok);
    // After sample 2 the first rack has 12 - 9 = 3 positions left. One closes the block and one is
    // the final NTC, so a single position remains for the three replicates of sample 3. They move
    // on together, and position 11 stays empty.
    EXPECT_EQ(plan.Entries(), (QStringList{QStringLiteral("Pat@2:11"), QStringLiteral("Pat@3:8")}));
    const QString none = QStringLiteral("---");
    // The three helpers fix what does not vary between lines of a kind, so the expected list below
    // reads as slot and position only. Reserved positions carry no sample and the amount 0.0.
    const auto res = [&none](int slot, int position) {
        return Line("RES", QStringLiteral("Res"), false, none, slot, position, "0.0");
    };
    const auto ec = [](int sample, int slot, int position) {
        return Line("EC+", QStringLiteral("Eluate_%1").arg(sample), false, Eluate(1, sample), slot, position, "25.0");
    };
    const auto s = [](int sample, int slot, int position) {
        return Line("S", QStringLiteral("Eluate_%1").arg(sample), false, Eluate(1, sample), slot, position, "25.0");
    };
    EXPECT_EQ(plan.Lines(),
              (QStringList{
                  // first rack: the block of 4 takes one sample and three replicates
                  Line("Std", QStringLiteral("S1"), false, none, 2, 0, "30.0"), res(2, 1), s(0, 2, 2), ec(1, 2, 3),
                  ec(1, 2, 4), ec(1, 2, 5), res(2, 6),
                  // a new block for the next sample; three more replicates no longer fit
                  res(2, 7), s(2, 2, 8), res(2, 9), Line("NTC", QStringLiteral("NTC"), false, none, 2, 10, "24.0"),
                  // second rack
                  Line("Std", QStringLiteral("S1"), false, none, 3, 0, "30.0"), res(3, 1), ec(3, 3, 2), ec(3, 3, 3),
                  ec(3, 3, 4), s(4, 3, 5), res(3, 6), Line("NTC", QStringLiteral("NTC"), false, none, 3, 7, "24.0")}));
}

TEST_F(OutputPlateCalculatorTest, RunningOutOfOutputSlots)
{
    // Four racks of twelve are needed; the disc adapter offers slots 12 and 11.
    SInput input;
    // 40 samples on strips of twelve give 12 + 12 + 12 + 4.
    input.Add(QStringLiteral("A"), QStringLiteral("Strip"), QStringLiteral("Strip12"), Eluates(1, 0, 40));
    input.adapterType = QStringLiteral("CyclixDiscAdapter");
    SPlan plan = input.Run();
    EXPECT_FALSE(plan.ok);
    EXPECT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::NO_ROOM_FOR_OUTPUT_RACK});
    // The two racks that found a slot remain in the result although the run fails, so a caller has
    // to look at the return value and not at whether the result is empty.
    EXPECT_EQ(plan.Entries(), (QStringList{QStringLiteral("A@12:12"), QStringLiteral("A@11:12")}));

    // Online the plan goes on, reports the lack once and numbers further racks by their ordinal.
    input.online = true;
    plan = input.Run();
    EXPECT_TRUE(plan.ok);
    EXPECT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::NO_ROOM_FOR_OUTPUT_RACK});
    // The third and fourth rack get the numbers 3 and 4 from their place in the sequence. These
    // are not slots of the disc adapter, and the single event covers both.
    EXPECT_EQ(plan.Entries(), (QStringList{QStringLiteral("A@12:12"), QStringLiteral("A@11:12"),
                                           QStringLiteral("A@3:12"), QStringLiteral("A@4:4")}));

    // Slots of normalization racks take no output rack.
    SInput normalized;
    normalized.Add(QStringLiteral("A"), QStringLiteral("Strip"), QStringLiteral("Strip12"), Eluates(1, 0, 24));
    // Slot 2 would be the first choice. With a normalization rack in it, the two output racks move
    // to slots 3 and 1.
    normalized.normalizationRacks.append(CNormalizationRackDescription(2));
    plan = normalized.Run();
    EXPECT_TRUE(plan.ok);
    EXPECT_EQ(plan.Entries(), (QStringList{QStringLiteral("A@3:12"), QStringLiteral("A@1:12")}));

    // A sample whose replicates exceed an empty rack.
    SInput large;
    // Thirteen replicates of one sample are kept on one rack, so a strip of twelve can never take
    // them, not even when empty.
    large.Add(QStringLiteral("A"), QStringLiteral("Strip"), QStringLiteral("Strip12"), Eluates(1, 0, 1), 13);
    plan = large.Run();
    EXPECT_FALSE(plan.ok);
    EXPECT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::NO_ROOM_FOR_OUTPUT_RACK});
}

TEST_F(OutputPlateCalculatorTest, RunningOutOfAdapters)
{
    // A category none of whose adapters is in stock.
    SInput input;
    input.Add(QStringLiteral("A"), QStringLiteral("Bare"), QStringLiteral("Bare"), Eluates(1, 0, 2));
    // The only adapter in stock belongs to another category, so a plan that merely counted
    // adapters would wrongly go on.
    input.stock = {{QStringLiteral("Adapter96"), 5u}};
    SPlan plan = input.Run();
    EXPECT_FALSE(plan.ok);
    ASSERT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::NO_ADAPTER_LEFT});
    EXPECT_EQ(plan.errors.front().GetParameter(0).toString(), QStringLiteral("Bare"));
    // The event names the category first and then the adapter that would have been needed.
    EXPECT_EQ(plan.errors.front().GetParameter(1).toString(), QStringLiteral("AdapterB"));
    EXPECT_TRUE(plan.result.empty());

    // A category whose racks name no adapter at all.
    SInput loose;
    loose.Add(QStringLiteral("A"), QStringLiteral("Loose"), QStringLiteral("Loose"), Eluates(1, 0, 2));
    plan = loose.Run();
    EXPECT_FALSE(plan.ok);
    // A category without any adapter is reported with the same code as an exhausted stock.
    ASSERT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::NO_ADAPTER_LEFT});
    EXPECT_EQ(plan.errors.front().GetParameter(0).toString(), QStringLiteral("Loose"));
    EXPECT_TRUE(plan.result.empty());

    // One adapter in stock: the second rack finds none.
    SInput one;
    one.Add(QStringLiteral("A"), QStringLiteral("Strip"), QStringLiteral("Strip12"), Eluates(1, 0, 13));
    one.stock = {{QStringLiteral("AdapterS"), 1u}};
    plan = one.Run();
    EXPECT_FALSE(plan.ok);
    ASSERT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::NO_ADAPTER_LEFT});
    EXPECT_EQ(plan.errors.front().GetParameter(1).toString(), QStringLiteral("AdapterS"));
    // The first rack used up the single adapter and stays in the result; the thirteenth sample is
    // the one without a rack.
    EXPECT_EQ(plan.Entries(), QStringList{QStringLiteral("A@2:12")});
}

TEST_F(OutputPlateCalculatorTest, RefusedAssays)
{
    // Initial and final patterns larger than the rack.
    SInput patterns;
    // Add returns the stored entry, so the flag can be set in the same statement.
    patterns.Add(QStringLiteral("A"), QStringLiteral("Strip"), QStringLiteral("Strip12"), Eluates(1, 0, 1))
        .SetUsesOutputPattern(true);
    // The framed pattern already has one initial and one final position. Twelve more at the end
    // make 1 + 13 = 14 for a rack of 12.
    CPatternParameters big = FramedBlocksOfFour();
    for (int i = 0; i < 12; ++i)
        big.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral("NTC"), CAssayPosition::TYPE_NTC_WITHOUT_IC));
    patterns.patterns[QStringLiteral("A")] = big;
    SPlan plan = patterns.Run();
    EXPECT_FALSE(plan.ok);
    ASSERT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::PATTERNS_EXCEED_RACK});
    const CProcEvent& exceeded = plan.errors.front();
    // The parameters follow a fixed order: positions needed, positions on the rack, definition
    // name, assay name.
    EXPECT_EQ(exceeded.GetParameter(0).toInt(), 14);
    EXPECT_EQ(exceeded.GetParameter(1).toInt(), 12);
    EXPECT_EQ(exceeded.GetParameter(2).toString(), QStringLiteral("Def-A"));
    EXPECT_EQ(exceeded.GetParameter(3).toString(), QStringLiteral("A"));

    // Replicate counts no rack holds are refused before a position is made.
    struct SCount
    {
        const char* kind;
        // A pointer to the setter lets one loop drive both kinds of counts; the call needs the
        // info object and the .* operator.
        void (CAssayInfo::*set)(unsigned int);
        // Adds the one entry whose replicates are counted. Without an entry the huge count would
        // apply to nothing. The result tells whether the list accepted it.
        bool (*add)(CAssayInfo&);
    };
    const SCount counts[] = {
        {"standards", &CAssayInfo::SetStandardReplicates,
         [](CAssayInfo& info) {
             CProcEvent added;
             CControlsAndStandardsInfo standard;
             standard.SetName(QStringLiteral("S1"));
             standard.SetUsed(true);
             return info.Standards().AddInfo(standard, added);
         }},
        {"non template controls", &CAssayInfo::SetNTCReplicatesWithoutIC,
         [](CAssayInfo& info) {
             CProcEvent added;
             CControlsAndStandardsInfo ntc;
             // Unlike the standard above, this entry is not marked as used, and its count is
             // refused all the same.
             ntc.SetName(QStringLiteral("NTC"));
             return info.NegativeControls().AddInfo(ntc, added);
         }},
    };
    for (const SCount& count : counts) {
        SInput huge;
        CAssayInfo& info = huge.Add(QStringLiteral("A"), QStringLiteral("Strip"), QStringLiteral("Strip12"),
                                    Eluates(1, 0, 1));
        ASSERT_TRUE(count.add(info)) << count.kind;
        (info.*count.set)(3000000000u);
        plan = huge.Run();
        EXPECT_FALSE(plan.ok) << count.kind;
        ASSERT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::PATTERNS_EXCEED_RACK}) << count.kind;
        const CProcEvent& refused = plan.errors.front();
        // 3000000000 fits an unsigned 32-bit number but exceeds the largest signed one,
        // 2147483647. It is therefore read as a 64-bit value, and the check also proves that the
        // count was not narrowed on its way into the event.
        EXPECT_EQ(refused.GetParameter(0).toULongLong(), 3000000000ull) << count.kind;
        EXPECT_EQ(refused.GetParameter(1).toInt(), 12);
        EXPECT_EQ(refused.GetParameter(2).toString(), QStringLiteral("Def-A"));
        EXPECT_EQ(refused.GetParameter(3).toString(), QStringLiteral("A"));
        // No rack may be left behind, as the refusal has to come before positions are created;
        // making three billion of them would exhaust time and memory.
        EXPECT_TRUE(plan.result.empty());
    }

    // An empty category, and one without rack types.
    for (const QString& category : {QString(), QStringLiteral("NoSuchCategory")}) {
        // An empty category and an unknown one lead to the same event, since neither yields a rack
        // type.
        SInput input;
        input.Add(QStringLiteral("A"), category, QStringLiteral("Strip12"), Eluates(1, 0, 1));
        plan = input.Run();
        EXPECT_FALSE(plan.ok);
        EXPECT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::NO_RACK_TYPE_FOR_CATEGORY});
    }

    // An assay info without its definition.
    SInput missing;
    missing.Add(QStringLiteral("A"), QStringLiteral("Strip"), QStringLiteral("Strip12"), Eluates(1, 0, 1));
    // Clearing the map after Add leaves an assay info whose name finds no definition. This is
    // reported with the general failure code.
    missing.definitions.clear();
    plan = missing.Run();
    EXPECT_FALSE(plan.ok);
    EXPECT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::PLANNING_FAILED});
}

TEST_F(OutputPlateCalculatorTest, WithoutARegisteredCatalogThePlanIsRefusedWithItsEvent)
{
    SInput input;
    input.Add(QStringLiteral("A"), QStringLiteral("Strip"), QStringLiteral("Strip12"), Eluates(1, 0, 1));
    CComponentService::Instance().SetCatalogManager(nullptr);
    // The calculator gets its own inventory adapter here, which is why the test calls it directly
    // and not through Run.
    CMasterMixCalculatorInventoryAdapter inventory;
    COutputPlateCalculator calculator(&inventory);
    SPlan plan;
    // A missing catalog has to end in an event and a false return. An exception would also skip
    // the lines below that register the catalog again.
    EXPECT_NO_THROW(plan.ok = calculator.DistributeAssaysToOutputPlates(
                        input.infos, input.definitions, input.patterns, input.samples, false, input.stock, {},
                        input.normalizationRacks, input.adapterType, plan.result, plan.errors));
    // Registered again before the checks, because other tests use the same service.
    CComponentService::Instance().SetCatalogManager(&CLabwareManager::GetInstance());
    EXPECT_FALSE(plan.ok);
    // Without a catalog the category has no rack types, so the code equals that of an unknown
    // category.
    EXPECT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::NO_RACK_TYPE_FOR_CATEGORY});
    EXPECT_TRUE(plan.result.empty());
}

TEST_F(OutputPlateCalculatorTest, AnEluateBlockOfNoSamplesBetweenNoPositionsIsRefused)
{
    SInput input;
    input.Add(QStringLiteral("A"), QStringLiteral("Strip"), QStringLiteral("Strip12"), Eluates(1, 0, 3))
        .SetUsesOutputPattern(true);
    // The block size is not set, and there is no position before or after the block. Such a block
    // takes up neither samples nor positions, so adding blocks would not bring the layout forward.
    CPatternParameters pattern;
    pattern.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral("NTC"), CAssayPosition::TYPE_NTC_WITHOUT_IC));
    input.patterns[QStringLiteral("A")] = pattern;
    SPlan plan = input.Run();
    EXPECT_FALSE(plan.ok);
    ASSERT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::ELUATE_BLOCK_WITHOUT_SIZE});
    EXPECT_EQ(plan.errors.front().GetParameter(1).toString(), QStringLiteral("A"));

    // Framed by positions, a block of no samples takes none: the sample fits no rack.
    input.patterns[QStringLiteral("A")] = FramedBlocksOfFour(0);
    // With a frame, the size 0 is no longer refused as such. Each block then costs two positions
    // and offers none, and the run ends with the lack of room.
    plan = input.Run();
    EXPECT_FALSE(plan.ok);
    EXPECT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::NO_ROOM_FOR_OUTPUT_RACK});
}

TEST_F(OutputPlateCalculatorTest, ASampleListedTwiceIsFoundByItsSlotAndPosition)
{
    SInput input;
    // Creates the samples at positions 0 and 1 of slot 1. The record added next repeats slot 1,
    // position 1 under another name, which shows that slot and position identify a sample and the
    // name does not.
    input.Add(QStringLiteral("A"), QStringLiteral("Strip"), QStringLiteral("Strip12"), Eluates(1, 0, 2));
    // Another record of the same input position.
    input.samples.append(
        CSampleDetail(1, 1, QStringLiteral("Again"), QString(), QString(), SampleTypeSample, SampleTypeSample, 0, 0.0));
    SPlan plan = input.Run();
    EXPECT_FALSE(plan.ok);
    EXPECT_EQ(plan.Codes(), QList<int>{BatchPlanningCodes::SAMPLE_LISTED_TWICE});
    // The duplicate is found before layout starts, so no rack is made, not even for the sample
    // that is listed once.
    EXPECT_TRUE(plan.result.empty());
}

TEST_F(OutputPlateCalculatorTest, ConsecutiveAssaysShareARackOnlyWhenTheConfigurationAllows)
{
    // Both assays agree in category and plate and use different samples; the cycler group of B is
    // the varying condition. Two samples each leave plenty of room on a plate of 96, so a second
    // rack is never due to lack of space.
    const auto twoAssays = [](const QString& secondCyclerGroup) {
        SInput input;
        input.Add(QStringLiteral("A"), QStringLiteral("PCR96"), QStringLiteral("Plate96"), Eluates(1, 0, 2));
        input.Add(QStringLiteral("B"), QStringLiteral("PCR96"), QStringLiteral("Plate96"), Eluates(1, 2, 2));
        input.definitions[QStringLiteral("B")].SetCyclerGroup(secondCyclerGroup);
        return input.Run();
    };
    // No process configuration is registered: every assay starts a rack.
    SPlan plan = twoAssays(QStringLiteral("Cycler"));
    ASSERT_TRUE(plan.ok);
    EXPECT_EQ(plan.Entries(), (QStringList{QStringLiteral("A@2:2"), QStringLiteral("B@3:2")}));
    {
        // Registered for the enclosing block only; its destructor removes it before the refusing
        // configuration further down is created.
        CSharingConfiguration allowed(true);
        // A small initial letter and a trailing blank do not prevent sharing, so groups are
        // compared without regard to them.
        plan = twoAssays(QStringLiteral("cycler "));
        ASSERT_TRUE(plan.ok);
        EXPECT_EQ(plan.Entries(), (QStringList{QStringLiteral("A@2:2"), QStringLiteral("B@2:2")}));
        // On a shared rack, B continues behind A at position 2 instead of starting at 0.
        EXPECT_EQ(plan.Lines().value(2), Line("S", QStringLiteral("Eluate_2"), false, Eluate(1, 2), 2, 2, "25.0"));
        plan = twoAssays(QStringLiteral("Other"));
        EXPECT_EQ(plan.Entries(), (QStringList{QStringLiteral("A@2:2"), QStringLiteral("B@3:2")}));
        // A blank cycler group sorts first and shares with no assay.
        plan = twoAssays(QStringLiteral(" "));
        // B now comes first and takes slot 2, so the order of the racks can differ from the order
        // in which the assays were added.
        EXPECT_EQ(plan.Entries(), (QStringList{QStringLiteral("B@2:2"), QStringLiteral("A@3:2")}));

        // The output cooling must agree in target, band and whether it may be switched off.
        const std::function<void(CCooling&)> coolings[] = {
            [](CCooling& cooling) { cooling.SetTarget(40); },
            [](CCooling& cooling) { cooling.SetToleranceBand(5); },
            [](CCooling& cooling) { cooling.SetUserAllowedToSwitchOffCooling(true); },
        };
        // Each change alters one property of B's output cooling and leaves the others equal, so a
        // comparison that forgot one of the three would fail in exactly that pass.
        for (const auto& change : coolings) {
            SInput input;
            input.Add(QStringLiteral("A"), QStringLiteral("PCR96"), QStringLiteral("Plate96"), Eluates(1, 0, 2));
            input.Add(QStringLiteral("B"), QStringLiteral("PCR96"), QStringLiteral("Plate96"), Eluates(1, 2, 2));
            change(input.definitions[QStringLiteral("B")].GetCoolingList().OutputCooling());
            plan = input.Run();
            EXPECT_EQ(plan.Entries(), (QStringList{QStringLiteral("A@2:2"), QStringLiteral("B@3:2")}));
        }
    }
    // A configuration that refuses sharing gives the same plan as no configuration at all.
    CSharingConfiguration refused(false);
    plan = twoAssays(QStringLiteral("Cycler"));
    EXPECT_EQ(plan.Entries(), (QStringList{QStringLiteral("A@2:2"), QStringLiteral("B@3:2")}));
}

TEST(OutputPlateCalculatorRuleTest, FitsOnRack)
{
    struct SCase
    {
        // Signed, because what remains after the deductions may be negative: 2 - 1 - 1 - 1 = -1
        // refuses even zero replicates, while 3 - 1 - 1 - 1 = 0 accepts them.
        long long remaining;
        // For an open block the positions before it are already on the rack and must not be
        // deducted again.
        bool blockOpen;
        // Samples already in the open block. With 4 of 4 taken and 6 positions remaining, 6 - 1 -
        // 1 = 4 are available; passing on to a new block costs one position after and one before,
        // which leaves room for 2.
        unsigned int blockCount;
        int before, block, after, final;
        unsigned int replicates;
        bool fits;
    };
    // available = remaining - before (unless the block is open) - after - final
    const SCase cases[] = {
        {12, false, 0, 1, 4, 1, 1, 1, true}, // 9 available: one block of 4 and 3 left over (one more replicate)
        {12, false, 0, 1, 4, 1, 1, 5, true}, // 4 + 1 of a second block
        {12, false, 0, 1, 4, 1, 1, 6, false},
        {6, true, 4, 1, 4, 1, 1, 2, true}, // a full open block: 4 available, room 2
        {6, true, 4, 1, 4, 1, 1, 3, false},
        {3, true, 1, 1, 4, 1, 1, 1, true}, // 1 available inside the open block
        {3, true, 1, 1, 4, 1, 1, 3, false},
        {2, false, 0, 1, 4, 1, 1, 0, false}, // nothing available at all
        {3, false, 0, 1, 4, 1, 1, 0, true},
        {12, false, 0, 0, 1, 0, 5, 7, true}, // replicate counts: blocks of one
        {12, false, 0, 0, 1, 0, 5, 8, false},
        {8, false, 0, 1, 0, 1, 0, 1, false}, // blocks of no sample never take one
        {0, false, 0, 0, 0, 0, 0, 0, true},  // nothing needed, nothing left
    };
    for (const SCase& c : cases) {
        // Only the lengths of the patterns matter to the rule, so they are filled with placeholder
        // positions of arbitrary name and type value.
        CCalcAssayPositionPatternSet set;
        for (int i = 0; i < c.before; ++i)
            set.BeforeEluatePattern.append(CCalcAssayPosition(QStringLiteral("B"), 5));
        for (int i = 0; i < c.after; ++i)
            set.AfterEluatePattern.append(CCalcAssayPosition(QStringLiteral("A"), 5));
        for (int i = 0; i < c.final; ++i)
            set.FinalPattern.append(CCalcAssayPosition(QStringLiteral("F"), 5));
        // The table holds plain int sizes, none of them negative, so the conversion keeps their
        // values.
        set.EluatePatternSize = static_cast<unsigned int>(c.block);
        EXPECT_EQ(COutputPlateCalculator::FitsOnRack(c.remaining, c.blockOpen, c.blockCount, set, c.replicates), c.fits)
            << "remaining " << c.remaining << ", block open " << c.blockOpen << ", count " << c.blockCount
            << ", replicates " << c.replicates;
    }
}

TEST(OutputPlateCalculatorRuleTest, AdapterSolutionsKeepEveryWayOfChoosing)
{
    using Stock = COutputPlateCalculator::AdapterStock;
    // One possible stock to begin with: a single X, Y and Z each. A set of stocks stands for all
    // the ways in which adapters may have been handed out so far.
    const COutputPlateCalculator::AdapterSolutions start = {
        Stock{{QStringLiteral("X"), 1u}, {QStringLiteral("Y"), 1u}, {QStringLiteral("Z"), 1u}}};
    // Z is left out, so it must survive every step unchanged.
    const std::set<QString> usable = {QStringLiteral("X"), QStringLiteral("Y")};
    // One call hands out one adapter in every possible way. Taking X leaves Y and Z, taking Y
    // leaves X and Z, which gives two different stocks.
    const auto once = COutputPlateCalculator::CalculateNewPossibleSolutionSet(usable, start);
    EXPECT_EQ(once.size(), 2u);
    const auto twice = COutputPlateCalculator::CalculateNewPossibleSolutionSet(usable, once);
    // Both orders leave the same stock, which the set keeps once.
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice.begin()->at(QStringLiteral("Z")), 1u);
    // X and Y are used up and Z is not usable, so no way remains. The empty set is the sign that a
    // further rack finds no adapter.
    EXPECT_TRUE(COutputPlateCalculator::CalculateNewPossibleSolutionSet(usable, twice).empty());
}
} // namespace OutputPlateCalculatorTests
