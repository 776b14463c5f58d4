/*
 * Plans which cartridges the handler grips or sets down, without moving anything in the model.
 * Both methods clear the cluster, check the slots, and then append one entry per slot with its
 * count, handler position, grip and shape. Picking reads the stacks on the source slots; putting
 * reads what stands on the handler's own slot and spreads it over the destinations. The cluster is
 * meaningful only when the method returns true.
 */
#include "CInstrument.h"

#include "CRack.h"
#include "CSlot.h"
#include "editor/labware/types/CRackType.h"
#include "platform/klog/CKTracer.h"

#include <algorithm>

bool CInstrument::GetPickCartridges(const QList<CSlotAddr>& sourceSlots, bool allowStackable,
                                    CCartridgeCluster& cluster) const
{
    cluster.Clear();
    QList<const CSlot*> slotList;
    for (const CSlotAddr& address : sourceSlots) {
        const CSlot* slot = FindSlot(address);
        if (!slot) {
            GetTracer().Error("GetPickCartridges: Invalid slot addresses in srcSlots");
            return false;
        }
        // Empty slots are passed over, while an unknown slot fails the pick. The code below relies
        // on this filter when it uses the top rack without a null check.
        if (slot->GetRackCount() > 0)
            slotList << slot;
    }
    if (slotList.isEmpty()) {
        GetTracer().Error("GetPickCartridges: All given slots are empty");
        return false;
    }
    const CRackType* topType = slotList.first()->GetTopRackType();
    const bool mixed = slotList.first()->HasMixedRackTypes();
    for (const CSlot* slot : slotList) {
        const CRackType* type = slot->GetTopRackType();
        // The first slot sets the pattern. If it is mixed, all must be mixed stacks of exactly two
        // with a rodcover cartridge on top; otherwise none may be mixed and all must share the
        // same top rack type. The first slot is tested too.
        const bool same = mixed ? slot->HasMixedRackTypes() && slot->GetRackCount() == 2 && type
                                      && type->GetShapeIdentRackType() == eShapeRodcoverCartridge
                                : !slot->HasMixedRackTypes() && type == topType;
        if (!same) {
            GetTracer().Error("GetPickCartridges: The content of the slots has to be the same");
            return false;
        }
    }
    const auto gripInfo = [](const CSlot& slot, int count, CCartridgeHandlerPosInfo& info) {
        return slot.GetCartridgeHandlerPosInfo(count, false, info);
    };
    // A mixed stack is gripped as a whole, both racks at once, and only from the first slot;
    // further slots are not added.
    if (mixed) {
        CCartridgeHandlerPosInfo info;
        gripInfo(*slotList.first(), 2, info);
        cluster.Append(slotList.first()->GetSlotAddr(), 2, info.m_position, info.m_iGrip, 1);
        return true;
    }
    // Up to three tube cartridges fit in one pick, other types go singly. Tube slots holding 2 and
    // 2 racks give counts of 2 and 1.
    const int total = topType && topType->GetShapeIdentRackType() == eShapeTubeCartridge ? 3 : 1;
    const int shape = topType && topType->GetShapeIdentRackType() == eShapeRodcoverCartridge ? 1 : 0;
    int taken = 0;
    for (const CSlot* slot : slotList) {
        const CRack* top = slot->GetTopRack();
        const bool hasLiquid = top->HasLiquid();
        const bool stackable = top->IsStackable();
        const bool usable = !hasLiquid || (stackable && allowStackable);
        // Liquid in the top rack makes a slot unusable unless the rack is stackable and the caller
        // allows it. An unusable slot is still taken when it comes first, but then ends the pick;
        // coming later, it ends the pick without being added.
        if (usable || taken == 0) {
            const int count = std::min(slot->GetRackCount(), total - taken);
            // Overwritten for each slot taken, so both flags describe the top rack of the last
            // one.
            cluster.m_bHasLiquid = hasLiquid;
            cluster.m_bStackable = stackable;
            CCartridgeHandlerPosInfo info;
            gripInfo(*slot, count, info);
            cluster.Append(slot->GetSlotAddr(), count, info.m_position, info.m_iGrip, shape);
            taken += count;
        }
        if (!usable || taken >= total)
            break;
    }
    return true;
}

bool CInstrument::GetPutCartridges(const QList<CSlotAddr>& destinationSlots, CCartridgeCluster& cluster) const
{
    cluster.Clear();
    const CSlot* handler = FindSlot(CSlotAddr(eModuleCartridgeHandler, 1));
    if (!handler) {
        GetTracer().Error("GetPutCartridges: No cartridge handler found");
        return false;
    }
    if (handler->GetRackCount() == 0) {
        GetTracer().Error("GetPutCartridges: No cartridges on cartridge handler");
        return false;
    }
    // Safe to read the top rack here because an empty handler was turned away above.
    cluster.m_bHasLiquid = handler->GetTopRack()->HasLiquid();
    cluster.m_bStackable = handler->GetTopRack()->IsStackable();
    const auto append = [&](const CSlot& slot, int count) {
        CCartridgeHandlerPosInfo info;
        slot.GetCartridgeHandlerPosInfo(count, true, info);
        cluster.Append(slot.GetSlotAddr(), count, info.m_position, info.m_iGrip, info.m_bShape ? 1 : 0);
    };
    // One cartridge per destination, in the order given. With three on the handler, three slots
    // get one each, a single slot gets all three, and two slots are refused.
    if (destinationSlots.size() == handler->GetRackCount()) {
        for (const CSlotAddr& address : destinationSlots) {
            const CSlot* slot = FindSlot(address);
            if (!slot) {
                GetTracer().Error("PutCartridges: Invalid slot address %s",
                                  CKTracer::Printable(address.ToString()).constData());
                return false;
            }
            append(*slot, 1);
        }
        return true;
    }
    // Reached only with a stack of two or more, since one cartridge for one slot is handled above.
    if (destinationSlots.size() == 1) {
        const CSlot* slot = FindSlot(destinationSlots.first());
        if (!slot) {
            GetTracer().Error("GetPutCartridges: Invalid slot address %s",
                              CKTracer::Printable(destinationSlots.first().ToString()).constData());
            return false;
        }
        append(*slot, handler->GetRackCount());
        return true;
    }
    GetTracer().Error("GetPutCartridges: Number of destination slots and number of cartridges on the cartridge handler "
                      "is invalid");
    return false;
}
