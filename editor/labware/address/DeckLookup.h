#pragma once

#include <QString>

// The named forms of slot and container addresses resolve on the process's
// deck model; this is the one place that asks it.
namespace DeckLookup
{
// The number of the slot of that name in the module; false when the deck
// holds no such module or slot.
bool FindSlotNumber(int moduleId, const QString& slotName, int& slotNumber);
} // namespace DeckLookup
