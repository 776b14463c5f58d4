// The editing manager's selected assay definition: selecting it, its questions, the defaults it
// gives the edited set, the selections with the NTC forms, the output capacity of a custom
// pattern and the editor's checks before a save.

#include "ApsDefaultsTestSupport.h"

#include "editor/managers/aps/ApsManagerCodes.h"
#include "editor/model/normalization/CNormalizationDefinition.h"

using namespace ApsDefaults;

using ApsEditDefinition = CDefaultsTest;

// The result tells whether another definition became selected, not whether one is selected now:
// repeating the name gives false while the selection stays.
TEST_F(ApsEditDefinition, SelectingADefinitionNeedsTheModelAndAnotherName)
{
    EXPECT_FALSE(m_manager.SelectAssayDefinition(QString()));
    EXPECT_TRUE(m_manager.SelectAssayDefinition(QStringLiteral("Def")));
    // Kept to show that repeating the name leaves the very same object selected, not an equal one
    // fetched anew.
    const CAssayDefinition* pSelected = m_manager.GetAssayDefinition();
    // The same name changes nothing.
    EXPECT_FALSE(m_manager.SelectAssayDefinition(QStringLiteral("Def")));
    EXPECT_EQ(m_manager.GetAssayDefinition(), pSelected);
    // An unknown name leaves none selected.
    EXPECT_FALSE(m_manager.SelectAssayDefinition(QStringLiteral("Unknown")));
    EXPECT_EQ(m_manager.GetAssayDefinition(), nullptr);
    // Without the model nothing is selected.
    AcsEditor::SetAssayDefinitionModel(nullptr);
    // "Def" could be selected above, so only the absent model can be the cause here.
    EXPECT_FALSE(m_manager.SelectAssayDefinition(QStringLiteral("Def")));
    EXPECT_EQ(m_manager.GetAssayDefinition(), nullptr);
}

// The questions must be usable before a selection, and must follow the selection when it moves
// from one definition to the next.
TEST_F(ApsEditDefinition, QuestionsAnswerTheSelectedDefinitionOrNothing)
{
    // Asks afresh on each call and returns the answers in a fixed order, so the expected lists
    // below are matched by position.
    const auto answers = [this] {
        return QList<bool>{m_manager.AssayDefinitionHasInternalControlReagent(),
                           m_manager.CanOverrideDyes(),
                           m_manager.IsMasterMixCreatedOnInstrument(),
                           m_manager.IsAssayDefinitionIvD(),
                           m_manager.AssayDefinitionHasStandards(),
                           m_manager.IsStandardDilutionOptional(),
                           m_manager.IsAdditionalAssayControlAllowed(),
                           m_manager.IsExternalControlConcentrationChangeable(),
                           m_manager.HasAssayControls()};
    };
    // Without a selection the answers are nine times false and an empty standard list, not a
    // failure.
    EXPECT_EQ(answers(), QList<bool>(9, false));
    EXPECT_EQ(m_manager.GetStandardList().m_standards.size(), 0);

    ASSERT_TRUE(m_manager.SelectAssayDefinition(QStringLiteral("DefIC")));
    // In the order of the lambda: internal control and dye override yes, master mix on the
    // instrument and IvD no, standards and optional dilution yes, additional controls no,
    // changeable concentration and assay controls yes.
    EXPECT_EQ(answers(), (QList<bool>{true, true, false, false, true, true, false, true, true}));
    EXPECT_TRUE(m_manager.DefinitionHasNegativeControl());
    EXPECT_EQ(m_manager.GetStandardList().m_standards.size(), 3);
    CStandard standard;
    // The return value says whether the name was found; the standard itself comes back through the
    // second argument. An empty name finds nothing.
    EXPECT_TRUE(m_manager.GetAssayDefinitionStandard(QStringLiteral("S3"), standard));
    EXPECT_TRUE(standard.m_bIsDefault);
    EXPECT_FALSE(m_manager.GetAssayDefinitionStandard(QString(), standard));

    // Selected directly after a definition that has controls, so an answer left over from it would
    // show.
    ASSERT_TRUE(m_manager.SelectAssayDefinition(QStringLiteral("Bare")));
    EXPECT_FALSE(m_manager.HasAssayControls());
    EXPECT_FALSE(m_manager.DefinitionHasNegativeControl());
}

// Each default is taken from the selected definition. Without one the replicate counts stay as
// they were, which the last row checks.
TEST_F(ApsEditDefinition, DefaultsOfTheSeriesStandardsAndControls)
{
    struct SCase
    {
        QString definition; // empty: none selected
        // The first two values describe the dilution series. A definition without one gives 0 for
        // both.
        double dilutionFactor;
        unsigned int numberOfStandards;
        unsigned int standardReplicates;
        QStringList standards;
        unsigned int acReplicates, ntcWithIC, ntcWithoutIC;
    };
    // "DefIC" supplies a value for everything. "Def" and "Bare" show the fallbacks: 0 for standard
    // and no-template replicates but 1 for the assay control. The last row keeps the 7 set
    // beforehand.
    const SCase cases[] = {
        {QStringLiteral("DefIC"), 10.0, 2, 3, {"S1", "S3"}, 2, 4, 5},
        {QStringLiteral("Def"), 0.0, 0, 0, {"S1"}, 1, 0, 0},
        {QStringLiteral("Bare"), 0.0, 0, 0, {}, 1, 0, 0},
        {QString(), 0.0, 0, 7, {}, 7, 7, 7},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.definition));
        // The selection belongs to the manager and outlives the set, so it is dropped first;
        // otherwise the last case would still see "Bare".
        m_manager.ReleaseAssayDefinition();
        CAssayParameterSetEDT& set = *m_manager.CreateNewAssayParameterSet();
        set.SetStandardsSeriesInfo(CStandardsSeriesInfo());
        // A value that has to disappear: the initial concentration is expected to be 0 afterwards
        // in every row, even without a definition.
        m_manager.SetStandardsSeriesInitialConcentration(5.0);
        // None of the definitions gives 7, so a 7 found later means the count was left alone.
        set.SetStandardReplicateCount(7);
        set.SetACReplicateCount(7);
        set.SetNTCReplicateCountWithIC(7);
        set.SetNTCReplicateCountWithoutIC(7);
        if (!c.definition.isEmpty()) {
            ASSERT_TRUE(m_manager.SelectAssayDefinition(c.definition));
        }

        // The defaults are separate calls, each for one part of the set, and selecting a
        // definition does not replace them.
        m_manager.ApplyDefaultStandardsSeries();
        m_manager.InitStandardReplicateCount();
        m_manager.AddDefaultStandards();
        m_manager.ApplyDefaultACReplicates();
        m_manager.ApplyDefaultNTCReplicatesWithIC();
        m_manager.ApplyDefaultNTCReplicatesWithoutIC();

        EXPECT_EQ(set.GetStandardsSeriesInfo().GetDilutionFactor(), c.dilutionFactor);
        EXPECT_EQ(set.GetStandardsSeriesInfo().GetNumberOfStandards(), c.numberOfStandards);
        EXPECT_EQ(set.GetStandardsSeriesInfo().GetInitialConcentration(), 0.0);
        EXPECT_EQ(set.GetStandardReplicateCount(), c.standardReplicates);
        // Only the standards marked as default are added: S1 and S3 of the three that "DefIC" has.
        EXPECT_EQ(Names(set.GetSelectedQuantificationStandards()), c.standards);
        EXPECT_EQ(set.GetACReplicateCount(), c.acReplicates);
        EXPECT_EQ(set.GetNTCReplicateCountWithIC(), c.ntcWithIC);
        EXPECT_EQ(set.GetNTCReplicateCountWithoutIC(), c.ntcWithoutIC);
    }
}

// The counts of a set without a custom pattern (the quick page's answer "No"): one replicate of
// what the definition has, 0 for what it has no place for, so that the set passes the checks of a
// load.
TEST_F(ApsEditDefinition, SingleReplicateCountsAreOnlyThoseTheDefinitionAllows)
{
    struct SCase
    {
        QString definition; // empty: none selected
        // Expected counts after the call. A 7 stands for a count that was not touched.
        unsigned int standards, ac, ntcWithIC, ntcWithoutIC;
    };
    const SCase cases[] = {
        // Standards, a no-template control and an internal control: the NTC is counted with IC.
        {QStringLiteral("DefIC"), 1, 1, 1, 0},
        // Standards and a no-template control without an internal control.
        {QStringLiteral("Def"), 1, 1, 0, 1},
        // No standards, no controls: nothing but the assay control replicate.
        {QStringLiteral("Bare"), 0, 1, 0, 0},
        // Without a definition nothing changes.
        {QString(), 7, 7, 7, 7},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.definition));
        m_manager.ReleaseAssayDefinition();
        CAssayParameterSetEDT& set = *m_manager.CreateNewAssayParameterSet();
        if (!c.definition.isEmpty()) {
            ASSERT_TRUE(m_manager.SelectAssayDefinition(c.definition));
        }
        // Set after the selection, so these are the values the call finds and has to replace,
        // including those it must bring down to 0.
        set.SetStandardReplicateCount(7);
        set.SetACReplicateCount(7);
        set.SetNTCReplicateCountWithIC(7);
        set.SetNTCReplicateCountWithoutIC(7);

        m_manager.ApplySingleReplicateCounts();

        EXPECT_EQ(set.GetStandardReplicateCount(), c.standards);
        EXPECT_EQ(set.GetACReplicateCount(), c.ac);
        EXPECT_EQ(set.GetNTCReplicateCountWithIC(), c.ntcWithIC);
        EXPECT_EQ(set.GetNTCReplicateCountWithoutIC(), c.ntcWithoutIC);
        // Without a definition there is nothing the counts could be checked against.
        if (c.definition.isEmpty())
            continue;
        AcsEditor::FindingsList findings;
        CAssayDefinition definition;
        // The check finds the definition by the name stored in the set, not by the manager's
        // selection, so the name has to be written there first.
        set.SetAssayDefinitionName(c.definition);
        // Fills in the definition that the next check compares the counts with, hence the stop on
        // failure.
        ASSERT_TRUE(m_manager.CheckAssayDefinition(set, definition, findings));
        EXPECT_TRUE(m_manager.CheckReplicateCounts(set, definition, findings))
            << qPrintable(CProcEventListToStringList(findings, 0).join(QLatin1Char('\n')));
    }
}

// Selecting the no-template control has two outcomes. By hand, with an internal control, it raises
// the count without IC and adds no entry; automatically, or without an internal control, it adds
// an entry and leaves the count alone.
TEST_F(ApsEditDefinition, TheNtcIsCountedWhenSelectedByHandOnADefinitionWithAnInternalControl)
{
    struct SCase
    {
        QString definition;
        bool automatic;
        QStringList listed;
        unsigned int withoutIC;
    };
    // Each case selects the control twice. By hand on "DefIC" the count goes 0, 1, 2 with an empty
    // list; the other two end with two entries of the same name and a count of 0.
    const SCase cases[] = {
        {QStringLiteral("DefIC"), false, {}, 2},
        {QStringLiteral("DefIC"), true, {"NC", "NC"}, 0},
        {QStringLiteral("Def"), false, {"NC", "NC"}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.definition + (c.automatic ? " automatic" : " by hand")));
        CAssayParameterSetEDT& set = NewSetOf(c.definition);
        // Clears the selections and then the count, so that what is found at the end comes from
        // the two calls below.
        m_manager.ResetSelections();
        set.SetNTCReplicateCountWithoutIC(0);
        const QList<CExternalControl> controls = m_manager.GetDefinitionControls();
        // The control at index 2 is the no-template control "NC", so the test must stop if the
        // list is shorter.
        ASSERT_EQ(controls.size(), 3);
        EXPECT_EQ(m_manager.GetNonTemplateControlName(), QLatin1String("NC"));
        // Repeated on purpose: a second selection is counted or listed again and not dropped as a
        // duplicate.
        m_manager.SelectAssayControl(controls.at(2), c.automatic);
        m_manager.SelectAssayControl(controls.at(2), c.automatic);
        EXPECT_EQ(Names(set.GetSelectedAssayControls()), c.listed);
        EXPECT_EQ(set.GetNTCReplicateCountWithoutIC(), c.withoutIC);
    }
}

// The list shown to the user is derived from the stored one: with an internal control, one stored
// "NC" appears as up to two entries.
TEST_F(ApsEditDefinition, SelectedControlsShowTheNtcInItsTwoFormsWithAnInternalControl)
{
    struct SCase
    {
        QString definition;
        unsigned int withoutIC;
        QStringList shown;
    };
    // The form with IC appears whenever "NC" is stored under "DefIC"; the form without IC needs a
    // count above 0. "Def" has no internal control and shows the plain name even with a count of
    // 1.
    const SCase cases[] = {
        {QStringLiteral("DefIC"), 1, {"PC", "NC with IC", "NC without IC", "nc"}},
        {QStringLiteral("DefIC"), 0, {"PC", "NC with IC", "nc"}},
        {QStringLiteral("Def"), 1, {"PC", "NC", "nc"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.definition));
        CAssayParameterSetEDT& set = NewSetOf(c.definition);
        m_manager.ResetSelections();
        // Selected as automatic, because a selection by hand would only count "NC" under "DefIC"
        // and not store it.
        m_manager.SelectAssayControl(m_manager.GetDefinitionControls().at(0), true);
        m_manager.SelectAssayControl(m_manager.GetDefinitionControls().at(2), true);
        // Only the first entry of the NTC's name (in any case) is shown in the two forms.
        set.InsertAssayControl(CAssayControl(QStringLiteral("nc"), 0.0, true), -1);
        set.SetNTCReplicateCountWithoutIC(c.withoutIC);
        EXPECT_EQ(Names(m_manager.GetSelectedAssayControlList()), c.shown);
        // Building the shown list must leave the stored names as they are; the two forms exist
        // only in the answer.
        EXPECT_EQ(Names(set.GetSelectedAssayControls()), (QStringList{"PC", "NC", "nc"}));
        // Only the optional positive control is left to choose.
        const QList<CExternalControl> available = m_manager.GetAvailableAssayControls();
        ASSERT_EQ(available.size(), 1);
        EXPECT_EQ(available.first().m_strName, QLatin1String("PC2"));
    }
}

// The shown forms are not stored under their names, so removal has to translate them: the form
// without IC is removed by setting its count to 0, and the stored "NC" stays.
TEST_F(ApsEditDefinition, RemovingTheNtcFormsAndOtherControls)
{
    struct SCase
    {
        QString name;
        bool removed;
        QStringList left;
        unsigned int withoutIC;
    };
    // The form with IC cannot be removed this way, so list and count stay. "PC" is an ordinary
    // entry and leaves the list, while "PC2" was not selected and gives false.
    const SCase cases[] = {
        {QStringLiteral("nc WITH ic"), false, {"PC", "NC"}, 3},
        {QStringLiteral("NC without IC"), true, {"PC", "NC"}, 0},
        {QStringLiteral("PC"), true, {"NC"}, 3},
        {QStringLiteral("PC2"), false, {"PC", "NC"}, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        CAssayParameterSetEDT& set = NewSetOf(QStringLiteral("DefIC"));
        m_manager.ResetSelections();
        m_manager.SelectAssayControl(m_manager.GetDefinitionControls().at(0), true);
        m_manager.SelectAssayControl(m_manager.GetDefinitionControls().at(2), true);
        // A count other than 0, so that both resetting it and leaving it alone can be seen.
        set.SetNTCReplicateCountWithoutIC(3);
        EXPECT_EQ(m_manager.RemoveSelectedAssayControl(CAssayControl(c.name, 0.0, true)), c.removed);
        EXPECT_EQ(Names(set.GetSelectedAssayControls()), c.left);
        EXPECT_EQ(set.GetNTCReplicateCountWithoutIC(), c.withoutIC);
    }
}

// Runs through one sequence of edits on the same set, where each step relies on the selections the
// previous one left.
TEST_F(ApsEditDefinition, StandardSelectionsAndDistributions)
{
    CAssayParameterSetEDT& set = NewSetOf(QStringLiteral("DefIC"));
    // Takes S1 and S3, which leaves one of the definition's three standards to choose.
    m_manager.AddDefaultStandards();
    EXPECT_EQ(m_manager.GetAvailableQuantificationStandards().size(), 1);
    // Addresses the entry by name. S1 at index 0 is checked as well, to show that its distribution
    // is not changed along with it.
    m_manager.SetQuantificationStandardDistribution(QStringLiteral("S3"), false);
    EXPECT_FALSE(set.GetSelectedQuantificationStandards().at(1).GetDistributeToAllOutputPlates());
    EXPECT_TRUE(set.GetSelectedQuantificationStandards().at(0).GetDistributeToAllOutputPlates());
    EXPECT_TRUE(m_manager.RemoveSelectedQuantificationStandard(CQuantificationStandard(QStringLiteral("S1"), 0, true)));
    // The same call again gives false, because the entry is already gone.
    EXPECT_FALSE(
        m_manager.RemoveSelectedQuantificationStandard(CQuantificationStandard(QStringLiteral("S1"), 0, true)));
    EXPECT_EQ(Names(m_manager.GetSelectedQuantificationStandardList()), QStringList{"S3"});

    CAdditionalAssayControl extra(QStringLiteral("X"), 1.0, true);
    EXPECT_TRUE(m_manager.AddAdditionalAssayControl(extra));
    // The object is altered after it was added, but the manager's entry must still be called "X"
    // for the update below to find it.
    extra.SetUnit(QStringLiteral("cp/ml"));
    extra.SetName(QStringLiteral("Y"));
    // Looks for the old name and replaces the whole entry, so name and unit change together. The
    // repeated call fails because the entry is now called "Y".
    EXPECT_TRUE(m_manager.UpdateAdditionalAssayControl(QStringLiteral("X"), extra));
    EXPECT_FALSE(m_manager.UpdateAdditionalAssayControl(QStringLiteral("X"), extra));
    EXPECT_EQ(m_manager.GetAdditionalAssayControlList().first().GetUnit(), QLatin1String("cp/ml"));
    EXPECT_TRUE(m_manager.RemoveAdditionalAssayControl(extra));
    EXPECT_TRUE(m_manager.GetAdditionalAssayControlList().isEmpty());
}

// The capacity is the number of whole blocks that fit between the initial and final positions,
// times the eluates per block.
TEST_F(ApsEditDefinition, SamplesPerOutputRackFollowTheCustomPattern)
{
    struct SCase
    {
        const char* label;
        // Eluates in one block. The positions before and after them are added to the room a block
        // takes.
        unsigned int blockSize;
        int initial, before, after, final;
        QString outputFormat;
        int samples;
    };
    // First row: (96 - 4 - 4) / (2 + 1 + 1) = 22 blocks of 2, so 44. Second row: 92 / 6 gives 15
    // whole blocks of 4, so 60. Without a block or a known rack the answer is 1. In the last row
    // the framing takes 100 positions, and -4 / 4 = -1 block of 2 gives -2.
    const SCase cases[] = {
        {"two eluates, 4 + 4 framing, 1 + 1 around", 2, 4, 1, 1, 4, QStringLiteral("Rack96"), 44},
        {"block of 4 framed by one reserved position", 4, 2, 1, 1, 2, QStringLiteral("Rack96"), 60},
        {"no block", 0, 2, 1, 1, 2, QStringLiteral("Rack96"), 1},
        {"no known rack type", 2, 2, 1, 1, 2, QStringLiteral("Unknown"), 1},
        {"overfull rack", 2, 60, 1, 1, 40, QStringLiteral("Rack96"), -2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        CAssayParameterSetEDT& set = *m_manager.CreateNewAssayParameterSet();
        CPatternParameters pattern;
        pattern.SetEluatePatternSize(c.blockSize);
        // Takes up a position without holding a sample, so the counts in the table reduce the
        // capacity directly.
        const CAssayPosition reserved(QString(), CAssayPosition::TYPE_RESERVED);
        // Pairs each of the four parts of the pattern with its count, so that one loop can fill
        // them. The pointers refer into the local pattern, which is handed to the set only after
        // it is filled.
        for (const auto& [pPattern, count] :
             {std::pair{&pattern.InitialPattern(), c.initial}, std::pair{&pattern.BeforeEluatePattern(), c.before},
              std::pair{&pattern.AfterEluatePattern(), c.after}, std::pair{&pattern.FinalPattern(), c.final}}) {
            for (int i = 0; i < count; ++i)
                pPattern->AppendPosition(reserved);
        }
        set.SetPatternParameters(pattern);
        set.SetOutputFormat(c.outputFormat);
        EXPECT_EQ(m_manager.GetMaxSamplesPerOutputRack(), c.samples);
    }
}

// The result starts empty and gets an entry for a selected standard once the set has a pattern.
TEST_F(ApsEditDefinition, AssayPositionsOfTheCustomPattern)
{
    CAssayParameterSetEDT& set = NewSetOf(QStringLiteral("Def"));
    AcsEditor::CAssayParameterSetChecks::PatternPositions positions;
    m_manager.GetAssayPositions(positions);
    EXPECT_TRUE(positions.empty());
    m_manager.AddDefaultStandards();
    // Only the block size is set and no position is appended, so the entry expected for S1 stems
    // from its selection.
    CPatternParameters pattern;
    pattern.SetEluatePatternSize(1);
    set.SetPatternParameters(pattern);
    m_manager.GetAssayPositions(positions);
    // Entries are found by name together with type, so a standard and a control of the same name
    // would be kept apart.
    const AcsEditor::CAssayParameterSetChecks::PatternPositionKey standard(QStringLiteral("S1"),
                                                                           CAssayPosition::TYPE_STANDARD);
    // The entry must exist before it is read, since at() throws for a missing key.
    ASSERT_EQ(positions.count(standard), 1u);
    EXPECT_TRUE(positions.at(standard));
}

// Collects the messages of the failing checks in one text. Only an unknown definition ends the run
// early, because the later checks depend on it.
TEST_F(ApsEditDefinition, TheSetIsValidOnlyWhenEveryCheckPasses)
{
    using namespace ApsManagerCodes;
    struct SCase
    {
        const char* label;
        QString definition;
        QString outputFormat;
        QString cyclerFileFormat;
        QString standard;
        bool valid;
        QString message; // "%1": the text of the finding
        // Supplies the text that takes the place of "%1", so the test does not repeat the wording
        // of the finding.
        CProcEvent finding;
    };
    // An empty cycler file format is accepted, while "Select" counts as no choice made. The second
    // and third rows have the same faulty format and standard, but the second reports the
    // definition alone. Each message is preceded by two line breaks, including the first.
    const SCase cases[] = {
        {"valid",
         QStringLiteral("Def"),
         QStringLiteral("Rack96"),
         QString(),
         QStringLiteral("S1"),
         true,
         QString(),
         {}},
        {"definition missing: only its message", QStringLiteral("Nope"), QString(), QStringLiteral("Select"),
         QStringLiteral("S9"), false, QStringLiteral("\n\n%1"),
         CProcEvent(AssayDefinitionUnknown, ERROR, QStringLiteral("Nope"))},
        {"every later check runs", QStringLiteral("Def"), QString(), QStringLiteral("Select"), QStringLiteral("S9"),
         false, QStringLiteral("\n\nNo output format defined.\n\nSelect a Cycler File Format\n\n%1"),
         CProcEvent(StandardsUnknown, ERROR, QStringLiteral("Def"), QStringLiteral("\nS9"))},
        {"unknown output format",
         QStringLiteral("Def"),
         QStringLiteral("Rack9"),
         QString(),
         QStringLiteral("S1"),
         false,
         QStringLiteral("\n\nUnknown output format Rack9"),
         {}},
    };
    // Stays selected for all cases, so the failure for "Nope" must come from the name in the set
    // and not from the selection.
    ASSERT_TRUE(m_manager.SelectAssayDefinition(QStringLiteral("Def")));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        CAssayParameterSetEDT& set = *m_manager.CreateNewAssayParameterSet();
        set.SetAssayDefinitionName(c.definition);
        set.SetOutputFormat(c.outputFormat);
        set.SetCyclerFileFormat(c.cyclerFileFormat);
        set.AddQuantificationStandard(CQuantificationStandard(c.standard, 10.0, true));
        // Has to be gone afterwards: the check replaces the text it is given, and a valid set
        // leaves it empty.
        QString message = QStringLiteral("earlier text");
        EXPECT_EQ(m_manager.IsAssayParameterSetValid(message), c.valid);
        // Rows without the placeholder are compared as they stand, since there is nothing for arg
        // to fill in.
        EXPECT_EQ(message,
                  c.message.contains(QLatin1String("%1")) ? c.message.arg(c.finding.GetShortText(1)) : c.message);
    }
}

// The return value and the findings say different things: a deviating temperature is reported but
// does not make the answer false.
TEST_F(ApsEditDefinition, CoolingDifferencesAreFindingsOfACompatibleAnswer)
{
    CNormalizationDefinition normalization;
    AcsEditor::FindingsList findings;
    // Without a selected definition there is nothing to compare with, and the answer is false.
    EXPECT_FALSE(m_manager.IsCoolingCompatible(normalization, findings));
    ASSERT_TRUE(m_manager.SelectAssayDefinition(QStringLiteral("Def")));
    EXPECT_TRUE(m_manager.IsCoolingCompatible(normalization, findings));
    EXPECT_TRUE(findings.empty());
    // One target is moved away from the value that matched just before, which must give exactly
    // one finding while the answer stays true.
    normalization.GetCoolingList().InputCooling().SetTarget(40);
    EXPECT_TRUE(m_manager.IsCoolingCompatible(normalization, findings));
    // Guards the access to the first finding, which needs a list that is not empty.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings.front().GetCode(), ApsManagerCodes::CoolingDiffers);
}
