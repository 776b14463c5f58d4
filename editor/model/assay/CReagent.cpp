/*
 * Binds the fields of a reagent to their XML elements and keeps its item states in step when it is
 * copied. Each constructor registers the cLLD z shift with the object's own metadata list, and
 * copying carries over the item states apart from the values. One Serialize serves both
 * directions.
 */
#include "editor/model/assay/CReagent.h"

#include "core/serialize/CSerializeItemMetaData.h"

#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"

CReagent::CReagent()
{
    m_pipettingInfo.SetContext(SCRIPTMODEL_NS::contexts::kReagent);
    RegisterItems();
}

CReagent::CReagent(const CReagent& other)
    : CAssayRecord(other)
    , m_strName(other.m_strName)
    , m_labwareList(other.m_labwareList)
    , m_pipettingInfo(other.m_pipettingInfo)
    , m_bIsInternalControl(other.m_bIsInternalControl)
    , m_uClldZShift(other.m_uClldZShift)
    , m_bSkipMiniInventoryScan(other.m_bSkipMiniInventoryScan)
{
    // The registered item points at this object's own m_uClldZShift, so a copy registers its own.
    // The states follow afterwards, when there is an item to take them.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CReagent& CReagent::operator=(const CReagent& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_labwareList = other.m_labwareList;
    m_pipettingInfo = other.m_pipettingInfo;
    m_bIsInternalControl = other.m_bIsInternalControl;
    m_uClldZShift = other.m_uClldZShift;
    m_bSkipMiniInventoryScan = other.m_bSkipMiniInventoryScan;
    // Nothing is registered here: the item from construction still points at this object's member
    // and takes over only the state.
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

bool CReagent::operator==(const CReagent& other) const
{
    return m_strName == other.m_strName && m_labwareList.GetStrings() == other.m_labwareList.GetStrings()
           && m_pipettingInfo == other.m_pipettingInfo && m_bIsInternalControl == other.m_bIsInternalControl
           && m_uClldZShift == other.m_uClldZShift;
}

CReagent::~CReagent() = default;

void CReagent::RegisterItems()
{
    GetItemMetaDataList().Add(new CSerializeItemMetaData<unsigned int>(QStringLiteral("cLLDzShift"), &m_uClldZShift));
}

bool CReagent::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // m_pipettingInfo is public and may have been replaced since construction, so the reagent
    // context is set again before writing.
    if (!serializer->IsLoading())
        m_pipettingInfo.SetContext(SCRIPTMODEL_NS::contexts::kReagent);
    serializer->SerializeString("Name", &m_strName);
    serializer->SerializeObject("LabwareList", &m_labwareList);
    serializer->SerializeObject("PipettingInfo", &m_pipettingInfo);
    serializer->SerializeBool("IsInternalControl", &m_bIsInternalControl);
    serializer->SerializeUInt("cLLDzShift", &m_uClldZShift, this);
    serializer->SerializeBool("SkipMiniInventoryScan", &m_bSkipMiniInventoryScan);
    return true;
}
