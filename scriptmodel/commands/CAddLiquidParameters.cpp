/*
 * Holds, loads, saves and compares two flags and a version number. One flag,
 * UseImmersionDepthVolume, is also registered as an item under its name, by the address of the
 * member. Each constructor therefore registers the item anew for its own object, and copying takes
 * over the other's item states separately from the values.
 */
#include "CAddLiquidParameters.h"

#include "core/serialize/CSerializeItemMetaData.h"
#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
CAddLiquidParameters::CAddLiquidParameters()
{
    RegisterItems();
}

CAddLiquidParameters::CAddLiquidParameters(const CAddLiquidParameters& other)
    : ISerializedClass(other)
    , m_bEluateBufferTransferred(other.m_bEluateBufferTransferred)
    , m_bUseImmersionDepthVolume(other.m_bUseImmersionDepthVolume)
    , m_nVersion(other.m_nVersion)
{
    // The item must point at this object's flag, not at the other's; it is registered before the
    // states are assigned, so that the list already holds it.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CAddLiquidParameters& CAddLiquidParameters::operator=(const CAddLiquidParameters& other)
{
    if (this == &other)
        return *this;
    // The item registered at construction still points at this object's flag, so assignment copies
    // values and states without registering again.
    m_bEluateBufferTransferred = other.m_bEluateBufferTransferred;
    m_bUseImmersionDepthVolume = other.m_bUseImmersionDepthVolume;
    m_nVersion = other.m_nVersion;
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CAddLiquidParameters::~CAddLiquidParameters() = default;

void CAddLiquidParameters::RegisterItems()
{
    GetItemMetaDataList().Add(
        new CSerializeItemMetaData<bool>(QStringLiteral("UseImmersionDepthVolume"), &m_bUseImmersionDepthVolume));
}

bool CAddLiquidParameters::Serialize(ISerializer* serializer)
{
    if (serializer->IsLoading())
        serializer->SerializeInt("Version", &m_nVersion);
    serializer->SerializeBool("EluateBufferTransferred", &m_bEluateBufferTransferred);
    // The name matches the one in RegisterItems, and this is passed along for the registered flag
    // only; EluateBufferTransferred has no item.
    serializer->SerializeBool("UseImmersionDepthVolume", &m_bUseImmersionDepthVolume, this);
    return true;
}

bool CAddLiquidParameters::operator==(const CAddLiquidParameters& other) const
{
    return m_nVersion == other.m_nVersion && m_bEluateBufferTransferred == other.m_bEluateBufferTransferred
           && m_bUseImmersionDepthVolume == other.m_bUseImmersionDepthVolume;
}
} // namespace SCRIPTMODEL_NS
