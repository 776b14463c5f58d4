// The assay definition selected for the edited set: selecting it, the questions the pages ask
// about it, the defaults it gives the set, the cache of its external controls with the NTC
// names, the output capacity of the set's custom pattern and the cooling comparison.

#include "CAssayParameterSetManagerEDT.h"

#include "CApsEditFormats.h"

#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CRackType.h"
#include "editor/managers/aps/IAssayDefinitionManager.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/normalization/CNormalizationDefinition.h"

#include "platform/klog/KSoftCheck.h"

#include <cmath>

namespace AcsEditor
{
namespace
{
// The answer of the selected definition, or the fallback without one.
template<typename Question, typename Answer>
Answer Ask(const CAssayDefinition* pDefinition, Question question, Answer fallback)
{
    // The question is not called without a definition, so the lambdas may use their argument
    // unchecked. The type of the fallback fixes the type of the answer, which is returned by
    // value.
    return pDefinition ? Answer(question(*pDefinition)) : fallback;
}
} // namespace

// True means that another definition was loaded. False covers an empty name, no manager, a name
// already selected and a failed lookup, so a caller cannot conclude from it that nothing is
// selected.
bool CAssayParameterSetManagerEDT::SelectAssayDefinition(const QString& name)
{
    IAssayDefinitionManager* pManager = GetAssayDefinitionManager();
    if (name.isEmpty() || !pManager)
        return false;
    // Selecting the same name again keeps the object and leaves the dye table alone, which is why
    // LoadAssayParameterSet rebuilds that table itself afterwards.
    if (m_assayDefinition && m_assayDefinition->GetHeader().GetScriptName() == name)
        return false;
    // The earlier definition goes before the lookup, so a name that is not found leaves none
    // selected instead of one that does not belong to the name asked for.
    m_assayDefinition.reset();
    auto pDefinition = std::make_unique<CAssayDefinition>();
    if (!pManager->GetAssayDefinitionByName(name, *pDefinition))
        return false;
    m_assayDefinition = std::move(pDefinition);
    // The dye table is built from the set and the definition together, so the rows of the previous
    // definition are cleared before it is filled for the new one.
    ClearDyeTable();
    RefreshDyeTable(EditedSetOrNull(), m_assayDefinition.get());
    return true;
}

bool CAssayParameterSetManagerEDT::SelectAssayDefinitionOfEditedSet()
{
    return SelectAssayDefinition(GetEditedAssayParameterSet()->GetAssayDefinitionName());
}

// Afterwards the questions below give their fallbacks and GetDefinitionAnswers forces nothing. The
// dye table is not touched here.
void CAssayParameterSetManagerEDT::ReleaseAssayDefinition()
{
    m_assayDefinition.reset();
}

// ---- Questions about the selected definition ----

bool CAssayParameterSetManagerEDT::AssayDefinitionHasInternalControlReagent() const
{
    return Ask(
        m_assayDefinition.get(), [](const CAssayDefinition& d) { return d.UsesInternalControl(); }, false);
}

bool CAssayParameterSetManagerEDT::DefinitionHasNegativeControl() const
{
    // A missing definition is reported by the check, yet the answer is still the fallback false.
    KSOFT_CHECK(m_assayDefinition);
    return Ask(
        m_assayDefinition.get(), [](const CAssayDefinition& d) { return d.HasMatchingExternalControl(); }, false);
}

bool CAssayParameterSetManagerEDT::CanOverrideDyes() const
{
    return Ask(
        m_assayDefinition.get(), [](const CAssayDefinition& d) { return d.GetMasterMix().m_bCanOverrideDyes; }, false);
}

bool CAssayParameterSetManagerEDT::IsMasterMixCreatedOnInstrument() const
{
    return Ask(
        m_assayDefinition.get(), [](const CAssayDefinition& d) { return d.GetMasterMix().m_bDoCreate; }, false);
}

bool CAssayParameterSetManagerEDT::IsAssayDefinitionIvD() const
{
    return Ask(
        m_assayDefinition.get(), [](const CAssayDefinition& d) { return d.GetHeader().GetIvD(); }, false);
}

bool CAssayParameterSetManagerEDT::AssayDefinitionHasStandards() const
{
    return Ask(
        m_assayDefinition.get(), [](const CAssayDefinition& d) { return !d.GetStandardList().m_standards.isEmpty(); },
        false);
}

bool CAssayParameterSetManagerEDT::IsStandardDistributionSchemeChangeable() const
{
    return Ask(
        m_assayDefinition.get(),
        [](const CAssayDefinition& d) { return d.GetStandardList().m_bDistributionSchemeChangeable; }, false);
}

bool CAssayParameterSetManagerEDT::IsStandardDilutionOptional() const
{
    return Ask(
        m_assayDefinition.get(),
        [](const CAssayDefinition& d) { return d.GetStandardList().GetDilutionParameters().m_bIsOptional; }, false);
}

bool CAssayParameterSetManagerEDT::IsAdditionalAssayControlAllowed() const
{
    return Ask(
        m_assayDefinition.get(),
        [](const CAssayDefinition& d) {
            return d.GetExternalControlList().m_additionalAssayControls.m_bAdditionalAssayControlsAllowed;
        },
        false);
}

bool CAssayParameterSetManagerEDT::IsExternalControlDistributionSchemeChangeable() const
{
    return Ask(
        m_assayDefinition.get(),
        [](const CAssayDefinition& d) { return d.GetExternalControlList().m_bDistributionSchemeChangeable; }, false);
}

bool CAssayParameterSetManagerEDT::IsExternalControlConcentrationChangeable() const
{
    return Ask(
        m_assayDefinition.get(),
        [](const CAssayDefinition& d) { return d.GetExternalControlList().m_bConcentrationChangeable; }, false);
}

// Permission for additional controls is enough, even if the definition lists none itself.
// Otherwise one listed control suffices, whether positive or not.
bool CAssayParameterSetManagerEDT::HasAssayControls() const
{
    return IsAdditionalAssayControlAllowed()
           || Ask(
               m_assayDefinition.get(),
               [](const CAssayDefinition& d) { return !d.GetExternalControlList().m_controls.isEmpty(); }, false);
}

QString CAssayParameterSetManagerEDT::GetConcentrationUnit() const
{
    return Ask(
        m_assayDefinition.get(), [](const CAssayDefinition& d) { return d.GetOptions().GetConcentrationUnit(); },
        QString());
}

CStandardList CAssayParameterSetManagerEDT::GetStandardList() const
{
    return Ask(
        m_assayDefinition.get(), [](const CAssayDefinition& d) { return d.GetStandardList(); }, CStandardList());
}

// Without a definition or a name, the result is false and the caller's standard stays as it was.
bool CAssayParameterSetManagerEDT::GetAssayDefinitionStandard(const QString& name, CStandard& standard) const
{
    if (!KSOFT_CHECK(m_assayDefinition) || name.isEmpty())
        return false;
    return m_assayDefinition->GetStandardList().FindStandard(name, standard);
}

QList<CExternalControl> CAssayParameterSetManagerEDT::GetDefinitionControls()
{
    // This is a reference to the cache, so the assignment below fills it. A list that is already
    // filled is returned as it is, without looking at the definition.
    QList<CExternalControl>& controls = m_pFormats->DefinitionControls();
    if (!controls.isEmpty() || !m_assayDefinition)
        return controls;
    controls = m_assayDefinition->GetExternalControlList().m_controls;
    // The first control that is not positive supplies the base name for the two NTC texts; later
    // ones are ignored.
    for (const CExternalControl& control : std::as_const(controls)) {
        if (!control.m_bIsPositive) {
            m_nonTemplateControlName = control.m_strName;
            break;
        }
    }
    return controls;
}

// The base name is set while GetDefinitionControls fills its cache, so this text depends on that
// having run. A control named "NTC" gives "NTC with IC".
QString CAssayParameterSetManagerEDT::GetNTCWithICName() const
{
    return m_nonTemplateControlName + QStringLiteral(" with IC");
}

QString CAssayParameterSetManagerEDT::GetNTCWithoutICName() const
{
    return m_nonTemplateControlName + QStringLiteral(" without IC");
}

// The result tells whether a comparison was made, not whether the cooling matches. False means
// that no definition is selected and the findings were left alone.
bool CAssayParameterSetManagerEDT::IsCoolingCompatible(const CNormalizationDefinition& normalization,
                                                       FindingsList& findings)
{
    if (!m_assayDefinition)
        return false;
    // The outcome is read from the findings.
    CompareCooling(m_assayDefinition->GetCoolingList(), normalization.GetCoolingList(), findings);
    return true;
}

// ---- Defaults taken from the definition ----

void CAssayParameterSetManagerEDT::InitStandardReplicateCount()
{
    if (!m_assayDefinition)
        return;
    const CStandardList& standards = m_assayDefinition->GetStandardList();
    // A dilution series needs replicates even if no single standards are listed. With neither, the
    // count is set to 0 and not left at its old value.
    const bool hasSeries = !standards.m_standards.isEmpty() || standards.HasDilutionParameters();
    SetStandardReplicateCount(hasSeries ? unsigned(standards.m_nDefaultNumberOfReplicates) : 0u);
}

void CAssayParameterSetManagerEDT::AddDefaultStandards()
{
    if (!m_assayDefinition)
        return;
    for (const CStandard& standard : m_assayDefinition->GetStandardList().m_standards) {
        // Mandatory standards are always added, optional ones only when marked as default.
        if (!standard.m_bIsOptional || standard.m_bIsDefault)
            AddSelectedQuantificationStandard(standard);
    }
}

// Unlike the other defaults, this one also writes without a definition: the series then becomes
// all zeros. ApplyDefinitionAnswers relies on that zero form to clear a series.
void CAssayParameterSetManagerEDT::ApplyDefaultStandardsSeries()
{
    const bool series = m_assayDefinition && m_assayDefinition->GetStandardList().HasDilutionParameters();
    SetStandardsSeriesDilutionFactor(series ? 10.0 : 0.0);
    SetStandardsSeriesNumberOfStandards(series ? 2u : 0u);
    SetStandardsSeriesInitialConcentration(0.0);
}

void CAssayParameterSetManagerEDT::ApplyDefaultACReplicates()
{
    if (m_assayDefinition)
        SetACReplicateCount(unsigned(m_assayDefinition->GetExternalControlList().m_nDefaultNumberOfReplicatesPositive));
}

void CAssayParameterSetManagerEDT::ApplyDefaultNTCReplicatesWithIC()
{
    if (!m_assayDefinition)
        return;
    // Both a negative control and an internal control reagent are needed, otherwise the count
    // becomes 0. The return above keeps DefinitionHasNegativeControl from reporting a missing
    // definition.
    const bool withIC = DefinitionHasNegativeControl() && AssayDefinitionHasInternalControlReagent();
    SetNTCReplicateCountWithIC(
        withIC ? unsigned(m_assayDefinition->GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithIC) : 0u);
}

// The internal control reagent plays no part here: a negative control in the definition is enough
// for its default count.
void CAssayParameterSetManagerEDT::ApplyDefaultNTCReplicatesWithoutIC()
{
    if (!m_assayDefinition)
        return;
    SetNTCReplicateCountWithoutIC(
        DefinitionHasNegativeControl()
            ? unsigned(m_assayDefinition->GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithoutIC)
            : 0u);
}

void CAssayParameterSetManagerEDT::ApplySingleReplicateCounts()
{
    if (!m_assayDefinition)
        return;
    const CStandardList& standards = m_assayDefinition->GetStandardList();
    const SNtcCountsAllowed allowed = AllowedNtcCounts(*m_assayDefinition);
    SetStandardReplicateCount(!standards.m_standards.isEmpty() || standards.HasDilutionParameters() ? 1u : 0u);
    SetACReplicateCount(1);
    // At most one of the two NTC counts becomes 1, and the one with IC takes precedence. If both
    // are allowed the counts are 1 and 0; if only the one without IC is allowed they are 0 and 1.
    SetNTCReplicateCountWithIC(allowed.withIC ? 1u : 0u);
    SetNTCReplicateCountWithoutIC(allowed.withoutIC && !allowed.withIC ? 1u : 0u);
}

// Collects the choices that the definition settles by itself. A field left unset means that the
// user's choice stays open.
SDefinitionAnswers CAssayParameterSetManagerEDT::GetDefinitionAnswers() const
{
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    // A definition that is not the one named in the set must not decide anything for it, so a
    // mismatch gives no answers at all.
    if (!m_assayDefinition || !pSet || m_assayDefinition->GetHeader().GetScriptName() != pSet->GetAssayDefinitionName())
        return {};
    const CAssayDefinition& definition = *m_assayDefinition;
    const bool ivd = definition.GetHeader().GetIvD();
    const bool madeOnInstrument = definition.GetMasterMix().m_bDoCreate;
    const CStandardList& standards = definition.GetStandardList();
    SDefinitionAnswers answers;
    // A definition without internal control forces "no", an IvD definition with one forces "yes",
    // and other definitions with one leave it open.
    if (!definition.UsesInternalControl())
        answers.samplesContainIC = false;
    else if (ivd)
        answers.samplesContainIC = true;
    // IvD with a mix not made on the instrument gives true; IvD with one made there gives false,
    // as does non-IvD with one not made there. Only non-IvD with a mix made on the instrument
    // stays open.
    if (ivd || !madeOnInstrument)
        answers.readyToUseMasterMix = ivd && !madeOnInstrument;
    // No dilution parameters rule a series out, mandatory ones require it, and optional ones leave
    // the field unset.
    if (!standards.HasDilutionParameters())
        answers.standardDilutionSeries = false;
    else if (!standards.GetDilutionParameters().m_bIsOptional)
        answers.standardDilutionSeries = true;
    if (IsCyclixDiscAssayDefinition())
        answers.normalization = false;
    return answers;
}

// Writes only the settled answers into the set and the manager's flags; whatever is unset keeps
// its present value.
void CAssayParameterSetManagerEDT::ApplyDefinitionAnswers()
{
    CAssayParameterSetEDT* pSet = EditedSetOrNull();
    const SDefinitionAnswers answers = GetDefinitionAnswers();
    if (!pSet)
        return;
    if (answers.samplesContainIC)
        pSet->SetSamplesContainIC(*answers.samplesContainIC);
    if (answers.readyToUseMasterMix)
        pSet->SetUseReadyToUseMasterMix(*answers.readyToUseMasterMix);
    if (answers.standardDilutionSeries) {
        m_useStandardDilutionSeries = *answers.standardDilutionSeries;
        // A definition without a series: the set's series is the zero one, as "No" leaves it.
        const CStandardsSeriesInfo series = pSet->GetStandardsSeriesInfo();
        // The series is rewritten only if something of it remains, for example factor 10.0 with 2
        // standards from an earlier definition. A series that is already zero causes no further
        // setter calls.
        if (!m_useStandardDilutionSeries
            && (series.GetDilutionFactor() != 0.0 || series.GetInitialConcentration() != 0.0
                || series.GetNumberOfStandards() != 0))
            ApplyDefaultStandardsSeries();
    }
    // SetUseNormalization is called only for a real change of the flag.
    if (answers.normalization && *answers.normalization != m_useNormalization)
        SetUseNormalization(*answers.normalization);
}

void CAssayParameterSetManagerEDT::SelectPositiveControls()
{
    if (!m_assayDefinition)
        return;
    // The loop runs over its own copy of the list, so selecting a control cannot change what is
    // being iterated. Fetching the list also fills the cache and the NTC name if they were still
    // missing.
    const QList<CExternalControl> controls = GetDefinitionControls();
    for (const CExternalControl& control : controls) {
        if (control.m_bIsPositive)
            SelectAssayControl(control, true);
    }
}

// ---- Output capacity and assay positions ----

int CAssayParameterSetManagerEDT::GetMaxSamplesPerOutputRack()
{
    const CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    const CPatternParameters pattern = pSet->GetPatternParameters();
    const auto blockSize = qsizetype(pattern.GetEluatePatternSize());
    // A set without an output format yet (a new one, as the pages are made) has no rack to look up.
    const QString outputFormat = pSet->GetOutputFormat();
    const CRackType* pRackType = outputFormat.isEmpty() ? nullptr
                                                        : CLabwareManager::GetInstance().FindRackType(outputFormat);
    // Without a custom pattern or a known rack the answer is 1. Past this point the block size is
    // at least 1, so the division below cannot be by zero.
    if (blockSize <= 0 || !pRackType)
        return 1;
    // The initial and final positions are taken once per rack, while the positions before and
    // after the eluates recur with each block.
    const qsizetype frame = pattern.InitialPattern().GetPositions().size()
                            + pattern.FinalPattern().GetPositions().size();
    const qsizetype block = pattern.BeforeEluatePattern().GetPositions().size() + blockSize
                            + pattern.AfterEluatePattern().GetPositions().size();
    // An overfull rack gives a negative number of blocks.
    const double blocks = std::floor(double(pRackType->GetPositionCount() - frame) / double(block));
    // Only eluate positions count as samples. With 96 positions, a frame of 4 and blocks of 1 + 8
    // + 1, 92 / 10 is rounded down to 9 blocks, giving 72. If the frame exceeds the rack by 4,
    // -0.4 becomes -1 block and the result is -8, so callers must expect negative values.
    return int(blockSize * qsizetype(blocks));
}

void CAssayParameterSetManagerEDT::GetAssayPositions(PatternPositions& positions)
{
    const CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    // Tested before the definition, so that a set without a custom pattern returns quietly even if
    // no definition is selected. In both early returns the caller's positions stay unchanged.
    if (pSet->GetPatternParameters().GetEluatePatternSize() == 0)
        return;
    if (!KSOFT_CHECK(m_assayDefinition))
        return;
    CollectPatternPositions(*pSet, *m_assayDefinition, positions);
}
} // namespace AcsEditor
