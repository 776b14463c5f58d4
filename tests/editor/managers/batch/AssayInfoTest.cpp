/*
 * Checks how CAssayInfo turns an assay parameter set and its assay definition into the lists that
 * batch planning reads. Helpers build a fixed definition and a small parameter set; a test alters
 * one of them, calls InitializeFromAssayParameterSet and reads back controls, non template
 * controls, standards and replicate counts. The definition supplies the candidates and what may be
 * changed, while the set supplies selections and counts. Initialization works once per object, and
 * selections that contradict the definition make it fail with an event. One test passes the result
 * on to the replicate count generator, to show that entries of equal name survive into the layout.
 */
#include "tests/editor/managers/batch/PlanningFixture.h"

#include "core/procevent/CProcEvent.h"
#include "editor/managers/batch/BatchPlanningCodes.h"
#include "editor/managers/batch/CAssayInfo.h"
#include "editor/managers/batch/PatternGenerators.h"
#include "editor/model/aps/CAssayParameterSet.h"

#include <gtest/gtest.h>

namespace AssayInfoTests
{
using namespace AcsEditor;
using PlanningFixture::Control;
using PlanningFixture::Standard;

// Assay controls PC (required, distributed) and PC2 (optional); non template
// control NTC; standards S1 (required) and S2 (optional).
CAssayDefinition Definition()
{
    // The definition's name differs from the set's name "Set", so a test can tell which of the two
    // becomes the assay name.
    CAssayDefinition definition = PlanningFixture::Definition(QStringLiteral("Def"), QStringLiteral("PCR96"),
                                                              QStringLiteral("Plate96"));
    // The blanks around the unit are deliberate input: the first test expects "copies/ml" back, so
    // they must be trimmed on the way into the info.
    definition.GetOptions().SetConcentrationUnit(QStringLiteral(" copies/ml "));
    CExternalControlList& controls = definition.GetExternalControlList();
    // All of these permissions start as true, so a false read back later comes from the
    // initialization, for instance from an output pattern, and not from the definition.
    controls.m_bConcentrationChangeable = true;
    controls.m_bDistributionSchemeChangeable = true;
    controls.m_additionalAssayControls.m_bAdditionalAssayControlsAllowed = true;
    definition.GetStandardList().m_bDistributionSchemeChangeable = true;
    // After the name come three flags: assay control or non template control, optional, and
    // distributed to all output plates. NTC is not distributed here although the parameter set
    // distributes it, which makes the set's precedence visible.
    controls.m_controls = {Control(QStringLiteral("PC"), true, false, true, 22.0),
                           Control(QStringLiteral("PC2"), true, true, false, 22.0),
                           Control(QStringLiteral("NTC"), false, false, false, 24.0)};
    // For standards the two flags are optional and distributed. Without a fourth argument the
    // concentration is 10, as the entries "S1@10" and "S2@10" further down show.
    definition.GetStandardList().m_standards = {Standard(QStringLiteral("S1"), false, true),
                                                Standard(QStringLiteral("S2"), true, false)};
    PlanningFixture::SetInternalControl(definition, true);
    definition.GetMasterMix().m_dyeList.AddDye(CDye(QStringLiteral("FAM")));
    definition.GetMasterMix().m_dyeList.AddDye(CDye(QStringLiteral("VIC")));
    return definition;
}

// The smallest set the tests start from. It selects no control and no standard, so whatever is
// used afterwards is either required by the definition or added by the test itself.
CAssayParameterSet ParameterSet()
{
    CAssayParameterSet set;
    set.SetAssayParameterSetName(QStringLiteral("Set"));
    set.SetSampleReplicateCount(2);
    set.SetNTCReplicateCountWithoutIC(1);
    // Opposite to the flag of NTC in the definition, so that the expected true can stem from the
    // set alone.
    set.SetDistributeNTCWithoutICToAllOutputPlates(true);
    return set;
}

// Looks up one entry by name. A missing name is recorded as a failure with that name, but the test
// runs on with a default entry, because a function that returns a value cannot use the ASSERT
// macros.
CControlsAndStandardsInfo Entry(const CControlsAndStandardsInfoList& list, const QString& name)
{
    CControlsAndStandardsInfo entry;
    CProcEvent event;
    EXPECT_TRUE(list.GetInfo(name, entry, event)) << qPrintable(name);
    return entry;
}

TEST(AssayInfoTest, BuiltFromASetAndItsDefinition)
{
    // Both the value 7.5 and the flag false are given for PC, whose definition has the flag true;
    // the checks below can thus see that the selection wins over the definition.
    CAssayParameterSet set = ParameterSet();
    set.InsertAssayControl(CAssayControl(QStringLiteral("PC"), 7.5, false), -1);
    CAdditionalAssayControl extra;
    // The name must not occur among the definition's controls, otherwise the additional control
    // would be refused, as a later test shows for "PC".
    extra.SetName(QStringLiteral("Extra"));
    extra.SetConcentration(3.0);
    set.AddAdditionalAssayControl(extra);
    CNormalizationParameters normalization;
    normalization.SetNormalizationRackType(QStringLiteral("NormRack"));
    set.SetNormalizationParameters(normalization);

    CAssayInfo info;
    CProcEvent event;
    // ASSERT ends the test here on failure, since the checks that follow only make sense on an
    // initialised info.
    ASSERT_TRUE(info.InitializeFromAssayParameterSet(set, Definition(), event));
    EXPECT_EQ(info.GetAssayName(), QStringLiteral("Set"));
    EXPECT_TRUE(info.IsInitialised());
    EXPECT_EQ(info.GetSampleReplicates(), 2u);
    EXPECT_EQ(info.GetOutputLabware(), QStringLiteral("Plate96"));
    // The dyes are expected in the order in which the definition added them, as the comparison of
    // two lists respects order.
    EXPECT_EQ(info.GetMasterMixDyes(), (QStringList{QStringLiteral("FAM"), QStringLiteral("VIC")}));
    EXPECT_TRUE(info.UsesInternalControl());
    EXPECT_TRUE(info.IsNormalization());
    EXPECT_FALSE(info.UsesOutputPattern());

    const CControlsAndStandardsInfoList controls = info.GetControls();
    EXPECT_EQ(controls.GetUnit(), QStringLiteral("copies/ml"));
    EXPECT_TRUE(controls.IsDistributionChangeable());
    EXPECT_TRUE(controls.AreAdditionalControlsAllowed());
    // The three entries are PC, PC2 and Extra: optional controls stay in the list even when
    // unused, and NTC is kept apart in the list of negative controls.
    ASSERT_EQ(controls.GetEntries().size(), 3);
    // The set's selection overwrites concentration and distribution; the definition's optional flag stays.
    const CControlsAndStandardsInfo pc = Entry(controls, QStringLiteral("PC"));
    EXPECT_DOUBLE_EQ(pc.GetConcentration(), 7.5);
    EXPECT_FALSE(pc.GetDistributeToAllOutputPlates());
    EXPECT_FALSE(pc.IsOptional());
    EXPECT_TRUE(pc.IsUsed());
    EXPECT_FALSE(Entry(controls, QStringLiteral("PC2")).IsUsed());
    // An additional control does not come from the definition, so it counts as optional, and as
    // used because the set brought it in.
    const CControlsAndStandardsInfo added = Entry(controls, QStringLiteral("Extra"));
    EXPECT_TRUE(added.IsUsed());
    EXPECT_TRUE(added.IsOptional());

    // The non template control takes the set's distribution.
    const CControlsAndStandardsInfoList ntcs = info.GetNegativeControls();
    ASSERT_EQ(ntcs.GetEntries().size(), 1);
    EXPECT_TRUE(Entry(ntcs, QStringLiteral("NTC")).GetDistributeToAllOutputPlates());
    // The permission for additional controls concerns assay controls; the negative list denies it
    // although the definition grants it.
    EXPECT_FALSE(ntcs.AreAdditionalControlsAllowed());

    // An optional standard the set does not select stays unused; a required one is used.
    const CControlsAndStandardsInfoList standards = info.GetStandardsInfo();
    EXPECT_TRUE(Entry(standards, QStringLiteral("S1")).IsUsed());
    EXPECT_FALSE(Entry(standards, QStringLiteral("S2")).IsUsed());

    // A second call is refused and changes nothing.
    CAssayInfo before = info;
    // The replicate count 5 differs from the 2 already taken over, so even a partial second
    // initialization would show up in the comparison with the copy.
    CAssayParameterSet other = ParameterSet();
    other.SetSampleReplicateCount(5);
    EXPECT_FALSE(info.InitializeFromAssayParameterSet(other, Definition(), event));
    EXPECT_EQ(info.GetSampleReplicates(), 2u);
    EXPECT_TRUE(info == before);
}

TEST(AssayInfoTest, CountsThatAreNotSetPlanNoReplicate)
{
    // COUNT_NOT_SET is a marker and must not reach the plan as a number of replicates. Three
    // counts carry it and become 0, while the count without internal control keeps its 1, which
    // shows that the counts are converted independently.
    CAssayParameterSet set = ParameterSet();
    set.SetACReplicateCount(CAssayParameterSet::COUNT_NOT_SET);
    set.SetStandardReplicateCount(CAssayParameterSet::COUNT_NOT_SET);
    set.SetNTCReplicateCountWithIC(CAssayParameterSet::COUNT_NOT_SET);
    CAssayInfo info;
    CProcEvent event;
    ASSERT_TRUE(info.InitializeFromAssayParameterSet(set, Definition(), event));
    EXPECT_EQ(info.GetAssayControlReplicates(), 0u);
    EXPECT_EQ(info.GetStandardReplicates(), 0u);
    EXPECT_EQ(info.GetNTCReplicatesWithIC(), 0u);
    EXPECT_EQ(info.GetNTCReplicatesWithoutIC(), 1u);
}

TEST(AssayInfoTest, SelectionsTheDefinitionDoesNotAllowAreRefusedWithTheirEvents)
{
    struct SCase
    {
        const char* name;
        // A plain function pointer, which is why the lambdas in the table must not capture
        // anything.
        void (*edit)(CAssayParameterSet&);
        int code;
        const char* parameter;
    };
    const SCase cases[] = {
        {"unknown assay control",
         [](CAssayParameterSet& set) { set.InsertAssayControl(CAssayControl(QStringLiteral("Nope"), 1.0, true), -1); },
         BatchPlanningCodes::CONTROL_NOT_IN_DEFINITION, "Nope"},
        {"unknown standard",
         [](CAssayParameterSet& set) {
             // S9 is neither S1 nor S2. Standards share the event code of unknown assay controls,
             // so the event's parameter is what identifies the culprit.
             set.AddQuantificationStandard(CQuantificationStandard(QStringLiteral("S9"), 1.0, true));
         },
         BatchPlanningCodes::CONTROL_NOT_IN_DEFINITION, "S9"},
        {"additional control named like a definition control",
         [](CAssayParameterSet& set) {
             CAdditionalAssayControl extra;
             // PC is already an assay control of the definition; a second entry of that name would
             // make a lookup by name ambiguous.
             extra.SetName(QStringLiteral("PC"));
             set.AddAdditionalAssayControl(extra);
         },
         BatchPlanningCodes::ADDITIONAL_CONTROL_REFUSED, "PC"},
    };
    for (const SCase& c : cases) {
        // Every case edits a new set and initialises a new info, so a refused selection cannot
        // influence the next case.
        CAssayParameterSet set = ParameterSet();
        c.edit(set);
        CAssayInfo info;
        CProcEvent event;
        EXPECT_FALSE(info.InitializeFromAssayParameterSet(set, Definition(), event)) << c.name;
        EXPECT_EQ(event.GetCode(), c.code) << c.name;
        // Parameter 0 carries the offending name and parameter 1 the name of the parameter set, so
        // the order matters to whoever formats the message.
        EXPECT_EQ(event.GetParameter(0).toString(), QLatin1String(c.parameter)) << c.name;
        EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("Set")) << c.name;
        // A refused set must leave the info uninitialised, so that callers can recognise it as
        // unusable.
        EXPECT_FALSE(info.IsInitialised()) << c.name;
    }
}

TEST(AssayInfoTest, AnOutputPatternFixesTheDistributionOfControls)
{
    CAssayParameterSet set = ParameterSet();
    CPatternParameters pattern;
    // An eluate block size is enough to make the assay count as one with an output pattern; the
    // surrounding patterns stay empty here.
    pattern.SetEluatePatternSize(8);
    set.SetPatternParameters(pattern);
    CAssayInfo info;
    CProcEvent event;
    ASSERT_TRUE(info.InitializeFromAssayParameterSet(set, Definition(), event));
    EXPECT_TRUE(info.UsesOutputPattern());
    // The definition allows both changes, so the pattern overrides it: positions are laid down by
    // the pattern and leave no choice of distribution and no place for further controls.
    // Concentrations do not move positions and stay changeable.
    EXPECT_FALSE(info.GetControls().IsDistributionChangeable());
    EXPECT_FALSE(info.GetControls().AreAdditionalControlsAllowed());
    EXPECT_FALSE(info.GetNegativeControls().IsDistributionChangeable());
    EXPECT_TRUE(info.GetControls().IsConcentrationChangeable());
}

// A series standard named like a standard of the definition is not dropped:
// both reach the plan, told apart by their concentrations.
TEST(AssayInfoTest, ASeriesStandardNamedLikeADefinitionStandardIsPlannedAsWell)
{
    CAssayDefinition definition = Definition();
    // The name is chosen to collide with the second standard of the series, whose names are built
    // as series name, hyphen and number. The concentration 50 differs from the 100 of that series
    // standard and keeps the two distinguishable.
    definition.GetStandardList().m_standards.append(Standard(QStringLiteral("Series-2"), false, true, 50.0));
    CDilutionParameters dilution;
    dilution.m_strNameOfStandardSeries = QStringLiteral("Series");
    definition.GetStandardList().SetDilutionParameters(dilution);
    CAssayParameterSet set = ParameterSet();
    // With one replicate, a used standard yields exactly one position, so the list of names below
    // can be compared directly.
    set.SetStandardReplicateCount(1);
    CStandardsSeriesInfo series;
    series.SetNumberOfStandards(3);
    series.SetInitialConcentration(1000.0);
    // Each step divides by the factor: 1000, then 1000 / 10 = 100, then 100 / 10 = 10.
    series.SetDilutionFactor(10.0);
    set.SetStandardsSeriesInfo(series);
    set.SetStandardsSeriesPresent(true);

    CAssayInfo info;
    CProcEvent event;
    ASSERT_TRUE(info.InitializeFromAssayParameterSet(set, definition, event));
    QStringList entries;
    const CControlsAndStandardsInfoList standards = info.GetStandardsInfo();
    for (const CControlsAndStandardsInfo& entry : standards.GetEntries())
        entries << QStringLiteral("%1@%2").arg(entry.GetName()).arg(entry.GetConcentration());
    // Definition standards come first in their own order, then the series. S2 is listed here
    // although it is unused; it drops out only in the generated positions.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("S1@10"), QStringLiteral("S2@10"), QStringLiteral("Series-2@50"),
                                    QStringLiteral("Series-1@1000"), QStringLiteral("Series-2@100"),
                                    QStringLiteral("Series-3@10")}));

    // The plan lays out both (S2 is optional and not selected).
    CReplicateCountBasedPatternGenerator generator(info);
    CCalcAssayPositionPatternSet first;
    CCalcAssayPositionPatternSet other;
    // The generator fills two pattern sets; the standards are read from the final pattern of the
    // first, and the filter on the type skips control positions.
    ASSERT_TRUE(generator.Generate(first, other, true, event));
    QStringList names;
    for (const CCalcAssayPosition& position : first.FinalPattern)
        if (position.GetPositionType() == CAssayPosition::TYPE_STANDARD)
            names << position.GetLiquidName();
    // "Series-2" must appear twice, once for the definition's standard and once for the series. A
    // generator that identified standards by name alone would lose one of them.
    EXPECT_EQ(names, (QStringList{QStringLiteral("S1"), QStringLiteral("Series-2"), QStringLiteral("Series-1"),
                                  QStringLiteral("Series-2"), QStringLiteral("Series-3")}));
}

TEST(AssayInfoTest, AStandardsSeriesFollowsTheDefinitionStandards)
{
    CAssayDefinition definition = Definition();
    CDilutionParameters dilution;
    dilution.m_strNameOfStandardSeries = QStringLiteral("Series");
    definition.GetStandardList().SetDilutionParameters(dilution);
    CAssayParameterSet set = ParameterSet();
    CStandardsSeriesInfo series;
    series.SetNumberOfStandards(3);
    series.SetInitialConcentration(1000.0);
    series.SetDilutionFactor(10.0);
    // False is set explicitly so that the check on the generated standards proves the flag is
    // handed down from the series to its members.
    series.SetDistributeToAllOutputPlates(false);
    set.SetStandardsSeriesInfo(series);
    set.SetStandardsSeriesPresent(true);

    CAssayInfo info;
    CProcEvent event;
    ASSERT_TRUE(info.InitializeFromAssayParameterSet(set, definition, event));
    EXPECT_TRUE(info.IsStandardsSeriesUsed());
    const QList<CControlsAndStandardsInfo> seriesStandards = info.GetSeriesStandards();
    // The size is asserted because the loop below indexes three entries.
    ASSERT_EQ(seriesStandards.size(), 3);
    const double concentrations[] = {1000.0, 100.0, 10.0};
    for (int n = 0; n < 3; ++n) {
        // Numbering starts at 1, so index 0 is "Series-1" with the initial, undiluted
        // concentration.
        EXPECT_EQ(seriesStandards[n].GetName(), QStringLiteral("Series-%1").arg(n + 1));
        EXPECT_DOUBLE_EQ(seriesStandards[n].GetConcentration(), concentrations[n]);
        EXPECT_TRUE(seriesStandards[n].IsUsed());
        EXPECT_FALSE(seriesStandards[n].GetDistributeToAllOutputPlates());
    }
    QStringList names;
    const CControlsAndStandardsInfoList standards = info.GetStandardsInfo();
    for (const CControlsAndStandardsInfo& entry : standards.GetEntries())
        names << entry.GetName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("Series-1"),
                                  QStringLiteral("Series-2"), QStringLiteral("Series-3")}));

    // Without dilution parameters in the definition the series is ignored.
    CAssayInfo plain;
    // The same set is reused with a definition lacking the series name. Initialization still
    // succeeds: a series that cannot be named is left out and is no error.
    ASSERT_TRUE(plain.InitializeFromAssayParameterSet(set, Definition(), event));
    EXPECT_FALSE(plain.IsStandardsSeriesUsed());
    EXPECT_TRUE(plain.GetSeriesStandards().isEmpty());
}
} // namespace AssayInfoTests
