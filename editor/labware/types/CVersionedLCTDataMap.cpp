/*
 * Keeps the versions of a liquid container type's data by number, looks them up with version 1 as
 * the fallback, and checks them. The first entry for a number wins, whether it came from loading
 * or from AddDefaultVersion, so the order of these calls decides which data version 1 holds.
 */
#include "CVersionedLCTDataMap.h"

#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"

bool CVersionedLCTDataMap::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading()) {
        for (auto& [version, data] : m_versions)
            serializer->SerializeObject("VersionedLCTData", &data);
        return false;
    }
    CVersionedLCTData data;
    if (serializer->SerializeObject("VersionedLCTData", &data)) {
        GetTracer().Debug("Found version %d for LiquidContainerType", data.GetVersionNumber());
        // emplace leaves an existing entry alone, so a second block with the same number is
        // dropped.
        m_versions.emplace(data.GetVersionNumber(), data);
    }
    return true;
}

const CVersionedLCTData* CVersionedLCTDataMap::GetData(int version) const
{
    if (const auto it = m_versions.find(version); it != m_versions.end())
        return &it->second;
    // The fallback is version 1, not the nearest number: with versions 1 and 3, a request for 2
    // gets 1.
    if (const auto it = m_versions.find(1); it != m_versions.end()) {
        GetTracer().Warn("Could not find version %d of LiquidContainerType, using default version %d", version, 1);
        return &it->second;
    }
    GetTracer().Fatal("Could not find a valid version of a LiquidContainerType (do not know which one)");
    return nullptr;
}

void CVersionedLCTDataMap::AddDefaultVersion(const CVersionedLCTData& data)
{
    if (m_versions.count(1)) {
        GetTracer().Warn("Default Version already defined, ignore second one");
        return;
    }
    CVersionedLCTData copy(data);
    // Renumbering the copy keeps its own version number equal to its map key.
    copy.SetVersionNumber(1);
    m_versions.emplace(1, copy);
}

bool CVersionedLCTDataMap::Check(QString& errors) const
{
    for (const auto& [version, data] : m_versions)
        if (!data.Check(errors))
            return false;
    return true;
}
