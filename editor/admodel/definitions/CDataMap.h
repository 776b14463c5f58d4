#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CKTracerSupport.h"
#include "scriptmodel/VersionCheck.h"

#include <QString>

#include <map>

namespace AcsEditor
{
// What the pipetting and mix option data maps and their entries share.
namespace DataMaps
{
// The version every map and entry writes; the lowest one that is read.
inline constexpr int kVersion = 2;
inline constexpr int kLowestVersion = 1;

// The version element of an element: writing sets the version to kVersion first. When the
// element was written or read, a version outside kLowestVersion..kVersion is traced at error
// level and answers false. A node that is not the version element leaves the version alone.
inline bool SerializeVersion(ISerializer* serializer, const CKTracer& tracer, const char* versionElement,
                             const char* elementName, int& version)
{
    if (!serializer->IsLoading())
        version = kVersion;
    if (!serializer->SerializeInt(versionElement, &version))
        return true;
    return SCRIPTMODEL_NS::IsLoadableVersion(tracer, elementName, version, kVersion, kLowestVersion,
                                             SCRIPTMODEL_NS::ENewerVersionText::WithoutColon);
}
} // namespace DataMaps

// Base of the entries of a data map: an entry reads and writes its own children, has no list
// for the factory and fails a node it cannot read, without a trace.
class CDataMapEntryBase : public ISerializedClass, public ISerializerFactory, public ILoaderErrorHandler
{
public:
    bool LoadElement(ISerializer* /*serializer*/, const char* /*className*/) override { return true; }
    bool StoreElements(ISerializer* /*serializer*/, const char* /*name*/) override { return true; }
    bool HandleNode(const char* /*name*/, const char* /*value*/) override { return false; }
};

// A data map: entries of TEntry ordered by liquid group name (ordinal, case-sensitive), entries
// of one name all kept in the order they were read; the root element TNames::kElement is signed.
// The version element TNames::kVersionElement comes first, then one TNames::kEntryElement per
// entry. Versions 1 and 2 are read, 2 is written. The entries change only by reading. The map
// traces under its element name.
template<typename TEntry, typename TNames>
class CDataMap : public ISerializedClass, public ISerializerFactory, public ILoaderErrorHandler, public CKTracerSupport
{
public:
    using CEntries = std::multimap<QString, TEntry>;

    // ISerializedClass
    const char* GetClassName() const override { return TNames::kElement; }
    bool Serialize(ISerializer* serializer) override
    {
        serializer->SetErrorHandler(this);
        if (!DataMaps::SerializeVersion(serializer, GetTracer(), TNames::kVersionElement, TNames::kElement, m_nVersion))
            return false;
        serializer->SerializeList(TNames::kEntryElement, this);
        return true;
    }
    bool IsSigned() const override { return true; }

    // ISerializerFactory: reads the current node, when it is an entry, into a default entry and
    // files a copy under its liquid group name, after the entries of that name read before.
    bool LoadElement(ISerializer* serializer, const char* /*className*/) override
    {
        TEntry entry;
        if (!serializer->SerializeObject(TNames::kEntryElement, &entry))
            return false;
        m_entries.emplace(entry.GetLiquidGroupName(), entry);
        return true;
    }
    // Writes every entry in the map's order under the name; true when every write was.
    bool StoreElements(ISerializer* serializer, const char* name) override
    {
        bool result = true;
        for (auto& filed : m_entries)
            result = serializer->SerializeObject(name, &filed.second) && result;
        return result;
    }
    // ILoaderErrorHandler: a node that cannot be read fails, without a trace.
    bool HandleNode(const char* /*name*/, const char* /*value*/) override { return false; }

    // CKTracerSupport
    const char* GetTracerCategory() const override { return TNames::kElement; }

    int GetVersion() const { return m_nVersion; }
    const CEntries& GetEntries() const { return m_entries; }

private:
    int m_nVersion = DataMaps::kVersion;
    CEntries m_entries;
};
} // namespace AcsEditor
