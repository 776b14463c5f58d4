/*
 * Moves custom slot assignments between a serializer and memory, with the same Serialize methods
 * serving both directions, and answers slot queries from the result. The outer object hands over
 * to the list and the list to each slot, whose address text becomes the map key. A lookup
 * therefore succeeds only when CSlotAddr::ToString gives exactly the text that was loaded.
 */
#include "CCustomRackToSlotAssignments.h"

#include "CatalogErrorHandler.h"
#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/address/CSlotAddr.h"

bool CCustomRackToSlotAssignments::CAssignedSlot::Serialize(ISerializer* serializer)
{
    serializer->SerializeString("SlotAddr", &m_strSlotAddr);
    serializer->SerializeBool("IsHanging", &m_bIsHanging);
    serializer->SerializeInt("OffsetZ", &m_iOffsetZ);
    return true;
}

bool CCustomRackToSlotAssignments::CAssignedSlotsList::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading()) {
        for (auto& [address, slot] : m_slots)
            serializer->SerializeObject("AssignedSlot", &slot);
        return true;
    }
    CAssignedSlot slot;
    // A slot that fails to read adds nothing, and emplace leaves an existing key alone, so a
    // repeated address cannot replace the mounting loaded before it.
    if (serializer->SerializeObject("AssignedSlot", &slot))
        m_slots.emplace(slot.GetSlotAddr(), slot);
    return true;
}

bool CCustomRackToSlotAssignments::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(CatalogErrorHandler());
    serializer->SerializeString("RackTypeId", &m_strRackTypeId);
    serializer->SerializeObject("AssignedSlotsList", &m_assignedSlots);
    return true;
}

QStringList CCustomRackToSlotAssignments::GetAssignedSlotAddrs() const
{
    QStringList addresses;
    for (const auto& [address, slot] : m_assignedSlots.m_slots)
        addresses << address;
    return addresses;
}

bool CCustomRackToSlotAssignments::GetAssignedSlot(const CSlotAddr& slotAddr, bool& isHanging, int& offsetZ) const
{
    const auto it = m_assignedSlots.m_slots.find(slotAddr.ToString());
    if (it == m_assignedSlots.m_slots.end())
        return false;
    isHanging = it->second.IsHanging();
    offsetZ = it->second.GetOffsetZ();
    return true;
}
