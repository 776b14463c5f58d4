/*
 * Reads and writes the reagents through serializer callbacks: Serialize hands the list itself to
 * SerializeList, and LoadElement and StoreElements pass the entries on to the EntryLists helpers.
 */
#include "editor/model/assay/CReagentList.h"

#include "editor/model/assay/EntryLists.h"

#include "scriptmodel/BlankText.h"

#include "core/xmlbinding/ISerializer.h"

#include <algorithm>

bool CReagentList::Serialize(ISerializer* serializer)
{
    // A list without reagents is written as an empty element.
    SCRIPTMODEL_NS::ClaimBlankText(serializer);
    serializer->SerializeList("Reagent", this);
    return true;
}

bool CReagentList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    return EntryLists::LoadEntry(serializer, "Reagent", m_reagents);
}

bool CReagentList::StoreElements(ISerializer* serializer, const char* name)
{
    return EntryLists::StoreEntries(serializer, name, "Reagent", m_reagents);
}

bool CReagentList::HasInternalControl() const
{
    // An empty list answers false. CMasterMix relies on this answer when it decides whether to
    // write the split-volume pipetting.
    return std::any_of(m_reagents.cbegin(), m_reagents.cend(),
                       [](const CReagent& reagent) { return reagent.m_bIsInternalControl; });
}
