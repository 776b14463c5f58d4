#pragma once

#include "CModule.h"
#include "CSlot.h"
#include "DeckRecords.h"
#include "InstrumentConfigRecords.h"
#include "editor/labware/address/CDeckCoordinate.h"

#include <QList>
#include <QRect>
#include <QString>

class CInstrument;

// Fills the deck model: its modules and slots, the portal arm with its
// working area and critical zones, the place map, the tip manager's slots and
// the barcode manager's entries. Racks and liquids are then placed through
// the slots and the deck's liquid operations.
class CDeckBuilder
{
public:
    explicit CDeckBuilder(CInstrument& deck);

    // Empties the deck, the tip manager and the barcode manager.
    void Reset();
    // A module of the id: a consumable drawer for 2, a waste drawer for 4, an
    // extractor for 6, a plain module otherwise. An existing module of the id
    // is replaced.
    CModule& AddModule(int moduleId, const QString& name, const CDeckCoordinate& referencePosition);
    CSlot& AddSlot(int moduleId, const SSlotDescription& description);
    void AddReferencePoint(int moduleId, const CReferencePoint& point);
    // The portal arm; the deck counts as configured from then on.
    void SetArm(const CArmType& armType, const QRect& workingArea);
    void SetFurtherRectangles(const QList<QRect>& rectangles);
    void AddCriticalZone(const CCriticalZone& zone);
    void SetStackOffset(int offset);
    // Reads the "PlaceToSlotAddrMap" element of an instrument configuration
    // file, with the deck as the reader's error handler.
    bool ReadPlaceMap(const QString& configurationFile);
    // Puts a rack of the type on top of the slot's stack, as a deck state
    // holds it (placing a rack on a slot otherwise replaces its racks).
    bool StackRack(CSlot& slot, const QString& rackTypeId);
    // The consumable drawer's slot lists (module 2 must be a consumable drawer).
    void AddCountingSlot(CSlot& slot);
    void AddSlotGroup(const std::vector<CSlot*>& members, bool excluded);
    void AddIndexedSlot(CSlot& slot);
    void AddSecondSlot(CSlot& slot);
    void AddTipManagerSlot(CSlot& slot);
    void SetTipManagerTipSlot(CSlot& slot);
    void AddBarcodeEntry(const QString& key, const QString& liquidId);

private:
    CConsumableDrawer* ConsumableDrawer() const;

    CInstrument& m_deck;
};
