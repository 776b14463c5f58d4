/*
 * Passes itself to the serializer as the factory of its entries, so loading and storing come back
 * through LoadElement and StoreElements, which leave the work on m_entries to the shared
 * EntryLists helpers.
 */
#include "editor/model/normalization/CVolumeRangePropertyList.h"

#include "editor/model/assay/EntryLists.h"

#include "core/serialize/BlankText.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

bool CVolumeRangePropertyList::Serialize(ISerializer* serializer)
{
    // A list without entries is written as an empty element.
    ClaimBlankText(serializer);
    serializer->SerializeList(kEntryName, this, nullptr);
    return true;
}

bool CVolumeRangePropertyList::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

// The class name is ignored: the list holds a single entry type, known by kEntryName.
bool CVolumeRangePropertyList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    return EntryLists::LoadEntry(serializer, kEntryName, m_entries);
}

bool CVolumeRangePropertyList::StoreElements(ISerializer* serializer, const char* name)
{
    return EntryLists::StoreEntries(serializer, name, kEntryName, m_entries);
}
