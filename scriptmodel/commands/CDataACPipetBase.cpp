/*
 * Serializes, compares and copies the state the pipetting commands share. Reading and writing go
 * through the item part first and then the two parameter sets; the liquid group counts in
 * comparison and assignment but is not serialized here.
 */
#include "CDataACPipetBase.h"

#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
bool CDataACPipetBase::CheckVersion(const QString& /*name*/, int lowestVersion)
{
    return CDataItem::CheckVersion(QStringLiteral("ScriptItem"), lowestVersion);
}

bool CDataACPipetBase::Serialize(ISerializer* serializer)
{
    // A failure in the item part ends the call before either parameter set is touched.
    if (!CDataItem::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
#if !SCRIPTMODEL_EDITOR_BUILD
    // The Version value is read into a local and dropped, so it changes nothing in the command;
    // writing adds no such item here.
    if (serializer->IsLoading()) {
        int legacy = 0;
        serializer->SerializeInt("Version", &legacy);
    }
#endif
    serializer->SerializeObject("PipetParamSet", &m_pipetParameters);
    serializer->SerializeObject("TipUsageParamSet", &m_tipUsageParameters);
    return true;
}

bool CDataACPipetBase::IsEqualPipetting(const CDataACPipetBase* other) const
{
    if (other == this)
        return true;
    return other && IsEqualItem(other) && m_liquidGroup == other->m_liquidGroup
           && m_pipetParameters == other->m_pipetParameters && m_tipUsageParameters == other->m_tipUsageParameters;
}

#if SCRIPTMODEL_EDITOR_BUILD
void CDataACPipetBase::AssignPipetting(const CDataACPipetBase& other)
{
    Assign(other);
    m_liquidGroup = other.m_liquidGroup;
    m_liquidGroup.AssignItemStates(other.m_liquidGroup.GetItemMetaDataList());
    m_pipetParameters = other.m_pipetParameters;
    m_tipUsageParameters = other.m_tipUsageParameters;
}
#endif

#if !SCRIPTMODEL_EDITOR_BUILD
bool CDataACPipetBase::IsCompatible(const IScriptItem* other) const
{
    return CommandOf<CDataACPipetBase>(other) != nullptr;
}
#endif
} // namespace SCRIPTMODEL_NS
