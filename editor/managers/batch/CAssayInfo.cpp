#include "editor/managers/batch/CAssayInfo.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "editor/managers/batch/BatchPlanningCodes.h"
#include "editor/managers/batch/CBatchAssayDefinition.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "platform/klog/CKTracer.h"

namespace
{
// A replicate count that the set leaves "not set" plans no replicate.
unsigned int PlannedCount(unsigned int count)
{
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

CControlsAndStandardsInfoList CAssayInfo::GetStandardsInfo() const
{
    CControlsAndStandardsInfoList standards = GetStandards();
    CProcEvent ignored;
    for (const CControlsAndStandardsInfo& entry : m_seriesStandards)
        standards.AddInfo(entry, ignored);
    return standards;
}

bool CAssayInfo::CustomizeEntry(CControlsAndStandardsInfoList& list, const QString& name, double concentration,
                                bool distribute, const QString& setName, const QString& definitionName,
                                const char* kind, const char* shortKind, CProcEvent& event)
{
    CControlsAndStandardsInfo existing;
    CProcEvent lookup;
    if (!list.GetInfo(name, existing, lookup)) {
        GetTracer().Error("Customizing %s %s from APS %s failed.", kind, qUtf8Printable(name), qUtf8Printable(setName));
        event.Set(BatchPlanningCodes::CONTROL_NOT_IN_DEFINITION, ERROR, name, setName);
        return false;
    }
    GetTracer().Debug("Overwriting %s %s in Assay Definition %s with %s from APS %s.", shortKind, qUtf8Printable(name),
                      qUtf8Printable(definitionName), shortKind, qUtf8Printable(setName));
    list.UpdateInfo(MakeEntry(name, concentration, existing.IsOptional(), true, distribute), lookup);
    return true;
}

bool CAssayInfo::InitializeFromAssayParameterSet(const CAssayParameterSet& parameterSet,
                                                 const CBatchAssayDefinition& definition, CProcEvent& event)
{
    if (IsInitialised()) {
        GetTracer().Warn("Assay Info has already been initialized. Second call to InitializeFromAssayParameterSet is "
                         "rejected.");
        return false;
    }
    const QString setName = parameterSet.GetAssayParameterSetName();
    if (GetAssayName().isEmpty())
        SetAssayName(setName);

    SetSampleReplicates(PlannedCount(parameterSet.GetSampleReplicateCount()));
    SetPositiveControlReplicates(PlannedCount(parameterSet.GetPosECReplicateCount()));
    SetNegativeControlReplicates(PlannedCount(parameterSet.GetNegECReplicateCount()));

    const bool pattern = parameterSet.GetPatternParameters().GetEluatePatternSize() > 0;
    const QString unit = definition.ConcentrationUnit.trimmed();
    Controls().SetProperties(unit, definition.ControlsConcentrationChangeable,
                             definition.ControlsDistributionSchemeChangeable && !pattern,
                             definition.AdditionalAssayControlsAllowed && !pattern);
    NegativeControls().SetProperties(unit, definition.ControlsConcentrationChangeable,
                                     definition.ControlsDistributionSchemeChangeable && !pattern, false);

    CProcEvent refused;
    for (const CBatchAssayDefinition::SExternalControl& control : definition.ExternalControls) {
        CControlsAndStandardsInfo entry = MakeEntry(control.Name, control.Concentration, control.IsOptional,
                                                    !control.IsOptional, control.DistributeToAllOutputPlates);
        bool added = false;
        if (control.IsPositive) {
            added = Controls().AddInfo(entry, refused);
        } else {
            entry.SetDistributeToAllOutputPlates(parameterSet.GetDistributeNTCWithoutICToAllOutputPlates());
            added = NegativeControls().AddInfo(entry, refused);
        }
        if (!added) {
            GetTracer().Error(" Unable to initialize batch from AssayDefinition - empty or duplicate Control name '%s'",
                              qUtf8Printable(control.Name));
            return false;
        }
    }

    for (const CAssayControl& control : parameterSet.GetSelectedAssayControls())
        if (!CustomizeEntry(Controls(), control.GetName(), control.GetConcentration(),
                            control.GetDistributeToAllOutputPlates(), setName, definition.Name, "assay control",
                            "control", event))
            return false;

    for (const CAdditionalAssayControl& control : parameterSet.GetAdditionalAssayControls()) {
        if (!Controls().AddInfo(MakeEntry(control.GetName(), control.GetConcentration(), true, true,
                                          control.GetDistributeToAllOutputPlates()),
                                refused)) {
            GetTracer().Error("Adding additional assay control %s from APS %s failed. Perhaps duplicate control name?",
                              qUtf8Printable(control.GetName()), qUtf8Printable(setName));
            event.Set(BatchPlanningCodes::ADDITIONAL_CONTROL_REFUSED, ERROR, control.GetName(), setName);
            return false;
        }
    }

    Standards().SetProperties(unit, definition.StandardsConcentrationChangeable,
                              definition.StandardsDistributionSchemeChangeable, false);
    const CSelectedQuantificationStandardList& selectedStandards = parameterSet.GetSelectedQuantificationStandards();
    for (const CBatchAssayDefinition::SStandard& standard : definition.Standards) {
        const bool used = !standard.IsOptional || selectedStandards.ContainsStandard(standard.Name);
        if (!Standards().AddInfo(MakeEntry(standard.Name, standard.Concentration, standard.IsOptional, used,
                                           standard.DistributeToAllOutputPlates),
                                 refused)) {
            GetTracer().Error(
                " Unable to initialize batch from AssayDefinition - empty or duplicate Standard name '%s'",
                qUtf8Printable(standard.Name));
            return false;
        }
    }
    for (const CQuantificationStandard& standard : selectedStandards)
        if (!CustomizeEntry(Standards(), standard.GetName(), standard.GetConcentration(),
                            standard.GetDistributeToAllOutputPlates(), setName, definition.Name, "standard", "standard",
                            event))
            return false;

    SetAssayControlReplicates(PlannedCount(parameterSet.GetACReplicateCount()));
    SetNTCReplicatesWithIC(PlannedCount(parameterSet.GetNTCReplicateCountWithIC()));
    SetNTCReplicatesWithoutIC(PlannedCount(parameterSet.GetNTCReplicateCountWithoutIC()));
    SetStandardReplicates(PlannedCount(parameterSet.GetStandardReplicateCount()));
    SetReadyToUseMasterMix(parameterSet.GetUseReadyToUseMasterMix());

    m_masterMixDyes = definition.MasterMixDyes;
    m_strOutputLabware = parameterSet.GetOutputFormat().isEmpty() ? definition.LabwareOutputPlate
                                                                  : parameterSet.GetOutputFormat();

    SetUsesInternalControl(definition.UsesInternalControl);
    SetSamplesContainIC(parameterSet.GetSamplesContainIC());
    SetIvD(definition.IvD);
    SetReadOnly(parameterSet.IsReadOnly());
    SetDilutionParametersDefined(definition.HasDilutionParameters);

    if (definition.HasDilutionParameters && parameterSet.IsStandardsSeriesPresent()) {
        m_standardsSeries = parameterSet.GetStandardsSeriesInfo();
        SetStandardsSeriesUsed(true);
        AddStandardsSeries(parameterSet, definition, event);
    }

    m_bNormalization = !parameterSet.GetNormalizationParameters().GetNormalizationRackType().isEmpty();
    SetInitialised(true);
    SetUsesOutputPattern(pattern);
    return true;
}

bool CAssayInfo::AddStandardsSeries(const CAssayParameterSet& /*parameterSet*/, const CBatchAssayDefinition& definition,
                                    CProcEvent& /*event*/)
{
    m_seriesStandards.clear();
    if (!IsStandardsSeriesUsed() || m_standardsSeries.GetNumberOfStandards() == 0)
        return true;
    for (unsigned int n = 0; n < m_standardsSeries.GetNumberOfStandards(); ++n) {
        // A factor of 0 is refused by the set's own checks; its standards keep 0.
        double concentration = 0.0;
        CProcEvent refused;
        m_standardsSeries.GetStandardConcentration(static_cast<int>(n), concentration, refused);
        m_seriesStandards.append(MakeEntry(definition.GetStandardSeriesName(n), concentration, true, true,
                                           m_standardsSeries.GetDistributeToAllOutputPlates()));
    }
    return true;
}

int CAssayInfoList::IndexOf(const QString& name) const
{
    for (int index = Size() - 1; index >= 0; --index)
        if (m_infos[static_cast<std::size_t>(index)].GetAssayName() == name)
            return index;
    return -1;
}

CAssayInfo& CAssayInfoList::SetAssayInfo(const CAssayInfo& info)
{
    const int index = IndexOf(info.GetAssayName());
    if (index < 0) {
        m_infos.emplace_back();
        m_infos.back() = info;
        return m_infos.back();
    }
    CAssayInfo& entry = m_infos[static_cast<std::size_t>(index)];
    entry = info;
    return entry;
}
