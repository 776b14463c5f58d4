/*
 * Checks which liquids the pattern generators put on the first output rack and on the further
 * ones, working either from replicate counts or from given pattern parameters. Each test fills a
 * CAssayInfo or CPatternParameters, hands it to a generator and compares the two resulting pattern
 * sets, mostly as short texts. Where a message is part of the expected result, a trace capture is
 * set up before the call whose messages it has to hold. The refusal test calls the generator
 * itself, because the shared helper expects success.
 */
#include "tests/support/TraceCapture.h"

#include "core/procevent/CProcEvent.h"
#include "editor/managers/batch/BatchPlanningCodes.h"
#include "editor/managers/batch/CAssayInfo.h"
#include "editor/managers/batch/PatternGenerators.h"

#include <gtest/gtest.h>

namespace PatternGeneratorsTests
{
using namespace AcsEditor;
// A standard or assay control with used false appears on no rack, even when distribute is true.
// With used true it goes on the first rack, and distribute adds it to the others. The negative
// control further down is placed although both of its flags are false.
CControlsAndStandardsInfo Entry(const QString& name, bool used, bool distribute)
{
    CControlsAndStandardsInfo entry;
    entry.SetName(name);
    entry.SetUsed(used);
    entry.SetDistributeToAllOutputPlates(distribute);
    return entry;
}

// The positions as "name/type" texts.
QStringList Texts(const CCalcAssayPositionPattern& pattern)
{
    QStringList texts;
    // The type prints as its number: 1 standard, 2 assay control, 3 and 4 the non-template control
    // with and without internal control, 5 reserved, 0 a type that could not be converted.
    for (const CCalcAssayPosition& position : pattern)
        texts << QStringLiteral("%1/%2").arg(position.GetLiquidName()).arg(position.GetPositionType());
    return texts;
}

struct SGenerated
{
    CCalcAssayPositionPatternSet first;
    CCalcAssayPositionPatternSet other;
};

SGenerated Generate(IPatternGenerator& generator, bool online = false)
{
    SGenerated sets;
    CProcEvent event;
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. After a failure the
    // sets are still returned and the caller's comparisons run as well.
    EXPECT_TRUE(generator.Generate(sets.first, sets.other, online, event));
    return sets;
}

// Counts beyond what a rack holds are refused with the planner's event, before
// a single position is made; without a rack the largest one bounds them.
TEST(PatternGeneratorsTest, ReplicateCountsNoRackHoldsAreRefused)
{
    CAssayInfo info;
    CProcEvent event;
    info.SetAssayName(QStringLiteral("A"));
    // S is not distributed but PC is, so the first rack needs standards + controls positions and
    // the other racks only the controls.
    info.Standards().AddInfo(Entry(QStringLiteral("S"), true, false), event);
    info.Controls().AddInfo(Entry(QStringLiteral("PC"), true, true), event);
    struct SCase
    {
        unsigned int standards;
        unsigned int controls;
        unsigned int capacity;
        bool planned;
    };
    // The second sum, 4000000000, is beyond a signed 32-bit int. 6 + 6 fills the rack of 12
    // exactly, while 7 + 6 = 13 is one too many.
    const SCase cases[] = {
        {3000000000u, 0, CReplicateCountBasedPatternGenerator::kLargestRack, false},
        {2000000000u, 2000000000u, CReplicateCountBasedPatternGenerator::kLargestRack, false},
        {6, 6, 12, true},
        {7, 6, 12, false},
        {1, 12, 12, false}, // the other racks hold the controls, the first rack both
    };
    for (const SCase& c : cases) {
        info.SetStandardReplicates(c.standards);
        info.SetAssayControlReplicates(c.controls);
        CReplicateCountBasedPatternGenerator generator(info, c.capacity);
        // Fresh sets and a fresh event for each case, so the checks below see nothing left over
        // from the case before.
        CCalcAssayPositionPatternSet first;
        CCalcAssayPositionPatternSet other;
        CProcEvent refused;
        EXPECT_EQ(generator.Generate(first, other, true, refused), c.planned) << c.standards << " " << c.controls;
        if (c.planned) {
            EXPECT_EQ(first.FinalPattern.size(), 12);
            EXPECT_FALSE(refused.IsSet());
            continue;
        }
        EXPECT_TRUE(first.FinalPattern.isEmpty() && other.FinalPattern.isEmpty());
        EXPECT_EQ(refused.GetCode(), BatchPlanningCodes::PATTERNS_EXCEED_RACK);
        // The demand reported is that of the first rack, 13 for the case of 7 and 6. Widening to
        // 64 bits before adding keeps the expected sum from wrapping.
        EXPECT_EQ(refused.GetParameter(0).toULongLong(), quint64(c.standards) + c.controls);
        EXPECT_EQ(refused.GetParameter(1).toUInt(), c.capacity);
        EXPECT_EQ(refused.GetParameter(3).toString(), QStringLiteral("A"));
    }
}

TEST(PatternGeneratorsTest, StandardsAndAssayControlsByReplicateCount)
{
    CAssayInfo info;
    CProcEvent event;
    info.SetStandardReplicates(2);
    info.SetAssayControlReplicates(1);
    info.Standards().AddInfo(Entry(QStringLiteral("A"), true, true), event);
    info.Standards().AddInfo(Entry(QStringLiteral("B"), true, false), event);
    info.Standards().AddInfo(Entry(QStringLiteral("Unused"), false, true), event);
    info.Controls().AddInfo(Entry(QStringLiteral("PC"), true, false), event);
    info.Controls().AddInfo(Entry(QStringLiteral("Optional"), false, true), event);
    CReplicateCountBasedPatternGenerator generator(info);
    CTraceCapture traces;
    const SGenerated sets = Generate(generator);
    // Standards come before controls, and the replicates of one entry stay together in list order:
    // 2 x A, 2 x B, 1 x PC.
    EXPECT_EQ(Texts(sets.first.FinalPattern),
              (QStringList{QStringLiteral("A/1"), QStringLiteral("A/1"), QStringLiteral("B/1"), QStringLiteral("B/1"),
                           QStringLiteral("PC/2")}));
    EXPECT_EQ(Texts(sets.other.FinalPattern), (QStringList{QStringLiteral("A/1"), QStringLiteral("A/1")}));
    EXPECT_EQ(sets.first.EluatePatternSize, 1u);
    EXPECT_EQ(sets.other.EluatePatternSize, 1u);
    EXPECT_TRUE(sets.first.InitialPattern.isEmpty());
    EXPECT_TRUE(sets.first.BeforeEluatePattern.isEmpty());
    EXPECT_TRUE(sets.first.AfterEluatePattern.isEmpty());
    EXPECT_TRUE(traces.Contains(QStringLiteral("INFO"),
                                QStringLiteral("Output racks: Assign standard 'A' to the other rack list.")));

    // Online, the informational traces are left out.
    CTraceCapture online;
    // This capture begins after the first run, so it cannot hold that run's messages. The sets are
    // not needed here.
    Generate(generator, true);
    EXPECT_FALSE(online.Mentions(QStringLiteral("Output racks: Assign")));
}

TEST(PatternGeneratorsTest, NonTemplateControlsWithAndWithoutInternalControl)
{
    CAssayInfo info;
    CProcEvent event;
    info.SetNTCReplicatesWithIC(1);
    info.SetNTCReplicatesWithoutIC(1);
    info.NegativeControls().AddInfo(Entry(QStringLiteral("N"), false, false), event);
    info.SetUsesInternalControl(true);
    CReplicateCountBasedPatternGenerator generator(info);
    SGenerated sets = Generate(generator);
    // One replicate of each kind is requested. As N is not distributed, only the one with internal
    // control reaches the other racks.
    EXPECT_EQ(Texts(sets.first.FinalPattern), (QStringList{QStringLiteral("N/3"), QStringLiteral("N/4")}));
    EXPECT_EQ(Texts(sets.other.FinalPattern), (QStringList{QStringLiteral("N/3")}));

    // Without internal control every rack gets the control, distributed or not.
    info.SetUsesInternalControl(false);
    // The generator was built before the flag changed, so this result depends on it reading info
    // at each Generate call instead of keeping a copy. For the same reason info has to outlive it.
    sets = Generate(generator);
    EXPECT_EQ(Texts(sets.first.FinalPattern), (QStringList{QStringLiteral("N/4")}));
    EXPECT_EQ(Texts(sets.other.FinalPattern), (QStringList{QStringLiteral("N/4")}));
}

TEST(PatternGeneratorsTest, TheDrawnPatternIsCopiedForBothRacks)
{
    CPatternParameters parameters;
    parameters.SetEluatePatternSize(8);
    parameters.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("S1"), CAssayPosition::TYPE_STANDARD));
    parameters.BeforeEluatePattern().AppendPosition(CAssayPosition(QStringLiteral("R"), CAssayPosition::TYPE_RESERVED));
    parameters.AfterEluatePattern().AppendPosition(
        CAssayPosition(QStringLiteral("N"), CAssayPosition::TYPE_NTC_WITH_IC));
    parameters.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral("PC"), CAssayPosition::TYPE_ASSAY_CONTROL));
    // The generator knows no type 7. The position is kept under its name with type 0 instead of
    // being dropped.
    parameters.FinalPattern().AppendPosition(
        CAssayPosition(QStringLiteral("Odd"), static_cast<CAssayPosition::EAssayPositionType>(7)));
    CPatternBasedPatternGenerator generator(parameters);
    CTraceCapture traces;
    const SGenerated sets = Generate(generator);
    for (const CCalcAssayPositionPatternSet* set : {&sets.first, &sets.other}) {
        EXPECT_EQ(set->EluatePatternSize, 8u);
        EXPECT_EQ(Texts(set->InitialPattern), (QStringList{QStringLiteral("S1/1")}));
        EXPECT_EQ(Texts(set->BeforeEluatePattern), (QStringList{QStringLiteral("R/5")}));
        EXPECT_EQ(Texts(set->AfterEluatePattern), (QStringList{QStringLiteral("N/3")}));
        EXPECT_EQ(Texts(set->FinalPattern), (QStringList{QStringLiteral("PC/2"), QStringLiteral("Odd/0")}));
    }
    // The odd position ends up in both sets but is reported once, so the message must not be
    // repeated for each rack.
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QStringLiteral("Unknown assay position type")), 1);
}
} // namespace PatternGeneratorsTests
