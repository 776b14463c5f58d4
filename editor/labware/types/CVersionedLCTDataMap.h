#pragma once

#include "CVersionedLCTData.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <map>

// The data versions of a liquid container type, ascending by version number.
class CVersionedLCTDataMap : public ISerializedClass, public CKTracerSupport
{
public:
    const char* GetClassName() const override { return "VersionedLCTDataMap"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Inventory.Labwaremanager"; }

    // The data of the version, else (with a warning) that of version 1. Null
    // when neither exists: the fatal trace tells, and the caller answers false.
    const CVersionedLCTData* GetData(int version) const;
    // Enters a copy of the data as version 1 unless version 1 exists.
    void AddDefaultVersion(const CVersionedLCTData& data);
    // The versions' checks in ascending order, up to the first that fails.
    bool Check(QString& errors) const;

    const std::map<int, CVersionedLCTData>& GetVersions() const { return m_versions; }

private:
    std::map<int, CVersionedLCTData> m_versions;
};
