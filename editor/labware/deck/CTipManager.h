#pragma once

#include "editor/labware/address/CContainerAddr.h"
#include "editor/labware/address/CDeckCoordinate.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

#include <vector>

class CSlot;

// Knows the deck slots that hold tip racks. The step that fills the deck
// gives it its slots; until then it counts no tips.
class CTipManager : public CKTracerSupport
{
public:
    static CTipManager& Instance();

    const char* GetTracerCategory() const override { return "Inventory.TipManager"; }
    // The address and absolute position of the first position of the tip
    // slot's top rack; false without a tip slot or a rack on it.
    virtual bool GetFirstTipPosition(CContainerAddr& address, CDeckCoordinate& position) const;
    // The tips of the type on the tip racks of the tip rack slots.
    int CountTipsOfType(const QString& tipTypeId) const;

    void AddSlot(CSlot* slot) { m_slots.push_back(slot); }
    void SetTipSlot(CSlot* slot) { m_pTipSlot = slot; }
    // Forgets every slot (the deck is being refilled).
    void Clear();

private:
    CTipManager() = default;

    std::vector<CSlot*> m_slots;
    CSlot* m_pTipSlot = nullptr;
};
