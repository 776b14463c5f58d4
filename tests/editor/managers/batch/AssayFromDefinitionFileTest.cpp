/*
 * Checks that what an assay definition and its parameter set say still holds after both have been
 * written to files and read back. The written objects serve only as input: assay infos are built
 * from the objects that were read, so a field lost on the way shows up as a wrong info or plan.
 * One test carries such an info on to the output plate calculator and compares the plan well by
 * well. Another walks a table of single changes to a definition and compares short texts of the
 * info before and after. The last rewrites a saved file into an older form and loads that.
 */
#include "tests/editor/managers/batch/PlanningFixture.h"
#include "tests/editor/model/documents/DocumentFiles.h"

#include "core/procevent/CProcEvent.h"
#include "editor/managers/batch/CAssayDefinitionOutputPlateAssignment.h"
#include "editor/managers/batch/CAssayInfo.h"
#include "editor/managers/batch/CNormalizationRackDescriptionList.h"
#include "editor/managers/batch/COutputPlateCalculator.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

// Assay definitions and parameter sets written through the definition model
// into signed files, read back through its loader, turned into assay infos
// and planned.
namespace AssayFromDefinitionFileTests
{
using namespace AcsEditor;
using PlanningFixture::Eluate;
using PlanningFixture::Line;

// Google Test builds a new fixture object for each test, so the tests do not share m_files.
// Signing is on by default here, and a test that edits a file's text has to turn it off first.
class AssayFromDefinitionFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test starts without
        // usable files.
        ASSERT_TRUE(m_files.IsReady());
        m_files.UseSignatures(true);
        PlanningFixture::LoadCatalog();
    }
    // Google Test calls this even after a fatal failure in SetUp or in the test body, so signing
    // is switched off again in those cases too.
    void TearDown() override { m_files.UseSignatures(false); }

    // The definition and the set after a trip through their files.
    void RoundTrip(CAssayDefinition& definition, CAssayParameterSet& set, CAssayDefinition& readDefinition,
                   CAssayParameterSet& readSet)
    {
        // The ASSERT macros need a function that returns void, which is why the read documents
        // come back through reference parameters. Both files have fixed names, so a second trip
        // within one test writes to the same names again.
        ASSERT_TRUE(m_files.Write(QStringLiteral("AD.xml"), "AssayDefinition", &definition));
        ASSERT_TRUE(m_files.Write(QStringLiteral("APS.xml"), "AssayParameterSet", &set));
        CProcEvent event;
        // The event is streamed into the failure message, so a refused file reports the loader's
        // code and not just a false result.
        ASSERT_TRUE(m_files.Read(QStringLiteral("AD.xml"), "AssayDefinition", &readDefinition, event))
            << event.GetCode();
        ASSERT_TRUE(m_files.Read(QStringLiteral("APS.xml"), "AssayParameterSet", &readSet, event)) << event.GetCode();
    }

    CDocumentFiles m_files;
};

// A definition for racks of the category "Strip" (12 positions) with an
// internal control in its master mix; reaction volumes 25 (samples), 30
// (standards), 22 (PC) and 24 (NTC); standards S1 (required, distributed),
// S2 (optional) and a dilution series "Series".
CAssayDefinition QuantDefinition()
{
    CAssayDefinition definition = PlanningFixture::Definition(QStringLiteral("HIV Quant"), QStringLiteral("Strip"),
                                                              QStringLiteral("Strip12"));
    PlanningFixture::SetInternalControl(definition, true);
    // The first flag makes a control positive, the second optional, the third distributed to all
    // plates. NTC is not positive, so it is planned as a non template control, while PC is planned
    // as an assay control.
    definition.GetExternalControlList().m_controls = {
        PlanningFixture::Control(QStringLiteral("PC"), true, false, true, 22.0),
        PlanningFixture::Control(QStringLiteral("NTC"), false, false, true, 24.0)};
    // Here the first flag means optional and the second distributed. S2 is distributed according
    // to the definition, yet the set below says otherwise, which lets the plan show which of the
    // two wins.
    definition.GetStandardList().m_standards = {PlanningFixture::Standard(QStringLiteral("S1"), false, true, 100.0),
                                                PlanningFixture::Standard(QStringLiteral("S2"), true, true, 10.0)};
    CDilutionParameters dilution;
    dilution.m_strNameOfStandardSeries = QStringLiteral("Series");
    // The set's dilution series is used only if the definition has dilution parameters. Their name
    // becomes the stem of the standards' names, giving Series-1 and Series-2 in the plan.
    definition.GetStandardList().SetDilutionParameters(dilution);
    return definition;
}

// Two replicates per sample, one per standard, assay control and non template
// control; S2 selected and kept to the first rack; a series of two standards
// kept to the first rack.
CAssayParameterSet QuantSet()
{
    CAssayParameterSet set;
    set.SetAssayParameterSetName(QStringLiteral("HIV Set"));
    set.SetAssayDefinitionName(QStringLiteral("HIV Quant"));
    set.SetSampleReplicateCount(2);
    set.SetStandardReplicateCount(1);
    set.SetACReplicateCount(1);
    set.SetNTCReplicateCountWithIC(1);
    set.SetNTCReplicateCountWithoutIC(1);
    // Only the NTC without internal control is kept to the first rack. The NTC with internal
    // control stays distributed, so the second rack is expected to hold one NTC well instead of
    // two.
    set.SetDistributeNTCWithoutICToAllOutputPlates(false);
    // Naming S2 here is what brings the optional standard into use. The last argument turns
    // distribution off and overrides the definition's flag, so S2 appears on the first rack only.
    set.AddQuantificationStandard(CQuantificationStandard(QStringLiteral("S2"), 5.0, false));
    CStandardsSeriesInfo series;
    series.SetNumberOfStandards(2);
    series.SetInitialConcentration(1000.0);
    series.SetDilutionFactor(10.0);
    series.SetDistributeToAllOutputPlates(false);
    set.SetStandardsSeriesInfo(series);
    return set;
}

// Follows one assay from its two files to the finished plan. The numbers are chosen so that the
// wells do not fit on one rack, because only then can distributed and undistributed standards and
// controls be told apart.
TEST_F(AssayFromDefinitionFile, AnAssayReadFromItsFilesIsPlannedEndToEnd)
{
    CAssayDefinition writtenDefinition = QuantDefinition();
    CAssayParameterSet writtenSet = QuantSet();
    CAssayDefinition definition;
    CAssayParameterSet set;
    RoundTrip(writtenDefinition, writtenSet, definition, set);

    CAssayInfoList infos;
    CAssayInfo info;
    CProcEvent event;
    // From here on only the documents that were read are used. Passing the written ones would make
    // the test succeed without the files playing a part.
    ASSERT_TRUE(info.InitializeFromAssayParameterSet(set, definition, event));
    const QList<CSampleDetail> samples = PlanningFixture::Eluates(1, 0, 3);
    // The info holds just the keys of the samples, while the calculator gets the details
    // separately. Both must come from the same list.
    info.SetSampleDetails(PlanningFixture::KeysOf(samples));
    infos.SetAssayInfo(info);
    // The key is the name the info itself reports, so the map and the info agree on what the assay
    // is called.
    const std::map<QString, CAssayDefinition> definitions = {{info.GetAssayName(), definition}};

    COutputPlateCalculator calculator;
    CAssayDefinitionOutputPlateAssignmentList result;
    std::list<CProcEvent> errors;
    ASSERT_TRUE(calculator.DistributeAssaysToOutputPlates(
        infos, definitions, {}, samples, false, {{QStringLiteral("AdapterS"), 2u}}, {},
        CNormalizationRackDescriptionList(), QStringLiteral("None"), result, errors));
    EXPECT_TRUE(errors.empty());

    // Three samples of two replicates need 6 wells, and the standards and controls need 7 more:
    // S1, S2, two of the series, PC and two NTC. That makes 13 for a rack of 12 positions, hence
    // two racks.
    ASSERT_EQ(result.size(), 2u);
    for (const CAssayDefinitionOutputPlateAssignment& assignment : result) {
        EXPECT_EQ(assignment.GetAssayInfoId(), QStringLiteral("HIV Set"));
        EXPECT_EQ(assignment.GetLabwareCategory(), QStringLiteral("Strip"));
        EXPECT_EQ(assignment.GetOutputLabware(), QStringLiteral("Strip12"));
    }
    // The first rack takes two samples of two replicates and every standard
    // and control; the other rack the third sample and what is distributed.
    const QString none = QStringLiteral("---");
    // The first rack has 7 wells for standards and controls, which leaves 5: two samples take 4,
    // and a third would need 6. It therefore ends at position 10, and position 11 stays empty
    // because the replicates of a sample are not split. The second rack holds 2 sample wells plus
    // S1, PC and the NTC with internal control, positions 0 to 4. The order within a rack is part
    // of the comparison.
    const QStringList expected = {
        Line("S", QStringLiteral("Eluate_0"), true, Eluate(1, 0), 2, 0, "25.0"),
        Line("S", QStringLiteral("Eluate_0"), true, Eluate(1, 0), 2, 1, "25.0"),
        Line("S", QStringLiteral("Eluate_1"), true, Eluate(1, 1), 2, 2, "25.0"),
        Line("S", QStringLiteral("Eluate_1"), true, Eluate(1, 1), 2, 3, "25.0"),
        Line("Std", QStringLiteral("S1"), true, none, 2, 4, "30.0"),
        Line("Std", QStringLiteral("S2"), true, none, 2, 5, "30.0"),
        Line("Std", QStringLiteral("Series-1"), true, none, 2, 6, "30.0"),
        Line("Std", QStringLiteral("Series-2"), true, none, 2, 7, "30.0"),
        Line("AC", QStringLiteral("PC"), true, none, 2, 8, "22.0"),
        Line("NTC", QStringLiteral("NTC"), true, none, 2, 9, "24.0"),
        Line("NTC", QStringLiteral("NTC"), false, none, 2, 10, "24.0"),
        Line("S", QStringLiteral("Eluate_2"), true, Eluate(1, 2), 3, 0, "25.0"),
        Line("S", QStringLiteral("Eluate_2"), true, Eluate(1, 2), 3, 1, "25.0"),
        Line("Std", QStringLiteral("S1"), true, none, 3, 2, "30.0"),
        Line("AC", QStringLiteral("PC"), true, none, 3, 3, "22.0"),
        Line("NTC", QStringLiteral("NTC"), true, none, 3, 4, "24.0"),
    };
    EXPECT_EQ(PlanningFixture::PointLines(result), expected);
}

// One field the assay info takes from the definition: how the definition is
// changed, and what the info shows of it before and after the change.
struct SMapping
{
    // Describes the row in words and is printed when the row fails, so it should identify the row
    // on its own.
    const char* field;
    // Runs on the definition before it is written, so the change has to pass through the file to
    // reach the info.
    std::function<void(CAssayDefinition&)> change;
    std::function<QString(const CAssayInfo&)> show;
    // Expected for a definition that has only its script name set. It proves that the value in
    // after comes from the change and was not there anyway.
    const char* before;
    const char* after;
};

// Spells a flag as a word, so that the expected texts in the mapping table can be read and
// compared as plain strings.
QString Flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Name:concentration:optional:used:distributed of the named entry, or "-".
QString EntryText(const CControlsAndStandardsInfoList& list, const QString& name)
{
    CControlsAndStandardsInfo entry;
    CProcEvent event;
    // A missing entry is a valid result here, not an error: the dash lets a row state that a
    // control is absent from one of the lists.
    if (!list.GetInfo(name, entry, event))
        return QStringLiteral("-");
    // The concentration is printed in its shortest form, so 10.0 reads as 10 and 2.5 as 2.5.
    // Expected texts must be written the same way.
    return QStringLiteral("%1:%2:%3:%4:%5")
        .arg(entry.GetName())
        .arg(entry.GetConcentration())
        .arg(Flag(entry.IsOptional()), Flag(entry.IsUsed()), Flag(entry.GetDistributeToAllOutputPlates()));
}

// Three flags joined by slashes: concentration changeable, distribution changeable, additional
// controls allowed. With the defaults the control lists read true/true/false and the standards
// false/false/false.
QString ListFlags(const CControlsAndStandardsInfoList& list)
{
    return QStringLiteral("%1/%2/%3")
        .arg(Flag(list.IsConcentrationChangeable()), Flag(list.IsDistributionChangeable()),
             Flag(list.AreAdditionalControlsAllowed()));
}

// An empty list gives an empty text, which is why the dilution row expects a trailing blank before
// its change.
QString Names(const QList<CControlsAndStandardsInfo>& entries)
{
    QStringList names;
    for (const CControlsAndStandardsInfo& entry : entries)
        names << entry.GetName();
    return names.join(QLatin1Char(','));
}

// Replaces the definition's controls with a single one named C, which is positive, required and
// distributed, and returns it so that a table row can alter one field. The reference points into
// the definition's own list and holds only as long as that list is not changed.
CExternalControl& OnlyControl(CAssayDefinition& definition)
{
    // Bound as a reference on purpose: with a copy of the list, the assignment below would not
    // reach the definition.
    QList<CExternalControl>& controls = definition.GetExternalControlList().m_controls;
    controls = {PlanningFixture::Control(QStringLiteral("C"), true, false, true, 22.0)};
    return controls.first();
}

// The counterpart for standards: one required, distributed standard Q of concentration 10,
// returned as a reference into the definition's list.
CStandard& OnlyStandard(CAssayDefinition& definition)
{
    QList<CStandard>& standards = definition.GetStandardList().m_standards;
    standards = {PlanningFixture::Standard(QStringLiteral("Q"), false, true, 10.0)};
    return standards.first();
}

// Takes each row of the table through the files twice, first with the plain definition and then
// with the changed one. To cover another field, add a row with its change, a text that shows it,
// and the two expected texts.
TEST_F(AssayFromDefinitionFile, EveryFieldTakenFromTheDefinitionSurvivesItsFile)
{
    const auto controls = [](const CAssayInfo& info) { return ListFlags(info.GetControls()); };
    const auto ntcs = [](const CAssayInfo& info) { return ListFlags(info.GetNegativeControls()); };
    const auto standards = [](const CAssayInfo& info) { return ListFlags(info.GetStandards()); };
    // Shows C in both control lists, so a row also checks that the control is missing from the
    // other one. A positive control gives a text followed by a dash, and a control that is not
    // positive gives a dash followed by a text.
    const auto control = [](const CAssayInfo& info) {
        return EntryText(info.GetControls(), QStringLiteral("C")) + QLatin1Char(' ')
               + EntryText(info.GetNegativeControls(), QStringLiteral("C"));
    };
    const auto standard = [](const CAssayInfo& info) { return EntryText(info.GetStandards(), QStringLiteral("Q")); };
    const auto withSeries = [](CAssayDefinition& definition) {
        CDilutionParameters dilution;
        dilution.m_strNameOfStandardSeries = QStringLiteral("Dil");
        definition.GetStandardList().SetDilutionParameters(dilution);
    };

    const SMapping mappings[] = {
        {"Options ConcentrationUnit, trimmed, names the unit of every list",
         [](CAssayDefinition& d) { d.GetOptions().SetConcentrationUnit(QStringLiteral(" IU/ml ")); },
         [](const CAssayInfo& info) {
             // The bars keep the three units apart, so two bars alone mean that all three are
             // empty. The blanks around the unit set above must be gone by the time it gets here.
             return info.GetControls().GetUnit() + QLatin1Char('|') + info.GetNegativeControls().GetUnit()
                    + QLatin1Char('|') + info.GetStandards().GetUnit();
         },
         "||", "IU/ml|IU/ml|IU/ml"},
        {"ExternalControlList ConcentrationChangeable",
         [](CAssayDefinition& d) { d.GetExternalControlList().m_bConcentrationChangeable = false; },
         [=](const CAssayInfo& info) { return controls(info) + QLatin1Char(' ') + ntcs(info); },
         "true/true/false true/true/false", "false/true/false false/true/false"},
        {"ExternalControlList DistributionSchemeChangeable",
         [](CAssayDefinition& d) { d.GetExternalControlList().m_bDistributionSchemeChangeable = false; },
         [=](const CAssayInfo& info) { return controls(info) + QLatin1Char(' ') + ntcs(info); },
         "true/true/false true/true/false", "true/false/false true/false/false"},
        {"AdditionalAssayControlsAllowed opens the assay-control list only",
         [](CAssayDefinition& d) {
             d.GetExternalControlList().m_additionalAssayControls.m_bAdditionalAssayControlsAllowed = true;
         },
         [=](const CAssayInfo& info) { return controls(info) + QLatin1Char(' ') + ntcs(info); },
         "true/true/false true/true/false", "true/true/true true/true/false"},
        {"ExternalControl Name and Concentration", [](CAssayDefinition& d) { OnlyControl(d).m_dConcentration = 2.5; },
         control, "- -", "C:2.5:false:true:true -"},
        {"ExternalControl IsOptional: optional and not used",
         [](CAssayDefinition& d) { OnlyControl(d).m_bIsOptional = true; }, control, "- -", "C:1.5:true:false:true -"},
        {"ExternalControl DistributeToAllOutputPlates",
         [](CAssayDefinition& d) { OnlyControl(d).m_bDistributeToAllOutputPlates = false; }, control, "- -",
         "C:1.5:false:true:false -"},
        {"ExternalControl IsPositive false: a non template control with the set's distribution",
         [](CAssayDefinition& d) { OnlyControl(d).m_bIsPositive = false; }, control, "- -", "- C:1.5:false:true:false"},
        {"StandardList ConcentrationChangeable",
         [](CAssayDefinition& d) { d.GetStandardList().m_bConcentrationChangeable = true; }, standards,
         "false/false/false", "true/false/false"},
        {"StandardList DistributionSchemeChangeable",
         [](CAssayDefinition& d) { d.GetStandardList().m_bDistributionSchemeChangeable = true; }, standards,
         "false/false/false", "false/true/false"},
        {"Standard Name, Concentration and DistributeToAllOutputPlates",
         [](CAssayDefinition& d) { OnlyStandard(d).m_bDistributeToAllOutputPlates = false; }, standard, "-",
         "Q:10:false:true:false"},
        {"Standard IsOptional: not selected by the set, not used",
         [](CAssayDefinition& d) { OnlyStandard(d).m_bIsOptional = true; }, standard, "-", "Q:10:true:false:true"},
        {"MasterMix DyeList",
         [](CAssayDefinition& d) {
             // Two dyes are added so that the expected FAM+ROX checks their order as well as their
             // presence.
             d.GetMasterMix().m_dyeList.AddDye(CDye(QStringLiteral("FAM")));
             d.GetMasterMix().m_dyeList.AddDye(CDye(QStringLiteral("ROX")));
         },
         [](const CAssayInfo& info) { return info.GetMasterMixDyes().join(QLatin1Char('+')); }, "", "FAM+ROX"},
        {"LabwareOutputPlate when the set names no output format",
         [](CAssayDefinition& d) { d.SetLabwareOutputPlate(QStringLiteral("Plate96")); },
         [](const CAssayInfo& info) { return info.GetOutputLabware(); }, "", "Plate96"},
        {"a master-mix reagent that IsInternalControl",
         [](CAssayDefinition& d) { PlanningFixture::SetInternalControl(d, true); },
         [](const CAssayInfo& info) { return Flag(info.UsesInternalControl()); }, "false", "true"},
        {"Header IvD", [](CAssayDefinition& d) { d.GetHeader().SetIvD(true); },
         [](const CAssayInfo& info) { return Flag(info.IsIvD()); }, "false", "true"},
        {"StandardList DilutionParameters allow the set's series, named by NameOfStandardSeries", withSeries,
         [](const CAssayInfo& info) {
             // Three things in one text: whether the definition allows a series, whether the set's
             // series is used, and the names it yields. The set has its series in both passes, so
             // the change from false to true is due to the definition alone.
             return Flag(info.AreDilutionParametersDefined()) + QLatin1Char(' ') + Flag(info.IsStandardsSeriesUsed())
                    + QLatin1Char(' ') + Names(info.GetSeriesStandards());
         },
         "false false ", "true true Dil-1,Dil-2"},
    };

    // The set names no output format and selects nothing; its series has two standards.
    CAssayParameterSet set;
    set.SetAssayParameterSetName(QStringLiteral("Set"));
    CStandardsSeriesInfo series;
    // Two standards give the names Dil-1 and Dil-2 that the last row of the table expects.
    series.SetNumberOfStandards(2);
    series.SetDilutionFactor(10.0);
    series.SetInitialConcentration(100.0);
    set.SetStandardsSeriesInfo(series);
    // Explains the row for a control that is not positive: C is distributed in the definition, yet
    // the info shows false as its last flag, because this setting of the set decides for non
    // template controls.
    set.SetDistributeNTCWithoutICToAllOutputPlates(false);

    for (const SMapping& mapping : mappings) {
        for (const bool changed : {false, true}) {
            // A new definition for each pass, so that a change made for one row cannot leak into
            // the next.
            CAssayDefinition written;
            written.GetHeader().SetScriptName(QStringLiteral("Def"));
            if (changed)
                mapping.change(written);
            // RoundTrip takes the set by non-const reference, so it gets a copy and the shared set
            // stays the same for all rows.
            CAssayParameterSet writtenSet = set;
            CAssayDefinition definition;
            CAssayParameterSet readSet;
            RoundTrip(written, writtenSet, definition, readSet);
            CAssayInfo info;
            CProcEvent event;
            ASSERT_TRUE(info.InitializeFromAssayParameterSet(readSet, definition, event)) << mapping.field;
            EXPECT_EQ(mapping.show(info), QString::fromUtf8(changed ? mapping.after : mapping.before))
                << mapping.field << (changed ? " (changed)" : " (as written by default)");
        }
    }
}
// Builds the older form from a file written now: the dye list element is cut out of the text and
// replaced by a single Dyes element. The loader must then deliver the same kind of dye list to the
// assay info.
TEST_F(AssayFromDefinitionFile, TheDyesOfAnOlderFileAreTheMasterMixDyes)
{
    // Older files name the dyes in one text instead of a dye list.
    m_files.UseSignatures(false);
    // Signing is off before the file is written, because its text is edited afterwards and a
    // signature made for the original text would no longer match.
    CAssayDefinition written;
    written.GetHeader().SetScriptName(QStringLiteral("Old"));
    ASSERT_TRUE(m_files.Write(QStringLiteral("old.xml"), "AssayDefinition", &written));
    QString content = QString::fromUtf8(m_files.Content(QStringLiteral("old.xml")));
    // Matches an empty, self-closing element as well as one with content. The dot also matches
    // line breaks, since the element may span several lines, and the inverted greediness makes the
    // match stop at the first closing tag instead of running on to a later one.
    const QRegularExpression dyeList(QStringLiteral("<DyeList[^>]*(/>|>.*</DyeList>)"),
                                     QRegularExpression::DotMatchesEverythingOption
                                         | QRegularExpression::InvertedGreedinessOption);
    // Without this check a pattern that matches nothing would leave the file in its new form, and
    // the replacement below would do nothing without notice.
    ASSERT_TRUE(content.contains(dyeList));
    // The text holds the awkward cases on purpose: a blank after a comma, an empty name between
    // two commas, and FAM twice.
    content.replace(dyeList, QStringLiteral("<Dyes>FAM, ROX,,FAM</Dyes>"));
    m_files.SetContent(QStringLiteral("old.xml"), content.toUtf8());

    CAssayDefinition definition;
    ASSERT_TRUE(m_files.Read(QStringLiteral("old.xml"), "AssayDefinition", &definition));
    CAssayParameterSet set;
    set.SetAssayParameterSetName(QStringLiteral("Set"));
    CAssayInfo info;
    CProcEvent event;
    ASSERT_TRUE(info.InitializeFromAssayParameterSet(set, definition, event));
    // The blank is trimmed, the empty name dropped and the second FAM left out, while the order of
    // first appearance is kept.
    EXPECT_EQ(info.GetMasterMixDyes(), (QStringList{QStringLiteral("FAM"), QStringLiteral("ROX")}));
}
} // namespace AssayFromDefinitionFileTests
