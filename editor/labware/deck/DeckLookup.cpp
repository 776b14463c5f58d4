/*
 * Resolves names for the address classes, a slot name to its number through the module and a
 * position name to its index through a rack type.
 */
#include "editor/labware/address/DeckLookup.h"

#include "CInstrument.h"
#include "CModule.h"
#include "CRack.h"
#include "CSlot.h"
#include "editor/labware/address/CContainerAddr.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CRackType.h"

bool DeckLookup::FindSlotNumber(int moduleId, const QString& slotName, int& slotNumber)
{
    const CModule* module = CInstrument::GetInstance().FindModule(moduleId);
    const CSlot* slot = module ? module->FindSlotByName(slotName) : nullptr;
    if (!slot)
        return false;
    // Written only on success; otherwise the caller's number stays as it was.
    slotNumber = slot->GetNumber();
    return true;
}

int CContainerAddr::FindPositionIndex(const CSlotAddr& slotAddr, const QString& positionName, const QString& rackTypeId)
{
    const CSlot* slot = CInstrument::GetInstance().FindSlot(slotAddr);
    if (!slot)
        return -1;
    const CRackType* rackType = nullptr;
    // Without a type id the top rack decides, so an empty slot gives -1. A given id is looked up
    // in the catalog, whether or not such a rack stands there.
    if (rackTypeId.isEmpty()) {
        rackType = slot->GetTopRackType();
    } else {
        rackType = CLabwareManager::GetInstance().FindRackType(rackTypeId);
    }
    if (!rackType)
        return -1;
    const int count = rackType->GetPositionCount();
    for (int index = 0; index < count; ++index) {
        CContainerPosOnRackType position;
        if (rackType->GetPosition(index, position) && position.GetPositionName() == positionName)
            return index;
    }
    return -1;
}
