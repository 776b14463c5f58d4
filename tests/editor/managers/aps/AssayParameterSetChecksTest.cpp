/*
 * Runs the assay parameter set checks against fakes held by the test and compares the findings
 * they leave with expected codes, types and parameters. A table case starts from a valid set and
 * definition, changes them or the fakes through a lambda, and then goes through the chain of
 * checks. A second table feeds refused replicate counts to the repair and runs the same count
 * check again to see that nothing is refused any more. The remaining tests cover the cycler file
 * format, the adding of mandatory standards and controls, the summary event and the lookup by UID.
 * The fixture connects the fake managers before a test starts, and the definition has to be in its
 * manager before a check looks it up by name.
 */
#include "ApsTestSupport.h"

#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/managers/aps/ApsManagerCodes.h"
#include "editor/managers/aps/CAssayParameterSetChecks.h"
#include "editor/model/aps/CAssayPosition.h"
#include "editor/model/common/DefinitionCodes.h"
#include "editor/model/normalization/CNormalizationDefinition.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"

#include <QMap>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ApsChecksTests
{
using namespace AcsEditor;
using namespace ApsTestSupport;
namespace Codes = ApsManagerCodes;

// The checks over sets, partners and normalization definitions that the test holds.
class CTestChecks : public CAssayParameterSetChecks
{
public:
    // Partner sets that VisitValidSets hands out. The set under test is not put in here by the
    // cases, so a UID clash appears only where a case adds another set.
    QList<CAssayParameterSet> validSets;
    QStringList loadedNames; // every loaded set, valid or not
    // Plain pointers that this class does not own. A case sets one to null to play a missing
    // manager, and whoever assigns it must keep the object alive while checks run.
    IAssayDefinitionManager* pDefinitions = nullptr;
    ICatalogManager* pCatalog = nullptr;
    ISampleTrackerManager* pTracker = nullptr;
    bool hasNormalizationManager = true;
    QMap<QString, CNormalizationDefinition> normalizations;

    IAssayDefinitionManager* GetAssayDefinitionManager() override { return pDefinitions; }
    ICatalogManager* GetCatalogManager() override { return pCatalog; }
    ISampleTrackerManager* GetSampleTrackerManager() override { return pTracker; }
    // The missing manager is tested first, so it wins even when the map holds the name. Out is
    // written only when the result is Found; in the other two results it keeps what the caller had
    // in it.
    ENormalizationLookup FindNormalizationDefinition(const QString& name, CNormalizationDefinition& out) override
    {
        if (!hasNormalizationManager)
            return ENormalizationLookup::NoManager;
        if (!normalizations.contains(name))
            return ENormalizationLookup::Unknown;
        out = normalizations.value(name);
        return ENormalizationLookup::Found;
    }

protected:
    void VisitValidSets(const std::function<bool(const CAssayParameterSet&)>& visitor) override
    {
        // The visitor returns false to end the walk, so a check can stop at the first set that
        // settles its question. Sets are visited in the order in which the test added them.
        for (const CAssayParameterSet& set : validSets) {
            if (!visitor(set))
                return;
        }
    }
    bool IsSetLoaded(const QString& name) override { return loadedNames.contains(name); }
};

// One expected finding. Its type is not stored, because the table loop expects ERROR for each one,
// and an empty parameter list means that just the code and the type are compared.
struct SFinding
{
    int code;
    QStringList parameters; // the first ones, as texts
};

struct SCase
{
    const char* name;
    // Runs before the definition goes into the fake manager, so changes to the definition are part
    // of what the checks look up.
    std::function<void(CAssayParameterSet&, CAssayDefinition&, CTestChecks&)> change;
    std::vector<SFinding> findings; // empty: the set passes
};

// With optional false a set without a series is refused with DilutionSeriesMissing; with optional
// true the same set passes.
void AddDilutionSeries(CAssayDefinition& definition, bool optional)
{
    CDilutionParameters series;
    series.m_bIsOptional = optional;
    series.m_strNameOfStandardSeries = QStringLiteral("Std");
    definition.GetStandardList().SetDilutionParameters(series);
}

// One flagged reagent in the master mix is enough to make this a definition with internal control.
// That turns the rules for the NTC counts round: the count with IC must then be above 0, while the
// count without IC may be 0.
void UseInternalControl(CAssayDefinition& definition)
{
    CReagent reagent;
    reagent.m_bIsInternalControl = true;
    definition.GetMasterMix().m_reagentList.m_reagents << reagent;
}

// A custom pattern of size 1 placing the standard, the control and the NTC without IC.
void UseCustomPattern(CAssayParameterSet& set, const QList<CAssayPosition>& positions)
{
    // The helper works on a fresh pattern and then puts it into the set, so calling it again
    // replaces the earlier positions instead of adding to them.
    CPatternParameters pattern;
    pattern.SetEluatePatternSize(1);
    for (const CAssayPosition& position : positions)
        pattern.InitialPattern().AppendPosition(position);
    set.SetPatternParameters(pattern);
    // Liquids placed by the pattern must not be counted as well, so these counts go to 0. Call
    // this helper before a case sets its own counts, or these lines wipe them out. The counts of
    // samples and extraction controls are left alone, since the pattern does not place them.
    set.SetACReplicateCount(0);
    set.SetStandardReplicateCount(0);
    set.SetNTCReplicateCountWithoutIC(0);
}

// The names have to match the standard, the positive control and the no-template control of the
// test definition. Leaving one out gives PatternPositionsMissing, and another name gives
// PatternLiquidUnknown.
const QList<CAssayPosition> FullPattern = {{QStringLiteral("S1"), CAssayPosition::TYPE_STANDARD},
                                           {QStringLiteral("PC"), CAssayPosition::TYPE_ASSAY_CONTROL},
                                           {QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITHOUT_IC}};

// The limits are inclusive: target 5 with minimum 5 and maximum 5 passes, while 5 with minimum 6
// and 11 with maximum 10 are refused. Target and maximum must be above 0, but the minimum may be 0
// and is refused from below, as with -1.
void UseNormalization(CAssayParameterSet& set, double target, double minimum, double maximum,
                      const QString& rackType = QStringLiteral("Rack96"))
{
    CNormalizationParameters parameters;
    // The same name under which SetUp stores its normalization definition. A case that wants it
    // unknown clears the map instead of changing the name.
    parameters.SetNormalizationDefinitionName(QStringLiteral("Norm"));
    parameters.SetNormalizationRackType(rackType);
    parameters.SetTargetConcentration(target);
    parameters.SetMinimumConcentration(minimum);
    parameters.SetMaximumConcentration(maximum);
    set.SetNormalizationParameters(parameters);
}

class AssayParameterSetChecks : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The catalog sits in a singleton, so loading it once serves the whole suite. The
        // assertion reports a fixture without Rack96 here, before many cases fail on their output
        // format for the same reason.
        LoadFixtureCatalog(QStringLiteral("aps-checks"));
        ASSERT_NE(CLabwareManager::GetInstance().FindRackType(QStringLiteral("Rack96")), nullptr);
    }

    void SetUp() override
    {
        // The table test also calls SetUp between its cases, so this must stay repeatable: it puts
        // back the pointers a case set to null and the normalization definition a case cleared.
        m_checks.pDefinitions = &m_definitions;
        m_checks.pCatalog = &CLabwareManager::GetInstance();
        CNormalizationDefinition normalization;
        normalization.GetHeader().SetScriptName(QStringLiteral("Norm"));
        m_checks.normalizations.insert(QStringLiteral("Norm"), normalization);
    }

    // Runs the chain over the set of the definition; the findings it left.
    FindingsList Run(CAssayParameterSet& set, const CAssayDefinition& definition, bool& passed)
    {
        // Cases add one definition after another under the name Def to the same manager, so the
        // checks have to find the one added last. The set is passed by reference because the
        // checks may add mandatory standards and controls to it.
        m_definitions.Add(definition);
        FindingsList findings;
        passed = m_checks.RunChecks(set, findings);
        return findings;
    }

    // Declared before m_checks, which points to it, so it is destroyed after m_checks.
    CFakeAssayDefinitionManager m_definitions;
    CTestChecks m_checks;
};

// A single check may leave several findings, but after a check that refuses, the later ones do not
// run. The number of findings is compared too, so an extra one from a later check fails the case.
// The order of the expected findings is the order in which the check reports them.
TEST_F(AssayParameterSetChecks, EachFindingWithItsParametersAndTheChainStopsThere)
{
    const std::vector<SCase> cases = {
        {"valid", [](auto&, auto&, auto&) {}, {}},
        {"unknown definition",
         [](CAssayParameterSet& s, auto&, auto&) { s.SetAssayDefinitionName(QStringLiteral("Missing")); },
         {{Codes::AssayDefinitionUnknown, {"Missing"}}}},
        {"no definition manager",
         [](auto&, auto&, CTestChecks& c) { c.pDefinitions = nullptr; },
         {{Codes::AssayDefinitionUnknown, {"Def"}}}},
        {"no output format",
         [](auto&, CAssayDefinition& d, auto&) { d.SetLabwareOutputPlate(QString()); },
         {{Codes::NoOutputFormat, {}}}},
        {"unknown output format",
         [](CAssayParameterSet& s, auto&, auto&) { s.SetOutputFormat(QStringLiteral("NoRack")); },
         {{Codes::OutputFormatUnknown, {"NoRack"}}}},
        {"no catalog",
         [](auto&, auto&, CTestChecks& c) { c.pCatalog = nullptr; },
         {{Codes::OutputFormatUnknown, {"Rack96"}}}},
        {"output format of another category",
         [](CAssayParameterSet& s, auto&, auto&) { s.SetOutputFormat(QStringLiteral("TipRack1500")); },
         {{Codes::OutputFormatCategory, {"TipRack1500: 'Output-TipRack1500'", "PCR"}}}},
        {"unknown standard",
         [](CAssayParameterSet& s, auto&, auto&) {
             // SX is not among the standards of the definition. The expected text has a line break
             // before the name, as the findings for unknown and misplaced controls do too.
             s.AddQuantificationStandard(CQuantificationStandard(QStringLiteral("SX"), 1.0, true));
         },
         {{Codes::StandardsUnknown, {"Def", "\nSX"}}}},
        {"series wrong in three ways",
         [](CAssayParameterSet& s, CAssayDefinition& d, auto&) {
             // The series is optional here, so the three findings come from its values and not
             // from a missing series: factor 1 is not above 1, concentration 0 is not positive,
             // and 1 standard is too few.
             AddDilutionSeries(d, true);
             CStandardsSeriesInfo series;
             series.SetDilutionFactor(1.0);
             series.SetInitialConcentration(0.0);
             series.SetNumberOfStandards(1);
             s.SetStandardsSeriesInfo(series);
             s.SetStandardsSeriesPresent(true);
         },
         {{DefinitionCodes::DILUTION_FACTOR_NOT_ABOVE_ONE, {"1", "A"}},
          {Codes::InitialConcentrationNotPositive, {"0", "A"}},
          {Codes::TooFewSeriesStandards, {"1", "A"}}}},
        {"series missing though mandatory",
         [](auto&, CAssayDefinition& d, auto&) { AddDilutionSeries(d, false); },
         {{Codes::DilutionSeriesMissing, {}}}},
        {"optional series missing", [](auto&, CAssayDefinition& d, auto&) { AddDilutionSeries(d, true); }, {}},
        {"unknown assay control",
         [](CAssayParameterSet& s, auto&, auto&) {
             s.InsertAssayControl(CAssayControl(QStringLiteral("CX"), 1.0, true), -1);
         },
         {{Codes::AssayControlsUnknown, {"Def", "\nCX"}}}},
        {"no-template control as assay control",
         [](CAssayParameterSet& s, auto&, auto&) {
             // NC is known to the definition, so this is not an unknown control. It is refused
             // because a no-template control is given by its replicate counts and not by
             // selection.
             s.InsertAssayControl(CAssayControl(QStringLiteral("NC"), 1.0, true), -1);
         },
         {{Codes::NtcSelectedAsControl, {"\nNC"}}}},
        {"additional control the definition has",
         [](CAssayParameterSet& s, auto&, auto&) {
             // An additional control must bring a name that the definition lacks. PC2 is taken,
             // while the name Extra in a later case passes this check.
             s.AddAdditionalAssayControl(CAdditionalAssayControl(QStringLiteral("PC2"), 1.0, true));
         },
         {{Codes::AdditionalControlDefined, {"\nPC2"}}}},
        {"cycler file format without a sample tracker",
         [](CAssayParameterSet& s, auto&, auto&) { s.SetCyclerFileFormat(QStringLiteral("Fmt")); },
         {{Codes::CyclerFileFormatUnknown, {"Fmt"}}}},
        {"UID used by another set",
         [](CAssayParameterSet& s, auto&, CTestChecks& c) {
             // Set B gets the UID of the set under test, UID-A. The finding names the UID first
             // and then the other set.
             c.validSets << Set(QStringLiteral("B"), QStringLiteral("Def"), s.GetUID());
         },
         {{Codes::UidUsed, {"UID-A", "B"}}}},
        {"UID is the name of a loaded set",
         [](CAssayParameterSet& s, auto&, CTestChecks& c) {
             // UIDs and set names share one name space. The name is looked up among the loaded
             // sets, so a set that is loaded but not valid blocks the UID as well.
             s.SetUID(QStringLiteral("B"));
             c.loadedNames << QStringLiteral("B");
         },
         {{Codes::UidIsSetName, {"B"}}}},
        {"UID is the set's own panel",
         [](CAssayParameterSet& s, auto&, auto&) { s.SetPanels({QStringLiteral("UID-A")}); },
         {{Codes::UidIsPanelName, {"UID-A"}}}},
        {"the name is another set's UID",
         [](auto&, auto&, CTestChecks& c) {
             // The reverse of the case before last but two: here the name A of the checked set is
             // already the UID of set B, and the finding names B.
             c.validSets << Set(QStringLiteral("B"), QStringLiteral("Def"), QStringLiteral("A"));
         },
         {{Codes::NameIsAnotherUid, {"B"}}}},
        {"empty panel name",
         [](CAssayParameterSet& s, auto&, auto&) { s.SetPanels({QString()}); },
         {{Codes::PanelNameInvalid, {""}}}},
        {"panel named like a set",
         [](CAssayParameterSet& s, auto&, CTestChecks& c) {
             // P is free and B is a loaded set, so the single finding names B; a good panel in
             // front does not end the search.
             s.SetPanels({QStringLiteral("P"), QStringLiteral("B")});
             c.loadedNames << QStringLiteral("B");
         },
         {{Codes::PanelNameInvalid, {"B"}}}},
        {"counts 0",
         [](CAssayParameterSet& s, auto&, auto&) {
             // One check reports all six zeros together. The count with IC is not among them,
             // because without an internal control 0 is the value it must have.
             s.SetACReplicateCount(0);
             s.SetNegECReplicateCount(0);
             s.SetPosECReplicateCount(0);
             s.SetSampleReplicateCount(0);
             s.SetStandardReplicateCount(0);
             s.SetNTCReplicateCountWithoutIC(0);
         },
         {{Codes::AcCountZero, {}},
          {Codes::NegEcCountZero, {}},
          {Codes::PosEcCountZero, {}},
          {Codes::SampleCountZero, {}},
          {Codes::StandardCountZero, {}},
          {Codes::NtcWithoutIcCountZero, {"A"}}}},
        {"NTC with IC given without internal control",
         [](CAssayParameterSet& s, auto&, auto&) { s.SetNTCReplicateCountWithIC(1); },
         {{Codes::NtcWithIcCountWithoutIc, {"A", "NTCReplicateCountWithIC"}}}},
        {"NTC counts without a no-template control",
         [](CAssayParameterSet& s, CAssayDefinition& d, auto&) {
             // Takes away the no-template control, which this relies on being the last control of
             // the definition. The count without IC is 1 in the starting set, so both NTC counts
             // are refused although the case sets just one of them.
             d.GetExternalControlList().m_controls.removeLast();
             s.SetNTCReplicateCountWithIC(1);
         },
         {{Codes::NtcCountWithoutNtc, {"A", "NTCReplicateCountWithIC"}},
          {Codes::NtcCountWithoutNtc, {"A", "NTCReplicateCountWithoutIC"}}}},
        {"standard replicates of a definition without standards or series",
         [](CAssayParameterSet& s, CAssayDefinition& d, auto&) {
             // The set must lose its standards too, since a standard that the definition does not
             // have is a finding of its own. What remains is a replicate count of 1 with nothing
             // to replicate.
             d.GetStandardList().m_standards.clear();
             s.ClearQuantificationStandards();
         },
         {{Codes::StandardCountWithoutStandards, {"A", "StandardReplicateCount"}}}},
        {"standard replicates of a series without standards",
         [](CAssayParameterSet& s, CAssayDefinition& d, auto&) {
             d.GetStandardList().m_standards.clear();
             s.ClearQuantificationStandards();
             // A dilution series counts as standards for this rule, even when it is optional and
             // the set does not use it, so the replicate count of 1 is accepted here.
             AddDilutionSeries(d, true);
         },
         {}},
        {"NTC with IC 0 under an internal control",
         [](CAssayParameterSet& s, CAssayDefinition& d, auto&) {
             UseInternalControl(d);
             // Both NTC counts are now 0, but with an internal control just the one with IC is
             // refused.
             s.SetNTCReplicateCountWithoutIC(0);
         },
         {{Codes::NtcWithIcCountZero, {"A"}}}},
        {"counts 50",
         [](CAssayParameterSet& s, auto&, auto&) {
             // 50 is the largest count allowed, so these values sit exactly on the limit.
             s.SetACReplicateCount(50);
             s.SetNegECReplicateCount(50);
             // The EC+ count is not held to the limit of 50: 51 passes here, and the case with 51
             // leaves this count out for that reason.
             s.SetPosECReplicateCount(51);
             s.SetSampleReplicateCount(50);
             s.SetStandardReplicateCount(50);
             s.SetNTCReplicateCountWithoutIC(50);
         },
         {}},
        {"counts 51",
         [](CAssayParameterSet& s, CAssayDefinition& d, auto&) {
             // Without the internal control, a count with IC of 51 would be refused for being
             // given at all, not for being too large.
             UseInternalControl(d);
             s.SetACReplicateCount(51);
             s.SetNegECReplicateCount(51);
             s.SetSampleReplicateCount(51);
             s.SetStandardReplicateCount(51);
             s.SetNTCReplicateCountWithIC(51);
             s.SetNTCReplicateCountWithoutIC(51);
         },
         {{Codes::TooManyAc, {"A", "51", "50"}},
          {Codes::TooManyNegEc, {"A", "51", "50"}},
          {Codes::TooManySamples, {"A", "51", "50"}},
          {Codes::TooManyStandards, {"A", "51", "50"}},
          {Codes::TooManyNtcWithIc, {"A", "51", "50"}},
          {Codes::TooManyNtcWithoutIc, {"A", "51", "50"}}}},
        {"custom pattern placing everything",
         [](CAssayParameterSet& s, auto&, auto&) { UseCustomPattern(s, FullPattern); },
         {}},
        {"custom pattern with counts",
         [](CAssayParameterSet& s, auto&, auto&) {
             UseCustomPattern(s, FullPattern);
             // Set after the helper, which would otherwise reset them to 0. Even a count of 1 is
             // refused once the pattern places that kind of liquid.
             s.SetACReplicateCount(1);
             s.SetStandardReplicateCount(1);
             s.SetNTCReplicateCountWithoutIC(1);
         },
         {{Codes::AcCountInPattern, {}},
          {Codes::StandardCountInPattern, {}},
          {Codes::NtcWithoutIcCountInPattern, {"A"}}}},
        {"custom pattern with the NTC with IC counted",
         [](CAssayParameterSet& s, CAssayDefinition& d, auto&) {
             // The internal control makes the NTC with IC allowed, and the added position places
             // it. The count of 2 is then refused only because the pattern already places this
             // liquid.
             UseInternalControl(d);
             UseCustomPattern(s, FullPattern
                                     + QList<CAssayPosition>{{QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITH_IC}});
             s.SetNTCReplicateCountWithIC(2);
         },
         {{Codes::NtcWithIcCountInPattern, {"A"}}}},
        {"custom pattern placing an unknown liquid, a reserved well and no control",
         [](CAssayParameterSet& s, auto&, auto&) {
             // The version is set because the finding for the unknown liquid gives it as its first
             // parameter.
             s.SetVersion(QStringLiteral("7"));
             s.AddAdditionalAssayControl(CAdditionalAssayControl(QStringLiteral("Extra"), 1.0, true));
             // X is refused as unknown and PC is reported as not placed, both by the same check.
             // S1 placed twice and the reserved position without a name bring no finding, and
             // Extra, which is not placed either, is not listed with PC.
             UseCustomPattern(s, {{QStringLiteral("S1"), CAssayPosition::TYPE_STANDARD},
                                  {QStringLiteral("S1"), CAssayPosition::TYPE_STANDARD},
                                  {QStringLiteral("X"), CAssayPosition::TYPE_ASSAY_CONTROL},
                                  {QString(), CAssayPosition::TYPE_RESERVED},
                                  {QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITHOUT_IC}});
         },
         {{Codes::PatternLiquidUnknown, {"7", "X", "AC"}}, {Codes::PatternPositionsMissing, {"1", "'PC(AC)'"}}}},
        {"normalization: no manager",
         [](CAssayParameterSet& s, auto&, CTestChecks& c) {
             UseNormalization(s, 5, 1, 10);
             c.hasNormalizationManager = false;
         },
         {{Codes::NormalizationManagerMissing, {"Norm"}}}},
        {"normalization: unknown definition",
         [](CAssayParameterSet& s, auto&, CTestChecks& c) {
             UseNormalization(s, 5, 1, 10);
             c.normalizations.clear();
         },
         {{Codes::NormalizationUnknown, {"Norm"}}}},
        {"normalization: rack type no dilution labware",
         [](CAssayParameterSet& s, auto&, auto&) { UseNormalization(s, 5, 1, 10, QStringLiteral("RackTubes")); },
         {{Codes::NormalizationRackType, {"RackTubes", "A"}}}},
        {"normalization: no catalog for the dilution labware",
         [](CAssayParameterSet& s, auto&, CTestChecks& c) {
             s.SetOutputFormat(QString());
             UseNormalization(s, 5, 1, 10);
             c.pCatalog = nullptr;
             // The output format needs the catalog first: the chain stops there.
         },
         {{Codes::OutputFormatUnknown, {"Rack96"}}}},
        {"normalization: target 0",
         [](CAssayParameterSet& s, auto&, auto&) { UseNormalization(s, 0, 0, 10); },
         {{Codes::TargetNotPositive, {"0"}}}},
        {"normalization: minimum below 0",
         [](CAssayParameterSet& s, auto&, auto&) { UseNormalization(s, 5, -1, 10); },
         {{Codes::MinimumNegative, {"-1"}}}},
        {"normalization: target below minimum",
         [](CAssayParameterSet& s, auto&, auto&) { UseNormalization(s, 5, 6, 10); },
         {{Codes::TargetBelowMinimum, {"6", "5"}}}},
        {"normalization: maximum 0",
         [](CAssayParameterSet& s, auto&, auto&) { UseNormalization(s, 5, 1, 0); },
         {{Codes::MaximumNotPositive, {"0"}}}},
        {"normalization: target above maximum",
         [](CAssayParameterSet& s, auto&, auto&) { UseNormalization(s, 11, 1, 10); },
         {{Codes::TargetAboveMaximum, {"10", "11"}}}},
        {"normalization: target equal to minimum and maximum",
         [](CAssayParameterSet& s, auto&, auto&) { UseNormalization(s, 5, 5, 5); },
         {}},
        {"normalization: coolings differ",
         [](CAssayParameterSet& s, CAssayDefinition& d, auto&) {
             UseNormalization(s, 5, 1, 10);
             // Two differences in two separate coolings, a target in one and a tolerance band in
             // the other, give two findings with the same code.
             d.GetCoolingList().InputCooling().SetTarget(4);
             d.GetCoolingList().ReagentCooling().SetToleranceBand(2);
         },
         {{Codes::CoolingDiffers, {}}, {Codes::CoolingDiffers, {}}}},
        {"dye list with a name twice",
         [](CAssayParameterSet& s, auto&, auto&) {
             CDyeList twice;
             twice.SetDyes({CDye(QStringLiteral("FAM")), CDye(QStringLiteral("FAM"))});
             s.SetDyeList(twice);
         },
         {{DefinitionCodes::DYE_NAME_DUPLICATE, {"FAM"}}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTestChecks& checks = m_checks;
        checks.validSets.clear();
        checks.loadedNames.clear();
        // The fixture lives through the whole table, so the state a case may change is put back
        // here, partly by SetUp and partly by hand. A new field in CTestChecks that cases change
        // has to be reset here too, or it leaks into the next case.
        SetUp();
        checks.hasNormalizationManager = true;
        checks.pTracker = nullptr;
        CAssayParameterSet set = Set(QStringLiteral("A"));
        CAssayDefinition definition = Definition(QStringLiteral("Def"));
        c.change(set, definition, checks);
        bool passed = false;
        const FindingsList findings = Run(set, definition, passed);
        EXPECT_EQ(passed, c.findings.empty());
        // This assertion ends the whole test and not just the case, because the loop below steps
        // through both lists together and would run past the end of a shorter one.
        ASSERT_EQ(findings.size(), c.findings.size());
        auto found = findings.cbegin();
        for (const SFinding& expected : c.findings) {
            EXPECT_EQ(found->GetCode(), expected.code);
            EXPECT_EQ(found->GetType(), ERROR);
            for (int i = 0; i < expected.parameters.size(); ++i)
                EXPECT_EQ(found->GetParameter(i).toString(), expected.parameters.at(i))
                    << expected.code << " p" << i + 1;
            ++found;
        }
    }
}

// Each count the replicate count check refuses is put right, named with the value it had and the
// one it has now; afterwards the check refuses none: the repair follows the check.
TEST_F(AssayParameterSetChecks, EveryCountTheCheckRefusesIsPutRight)
{
    // One expected repair: the element name of the count, its value before and its value after.
    // The order in the table must be the order in which the repair reports them.
    struct SRepair
    {
        const char* element;
        unsigned int was;
        unsigned int now;
    };
    struct SCountCase
    {
        const char* name;
        std::function<void(CAssayParameterSet&, CAssayDefinition&)> change;
        std::vector<SRepair> repairs;
    };
    // From the element name of a count to the label expected in the warning. An element missing
    // here would be compared with an empty text and fail.
    const QMap<QString, QString> kCountLabels = {
        {QStringLiteral("SampleReplicateCount"), QStringLiteral("Samples: Number of replicates")},
        {QStringLiteral("PosECReplicateCount"), QStringLiteral("Extraction Controls: Number of replicates EC+")},
        {QStringLiteral("NegECReplicateCount"), QStringLiteral("Extraction Controls: Number of replicates EC-")},
        {QStringLiteral("StandardReplicateCount"), QStringLiteral("Assay standards: Number of replicates")},
        {QStringLiteral("ACReplicateCount"), QStringLiteral("Assay controls: No. of positive control replicates")},
        {QStringLiteral("NTCReplicateCountWithIC"), QStringLiteral("Assay controls: Number of NTC with IC replicates")},
        {QStringLiteral("NTCReplicateCountWithoutIC"),
         QStringLiteral("Assay controls: Number of NTC without IC replicates")},
    };
    const SCountCase cases[] = {
        {"counts as the check wants them", [](auto&, auto&) {}, {}},
        {"counts 0",
         [](CAssayParameterSet& s, auto&) {
             // A braced list in a range loop needs one common type, so the setters must keep the
             // same signature. The list leaves out the count with IC, for which 0 is right without
             // an internal control.
             for (auto setter :
                  {&CAssayParameterSet::SetACReplicateCount, &CAssayParameterSet::SetNegECReplicateCount,
                   &CAssayParameterSet::SetPosECReplicateCount, &CAssayParameterSet::SetSampleReplicateCount,
                   &CAssayParameterSet::SetStandardReplicateCount, &CAssayParameterSet::SetNTCReplicateCountWithoutIC})
                 (s.*setter)(0);
         },
         {{"ACReplicateCount", 0, 1},
          {"NegECReplicateCount", 0, 1},
          {"PosECReplicateCount", 0, 1},
          {"SampleReplicateCount", 0, 1},
          {"StandardReplicateCount", 0, 1},
          {"NTCReplicateCountWithoutIC", 0, 1}}},
        {"NTC with IC 0 under an internal control",
         [](CAssayParameterSet& s, CAssayDefinition& d) {
             // The count with IC goes from 0 to 1, while the count without IC stays at 0, which is
             // allowed under an internal control.
             UseInternalControl(d);
             s.SetNTCReplicateCountWithoutIC(0);
         },
         {{"NTCReplicateCountWithIC", 0, 1}}},
        {"NTC with IC given without internal control",
         [](CAssayParameterSet& s, auto&) { s.SetNTCReplicateCountWithIC(2); },
         {{"NTCReplicateCountWithIC", 2, 0}}},
        {"NTC counts without a no-template control",
         [](CAssayParameterSet& s, CAssayDefinition& d) {
             d.GetExternalControlList().m_controls.removeLast();
             s.SetNTCReplicateCountWithIC(1);
         },
         {{"NTCReplicateCountWithIC", 1, 0}, {"NTCReplicateCountWithoutIC", 1, 0}}},
        // The older quick set of "Disc Screen": standard replicates of a definition without any.
        {"standard replicates without standards or series",
         [](CAssayParameterSet& s, CAssayDefinition& d) {
             d.GetStandardList().m_standards.clear();
             s.ClearQuantificationStandards();
         },
         {{"StandardReplicateCount", 1, 0}}},
        {"counts 51",
         [](CAssayParameterSet& s, CAssayDefinition& d) {
             UseInternalControl(d);
             // EC+ is missing from the list because the check does not refuse 51 for it. The
             // internal control is needed so that the count with IC is lowered to 50 and not to 0.
             for (auto setter :
                  {&CAssayParameterSet::SetACReplicateCount, &CAssayParameterSet::SetNegECReplicateCount,
                   &CAssayParameterSet::SetSampleReplicateCount, &CAssayParameterSet::SetStandardReplicateCount,
                   &CAssayParameterSet::SetNTCReplicateCountWithIC, &CAssayParameterSet::SetNTCReplicateCountWithoutIC})
                 (s.*setter)(51);
         },
         {{"ACReplicateCount", 51, 50},
          {"NegECReplicateCount", 51, 50},
          {"SampleReplicateCount", 51, 50},
          {"StandardReplicateCount", 51, 50},
          {"NTCReplicateCountWithIC", 51, 50},
          {"NTCReplicateCountWithoutIC", 51, 50}}},
        // Counts a custom pattern places must be 0, also those above the largest.
        {"custom pattern with counts",
         [](CAssayParameterSet& s, auto&) {
             UseCustomPattern(s, FullPattern);
             // 60 breaks two rules, and the pattern rule decides: the count goes to 0 in one
             // repair and is not first lowered to 50.
             s.SetACReplicateCount(60);
             s.SetStandardReplicateCount(1);
             s.SetNTCReplicateCountWithoutIC(1);
         },
         {{"ACReplicateCount", 60, 0}, {"StandardReplicateCount", 1, 0}, {"NTCReplicateCountWithoutIC", 1, 0}}},
    };
    for (const SCountCase& c : cases) {
        SCOPED_TRACE(c.name);
        CAssayParameterSet set = Set(QStringLiteral("A"));
        CAssayDefinition definition = Definition(QStringLiteral("Def"));
        c.change(set, definition);
        // The repair is given just the set, so it has to reach the definition through the manager.
        // CheckReplicateCounts gets the definition directly.
        m_definitions.Add(definition);
        FindingsList refused;
        const bool refusedBefore = !m_checks.CheckReplicateCounts(set, definition, refused);
        // Ties the tables together: a case with repairs must be refused beforehand, and a case
        // without repairs must pass.
        EXPECT_EQ(refusedBefore, !c.repairs.empty());

        // Changes the set in place and returns one warning for each changed count, with the label,
        // the old value, the new value and the reason as parameters 0 to 3.
        const FindingsList repaired = m_checks.PutNotAllowedCountsRight(set);
        ASSERT_EQ(repaired.size(), c.repairs.size());
        auto it = repaired.cbegin();
        for (const SRepair& repair : c.repairs) {
            SCOPED_TRACE(repair.element);
            EXPECT_EQ(it->GetCode(), Codes::CountPutRight);
            EXPECT_EQ(it->GetType(), WARNING);
            // The count by the label the pages show it under.
            EXPECT_EQ(it->GetParameter(0).toString(), kCountLabels.value(QLatin1String(repair.element)));
            // The reason is shown to users as well, so it must not contain the element name
            // either.
            EXPECT_FALSE(it->GetParameter(3).toString().contains(QLatin1String(repair.element)));
            EXPECT_EQ(it->GetParameter(1).toUInt(), repair.was);
            EXPECT_EQ(it->GetParameter(2).toUInt(), repair.now);
            // The check's own words say why.
            EXPECT_FALSE(it->GetParameter(3).toString().isEmpty());
            ++it;
        }
        // A new list, since the first one still holds the findings from before the repair. The
        // call to front runs only when the expectation fails, so it is not reached on an empty
        // list.
        FindingsList after;
        EXPECT_TRUE(m_checks.CheckReplicateCounts(set, definition, after));
        EXPECT_TRUE(after.empty()) << after.front().GetCode();
    }
}

TEST_F(AssayParameterSetChecks, AKnownCyclerFileFormatPasses)
{
    // The wanted format is the second one, so a check that looked at just the first would fail.
    // The tracker belongs to this test body, and m_checks merely points to it.
    const CFakeSampleTracker tracker({QStringLiteral("Other"), QStringLiteral("Fmt")});
    m_checks.pTracker = const_cast<CFakeSampleTracker*>(&tracker);
    CAssayParameterSet set = Set(QStringLiteral("A"));
    set.SetCyclerFileFormat(QStringLiteral("Fmt"));
    bool passed = false;
    EXPECT_TRUE(Run(set, Definition(QStringLiteral("Def")), passed).empty());
    EXPECT_TRUE(passed);
    // The comparison is case sensitive: fmt does not match Fmt. The set from the first run is used
    // again with just this value changed.
    set.SetCyclerFileFormat(QStringLiteral("fmt"));
    const FindingsList findings = Run(set, Definition(QStringLiteral("Def")), passed);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings.front().GetCode(), Codes::CyclerFileFormatUnknown);
}

TEST_F(AssayParameterSetChecks, MandatoryStandardsAndControlsAreAdded)
{
    CAssayParameterSet set = Set(QStringLiteral("A"));
    // Emptied so that whatever the set holds after the run was added by the checks.
    set.ClearQuantificationStandards();
    set.ClearAssayControls();
    CAssayDefinition definition = Definition(QStringLiteral("Def"));
    CStandard s3;
    s3.m_strName = QStringLiteral("S3");
    // Concentration and distribution flag are given values of their own so that the test can see
    // both carried over into the set.
    s3.m_dConcentration = 2.5;
    s3.m_bDistributeToAllOutputPlates = false;
    definition.GetStandardList().m_standards << s3;
    bool passed = false;
    EXPECT_TRUE(Run(set, definition, passed).empty());
    ASSERT_TRUE(passed);
    // The added standards follow the order of the definition: S1 first, then S3, which was
    // appended to it. The size is asserted because the accesses by index below depend on it.
    const auto& standards = set.GetSelectedQuantificationStandards();
    ASSERT_EQ(standards.size(), 2);
    EXPECT_EQ(standards.at(0).GetName(), QStringLiteral("S1"));
    EXPECT_EQ(standards.at(0).GetConcentration(), 10.0);
    EXPECT_EQ(standards.at(1).GetName(), QStringLiteral("S3"));
    EXPECT_EQ(standards.at(1).GetConcentration(), 2.5);
    EXPECT_FALSE(standards.at(1).GetDistributeToAllOutputPlates());
    // Only the mandatory positive control: not the optional one, not the negative one.
    ASSERT_EQ(set.GetSelectedAssayControls().size(), 1);
    EXPECT_EQ(set.GetSelectedAssayControls().at(0).GetName(), QStringLiteral("PC"));
    EXPECT_EQ(set.GetSelectedAssayControls().at(0).GetConcentration(), 5.0);

    // A control that is refused adds nothing.
    CAssayParameterSet refused = Set(QStringLiteral("B"));
    // Without PC, a passing check would add it. NC is refused, so the size stays 1, which is NC
    // itself. The check is called directly and relies on the definition Run added above.
    refused.ClearAssayControls();
    refused.InsertAssayControl(CAssayControl(QStringLiteral("NC"), 1.0, true), -1);
    FindingsList findings;
    EXPECT_FALSE(m_checks.CheckSelectedAssayControls(refused, findings));
    EXPECT_EQ(refused.GetSelectedAssayControls().size(), 1);
}

TEST_F(AssayParameterSetChecks, TheSummaryHoldsTheShortTextsOfTheFindings)
{
    // ValidateAssayParameterSet is called without Run, so the definition has to be added by hand.
    m_definitions.Add(Definition(QStringLiteral("Def")));
    CAssayParameterSet set = Set(QStringLiteral("A"));
    // Two counts refused by the same check, so both reach the summary. Faults in two different
    // checks would not, as the chain stops at the first check that refuses.
    set.SetNegECReplicateCount(0);
    set.SetSampleReplicateCount(0);
    CProcEvent event;
    EXPECT_FALSE(m_checks.ValidateAssayParameterSet(set, event));
    EXPECT_EQ(event.GetCode(), DefinitionCodes::PARAMETER_SET_INVALID);
    EXPECT_EQ(event.GetType(), ERROR);
    // These two findings carry no parameters, so bare events with the same codes give the same
    // texts. Their order must be that of the check, EC- before samples, since the texts are joined
    // into one string.
    const FindingsList expected = {CProcEvent(Codes::NegEcCountZero, ERROR), CProcEvent(Codes::SampleCountZero, ERROR)};
    EXPECT_EQ(event.GetParameter(0).toString(), CProcEventListToStringList(expected, 0).join(QStringLiteral(", ")));
    EXPECT_FALSE(event.GetParameter(1).isValid());

    // A set that passes leaves the event of the caller as it was, with code 0.
    CProcEvent untouched;
    CAssayParameterSet valid = Set(QStringLiteral("C"));
    EXPECT_TRUE(m_checks.ValidateAssayParameterSet(valid, untouched));
    EXPECT_EQ(untouched.GetCode(), 0);
}

TEST_F(AssayParameterSetChecks, UidLookups)
{
    // X is there for its name and later its panel, B has a UID of its own, and C and D share V so
    // that the lookup finds two sets.
    m_checks.validSets << Set(QStringLiteral("X"))
                       << Set(QStringLiteral("B"), QStringLiteral("Def"), QStringLiteral("U"))
                       << Set(QStringLiteral("C"), QStringLiteral("Def"), QStringLiteral("V"))
                       << Set(QStringLiteral("D"), QStringLiteral("Def"), QStringLiteral("V"));
    m_checks.validSets[0].SetPanels({QStringLiteral("P")});
    struct Lookup
    {
        // Code 0 stands for a UID that is found; the type is then not compared, and found holds
        // the name of the set. Otherwise found is null.
        const char* uid;
        int code;
        int type;
        const char* found;
    };
    // A set name or a panel name given in place of a UID brings a warning, while a shared or
    // unknown UID is an error. The lookup returns false in all four cases.
    const Lookup lookups[] = {
        {"U", 0, ERROR, "B"},
        {"X", Codes::UidNamesASet, WARNING, nullptr},
        {"P", Codes::UidNamesAPanel, WARNING, nullptr},
        {"V", Codes::UidNotUnique, ERROR, nullptr},
        {"W", Codes::UidUnknown, ERROR, nullptr},
    };
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(l.uid);
        CAssayParameterSet set;
        CProcEvent event;
        EXPECT_EQ(m_checks.FindValidSetByUID(QLatin1String(l.uid), &set, event), l.found != nullptr);
        EXPECT_EQ(event.GetCode(), l.code);
        if (l.code != 0) {
            EXPECT_EQ(event.GetType(), l.type);
            EXPECT_EQ(event.GetParameter(0).toString(), QLatin1String(l.uid));
        } else {
            // On success the set is handed out through the pointer and the event stays at code 0.
            EXPECT_EQ(set.GetAssayParameterSetName(), QLatin1String(l.found));
        }
    }
}
} // namespace ApsChecksTests
