/*
 * Keeps the racks standing on one place of a deck module, bottom first, and derives positions,
 * stack heights and handler grip data from them. SetRack checks the type against the catalog and
 * the expected types, has MakeRack create the rack and PutOnTop hand it to the stack, which owns
 * it. Heights are subtracted from z, so z gets smaller towards the top of the stack. The kind
 * starts from the description, but SetRack changes it on group 6 slots, and the name, the address
 * and the class of rack made all depend on it.
 */
#include "CSlot.h"

#include "CInstrument.h"
#include "CModule.h"
#include "CRack.h"
#include "DeckDump.h"
#include "core/procevent/CProcEvent.h"
#include "editor/labware/LabwareCodes.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CRackType.h"
#include "platform/klog/CKTracer.h"

CSlot::CSlot(CModule* module, const SSlotDescription& description)
    : m_pModule(module), m_description(description), m_iKind(description.kind)
{}

CSlot::~CSlot() = default;

QString CSlot::GetName() const
{
    if (m_description.group == TipRackGroup && m_iKind == eKindGroupSixRacks && !m_description.displayName.isEmpty())
        return m_description.displayName;
    return m_description.name;
}

CSlotAddr CSlot::GetSlotAddr() const
{
    // The address is built on each call because the name in it can change with the kind; without a
    // module the module id is 0.
    return CSlotAddr(m_pModule ? m_pModule->GetId() : 0, m_description.number, GetName());
}

CRack* CSlot::GetTopRack() const
{
    return m_racks.empty() ? nullptr : m_racks.back().get();
}

CRack* CSlot::GetRack(int index) const
{
    return index >= 0 && index < GetRackCount() ? m_racks[static_cast<size_t>(index)].get() : nullptr;
}

const CRackType* CSlot::GetTopRackType() const
{
    const CRack* rack = GetTopRack();
    return rack ? rack->GetRackType() : nullptr;
}

QString CSlot::GetTopRackTypeId() const
{
    const CRack* rack = GetTopRack();
    return rack ? rack->GetTypeId() : QString();
}

QString CSlot::GetBottomRackTypeId() const
{
    return m_racks.empty() ? QString() : m_racks.front()->GetTypeId();
}

bool CSlot::HasMixedRackTypes() const
{
    if (m_racks.size() < 2)
        return false;
    // Comparing with the bottom rack is enough: if two racks differ from each other, at least one
    // of them differs from the bottom one.
    const QString bottom = GetBottomRackTypeId();
    for (const auto& rack : m_racks)
        if (rack->GetTypeId() != bottom)
            return true;
    return false;
}

CDeckCoordinate CSlot::GetPosition(bool applyModuleCorrection) const
{
    CDeckCoordinate point = m_pModule ? m_pModule->GetReferencePosition() : CDeckCoordinate();
    point.Add(m_description.offset);
    bool hanging = false;
    int offsetZ = 0;
    // The custom offset is looked up by the bottom rack's type, so an empty slot gets none and its
    // position can change in z once a rack is placed.
    if (!m_racks.empty()
        && CLabwareManager::GetInstance().GetCustomSlotAssignment(GetBottomRackTypeId(), GetSlotAddr(), hanging,
                                                                  offsetZ))
        point.Add(0, 0, offsetZ);
    if (m_pModule)
        point.Add(m_pModule->GetReferencePointDelta(m_description.referencePointName));
    return applyModuleCorrection ? AdjustPosition(point) : point;
}

// A rack on one of its own type adds its stack height; on another type, or with no rack below, it
// adds its height for a different type. A rack without a type adds 0.
int CSlot::StackingHeight(const CRack& rack, const CRack* below)
{
    const CRackType* type = rack.GetRackType();
    if (!type)
        return 0;
    return below && below->GetTypeId() == rack.GetTypeId() ? type->GetStackHeight() : type->GetStackHeightOnDiffType();
}

int CSlot::GetStackHeight() const
{
    if (m_racks.empty())
        return 0;
    const CRackType* bottom = m_racks.front()->GetRackType();
    // The bottom rack counts with its whole height, or its rest height on a hanging slot; the
    // racks above add only their stacking height. With a bottom height of 100 and two more racks
    // of the same type adding 20 each, the stack is 140 high.
    int height = bottom ? (m_description.hanging ? bottom->GetRestHeight() : bottom->GetHeight()) : 0;
    // Added once for the whole stack, however many racks it has, and decided by the top rack's
    // shape.
    if (!m_description.hanging && m_pModule && m_pModule->GetId() == eModuleConsumableDrawer) {
        const CRackType* top = GetTopRackType();
        if (top && top->GetShapeIdentRackType() == eShapeRodcoverCartridge)
            height += CInstrument::GetInstance().GetStackOffset();
    }
    for (size_t i = 1; i < m_racks.size(); ++i)
        height += StackingHeight(*m_racks[i], m_racks[i - 1].get());
    return height;
}

int CSlot::GetStackTopZ(bool applyModuleCorrection) const
{
    return GetPosition(applyModuleCorrection).GetZ() - GetStackHeight();
}

CDeckCoordinate CSlot::AdjustPosition(const CDeckCoordinate& point) const
{
    if (!m_pModule) {
        GetTracer().Error("Internal error: reference to module is not available. Unchanged position (%d,%d,%d) is "
                          "returned instead.",
                          point.GetX(), point.GetY(), point.GetZ());
        return point;
    }
    return m_pModule->AdjustAbsolutePosition(m_description.referencePointName, point);
}

QStringList CSlot::GetExpectedRackTypes() const
{
    // Custom types are appended only when not yet in the list, since ResetSlot relies on the
    // number of entries to find a default rack.
    QStringList expected = m_description.expectedRackTypeIds;
    QStringList custom;
    if (CLabwareManager::GetInstance().GetCustomRackTypeIdsForSlot(GetSlotAddr(), custom))
        for (const QString& id : custom)
            if (!expected.contains(id))
                expected << id;
    return expected;
}

bool CSlot::SetRack(const QString& rackTypeId, CProcEvent& event)
{
    const CLabwareManager& catalog = CLabwareManager::GetInstance();
    if (!catalog.HasRackType(rackTypeId)) {
        GetTracer().Error("SetRack: Rack type with id '%s' is unknown", CKTracer::Printable(rackTypeId).constData());
        event.Set(LabwareCodes::UnknownRackType, ERROR, rackTypeId);
        return false;
    }
    const QString slotText = GetSlotAddr().ToString();
    const QStringList expected = GetExpectedRackTypes();
    // An empty list means no restriction: any type known to the catalog is accepted.
    if (!expected.isEmpty() && !expected.contains(rackTypeId)) {
        GetTracer().Error("SetRack: Rack type with id '%s' is not expected on slot '%s'",
                          CKTracer::Printable(rackTypeId).constData(), CKTracer::Printable(slotText).constData());
        event.Set(LabwareCodes::RackTypeNotExpectedOnSlot, ERROR, slotText, rackTypeId);
        return false;
    }
    const bool tipRackType = catalog.IsTipRackType(rackTypeId);
    // On a group 6 slot the kind follows the rack being placed. This has to happen before
    // MakeRack, which picks the rack class by the kind.
    if (m_description.group == TipRackGroup)
        m_iKind = tipRackType ? eKindGroupSixTipRacks : eKindGroupSixRacks;
    // Only slots outside group 6 can be rejected here, because a group 6 slot has just been given
    // the kind that fits the type.
    if (m_iKind == eKindGroupSixTipRacks && !tipRackType) {
        GetTracer().Error("SetRack: Rack type with id '%s' is not expected on slot '%s' (not a tip rack type)",
                          CKTracer::Printable(rackTypeId).constData(), CKTracer::Printable(slotText).constData());
        event.Set(LabwareCodes::RackTypeNotExpectedOnSlot, ERROR, slotText, rackTypeId);
        return false;
    }

    // The new rack is made before the old ones are touched, so a failed initialisation leaves the
    // racks on the slot in place.
    std::unique_ptr<CRack> rack = MakeRack(rackTypeId);
    if (!rack)
        return false;

    const bool groupSixRacks = m_description.group == TipRackGroup && m_iKind == eKindGroupSixRacks;
    if (!m_racks.empty()) {
        // For a rack other than a tip rack on group 6, an existing tip rack stays and the new rack
        // goes on top of it, while any other top rack stays and the new one is discarded, still
        // with true. In all other cases the new rack replaces the whole stack.
        if (groupSixRacks) {
            if (!GetTopRack()->AsTipRack())
                return true; // the rack on the slot stays as it is
        } else {
            GetTracer().Info("%d existing racks on slot %s deleted upon a SetRack operation", GetRackCount(),
                             CKTracer::Printable(slotText).constData());
            RemoveAllRacks();
        }
    }
    PutOnTop(std::move(rack));

    const CRackType* type = GetTopRackType();
    // A trough is given its liquid as soon as it stands on the slot: the one registered under key
    // 11, else ETOH, at position 0 and with an undefined volume. The address is built anew because
    // the kind may have changed the slot name since slotText was made.
    if (groupSixRacks && type && type->GetShapeIdentRackType() == eShapeAlcoTrough) {
        QString liquidId;
        if (!CBarcodeManager::Instance().FindLiquidId(QStringLiteral("11"), liquidId))
            liquidId = QStringLiteral("ETOH");
        CInstrument::GetInstance().SetLiquid(CContainerAddr(GetSlotAddr(), 0), liquidId, CVolume(CVolume::UNDEFINED),
                                             false);
    }
    return true;
}

std::unique_ptr<CRack> CSlot::MakeRack(const QString& rackTypeId) const
{
    std::unique_ptr<CRack> rack;
    if (m_iKind == eKindGroupSixTipRacks)
        rack = std::make_unique<CTipRack>();
    else if (m_iKind == eKindReagentBox)
        rack = std::make_unique<CReagentBoxRack>();
    else
        rack = std::make_unique<CRack>();
    // Init is virtual, so the class has to be settled first: the tip rack and the reagent box do
    // their own loading in it.
    if (!rack->Init(rackTypeId))
        return nullptr;
    return rack;
}

void CSlot::PutOnTop(std::unique_ptr<CRack> rack)
{
    // The rack keeps a plain pointer back to the slot that owns it; SetSlot is virtual, and tip
    // racks override it.
    rack->SetSlot(this);
    m_racks.push_back(std::move(rack));
}

void CSlot::RemoveAllRacks()
{
    // Destroys the racks, so pointers obtained from GetTopRack or GetRack must not be used
    // afterwards.
    m_racks.clear();
}

bool CSlot::ResetSlot()
{
    // A slot that is already empty is left as it is, without placing a default rack.
    if (m_racks.empty())
        return true;
    RemoveAllRacks();
    m_iReagentBoxValue = 0;
    m_strReagentBoxText1.clear();
    m_strReagentBoxText2.clear();
    const QStringList expected = GetExpectedRackTypes();
    // A default rack exists only if exactly one type is expected and that type is identified a
    // priori; with two expected types the slot stays empty. The outcome of SetRack does not affect
    // the result.
    if (expected.size() == 1) {
        const CRackType* type = CLabwareManager::GetInstance().FindRackType(expected.first());
        if (type && type->GetRackTypeIdentificationType() == eRackIdentApriori) {
            CProcEvent ignored;
            SetRack(expected.first(), ignored);
        }
    }
    return true;
}

bool CSlot::Dump(QStringList& lines) const
{
    const QString address = GetSlotAddr().ToString();
    if (m_iKind == eKindTransportFrame)
        DeckDumpLine(*this, lines, "          Slot: Address: %s, Transport frame installed: %s", qPrintable(address),
                     m_description.transportFrameInstalled ? "yes" : "no");
    else
        DeckDumpLine(*this, lines, "          Slot: Address: %s", qPrintable(address));
    // Kinds outside 1 to 11 get the address line only.
    if (m_iKind < 1 || m_iKind > 11)
        return true;
    // A rack stack is summed up in one line, and only if the description asks for it; the other
    // kinds dump their top rack.
    if (m_iKind == eKindRackStack) {
        if (m_description.stackDump)
            DeckDumpLine(*this, lines, "            Top rack type id: %s , Number of racks: %d",
                         qPrintable(GetTopRackTypeId()), GetRackCount());
        return true;
    }
    if (const CRack* rack = GetTopRack())
        rack->Dump(lines);
    else
        DeckDumpLine(*this, lines, "            Slot is empty.");
    return true;
}

// Walks down count - 1 racks, adding what each adds on the one below, then adds the grip depth of
// the rack reached. For three racks of one type with stack height 20 and grip depth 5, a count of
// 3 gives 20 + 20 + 5 = 45. A count beyond the stack stops at the bottom rack, and a count below 2
// gives the top rack's own grip depth.
int CSlot::GetGripDepthFromTop(int count) const
{
    if (m_racks.empty())
        return 0;
    int top = GetRackCount() - 1;
    const auto gripOf = [&](int index) {
        const CRackType* type = m_racks[static_cast<size_t>(index)]->GetRackType();
        return type ? type->GetCartridgeHandlerGripDepth() : 0;
    };
    if (count < 2)
        return gripOf(top);
    int depth = 0;
    int index = top;
    for (int walked = 0; walked < count - 1 && index > 0; ++walked, --index)
        depth += StackingHeight(*m_racks[static_cast<size_t>(index)], m_racks[static_cast<size_t>(index - 1)].get());
    return depth + gripOf(index);
}

int CSlot::GetGripDepthFromBottom(int count) const
{
    if (m_racks.empty())
        return 0;
    const CRackType* bottom = m_racks.front()->GetRackType();
    int depth = bottom ? bottom->GetCartridgeHandlerGripDepth() : 0;
    // Starts from the bottom rack's grip depth and adds the racks above it, up to count or the end
    // of the stack.
    for (int index = 1; index < count && index < GetRackCount(); ++index)
        depth += StackingHeight(*m_racks[static_cast<size_t>(index)], m_racks[static_cast<size_t>(index - 1)].get());
    return depth;
}

bool CSlot::GetCartridgeHandlerPosInfo(int count, bool fromHandler, CCartridgeHandlerPosInfo& info) const
{
    const QString address = GetSlotAddr().ToString();
    if (count <= 0) {
        GetTracer().Error("GetCartridgeHandlerPosInfo called on slot %s with an invalid number of cartridges of (%d)",
                          CKTracer::Printable(address).constData(), count);
        return false;
    }
    // Taken without the correction, because AdjustPosition is applied to the finished point at the
    // end; correcting here as well would apply it twice.
    CDeckCoordinate point = GetPosition(false);
    point.SetZ(point.GetZ() - GetStackHeight());
    bool shape = false;
    int grip = 0;
    if (!fromHandler) {
        const CRackType* top = GetTopRackType();
        if (top) {
            point.Add(top->GetCartridgeHandlerPosOffsetX(), top->GetCartridgeHandlerPosOffsetY(),
                      top->GetCartridgeHandlerPosOffsetZ());
            shape = top->GetShapeIdentRackType() == eShapeRodcoverCartridge;
        }
        if (GetRackCount() < count) {
            GetTracer().Error("The slot %s does not contain the requested number (%d) of cartridge. Available: %d",
                              CKTracer::Printable(address).constData(), count, GetRackCount());
            return false;
        }
        grip = GetGripDepthFromTop(count);
    } else {
        const CSlot* handler = CInstrument::GetInstance().FindSlot(CSlotAddr(eModuleCartridgeHandler, 1));
        if (!handler) {
            GetTracer().Error("The cartridge handler does not contain the requested number (%d) of cartridge to put. "
                              "Handler slot points to NULL",
                              count);
            return false;
        }
        const CRackType* handlerTop = handler->GetTopRackType();
        shape = handlerTop && handlerTop->GetShapeIdentRackType() == eShapeRodcoverCartridge;
        if (handler->GetRackCount() < count) {
            GetTracer().Error("The cartridge handler is not available");
            return false;
        }
        // Rack 0 exists here, since count is at least 1 and the handler holds at least count
        // racks.
        if (const CRackType* handlerBottom = handler->GetRack(0)->GetRackType())
            point.Add(handlerBottom->GetCartridgeHandlerPosOffsetX(), handlerBottom->GetCartridgeHandlerPosOffsetY(),
                      handlerBottom->GetCartridgeHandlerPosOffsetZ());
        // Stacks the carried racks in thought, the handler's bottom rack first, each on the one
        // before. On an empty slot that is not hanging, at z 1000, two racks of one type with
        // height 100 and stack height 20 lead to 900 and then 880.
        const CRack* below = GetTopRack();
        for (int index = 0; index < count; ++index) {
            const CRack& rack = *handler->GetRack(index);
            int added = 0;
            if (below) {
                added = StackingHeight(rack, below);
            } else if (const CRackType* type = rack.GetRackType()) {
                added = m_description.hanging ? type->GetRestHeight() : type->GetHeight();
            }
            point.Add(0, 0, -added);
            below = &rack;
        }
        grip = handler->GetGripDepthFromBottom(count);
    }
    // The result is written only here, so a failed call leaves info unchanged.
    info.m_position = AdjustPosition(point);
    info.m_iGrip = grip;
    info.m_bShape = shape;
    return true;
}

CBarcodeManager& CBarcodeManager::Instance()
{
    static CBarcodeManager manager;
    return manager;
}

bool CBarcodeManager::FindLiquidId(const QString& key, QString& liquidId) const
{
    const auto it = m_entries.find(key);
    // Without an entry liquidId keeps its value, and the caller chooses its own fallback.
    if (it == m_entries.end())
        return false;
    liquidId = it->second;
    return true;
}
