/*
 * Moves a whole assay definition between memory and XML, derives reaction volumes from its parts
 * and checks its replicate counts. Serialize walks the parts in one fixed sequence for both
 * directions, except that version, script items, adapters and history differ between loading and
 * storing. The volume getters add the master mix volume to that of a sample, standard or control.
 * Validate gathers its findings as events, while GetRefusals returns those that parts of the
 * definition kept.
 */
#include "editor/model/assaydefinition/CAssayDefinition.h"

#include "editor/model/common/DefinitionCodes.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

bool CAssayDefinition::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool loading = serializer->IsLoading();
    if (loading) {
        // The version read and the version written live in separate members, so a stored
        // definition carries the software version whatever version it was loaded with.
        serializer->SerializeInt("AssayDefinitionVersion", &m_nLoadedVersion);
        // The schema is not known yet at this point, because MasterMix is read further down, so
        // the script items are offered regardless of it. When storing, the type is already in
        // memory and only schema 3 writes them.
        serializer->SerializeObject("ScriptItemList", &m_scriptItemList);
    } else {
        serializer->SerializeInt("AssayDefinitionVersion", &m_nSoftwareVersion);
        if (IsMasterMixSchema3())
            serializer->SerializeObject("ScriptItemList", &m_scriptItemList);
    }
    serializer->SerializeObject("Header", &m_header);
    serializer->SerializeString("LabwareOutputPlate", &m_strLabwareOutputPlate);
    serializer->SerializeString("LabwareCategoryOutput", &m_strLabwareCategoryOutput);
    serializer->SerializeString("CyclerGroup", &m_strCyclerGroup);
    if (loading || !m_adapterList.IsEmpty())
        serializer->SerializeObject("AdapterList", &m_adapterList);
    serializer->SerializeObject("LiquidGroupList", &m_liquidGroups);
    serializer->SerializeObject("CoolingList", &m_coolingList);
    serializer->SerializeObject("Options", &m_options);
    serializer->SerializeObject("TimePeriodDefinitions", &m_timePeriods);
    serializer->SerializeObject("SampleOptions", &m_sampleOptions);
    serializer->SerializeObject("ExternalControlList", &m_externalControlList);
    serializer->SerializeObject("StandardList", &m_standardList);
    serializer->SerializeObject("MasterMix", &m_masterMix);

    if (loading) {
        CHistoryItem item;
        if (serializer->SerializeObject("HistoryItem", &item))
            m_history.append(item);
    } else {
        for (const CHistoryItem& entry : m_history) {
            // The serializer takes a pointer to a mutable object, while the history is walked as
            // const, so a copy of each entry is passed.
            CHistoryItem item(entry);
            serializer->SerializeObject("HistoryItem", &item);
        }
    }
    return true;
}

bool CAssayDefinition::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

bool CAssayDefinition::IsMasterMixSchema2() const
{
    return m_masterMix.m_destinationInfo.m_nType == CMasterMixDestinationInfo::Schema2;
}

bool CAssayDefinition::IsMasterMixSchema3() const
{
    return m_masterMix.m_destinationInfo.m_nType == CMasterMixDestinationInfo::Schema3;
}

bool CAssayDefinition::HasMatchingExternalControl() const
{
    // Matching means negative here: one control that is not positive is enough, and an empty list
    // answers false.
    for (const CExternalControl& control : m_externalControlList.m_controls)
        if (!control.m_bIsPositive)
            return true;
    return false;
}

double CAssayDefinition::GetSampleReactionVolume() const
{
    return m_masterMix.m_pipettingInfo.GetVolume() + m_sampleOptions.GetPipettingInfo().GetVolume();
}

double CAssayDefinition::GetStandardReactionVolume() const
{
    return m_masterMix.m_pipettingInfo.GetVolume() + m_standardList.m_pipettingInfo.GetVolume();
}

double CAssayDefinition::GetControlReactionVolume(const QString& controlName) const
{
    const CExternalControl* control = m_externalControlList.FindControl(controlName);
    // An unknown control name gives -1.0 instead of a volume, so callers must test for it before
    // calculating further. With a master mix volume of 15 and a control volume of 10 the result is
    // 25.
    if (!control)
        return -1.0;
    return m_masterMix.m_pipettingInfo.GetVolume() + control->m_pipettingInfo.GetVolume();
}

QStringList CAssayDefinition::GetMasterMixDyes() const
{
    // The separator is a comma followed by a space: "A, B" gives two names, but "A,B" stays one.
    // An empty text gives a list with one empty name, not an empty list.
    return m_masterMix.m_strDyes.split(QStringLiteral(", "));
}

QList<CProcEvent> CAssayDefinition::GetRefusals() const
{
    return m_timePeriods.GetRefusals() + m_masterMix.m_extraVolumeList.GetRefusals();
}

bool CAssayDefinition::Validate(QList<CProcEvent>& events) const
{
    using namespace DefinitionCodes;
    const QString scriptName = m_header.GetScriptName();
    bool valid = true;
    // Each finding is appended and the checks go on, so one call can report several. The events
    // passed in are not cleared, which makes the return value, not an empty list, the sign of a
    // valid definition.
    const auto finding = [&](int code, const QVariant& p2 = QVariant(), const QVariant& p3 = QVariant()) {
        CProcEvent event;
        event.Set(code, ERROR, scriptName, p2, p3);
        events.append(event);
        valid = false;
    };

    const int samples = m_sampleOptions.GetDefaultNumberOfReplicates();
    const int positive = m_externalControlList.m_nDefaultNumberOfReplicatesPositive;
    const int negativeWithIC = m_externalControlList.m_nDefaultNumberOfReplicatesNegativeWithIC;
    const int negativeWithoutIC = m_externalControlList.m_nDefaultNumberOfReplicatesNegativeWithoutIC;
    const int standards = m_standardList.m_nDefaultNumberOfReplicates;

    if (samples == 0)
        finding(NO_SAMPLE_REPLICATES);

    // Without a negative control both negative counts must be 0. With one, the internal control
    // decides which count is required. For example, with a negative control, no internal control,
    // 2 replicates with IC and 0 without, both checks of the last branch report.
    if (!HasMatchingExternalControl()) {
        if (negativeWithIC != 0)
            finding(NEGATIVE_REPLICATES_WITHOUT_NEGATIVE_CONTROL,
                    QStringLiteral("DefaultNumberOfReplicatesNegativeWithIC"));
        if (negativeWithoutIC != 0)
            finding(NEGATIVE_REPLICATES_WITHOUT_NEGATIVE_CONTROL,
                    QStringLiteral("DefaultNumberOfReplicatesNegativeWithoutIC"));
    } else if (UsesInternalControl()) {
        if (negativeWithIC <= 0)
            finding(NO_NEGATIVE_REPLICATES_WITH_IC);
    } else {
        if (negativeWithIC != 0)
            finding(NEGATIVE_REPLICATES_WITH_IC_WITHOUT_IC, QStringLiteral("DefaultNumberOfReplicatesNegativeWithIC"));
        if (negativeWithoutIC <= 0)
            finding(NO_NEGATIVE_REPLICATES_WITHOUT_IC);
    }

    const std::pair<int, int> limits[] = {
        {TOO_MANY_SAMPLE_REPLICATES, samples},
        {TOO_MANY_POSITIVE_REPLICATES, positive},
        {TOO_MANY_NEGATIVE_REPLICATES_WITH_IC, negativeWithIC},
        {TOO_MANY_NEGATIVE_REPLICATES_WITHOUT_IC, negativeWithoutIC},
        {TOO_MANY_STANDARD_REPLICATES, standards},
    };
    // A count equal to kMaxReplicates passes; one more is reported together with the limit. This
    // runs apart from the checks above, so the same count can lead to two findings.
    for (const auto& [code, count] : limits)
        if (count > kMaxReplicates)
            finding(code, count, kMaxReplicates);
    return valid;
}
