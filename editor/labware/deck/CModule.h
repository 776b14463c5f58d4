#pragma once

#include "CSlot.h"
#include "InstrumentConfigRecords.h"
#include "core/xmlbinding/CVolume.h"
#include "editor/labware/address/CContainerAddr.h"
#include "editor/labware/address/CDeckCoordinate.h"
#include "editor/labware/address/CSlotAddr.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CConsumableDrawer;
class CExtractor;
class CWasteDrawer;

// A module of the deck (a drawer, the extractor, the pipetter, the cartridge
// handler): its slots and its reference points.
class CModule : public CKTracerSupport
{
public:
    CModule(int moduleId, const QString& name, const CDeckCoordinate& referencePosition);
    ~CModule() override;
    CModule(const CModule&) = delete;
    CModule& operator=(const CModule&) = delete;

    const char* GetTracerCategory() const override { return "Inventory.Module"; }
    virtual const CConsumableDrawer* AsConsumableDrawer() const { return nullptr; }
    virtual const CWasteDrawer* AsWasteDrawer() const { return nullptr; }
    virtual const CExtractor* AsExtractor() const { return nullptr; }

    int GetId() const { return m_iId; }
    const QString& GetName() const { return m_strName; }
    const CDeckCoordinate& GetReferencePosition() const { return m_referencePosition; }

    // Adds a slot; the module owns it.
    CSlot& AddSlot(const SSlotDescription& description);
    void AddReferencePoint(const CReferencePoint& point);

    // The slot of the address's number, or null.
    CSlot* FindSlot(const CSlotAddr& address) const;
    CSlot* FindSlotByName(const QString& name) const;
    QList<CSlotAddr> GetSlotAddresses(int kind) const;
    QList<CSlot*> GetSlots(int kind) const;
    const std::vector<std::unique_ptr<CSlot>>& GetSlots() const { return m_slots; }

    CDeckCoordinate GetReferencePointDelta(const QString& referencePointName) const;
    // The position corrected by the named reference point's plane; the
    // pipetter and the cartridge handler leave positions unchanged.
    CDeckCoordinate AdjustAbsolutePosition(const QString& referencePointName, const CDeckCoordinate& position) const;
    const CReferencePointList& GetReferencePoints() const { return m_referencePoints; }

private:
    int m_iId;
    QString m_strName;
    CDeckCoordinate m_referencePosition;
    CReferencePointList m_referencePoints;
    std::vector<std::unique_ptr<CSlot>> m_slots;
};

// The extractor (module 6).
class CExtractor : public CModule
{
public:
    using CModule::CModule;
    const CExtractor* AsExtractor() const override { return this; }
};

// The consumable drawer (module 2): reagent, tip and cartridge racks.
class CConsumableDrawer : public CModule
{
public:
    // Slots that count together; an excluded group does not count.
    struct SSlotGroup
    {
        std::vector<CSlot*> members;
        bool excluded = false;
    };

    using CModule::CModule;
    const CConsumableDrawer* AsConsumableDrawer() const override { return this; }

    // The four lists the step that fills the deck gives (the slots are the module's).
    void AddCountingSlot(CSlot* slot) { m_countingSlots.push_back(slot); }
    void AddSlotGroup(const SSlotGroup& group) { m_slotGroups.push_back(group); }
    void AddIndexedSlot(CSlot* slot) { m_indexedSlots.push_back(slot); }
    void AddSecondSlot(CSlot* slot) { m_secondSlots.push_back(slot); }

    // Where the reagent stands and how much of it can be aspirated: first on
    // the slots of that name; only when none holds it, on the kind 4 slots of
    // the second list (found stays false then).
    void GetReagentPositionsAndUsableVolumes(const QString& slotName, const QString& reagentId, int trackEnd,
                                             int levelOffset, bool& found, QList<CContainerAddr>& addresses,
                                             std::vector<CVolume>& volumes) const;
    CSlot* GetSlot(int index) const;
    int GetSlotCount() const { return static_cast<int>(m_indexedSlots.size()); }
    void GetSlotReagentIds(int index, QStringList& reagentIds) const;
    const SSlotGroup* FindSlotGroup(const CSlot* slot) const;
    // The racks of the type on the counting slots of counting groups.
    int CountAvailableRacks(const QString& rackTypeId) const;

private:
    void CollectReagent(const CSlot& slot, const QString& reagentId, int trackEnd, int levelOffset,
                        QList<CContainerAddr>& addresses, std::vector<CVolume>& volumes) const;

    std::vector<CSlot*> m_countingSlots;
    std::vector<SSlotGroup> m_slotGroups;
    std::vector<CSlot*> m_indexedSlots;
    std::vector<CSlot*> m_secondSlots;
};

// The waste drawer (module 4): used cartridges.
class CWasteDrawer : public CModule
{
public:
    using CModule::CModule;
    const CWasteDrawer* AsWasteDrawer() const override { return this; }

    void CountCartridges(int& tubeCartridges, int& rodCoverCartridges) const;
};
