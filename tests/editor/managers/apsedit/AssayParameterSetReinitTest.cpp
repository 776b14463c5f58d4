// The editing manager's re-initialisation of the edited set from the selected definition, the
// check of a custom pattern, the check of a control against the set's definition and the UID
// checks against the stored sets.

#include "ApsDefaultsTestSupport.h"

#include "tests/support/TraceCapture.h"

#include "editor/managers/aps/ApsManagerCodes.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"

#include <optional>

using namespace ApsDefaults;

using ApsEditReinit = CDefaultsTest;

TEST_F(ApsEditReinit, ANewAndALoadedSetAreFilledFromTheDefinition)
{
    struct SCase
    {
        bool loaded;
        QString name, fileName, outputFormat, dyes, cyclerFileFormat;
    };
    const SCase cases[] = {
        {true, QStringLiteral("Mine"), QStringLiteral("APS_Mine.xml"), QStringLiteral("RackTubes"),
         QStringLiteral("Old"), QStringLiteral("Y")},
        // A new set's cycler file format waits for the output page.
        {false, QStringLiteral("DefIC"), QStringLiteral("APS_DefIC.xml"), QStringLiteral("Rack96"),
         QStringLiteral("FAM, VIC"), QString()},
    };
    m_manager.GetOutputRackFormatList().Append(RackFormat(QStringLiteral("PCR"), {"X"}));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.loaded ? "loaded" : "new");
        CAssayParameterSetEDT& set = c.loaded ? m_manager.Load(QStringLiteral("Mine"), false)
                                              : *m_manager.CreateNewAssayParameterSet();
        set.SetOutputFormat(QStringLiteral("RackTubes"));
        set.SetLegacyDyes(QStringLiteral("Old"));
        set.SetCyclerFileFormat(QStringLiteral("Y"));
        set.SetSamplesContainIC(true);
        set.InsertAssayControl(CAssayControl(QStringLiteral("Gone"), 1.0, true), -1);
        m_manager.ReleaseAssayDefinition();
        // Without a definition nothing changes.
        m_manager.OverWriteAssayParameterSet();
        EXPECT_EQ(Names(set.GetSelectedAssayControls()), QStringList{"Gone"});

        ASSERT_TRUE(m_manager.SelectAssayDefinition(QStringLiteral("DefIC")));
        m_manager.OverWriteAssayParameterSet();
        EXPECT_EQ(set.GetAssayDefinitionName(), QLatin1String("DefIC"));
        EXPECT_EQ(set.GetSampleReplicateCount(), 2u);
        EXPECT_EQ(set.GetPosECReplicateCount(), 2u);
        EXPECT_EQ(set.GetNegECReplicateCount(), 2u);
        // The definition has an internal control: the flag stays.
        EXPECT_TRUE(set.GetSamplesContainIC());
        EXPECT_EQ(set.GetStandardReplicateCount(), 3u);
        EXPECT_EQ(Names(set.GetSelectedQuantificationStandards()), (QStringList{"S1", "S3"}));
        EXPECT_EQ(Names(set.GetSelectedAssayControls()), (QStringList{"PC", "PC2"}));
        EXPECT_EQ(set.GetACReplicateCount(), 2u);
        EXPECT_EQ(set.GetNTCReplicateCountWithIC(), 4u);
        EXPECT_EQ(set.GetNTCReplicateCountWithoutIC(), 5u);
        EXPECT_EQ(m_manager.GetNonTemplateControlName(), QLatin1String("NC"));

        EXPECT_EQ(set.GetAssayParameterSetName(), c.name);
        EXPECT_EQ(set.GetFileName(), c.fileName);
        EXPECT_EQ(set.GetOutputFormat(), c.outputFormat);
        EXPECT_EQ(set.GetLegacyDyes(), c.dyes);
        EXPECT_EQ(set.GetCyclerFileFormat(), c.cyclerFileFormat);
        // The definition's output formats are loaded for a new set only (the loaded set comes first).
        EXPECT_EQ(m_manager.GetDefinitionOutputFormats(),
                  c.loaded ? QStringList() : (QStringList{"RackTubes", "Rack96"}));
    }
}

TEST_F(ApsEditReinit, ADefinitionWithoutInternalControlClearsTheSamplesFlag)
{
    CAssayParameterSetEDT& set = NewSetOf(QStringLiteral("Def"));
    set.SetSamplesContainIC(true);
    m_manager.OverWriteAssayParameterSet();
    EXPECT_FALSE(set.GetSamplesContainIC());
    EXPECT_EQ(set.GetNTCReplicateCountWithIC(), 0u);
}

// Patterns over the definition "Def" with its default standard "S1", the control "PC" and the NTC
// "NC": one complete, one without the NTC, one with a liquid the definition does not know.
struct STestPatterns
{
    STestPatterns()
    {
        complete.SetEluatePatternSize(2);
        complete.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("S1"), CAssayPosition::TYPE_STANDARD));
        complete.InitialPattern().AppendPosition(
            CAssayPosition(QStringLiteral("PC"), CAssayPosition::TYPE_ASSAY_CONTROL));
        complete.FinalPattern().AppendPosition(
            CAssayPosition(QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITHOUT_IC));
        missing = complete;
        missing.FinalPattern() = CAssayPositionPattern();
        unknown = complete;
        unknown.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral("XX"), CAssayPosition::TYPE_STANDARD));
    }
    CPatternParameters complete;
    CPatternParameters missing;
    CPatternParameters unknown;
};

TEST_F(ApsEditReinit, APatternIsCheckedAsTheSetsAndTheSetKeepsItsOwn)
{
    const STestPatterns patterns;
    const CPatternParameters& complete = patterns.complete;
    const CPatternParameters& missing = patterns.missing;
    const CPatternParameters& unknown = patterns.unknown;
    CPatternParameters noBlock = complete;
    noBlock.SetEluatePatternSize(0);
    struct SCase
    {
        const char* label;
        const CPatternParameters* pCandidate;
        bool definitionSelected;
        bool valid;
    };
    const SCase cases[] = {
        {"complete", &complete, true, true},          {"the NTC missing", &missing, true, false},
        {"an unknown liquid", &unknown, true, false}, {"no eluate block", &noBlock, true, false},
        {"no definition", &complete, false, false},
    };
    CAssayParameterSetEDT& set = NewSetOf(QStringLiteral("Def"));
    m_manager.AddDefaultStandards();
    m_manager.SelectAssayControl(m_manager.GetDefinitionControls().at(0), true);
    CPatternParameters own;
    own.SetEluatePatternSize(1);
    own.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("Own"), CAssayPosition::TYPE_RESERVED));
    set.SetPatternParameters(own);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        if (!c.definitionSelected)
            m_manager.ReleaseAssayDefinition();
        EXPECT_EQ(m_manager.ValidatePatternParameters(*c.pCandidate), c.valid);
        EXPECT_TRUE(set.GetPatternParameters() == own);
    }
}

// A pattern being drawn is no error: what it lacks is traced as information.
TEST_F(ApsEditReinit, ARefusedPatternIsTracedOnceWithTheParametersOfEachFinding)
{
    const STestPatterns patterns;
    const CPatternParameters& complete = patterns.complete;
    const CPatternParameters& missing = patterns.missing;
    const CPatternParameters& unknown = patterns.unknown;
    NewSetOf(QStringLiteral("Def"));
    m_manager.AddDefaultStandards();
    m_manager.SelectAssayControl(m_manager.GetDefinitionControls().at(0), true);

    const CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());
    const QString missingCode = QString::number(ApsManagerCodes::PatternPositionsMissing);
    const QString unknownCode = QString::number(ApsManagerCodes::PatternLiquidUnknown);
    // The editor asks again and again while it draws one refused pattern: one line.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(m_manager.ValidatePatternParameters(missing));
    const QStringList missingLines = traces.Find(QStringLiteral("INFO"), missingCode);
    ASSERT_EQ(missingLines.size(), 1) << qPrintable(traces.Lines().join(QLatin1Char('\n')));
    // The count of missing positions and the missing liquid.
    EXPECT_TRUE(missingLines[0].contains(QStringLiteral("[1; 'NC("))) << qPrintable(missingLines[0]);

    // The next refused step has a line of its own, with its liquid.
    EXPECT_FALSE(m_manager.ValidatePatternParameters(unknown));
    EXPECT_FALSE(m_manager.ValidatePatternParameters(unknown));
    const QStringList unknownLines = traces.Find(QStringLiteral("INFO"), unknownCode);
    ASSERT_EQ(unknownLines.size(), 1) << qPrintable(traces.Lines().join(QLatin1Char('\n')));
    EXPECT_TRUE(unknownLines[0].contains(QStringLiteral("XX"))) << qPrintable(unknownLines[0]);

    // An accepted pattern traces nothing; the refused one drawn again afterwards is a new step.
    EXPECT_TRUE(m_manager.ValidatePatternParameters(complete));
    EXPECT_FALSE(m_manager.ValidatePatternParameters(missing));
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), missingCode), 2);
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), unknownCode), 1);
    EXPECT_TRUE(traces.Find(QStringLiteral("ERROR"), QString()).isEmpty())
        << qPrintable(traces.Lines().join(QLatin1Char('\n')));
}

TEST_F(ApsEditReinit, AControlIsLookedUpInTheSetsDefinition)
{
    struct SCase
    {
        QString definition;
        QString control;
        bool found;
        QString message;
    };
    const QString unknown =
        CProcEvent(ApsManagerCodes::AssayDefinitionUnknown, ERROR, QStringLiteral("Nope")).GetShortText(1);
    const SCase cases[] = {
        {QStringLiteral("Def"), QStringLiteral("NC"), true, QStringLiteral("before")},
        {QStringLiteral("Def"), QStringLiteral("XX"), false,
         QStringLiteral("beforeAssayControl XX not found in the AD Def")},
        {QStringLiteral("Nope"), QStringLiteral("NC"), false, unknown},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.definition + QLatin1Char('/') + c.control));
        m_manager.CreateNewAssayParameterSet()->SetAssayDefinitionName(c.definition);
        QString message = QStringLiteral("before");
        EXPECT_EQ(m_manager.ValidateAssayControlInDefinition(CAssayControl(c.control, 0.0, true), message), c.found);
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(ApsEditReinit, TheUidIsCheckedAgainstTheValidStoredSets)
{
    ASSERT_TRUE(
        m_manager.AddValidSet(ApsTestSupport::Set(QStringLiteral("A"), QStringLiteral("Def"), QStringLiteral("U-1"))));
    struct SCase
    {
        const char* label;
        bool loaded;  // loaded under the name "A" with the UID "U-1"
        QString name; // the name it has now
        QString uid;  // the UID it has now
        bool valid;
        QString warning;
    };
    const QString inUse = QStringLiteral("UID already exists in 'A'");
    const SCase cases[] = {
        {"a new set with the UID of A", false, QStringLiteral("New"), QStringLiteral("U-1"), false, inUse},
        {"a new set with another UID", false, QStringLiteral("New"), QStringLiteral("U-2"), true, QString()},
        {"an empty UID", false, QStringLiteral("New"), QString(), true, QString()},
        {"a blank UID", false, QStringLiteral("New"), QStringLiteral("  "), true, QString()},
        {"saved again under its name and UID", true, QStringLiteral("A"), QStringLiteral("U-1"), true, QString()},
        {"saved under another name", true, QStringLiteral("Copy"), QStringLiteral("U-1"), false, inUse},
        {"a UID too wide for the display", false, QStringLiteral("New"), QString(30, QLatin1Char('W')), false,
         QStringLiteral("The text is too long to be correctly displayed. Enter a shorter text")},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        CAssayParameterSetEDT& set = c.loaded ? m_manager.Load(QStringLiteral("A"), false)
                                              : *m_manager.CreateNewAssayParameterSet();
        set.SetTextWidth(&m_width);
        if (c.loaded) {
            set.SetUID(QStringLiteral("U-1"));
            m_manager.TakeSnapshot();
        }
        set.SetAssayParameterSetName(c.name);
        set.SetUID(c.uid);
        EXPECT_EQ(m_manager.IsUIDValid(), c.valid);
        EXPECT_EQ(m_manager.GetUIDWarning(), c.warning);
    }
    // The conflict keeps the first warning, which names the set.
    m_manager.CreateNewAssayParameterSet()->SetUID(QStringLiteral("U-1"));
    EXPECT_TRUE(m_manager.HasUIDConflict());
    EXPECT_EQ(m_manager.GetUIDWarning(), inUse);
    m_manager.SetUIDWarning(QString());
    m_manager.SetUIDWarning(QStringLiteral("earlier"));
    EXPECT_TRUE(m_manager.HasUIDConflict());
    EXPECT_EQ(m_manager.GetUIDWarning(), QLatin1String("earlier"));
}

TEST_F(ApsEditReinit, DefinitionCategoriesAreKeptAsGiven)
{
    CAssayDefinitionCategoryList categories;
    categories.Add(QStringLiteral("Virology"), QStringLiteral("Def"),
                   ApsTestSupport::Definition(QStringLiteral("Def")));
    m_manager.SetAssayDefinitionCategories(categories);
    m_manager.SetAssayDefinitionCategories(m_manager.GetAssayDefinitionCategories());
    const QList<CAssayDefinitionCategory> kept = m_manager.GetAssayDefinitionCategories().GetCategoryList();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().GetNames(), QStringList{"Def"});
}

namespace
{
// A definition of the fixture's kind with the master mix, internal control, series and output
// category a row of the table below asks for.
struct SDefinitionKind
{
    const char* name;
    bool ivd;
    bool internalControl;
    bool mixOnInstrument;
    // 0 no dilution parameters, 1 an optional series, 2 a mandatory one.
    int series;
    bool disc;
};

CAssayDefinition DefinitionOfKind(const SDefinitionKind& kind)
{
    CAssayDefinition definition = ApsTestSupport::Definition(QLatin1String(kind.name));
    definition.GetHeader().SetIvD(kind.ivd);
    if (kind.internalControl) {
        CReagent ic;
        ic.m_bIsInternalControl = true;
        definition.GetMasterMix().m_reagentList.m_reagents << ic;
    }
    definition.GetMasterMix().m_bDoCreate = kind.mixOnInstrument;
    if (kind.series != 0) {
        CDilutionParameters series;
        series.m_bIsOptional = kind.series == 1;
        definition.GetStandardList().SetDilutionParameters(series);
    }
    if (kind.disc)
        definition.SetLabwareCategoryOutput(QStringLiteral("CyclixDisc"));
    return definition;
}

// The answer a definition gives itself: -1 none (the user's), 0 no, 1 yes.
struct SDefinitionAnswerRow
{
    SDefinitionKind kind;
    int samplesContainIC;
    int readyToUseMasterMix;
    int standardDilutionSeries;
    int normalization;
};

const SDefinitionAnswerRow kDefinitionAnswers[] = {
    // Every question asked: an internal control, a mix made on the instrument, an optional series.
    {{"AskAll", false, true, true, 1, false}, -1, -1, -1, -1},
    // No internal control: the samples contain none.
    {{"NoIC", false, false, true, 1, false}, 0, -1, -1, -1},
    // A ready-to-use mix the instrument does not make.
    {{"Ready", false, true, false, 1, false}, -1, 0, -1, -1},
    // IvD: the internal control is in the samples; the mix is ready to use exactly when the
    // instrument does not make it.
    {{"IvDMade", true, true, true, 1, false}, 1, 0, -1, -1},
    {{"IvDReady", true, true, false, 1, false}, 1, 1, -1, -1},
    {{"IvDNoIC", true, false, true, 1, false}, 0, 0, -1, -1},
    // No series, and a mandatory one.
    {{"NoSeries", false, true, true, 0, false}, -1, -1, 0, -1},
    {{"Mandatory", false, true, true, 2, false}, -1, -1, 1, -1},
    // The cycler disc: no normalization (and, as "Disc Screen", neither internal control, made
    // mix nor series).
    {{"Disc", false, false, false, 0, true}, 0, 0, 0, 0},
};

std::optional<bool> Answer(int row)
{
    return row < 0 ? std::nullopt : std::optional<bool>(row == 1);
}
} // namespace

// Whatever a page writes for a question the definition does not ask, the set holds the
// definition's answer; the questions it asks take either answer.
TEST_F(ApsEditReinit, AQuestionTheDefinitionDoesNotAskHoldsItsAnswer)
{
    for (const SDefinitionAnswerRow& row : kDefinitionAnswers)
        m_model.Definitions().Add(DefinitionOfKind(row.kind));
    for (const SDefinitionAnswerRow& row : kDefinitionAnswers) {
        SCOPED_TRACE(row.kind.name);
        CAssayParameterSetEDT& set = NewSetOf(QLatin1String(row.kind.name));
        const AcsEditor::SDefinitionAnswers answers = m_manager.GetDefinitionAnswers();
        EXPECT_EQ(answers.samplesContainIC, Answer(row.samplesContainIC));
        EXPECT_EQ(answers.readyToUseMasterMix, Answer(row.readyToUseMasterMix));
        EXPECT_EQ(answers.standardDilutionSeries, Answer(row.standardDilutionSeries));
        EXPECT_EQ(answers.normalization, Answer(row.normalization));
        for (const bool given : {true, false}) {
            SCOPED_TRACE(given ? "Yes written" : "No written");
            m_manager.SetSamplesContainIC(given);
            m_manager.SetUseReadyToUseMasterMix(given);
            m_manager.SetUseStandardDilutionSeries(given);
            m_manager.SetUseNormalization(given);
            EXPECT_EQ(set.GetSamplesContainIC(), Answer(row.samplesContainIC).value_or(given));
            EXPECT_EQ(set.GetUseReadyToUseMasterMix(), Answer(row.readyToUseMasterMix).value_or(given));
            EXPECT_EQ(m_manager.IsStandardDilutionSeriesUsed(), Answer(row.standardDilutionSeries).value_or(given));
            EXPECT_EQ(m_manager.IsNormalizationUsed(), Answer(row.normalization).value_or(given));
        }
    }
    // A set without a selected definition, or whose definition is not the one selected, takes
    // what it is given.
    CAssayParameterSetEDT& set = NewSetOf(QStringLiteral("Disc"));
    set.SetAssayDefinitionName(QStringLiteral("AskAll"));
    m_manager.SetSamplesContainIC(true);
    EXPECT_TRUE(set.GetSamplesContainIC());
    m_manager.ReleaseAssayDefinition();
    m_manager.SetUseNormalization(true);
    EXPECT_TRUE(m_manager.IsNormalizationUsed());
}

// Answers given for one definition do not survive the switch to one that does not ask them: the
// set is filled from the new definition with its answers, and a save writes them whatever a page
// left in the set; a normalization step leaves no integrated run behind.
TEST_F(ApsEditReinit, AnswersGivenForAnotherDefinitionAreReplacedByTheDefinitions)
{
    for (const SDefinitionAnswerRow& row : kDefinitionAnswers)
        m_model.Definitions().Add(DefinitionOfKind(row.kind));
    CAssayParameterSetEDT& set = NewSetOf(QStringLiteral("AskAll"));
    m_manager.OverWriteAssayParameterSet();
    m_manager.SetSamplesContainIC(true);
    m_manager.SetUseReadyToUseMasterMix(true);
    m_manager.SetUseStandardDilutionSeries(true);
    m_manager.SetStandardsSeriesInitialConcentration(10000.0);
    m_manager.SetStandardsSeriesNumberOfStandards(3);
    m_manager.SetUseNormalization(true);
    CNormalizationParameters normalization;
    normalization.SetNormalizationRackType(QStringLiteral("Rack96"));
    set.SetNormalizationParameters(normalization);
    m_manager.SetAssayControlSetName(QStringLiteral("Influenza"));
    // Not with a normalization step.
    EXPECT_TRUE(set.GetAssayControlSetName().isEmpty());

    set.SetAssayDefinitionName(QStringLiteral("Disc"));
    m_manager.ReleaseAssayDefinition();
    ASSERT_TRUE(m_manager.SelectAssayDefinitionOfEditedSet());
    m_manager.OverWriteAssayParameterSet();
    EXPECT_FALSE(set.GetSamplesContainIC());
    EXPECT_FALSE(set.GetUseReadyToUseMasterMix());
    EXPECT_FALSE(m_manager.IsStandardDilutionSeriesUsed());
    EXPECT_EQ(set.GetStandardsSeriesInfo().GetNumberOfStandards(), 0u);
    EXPECT_EQ(set.GetStandardsSeriesInfo().GetInitialConcentration(), 0.0);
    EXPECT_FALSE(m_manager.IsNormalizationUsed());
    EXPECT_TRUE(set.GetNormalizationParameters().GetNormalizationRackType().isEmpty());
    m_manager.SetAssayControlSetName(QStringLiteral("Influenza"));
    EXPECT_EQ(set.GetAssayControlSetName(), QLatin1String("Influenza"));

    // What a page leaves in the set behind the manager's back is put right by ApplyDefinitionAnswers,
    // which every save runs.
    set.SetSamplesContainIC(true);
    set.SetUseReadyToUseMasterMix(true);
    m_manager.ApplyDefinitionAnswers();
    EXPECT_FALSE(set.GetSamplesContainIC());
    EXPECT_FALSE(set.GetUseReadyToUseMasterMix());

    // The mandatory series is on, the one the definition asks about is the user's again.
    set.SetAssayDefinitionName(QStringLiteral("Mandatory"));
    m_manager.ReleaseAssayDefinition();
    ASSERT_TRUE(m_manager.SelectAssayDefinitionOfEditedSet());
    m_manager.OverWriteAssayParameterSet();
    EXPECT_TRUE(m_manager.IsStandardDilutionSeriesUsed());
    m_manager.SetUseReadyToUseMasterMix(true);
    EXPECT_TRUE(set.GetUseReadyToUseMasterMix());
}
