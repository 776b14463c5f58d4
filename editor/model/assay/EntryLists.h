#pragma once

#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/ISerializer.h"

#include <QList>

#include <cstring>

// The entries of the lists of an assay definition: each entry is an Object
// element of the list's entry name.
namespace EntryLists
{
// Reads the current node into a fresh default entry and appends it. An entry
// that cannot be read is not appended and fails the node, so that no entry of
// a document vanishes while its load reports success.
template<typename T>
bool LoadEntry(ISerializer* serializer, const char* entryName, QList<T>& entries)
{
    T entry;
    if (!serializer->SerializeObject(entryName, &entry))
        return false;
    entries.append(entry);
    return true;
}

// Writes every entry in list order when name is the entry name (the logical
// AND of the writes); any other name writes nothing and answers true.
template<typename T>
bool StoreEntries(ISerializer* serializer, const char* name, const char* entryName, QList<T>& entries)
{
    if (!name || std::strcmp(name, entryName) != 0)
        return true;
    bool result = true;
    for (T& entry : entries)
        result = serializer->SerializeObject(entryName, &entry) && result;
    return result;
}
// The same for entries that keep the event of a value they refused
// (GetRefusal): the events of the entries that fail are appended to refusals.
template<typename T>
bool LoadEntry(ISerializer* serializer, const char* entryName, QList<T>& entries, QList<CProcEvent>& refusals)
{
    T entry;
    if (serializer->SerializeObject(entryName, &entry)) {
        entries.append(entry);
        return true;
    }
    if (entry.GetRefusal().IsSet())
        refusals.append(entry.GetRefusal());
    return false;
}

template<typename T>
bool StoreEntries(ISerializer* serializer, const char* name, const char* entryName, QList<T>& entries,
                  QList<CProcEvent>& refusals)
{
    if (!name || std::strcmp(name, entryName) != 0)
        return true;
    bool result = true;
    for (T& entry : entries) {
        if (serializer->SerializeObject(entryName, &entry))
            continue;
        result = false;
        if (entry.GetRefusal().IsSet())
            refusals.append(entry.GetRefusal());
    }
    return result;
}
} // namespace EntryLists
