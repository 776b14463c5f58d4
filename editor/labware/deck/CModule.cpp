/*
 * Keeps the slots and reference points of a deck module and answers searches over them, with extra
 * counting and reagent searches for the two drawer kinds. The module owns its slots, while the
 * consumable drawer's lists and groups hold plain pointers to them. Those lists must therefore be
 * filled after the slots exist, and a search sees only the slots that its own list names. Reagent
 * and cartridge counts are worked out from the racks on each call, so nothing has to be kept in
 * step when racks change.
 */
#include "CModule.h"

#include "CContainerPosition.h"
#include "CRack.h"
#include "editor/labware/types/CRackType.h"
#include "platform/klog/CKTracer.h"

CModule::CModule(int moduleId, const QString& name, const CDeckCoordinate& referencePosition)
    : m_iId(moduleId), m_strName(name), m_referencePosition(referencePosition)
{}

CModule::~CModule() = default;

CSlot& CModule::AddSlot(const SSlotDescription& description)
{
    // Each slot is allocated on its own, so the returned reference and the pointers in the
    // drawer's lists stay valid when the vector grows.
    m_slots.push_back(std::make_unique<CSlot>(this, description));
    return *m_slots.back();
}

void CModule::AddReferencePoint(const CReferencePoint& point)
{
    // The point is copied so that it can carry this module's name while the caller's object stays
    // unchanged.
    CReferencePoint copy(point);
    copy.m_strModuleName = m_strName;
    m_referencePoints.Append(copy);
}

CSlot* CModule::FindSlot(const CSlotAddr& address) const
{
    for (const auto& slot : m_slots)
        if (slot->GetNumber() == address.GetSlotNumber())
            return slot.get();
    return nullptr;
}

CSlot* CModule::FindSlotByName(const QString& name) const
{
    for (const auto& slot : m_slots)
        if (slot->GetName() == name)
            return slot.get();
    return nullptr;
}

QList<CSlotAddr> CModule::GetSlotAddresses(int kind) const
{
    QList<CSlotAddr> addresses;
    for (const CSlot* slot : GetSlots(kind))
        addresses << slot->GetSlotAddr();
    return addresses;
}

QList<CSlot*> CModule::GetSlots(int kind) const
{
    QList<CSlot*> slotList;
    for (const auto& slot : m_slots)
        if (slot->GetKind() == kind)
            slotList << slot.get();
    return slotList;
}

CDeckCoordinate CModule::GetReferencePointDelta(const QString& referencePointName) const
{
    return m_referencePoints.GetReferencePointDelta(referencePointName);
}

CDeckCoordinate CModule::AdjustAbsolutePosition(const QString& referencePointName,
                                                const CDeckCoordinate& position) const
{
    // These two modules return before the lookup, so an unknown reference point name logs no error
    // for them.
    if (m_iId == eModulePipetter || m_iId == eModuleCartridgeHandler)
        return position;
    const int index = m_referencePoints.IndexOf(referencePointName);
    if (index < 0) {
        GetTracer().Error(
            "Unable to adjust absolute position (%d, %d, %d) because reference point %s on module %s does "
            "not exist. Unchanged position is returned instead.",
            position.GetX(), position.GetY(), position.GetZ(), CKTracer::Printable(referencePointName).constData(),
            CKTracer::Printable(m_strName).constData());
        return position;
    }
    return m_referencePoints.AdjustPosition(index, position);
}

// Appends to both lists without clearing them, so that the caller can gather several slots. Only
// the top rack of the slot is searched. Address and volume are added together, which keeps entry n
// of one list matched to entry n of the other.
void CConsumableDrawer::CollectReagent(const CSlot& slot, const QString& reagentId, int trackEnd, int levelOffset,
                                       QList<CContainerAddr>& addresses, std::vector<CVolume>& volumes) const
{
    const CRack* rack = slot.GetTopRack();
    if (!rack)
        return;
    for (int index = 0; index < rack->GetPositionCount(); ++index) {
        const CContainerPosition* position = rack->GetContainerPosition(index);
        const CContainer* container = position->GetContainer();
        if (!container || !container->FindLiquid(reagentId))
            continue;
        const CContainerAddr address = position->GetContainerAddr();
        const CVolume usable = container->GetUsableVolume(trackEnd, levelOffset);
        GetTracer().Debug("GetReagentPositionsAndUsableVolumes: ContAddr: %s, trackEnd %d, Vol: %s ",
                          CKTracer::Printable(address.ToString()).constData(), trackEnd,
                          CKTracer::Printable(usable.ToString()).constData());
        addresses << address;
        volumes.push_back(usable);
    }
}

void CConsumableDrawer::GetReagentPositionsAndUsableVolumes(const QString& slotName, const QString& reagentId,
                                                            int trackEnd, int levelOffset, bool& found,
                                                            QList<CContainerAddr>& addresses,
                                                            std::vector<CVolume>& volumes) const
{
    addresses.clear();
    volumes.clear();
    found = false;
    // Several slots may share the name, and each of them contributes.
    for (const CSlot* slot : m_indexedSlots)
        if (slot->GetName() == slotName)
            CollectReagent(*slot, reagentId, trackEnd, levelOffset, addresses, volumes);
    // Set before the second search, so found tells whether the named slots hold the reagent. After
    // a hit in the second list it is false although addresses is filled; a caller that wants
    // either source must look at addresses.
    found = !addresses.isEmpty();
    if (found)
        return;
    // The fallback ignores the slot name and passes 0 instead of the caller's levelOffset.
    for (const CSlot* slot : m_secondSlots)
        if (slot->GetKind() == CSlot::eKindGroupSixRacks)
            CollectReagent(*slot, reagentId, trackEnd, 0, addresses, volumes);
}

CSlot* CConsumableDrawer::GetSlot(int index) const
{
    // The index runs over the indexed slots, not over all slots of the module.
    if (index < 0 || index >= GetSlotCount())
        return nullptr;
    return m_indexedSlots[static_cast<size_t>(index)];
}

void CConsumableDrawer::GetSlotReagentIds(int index, QStringList& reagentIds) const
{
    reagentIds.clear();
    const CSlot* slot = GetSlot(index);
    if (const CRack* rack = slot ? slot->GetTopRack() : nullptr)
        rack->GetLiquidNames(reagentIds);
}

// The first group that holds the slot wins. The result points into m_slotGroups, so a later
// AddSlotGroup may make it invalid.
const CConsumableDrawer::SSlotGroup* CConsumableDrawer::FindSlotGroup(const CSlot* slot) const
{
    for (const SSlotGroup& group : m_slotGroups)
        for (const CSlot* member : group.members)
            if (member == slot)
                return &group;
    return nullptr;
}

int CConsumableDrawer::CountAvailableRacks(const QString& rackTypeId) const
{
    int count = 0;
    for (const CSlot* slot : m_countingSlots) {
        const SSlotGroup* group = FindSlotGroup(slot);
        // The type of the top rack decides for the whole stack: three racks under a matching top
        // add 3. A slot that belongs to no group adds nothing, just like one in an excluded group.
        if (slot->GetTopRackTypeId() == rackTypeId && group && !group->excluded)
            count += slot->GetRackCount();
    }
    return count;
}

void CWasteDrawer::CountCartridges(int& tubeCartridges, int& rodCoverCartridges) const
{
    tubeCartridges = 0;
    rodCoverCartridges = 0;
    const auto count = [&](const CRackType* type, int racks) {
        if (!type)
            return;
        if (type->GetShapeIdentRackType() == eShapeTubeCartridge)
            tubeCartridges += racks;
        else if (type->GetShapeIdentRackType() == eShapeRodcoverCartridge)
            rodCoverCartridges += racks;
    };
    for (const auto& slot : GetSlots()) {
        if (slot->GetRackCount() == 0)
            continue;
        // A mixed stack is counted rack by rack. Otherwise the top rack's type stands for the
        // stack, so five racks of one tube cartridge type add 5 in one step. Racks without a type
        // or with another shape go into neither count.
        if (slot->HasMixedRackTypes()) {
            for (int index = 0; index < slot->GetRackCount(); ++index)
                count(slot->GetRack(index)->GetRackType(), 1);
        } else {
            count(slot->GetTopRackType(), slot->GetRackCount());
        }
    }
}
