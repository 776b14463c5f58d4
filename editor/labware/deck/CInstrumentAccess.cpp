/*
 * Decides which pipetting channels can work their container positions together, and answers single
 * questions on tip access, aspiration mode and parking. The three evaluations turn the addresses
 * into deck points, one target per list entry, and hand them to AssignChannels, which alone picks
 * the channels that stay. They differ in where a point comes from: one rack type assumed on one
 * slot, a rack type mapped to each slot, or the positions found on the deck itself. A list index
 * is the channel number throughout, so a refused channel becomes an empty address and is not
 * removed.
 */
#include "CInstrument.h"

#include "CContainer.h"
#include "CContainerPosition.h"
#include "CSlot.h"
#include "core/procevent/CProcEvent.h"
#include "editor/labware/LabwareCodes.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CLiquidContainerType.h"
#include "editor/labware/types/CRackType.h"
#include "platform/klog/CKTracer.h"

#include <cstdlib>

namespace
{
// Gives one empty address per channel, so that a caller can still index the out list by channel
// when nothing was assigned.
QList<CContainerAddr> EmptyAddresses(qsizetype count)
{
    return QList<CContainerAddr>(count, CContainerAddr());
}
} // namespace

// Common exit of the two evaluations that work on rack types. A failure replaces whatever out held
// with empty addresses, as many as in has; a success leaves out as AssignChannels built it.
bool CInstrument::FinishAccessibility(const QList<CContainerAddr>& in, QList<CContainerAddr>& out, bool result) const
{
    if (!result)
        out = EmptyAddresses(in.size());
    GetTracer().Debug("EvaluateContainerPosAccessibility: In: %s Out: %s",
                      CKTracer::Printable(AddressListText(in)).constData(),
                      CKTracer::Printable(AddressListText(out)).constData());
    return result;
}

// Needs no rack on the slot: the point is the slot's position plus the offset that the rack type
// gives for the position number. A slot at (1000, 200) and an offset of (30, 45) give (1030, 245).
CInstrument::SChannelTarget CInstrument::TargetOnRackType(const CContainerAddr& address, const CRackType& rackType,
                                                          const QString& rackTypeId, const CSlot& slot) const
{
    SChannelTarget target;
    CContainerPosOnRackType position;
    // An unknown position number costs only this channel. The target goes back with valid still
    // false, AssignChannels turns it into an empty address, and the evaluation as a whole can
    // still succeed.
    if (!rackType.GetPosition(address.GetPositionNumber(), position)) {
        GetTracer().Warn("EvaluateContainerPosAccessibility: Invalid container index %d on rack type %s",
                         address.GetPositionNumber(), CKTracer::Printable(rackTypeId).constData());
        return target;
    }
    const CDeckCoordinate base = slot.GetPosition(true);
    target.valid = true;
    target.point = QPoint(base.GetX() + position.GetOffset().GetX(), base.GetY() + position.GetOffset().GetY());
    target.tipsAccess = TipsAccessAt(address, position.GetContainerType());
    return target;
}

// The rack type supplies the container type, but the version of its data comes from the liquid
// container now standing at the address. Without one, version 1 is used; without data for the
// version, one tip is assumed.
int CInstrument::TipsAccessAt(const CContainerAddr& address, const CContainerType* typeOnRack) const
{
    if (!typeOnRack || !typeOnRack->AsLiquidContainerType())
        return 1;
    const CLiquidContainer* liquid = GetLiquidContainer(address);
    const CVersionedLCTData* data = typeOnRack->AsLiquidContainerType()->GetData(liquid ? liquid->GetTypeVersion() : 1);
    return data ? data->GetNofTipsAccess() : 1;
}

// Walks the channels in order and keeps those that fit the last accepted one. The targets list
// must hold an entry for each entry of in, and in and out must be different lists, because out is
// cleared before in is read.
void CInstrument::AssignChannels(const QList<CContainerAddr>& in, const QList<SChannelTarget>& targets,
                                 const CInstrumentInfo& info, QList<CContainerAddr>& out) const
{
    out.clear();
    // The y distance between neighbouring channels, taken from the arm type's second tool offset;
    // the spacing test below multiplies it by the number of channels moved on.
    const int pitch = info.m_armType.m_toolOffsetP2.y();
    bool accepted = false;
    QPoint lastPoint;
    int lastChannel = 0;
    int tipCount = 0;
    for (int channel = 0; channel < in.size(); ++channel) {
        const SChannelTarget& target = targets.at(channel);
        // The working area depends on the channel, so the same point may be in reach for one
        // channel and out of reach for another. QRect counts points on its edge as inside.
        if (in.at(channel).IsEmpty() || !target.valid || !info.GetToolWorkingArea(channel).contains(target.point)) {
            out << CContainerAddr();
            continue;
        }
        // Measured from the last accepted channel, not from the previous one, so that channels
        // left out in between still count as distance.
        const int step = channel - lastChannel;
        bool accept = false;
        // The first reachable channel is accepted unconditionally and becomes the reference for
        // those after it. An earlier channel therefore wins over later ones that do not fit it.
        if (!accepted) {
            accept = true;
            // Same x, and y further on by one pitch per channel. With a pitch of 90 and channel 0
            // at (100, 200), channel 2 fits only at (100, 380). A new point starts the tip count
            // again at 1.
            tipCount = 1;
        } else if (target.point.x() == lastPoint.x() && target.point.y() == lastPoint.y() + pitch * step) {
            accept = true;
            // Several tips in one container: the point must be the same, and channels skipped
            // since the last accepted one use up room too. With two tips allowed and channel 0
            // accepted, channel 1 gives 1 + 1 - 1 = 1 and passes, while channel 2 directly after
            // channel 0 gives 1 + 2 - 1 = 2 and is refused.
            tipCount = 1;
        } else if (tipCount + step - 1 < target.tipsAccess && target.point == lastPoint) {
            accept = true;
            ++tipCount;
        }
        // A refused channel leaves the reference point, channel and tip count alone, so the next
        // one is still compared with the last accepted channel.
        if (!accept) {
            out << CContainerAddr();
            continue;
        }
        out << in.at(channel);
        accepted = true;
        lastPoint = target.point;
        lastChannel = channel;
    }
}

// Asks what would be reachable if a rack of the given type stood on the slot. All non-empty
// addresses must lie on one slot, since a single rack type is applied to them all.
bool CInstrument::EvaluateContainerPosAccessibility(const QString& rackTypeId, const QList<CContainerAddr>& in,
                                                    QList<CContainerAddr>& out) const
{
    const auto finish = [&](bool result) { return FinishAccessibility(in, out, result); };
    const CRackType* rackType = CLabwareManager::GetInstance().FindRackType(rackTypeId);
    if (!rackType) {
        GetTracer().Error("EvaluateContainerPosAccessibility: The given rack type '%s' is unknown",
                          CKTracer::Printable(rackTypeId).constData());
        return finish(false);
    }
    const CContainerAddr* first = nullptr;
    for (const CContainerAddr& address : in)
        if (!address.IsEmpty() && !first)
            first = &address;
    // A list with no address to test is a success, answered before any slot is looked up.
    if (!first) {
        out = EmptyAddresses(in.size());
        return finish(true);
    }
    const CSlot* slot = FindSlot(first->GetSlotAddr());
    if (!slot) {
        GetTracer().Error("EvaluateContainerPosAccessibility: The given container positions refer an invalid slot %s",
                          CKTracer::Printable(first->GetSlotAddr().ToString()).constData());
        return finish(false);
    }
    for (const CContainerAddr& address : in) {
        // Compares the slots found, not the address values, so what counts is that the look-up
        // ends at the same CSlot. An unknown slot gives null and fails here as well.
        if (!address.IsEmpty() && FindSlot(address.GetSlotAddr()) != slot) {
            GetTracer().Error("EvaluateContainerPosAccessibility: The given container position addresses do not refer "
                              "to the same slot %s",
                              CKTracer::Printable(AddressListText(in)).constData());
            return finish(false);
        }
    }
    CInstrumentInfo info;
    GetInstrumentInfo(info);
    QList<SChannelTarget> targets;
    for (int channel = 0; channel < in.size(); ++channel) {
        const CContainerAddr& address = in.at(channel);
        SChannelTarget target;
        if (!address.IsEmpty()) {
            GetTracer().Debug("EvaluateContainerPosAccessibility: Testing ContainerAddr: %s",
                              CKTracer::Printable(address.ToString()).constData());
            target = TargetOnRackType(address, *rackType, rackTypeId, *slot);
            if (target.valid) {
                const QRect area = info.GetToolWorkingArea(channel);
                GetTracer().Debug("EvaluateContainerPosAccessibility: nofTipsAccess: %d ContPos X:%d Y:%d",
                                  target.tipsAccess, target.point.x(), target.point.y());
                GetTracer().Debug("EvaluateContainerPosAccessibility: WorkingArea: X1:%d Y1:%d X2:%d Y2:%d",
                                  area.left(), area.top(), area.right(), area.bottom());
            }
        }
        targets << target;
    }
    AssignChannels(in, targets, info, out);
    return finish(true);
}

// Like the evaluation for one rack type, but the addresses may be spread over several slots, each
// with its own entry in the map. One unknown slot, unmapped slot or unknown rack type fails the
// whole list, not just its channel.
bool CInstrument::EvaluateContainerPosAccessibility(const std::map<CSlotAddr, QString>& rackTypeBySlot,
                                                    const QList<CContainerAddr>& in, QList<CContainerAddr>& out) const
{
    const auto finish = [&](bool result) { return FinishAccessibility(in, out, result); };
    CInstrumentInfo info;
    GetInstrumentInfo(info);
    QList<SChannelTarget> targets;
    for (const CContainerAddr& address : in) {
        SChannelTarget target;
        if (!address.IsEmpty()) {
            const CSlot* slot = FindSlot(address.GetSlotAddr());
            if (!slot) {
                GetTracer().Error(
                    "EvaluateContainerPosAccessibility: The given container positions refer an invalid slot %s",
                    CKTracer::Printable(address.GetSlotAddr().ToString()).constData());
                return finish(false);
            }
            // Searched with the slot's own address, not with the one taken from the container
            // address, so the map must be keyed the way the slots name themselves.
            const auto mapped = rackTypeBySlot.find(slot->GetSlotAddr());
            if (mapped == rackTypeBySlot.end()) {
                GetTracer().Error("EvaluateContainerPosAccessibility: The given slot '%s' is not specified in the rack "
                                  "type map",
                                  CKTracer::Printable(slot->GetSlotAddr().ToString()).constData());
                return finish(false);
            }
            const CRackType* rackType = CLabwareManager::GetInstance().FindRackType(mapped->second);
            if (!rackType) {
                GetTracer().Error("EvaluateContainerPosAccessibility: The given rack type '%s' is unknown",
                                  CKTracer::Printable(mapped->second).constData());
                return finish(false);
            }
            target = TargetOnRackType(address, *rackType, mapped->second, *slot);
        }
        targets << target;
    }
    AssignChannels(in, targets, info, out);
    return finish(true);
}

// Evaluates the deck as it stands, so each non-empty address needs an existing container position.
// A failure fills out with empty addresses here directly and, unlike the other two evaluations,
// does not trace both lists.
bool CInstrument::EvaluateContainerPosAccessibility(const QList<CContainerAddr>& in, QList<CContainerAddr>& out) const
{
    QList<SChannelTarget> targets;
    for (const CContainerAddr& address : in) {
        SChannelTarget target;
        if (!address.IsEmpty()) {
            const CContainerPosition* position = GetContainerPosition(address);
            if (!position) {
                GetTracer().Error("EvaluateContainerPosAccessibility: The given container position addresses refer to "
                                  "empty slots %s",
                                  CKTracer::Printable(AddressListText(in)).constData());
                out = EmptyAddresses(in.size());
                return false;
            }
            const CDeckCoordinate point = position->GetAbsolutePosition(true);
            target.valid = true;
            target.point = QPoint(point.GetX(), point.GetY());
            // A position without a container remains a valid target, with room for one tip. The
            // tip limit comes from the container's own data, not from the type that the rack
            // foresees.
            const CContainer* container = position->GetContainer();
            const CLiquidContainer* liquid = container ? container->AsLiquidContainer() : nullptr;
            const CVersionedLCTData* data = liquid ? liquid->GetData() : nullptr;
            target.tipsAccess = data ? data->GetNofTipsAccess() : 1;
        }
        targets << target;
    }
    CInstrumentInfo info;
    GetInstrumentInfo(info);
    AssignChannels(in, targets, info, out);
    return true;
}

// Tests in turn for a liquid container, its data, the tip size and the displacement. Only the
// missing container fills the event; the other refusals return false and leave it untouched. The
// limits are inclusive: with a MaxDx of 20, a dx of -20 passes and 21 does not.
bool CInstrument::CheckPipettingAccess(const CContainerAddr& address, int tipSize, int dx, int dy,
                                       CProcEvent& event) const
{
    const CLiquidContainer* container = GetLiquidContainer(address);
    if (!container) {
        GetTracer().Error("CheckPipettingAccess: The position '%s' has no container!",
                          CKTracer::Printable(address.ToString()).constData());
        event.Set(LabwareCodes::PositionWithoutContainer, ERROR, address.ToString());
        return false;
    }
    const CVersionedLCTData* data = container->GetData();
    if (!data)
        return false;
    if (!data->GetApplicableTipTypes().contains(tipSize)) {
        GetTracer().Debug("CheckPipettingAccess: Tip size %d is not applicable on the contaier.", tipSize);
        return false;
    }
    // Displacements count by their size, to either side.
    if (std::abs(dx) <= data->GetMaxDx() && std::abs(dy) <= data->GetMaxDy())
        return true;
    GetTracer().Debug("CheckPipettingAccess: dx=%d or dy=%d is out of range: MaxDx=%d , MaxDy=%d ", dx, dy,
                      data->GetMaxDx(), data->GetMaxDy());
    return false;
}

// The container's type resolves the requested mode for the version of this very container. The
// event is set only when there is no container, so false can also come back with the event
// unchanged.
bool CInstrument::DetermineAspMode(const CContainerAddr& address, int requestedMode, int& mode, CProcEvent& event) const
{
    const CLiquidContainer* container = GetLiquidContainer(address);
    if (!container) {
        GetTracer().Error("DetermineAspMode: The position '%s' has no container",
                          CKTracer::Printable(address.ToString()).constData());
        event.Set(LabwareCodes::PositionWithoutContainer, ERROR, address.ToString());
        return false;
    }
    const CLiquidContainerType* type = container->GetLiquidContainerType();
    return type && type->ResolveAspirationMode(requestedMode, mode, container->GetTypeVersion());
}

bool CInstrument::GetCriticalZoneParkingPosition(int tool, const QPoint& position, bool& inZone, QPoint& parking) const
{
    const CArmType arm = m_pArmType ? *m_pArmType : CArmType();
    if (!arm.HasTool(tool)) {
        GetTracer().Error("Cannot determine the critical zone parking position for the portal arm tool: unknown portal "
                          "arm tool");
        return false;
    }
    // The zones are compared with the arm's position, not the tool's, so the tool offset is taken
    // off first: a tool at (500, 300) with an offset of (0, 90) puts the arm at (500, 210).
    const QPoint point = position - arm.GetToolOffset(tool);
    for (const CCriticalZone& zone : m_criticalZones) {
        inZone = zone.GetRect().contains(point);
        // The first zone that contains the point decides, so the order of the zones matters where
        // they overlap. The parking position is written only on a hit.
        if (inZone) {
            parking = zone.GetParkingPosition();
            break;
        }
    }
    return true;
}
