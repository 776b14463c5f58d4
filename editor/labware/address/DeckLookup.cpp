#include "editor/labware/address/CContainerAddr.h"
#include "editor/labware/address/DeckLookup.h"

// Nothing in the suite fills a deck model yet, so no slot or position is
// known by name: only the "#" forms of addresses parse.

bool DeckLookup::FindSlotNumber(int /*moduleId*/, const QString& /*slotName*/, int& /*slotNumber*/)
{
    return false;
}

int CContainerAddr::FindPositionIndex(const CSlotAddr& /*slot*/, const QString& /*positionName*/,
                                      const QString& /*rackTypeId*/)
{
    return -1;
}
