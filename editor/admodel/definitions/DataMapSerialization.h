#pragma once

#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"
#include "scriptmodel/VersionCheck.h"

#include <QString>

#include <map>

namespace AcsEditor
{
// The steps that the pipetting and mix option data maps and their entries share.
namespace DataMaps
{
// The version every map and entry writes; the lowest one that is read.
inline constexpr int kVersion = 2;
inline constexpr int kLowestVersion = 1;

// The version element of an element: writing sets the version to kVersion first. When the
// element was written or read, a version outside kLowestVersion..kVersion is traced at error
// level and answers false. A version element that the node is not leaves the version alone.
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

// Reads the current node, when it is an entry element, into a default entry and files a copy
// under the entry's liquid group name, after the entries of that name read before.
template<typename TEntry>
bool LoadEntry(ISerializer* serializer, const char* entryName, std::multimap<QString, TEntry>& entries)
{
    TEntry entry;
    if (!serializer->SerializeObject(entryName, &entry))
        return false;
    entries.emplace(entry.GetLiquidGroupName(), entry);
    return true;
}

// Writes every entry in the map's order under the name; true when every write was.
template<typename TEntry>
bool StoreEntries(ISerializer* serializer, const char* name, std::multimap<QString, TEntry>& entries)
{
    bool result = true;
    for (auto& filed : entries)
        result = serializer->SerializeObject(name, &filed.second) && result;
    return result;
}
} // namespace DataMaps
} // namespace AcsEditor
