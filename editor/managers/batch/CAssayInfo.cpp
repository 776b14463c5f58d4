/*
 * Merges an assay definition with an assay parameter set into the data that batch planning works
 * from, and keeps such infos in a list keyed by assay name. Initialization first enters the
 * definition's controls and standards, then overwrites the selected ones with the set's values, so
 * the definition entries have to exist before any customizing. The dilution series is kept apart
 * from the definition's standards and joined to them only when the standards are asked for. The
 * initialized flag is raised at the end, after every check has passed.
 */
#include "editor/managers/batch/CAssayInfo.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "editor/managers/batch/BatchPlanningCodes.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "platform/klog/CKTracer.h"

namespace AcsEditor
{
namespace
{
// A replicate count that the set leaves "not set" plans no replicate.
unsigned int PlannedCount(unsigned int count)
{
    // The marker must not reach the planner as a number: COUNT_NOT_SET becomes 0, while a count of
    // 3 stays 3.
    return count == CAssayParameterSet::COUNT_NOT_SET ? 0u : count;
}

CControlsAndStandardsInfo MakeEntry(const QString& name, double concentration, bool optional, bool used,
                                    bool distribute)
{
    CControlsAndStandardsInfo entry;
    entry.SetName(name);
    entry.SetConcentration(concentration);
    entry.SetOptional(optional);
    entry.SetUsed(used);
    entry.SetDistributeToAllOutputPlates(distribute);
    return entry;
}
} // namespace

// Joins both sources in a local list, so the stored standards stay unchanged and repeated calls do
// not pile up series entries.
CControlsAndStandardsInfoList CAssayInfo::GetStandardsInfo() const
{
    // A series standard named like a standard of the definition is kept: both
    // are planned, told apart by their concentrations.
    CControlsAndStandardsInfoList standards = GetStandards();
    for (const CControlsAndStandardsInfo& entry : m_seriesStandards)
        standards.AppendInfo(entry);
    return standards;
}

// Looks the name up first, because the update needs the optional flag of the existing entry.
// Concentration and distribution come from the parameter set, and the entry is marked as used,
// which is how an optional control becomes part of the plan.
bool CAssayInfo::CustomizeEntry(CControlsAndStandardsInfoList& list, const QString& name, double concentration,
                                bool distribute, const QString& setName, const QString& definitionName,
                                const char* kind, const char* shortKind, CProcEvent& event)
{
    CControlsAndStandardsInfo existing;
    // Takes the outcome of the list calls, so the caller's event carries only the code set below.
    CProcEvent lookup;
    if (!list.GetInfo(name, existing, lookup)) {
        GetTracer().Error("Customizing %s %s from APS %s failed.", kind, CKTracer::Printable(name).constData(),
                          CKTracer::Printable(setName).constData());
        event.Set(BatchPlanningCodes::CONTROL_NOT_IN_DEFINITION, ERROR, name, setName);
        return false;
    }
    GetTracer().Debug("Overwriting %s %s in Assay Definition %s with %s from APS %s.", shortKind,
                      CKTracer::Printable(name).constData(), CKTracer::Printable(definitionName).constData(), shortKind,
                      CKTracer::Printable(setName).constData());
    list.UpdateInfo(MakeEntry(name, concentration, existing.IsOptional(), true, distribute), lookup);
    return true;
}

// Each failing check returns before the initialized flag is set, leaving the info uninitialized
// with whatever was filled in up to that point. Only the set's own controls and standards report
// through the event; an empty or duplicate name in the definition is traced and leaves the event
// untouched.
bool CAssayInfo::InitializeFromAssayParameterSet(const CAssayParameterSet& parameterSet,
                                                 const CAssayDefinition& definition, CProcEvent& event)
{
    if (IsInitialised()) {
        GetTracer().Warn("Assay Info has already been initialized. Second call to InitializeFromAssayParameterSet is "
                         "rejected.");
        return false;
    }
    const QString setName = parameterSet.GetAssayParameterSetName();
    const QString definitionName = definition.GetHeader().GetScriptName();
    // A name given beforehand wins over the set's name.
    if (GetAssayName().isEmpty())
        SetAssayName(setName);

    SetSampleReplicates(PlannedCount(parameterSet.GetSampleReplicateCount()));
    SetPositiveControlReplicates(PlannedCount(parameterSet.GetPosECReplicateCount()));
    SetNegativeControlReplicates(PlannedCount(parameterSet.GetNegECReplicateCount()));

    // An output pattern fixes the layout: with a pattern size above 0, the controls' distribution
    // can't be changed and additional controls are not allowed, even if the definition permits
    // both.
    const bool pattern = parameterSet.GetPatternParameters().GetEluatePatternSize() > 0;
    const QString unit = definition.GetOptions().GetConcentrationUnit().trimmed();
    const CExternalControlList& externalControls = definition.GetExternalControlList();
    const bool additionalAllowed = externalControls.m_additionalAssayControls.m_bAdditionalAssayControlsAllowed;
    Controls().SetProperties(unit, externalControls.m_bConcentrationChangeable,
                             externalControls.m_bDistributionSchemeChangeable && !pattern,
                             additionalAllowed && !pattern);
    NegativeControls().SetProperties(unit, externalControls.m_bConcentrationChangeable,
                                     externalControls.m_bDistributionSchemeChangeable && !pattern, false);

    // Receives the refusals of the list; its content is not passed on, the trace and the event
    // codes below stand in for it.
    CProcEvent refused;
    for (const CExternalControl& control : externalControls.m_controls) {
        // Mandatory controls start as used, optional ones as unused until the set selects them.
        CControlsAndStandardsInfo entry = MakeEntry(control.m_strName, control.m_dConcentration, control.m_bIsOptional,
                                                    !control.m_bIsOptional, control.m_bDistributeToAllOutputPlates);
        bool added = false;
        if (control.m_bIsPositive) {
            added = Controls().AddInfo(entry, refused);
        } else {
            // For controls that are not positive, the set's flag replaces the definition's
            // distribution setting.
            entry.SetDistributeToAllOutputPlates(parameterSet.GetDistributeNTCWithoutICToAllOutputPlates());
            added = NegativeControls().AddInfo(entry, refused);
        }
        if (!added) {
            GetTracer().Error(" Unable to initialize batch from AssayDefinition - empty or duplicate Control name '%s'",
                              CKTracer::Printable(control.m_strName).constData());
            return false;
        }
    }

    // Selected controls are searched among the positive ones only; a name not found there ends the
    // initialization with event 266010.
    for (const CAssayControl& control : parameterSet.GetSelectedAssayControls())
        if (!CustomizeEntry(Controls(), control.GetName(), control.GetConcentration(),
                            control.GetDistributeToAllOutputPlates(), setName, definitionName, "assay control",
                            "control", event))
            return false;

    // Additional controls are new entries, not overwrites, so a name already in the list is
    // refused. They are entered as optional and used at once.
    for (const CAdditionalAssayControl& control : parameterSet.GetAdditionalAssayControls()) {
        if (!Controls().AddInfo(MakeEntry(control.GetName(), control.GetConcentration(), true, true,
                                          control.GetDistributeToAllOutputPlates()),
                                refused)) {
            GetTracer().Error("Adding additional assay control %s from APS %s failed. Perhaps duplicate control name?",
                              CKTracer::Printable(control.GetName()).constData(),
                              CKTracer::Printable(setName).constData());
            event.Set(BatchPlanningCodes::ADDITIONAL_CONTROL_REFUSED, ERROR, control.GetName(), setName);
            return false;
        }
    }

    const CStandardList& standardList = definition.GetStandardList();
    Standards().SetProperties(unit, standardList.m_bConcentrationChangeable,
                              standardList.m_bDistributionSchemeChangeable, false);
    const CSelectedQuantificationStandardList& selectedStandards = parameterSet.GetSelectedQuantificationStandards();
    for (const CStandard& standard : standardList.m_standards) {
        // A mandatory standard is used even when the set does not select it. An optional one is
        // used only if selected: with optional S1 and S2 and only S2 selected, S1 is listed but
        // unused.
        const bool used = !standard.m_bIsOptional || selectedStandards.ContainsStandard(standard.m_strName);
        if (!Standards().AddInfo(MakeEntry(standard.m_strName, standard.m_dConcentration, standard.m_bIsOptional, used,
                                           standard.m_bDistributeToAllOutputPlates),
                                 refused)) {
            GetTracer().Error(
                " Unable to initialize batch from AssayDefinition - empty or duplicate Standard name '%s'",
                CKTracer::Printable(standard.m_strName).constData());
            return false;
        }
    }
    // Runs after the loop above has entered the definition's standards, since a selected standard
    // can only overwrite an existing entry.
    for (const CQuantificationStandard& standard : selectedStandards)
        if (!CustomizeEntry(Standards(), standard.GetName(), standard.GetConcentration(),
                            standard.GetDistributeToAllOutputPlates(), setName, definitionName, "standard", "standard",
                            event))
            return false;

    SetAssayControlReplicates(PlannedCount(parameterSet.GetACReplicateCount()));
    SetNTCReplicatesWithIC(PlannedCount(parameterSet.GetNTCReplicateCountWithIC()));
    SetNTCReplicatesWithoutIC(PlannedCount(parameterSet.GetNTCReplicateCountWithoutIC()));
    SetStandardReplicates(PlannedCount(parameterSet.GetStandardReplicateCount()));
    SetReadyToUseMasterMix(parameterSet.GetUseReadyToUseMasterMix());

    // The master mix's dye list: it holds the dyes of a file's older one-text
    // form as well, and files are written with the list alone.
    m_masterMixDyes.clear();
    for (const CDye& dye : definition.GetMasterMix().m_dyeList.GetDyes())
        m_masterMixDyes.append(dye.GetName());
    // The set's output format takes precedence; the definition's output plate is the fallback when
    // the set names none.
    m_strOutputLabware = parameterSet.GetOutputFormat().isEmpty() ? definition.GetLabwareOutputPlate()
                                                                  : parameterSet.GetOutputFormat();

    SetUsesInternalControl(definition.UsesInternalControl());
    SetSamplesContainIC(parameterSet.GetSamplesContainIC());
    SetIvD(definition.GetHeader().GetIvD());
    SetReadOnly(parameterSet.IsReadOnly());
    const bool seriesAllowed = standardList.HasDilutionParameters();
    SetDilutionParametersDefined(seriesAllowed);

    // Both sides must agree: a series in the set is ignored when the definition has no dilution
    // parameters. The series and its used flag are stored first because AddStandardsSeries reads
    // both and would otherwise derive nothing.
    if (seriesAllowed && parameterSet.IsStandardsSeriesPresent()) {
        m_standardsSeries = parameterSet.GetStandardsSeriesInfo();
        SetStandardsSeriesUsed(true);
        AddStandardsSeries(parameterSet, definition, event);
    }

    // Normalization counts as used exactly when the set names a normalization rack type.
    m_bNormalization = !parameterSet.GetNormalizationParameters().GetNormalizationRackType().isEmpty();
    SetInitialised(true);
    SetUsesOutputPattern(pattern);
    return true;
}

bool CAssayInfo::AddStandardsSeries(const CAssayParameterSet& /*parameterSet*/, const CAssayDefinition& definition,
                                    CProcEvent& /*event*/)
{
    // Clearing first lets a repeated call rebuild the series instead of doubling it, and leaves it
    // empty when the series is unused or has no standards.
    m_seriesStandards.clear();
    if (!IsStandardsSeriesUsed() || m_standardsSeries.GetNumberOfStandards() == 0)
        return true;
    const CDilutionParameters& dilution = definition.GetStandardList().GetDilutionParameters();
    // Name and concentration are taken by the same zero-based index, so they stay paired: a series
    // of three standards asks both sources for 0, 1 and 2. All entries share the distribution flag
    // of the series.
    for (unsigned int n = 0; n < m_standardsSeries.GetNumberOfStandards(); ++n) {
        // A factor of 0 is refused by the set's own checks; its standards keep 0.
        double concentration = 0.0;
        CProcEvent refused;
        m_standardsSeries.GetStandardConcentration(static_cast<int>(n), concentration, refused);
        m_seriesStandards.append(MakeEntry(dilution.GetStandardName(static_cast<int>(n)), concentration, true, true,
                                           m_standardsSeries.GetDistributeToAllOutputPlates()));
    }
    return true;
}

// Searches from the back, so the highest matching index is found first.
int CAssayInfoList::IndexOf(const QString& name) const
{
    for (int index = Size() - 1; index >= 0; --index)
        if (m_infos[static_cast<std::size_t>(index)].GetAssayName() == name)
            return index;
    return -1;
}

// Storing by name keeps names unique as long as entries are added here. The returned reference
// refers to the vector's element and may become invalid once another info is appended.
CAssayInfo& CAssayInfoList::SetAssayInfo(const CAssayInfo& info)
{
    const int index = IndexOf(info.GetAssayName());
    if (index < 0) {
        m_infos.emplace_back();
        m_infos.back() = info;
        return m_infos.back();
    }
    // Overwriting in place keeps the entry's index, so the order of the list does not change.
    CAssayInfo& entry = m_infos[static_cast<std::size_t>(index)];
    entry = info;
    return entry;
}
}
