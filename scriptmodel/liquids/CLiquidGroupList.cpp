/*
 * Keeps the liquid groups in document order and reads or writes them as a versioned list.
 * Serialize settles the version first, then SerializeList works through LoadElement or
 * StoreElements, which delegate each group's content to CLiquidGroup. The build decides whether
 * the version is copied on assignment and raised on writing, and whether groups can be looked up
 * by name.
 */
#include "CLiquidGroupList.h"

#include "scriptmodel/VersionCheck.h"

#include "core/serialize/CSerializeVersionItemMetaData.h"
#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"

namespace SCRIPTMODEL_NS
{
CLiquidGroupList::CLiquidGroupList()
{
    RegisterItems();
}

CLiquidGroupList::CLiquidGroupList(const CLiquidGroupList& other)
    : ISerializedClass(other)
    , ISerializerFactory(other)
    , ILoaderErrorHandler(other)
    , CKTracerSupport(other)
    , m_nLiquidGroupListVersion(other.m_nLiquidGroupListVersion)
    , m_bValid(other.m_bValid)
    , m_liquidGroups(other.m_liquidGroups)
{
    // The version item must point at this object's member, so it is registered anew before the
    // states are copied.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CLiquidGroupList& CLiquidGroupList::operator=(const CLiquidGroupList& other)
{
    if (this == &other)
        return *this;
    m_liquidGroups = other.m_liquidGroups;
    if constexpr (kEditorBuild)
        m_nLiquidGroupListVersion = other.m_nLiquidGroupListVersion;
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CLiquidGroupList::~CLiquidGroupList() = default;

void CLiquidGroupList::RegisterItems()
{
    GetItemMetaDataList().Add(new CSerializeVersionItemMetaData(QStringLiteral("LiquidGroupListVersion"),
                                                                &m_nLiquidGroupListVersion, &GetItemMetaDataList()));
}

bool CLiquidGroupList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // The editor stores the current version even if the list was read as version 1; the other
    // build writes the number it holds. This has to happen before SerializeInt passes the member
    // on.
    if (kEditorBuild && !serializer->IsLoading())
        m_nLiquidGroupListVersion = kVersion;
    if (serializer->SerializeInt("LiquidGroupListVersion", &m_nLiquidGroupListVersion, this) && serializer->IsLoading()
        && !IsLoadableVersion(GetTracer(), "LiquidGroupList", m_nLiquidGroupListVersion, kVersion, kLowestVersion,
                              ENewerVersionText::WithColon)) {
        // Returning here keeps the groups of a refused version from being read.
        m_bValid = false;
        return false;
    }
    serializer->SerializeList("LiquidGroup", this);
    return true;
}

bool CLiquidGroupList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    CLiquidGroup group;
    if (!serializer->SerializeObject("LiquidGroup", &group))
        return false;
    // Groups already in the list stay, and the new one goes behind them.
    m_liquidGroups.push_back(group);
    return true;
}

bool CLiquidGroupList::StoreElements(ISerializer* serializer, const char* /*name*/)
{
    bool result = true;
    for (CLiquidGroup& group : m_liquidGroups)
        result = serializer->SerializeObject("LiquidGroup", &group) && result;
    return result;
}

bool CLiquidGroupList::HandleNode(const char* /*name*/, const char* /*value*/)
{
    return false;
}

#if SCRIPTMODEL_EDITOR_BUILD
CLiquidGroup* CLiquidGroupList::FindLiquidGroup(const QString& name)
{
    // An empty name ends the search early, so a group without a name is never returned.
    if (name.isEmpty()) {
        GetTracer().Warn("Find liquid group failed because given liquid group name is empty");
        return nullptr;
    }
    // The pointer leads into m_liquidGroups and becomes invalid when the vector reallocates, is
    // cleared or is assigned.
    for (CLiquidGroup& group : m_liquidGroups)
        if (group.GetLiquidGroupName() == name)
            return &group;
    GetTracer().Error("Cannot find LiquidGroup %s in liquid group list", CKTracer::Printable(name).constData());
    return nullptr;
}
#endif
} // namespace SCRIPTMODEL_NS
