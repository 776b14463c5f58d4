/*
 * Finds the first tip position and counts tips through one shared instance that only borrows its
 * slot pointers, so Clear has to run before those slots are destroyed.
 */
#include "CTipManager.h"

#include "CRack.h"
#include "CSlot.h"

CTipManager& CTipManager::Instance()
{
    static CTipManager manager;
    return manager;
}

bool CTipManager::GetFirstTipPosition(CContainerAddr& address, CDeckCoordinate& position) const
{
    const CRack* rack = m_pTipSlot ? m_pTipSlot->GetTopRack() : nullptr;
    const CContainerPosition* first = rack ? rack->GetContainerPosition(0) : nullptr;
    if (!first)
        return false;
    address = first->GetContainerAddr();
    position = first->GetAbsolutePosition(true);
    return true;
}

int CTipManager::CountTipsOfType(const QString& tipTypeId) const
{
    int count = 0;
    for (const CSlot* slot : m_slots) {
        // SetRack switches this kind on group 6 slots, so they count only while set to tip racks,
        // and then only with their top rack.
        if (slot->GetKind() != CSlot::eKindGroupSixTipRacks)
            continue;
        const CRack* rack = slot->GetTopRack();
        const CTipRack* tipRack = rack ? rack->AsTipRack() : nullptr;
        if (tipRack && tipRack->GetTipTypeId() == tipTypeId)
            count += tipRack->GetContainerCount();
    }
    return count;
}

void CTipManager::Clear()
{
    m_slots.clear();
    m_pTipSlot = nullptr;
}
