/*
 * Holds the single deck model and answers questions about it by address. A lookup goes from module
 * to slot, to the top rack of that slot, to the position and then the container, and gives null at
 * the first step that fails. The query methods copy what they find into info records, while the
 * liquid operations pass the work on to the liquid container. CDeckBuilder fills the model, and
 * the instrument information stays unavailable until it has set an arm.
 */
#include "CInstrument.h"

#include "CContainer.h"
#include "CContainerPosition.h"
#include "CModule.h"
#include "CRack.h"
#include "CSlot.h"
#include "DeckDump.h"
#include "core/paths/CApplicationPath.h"
#include "core/xmlbinding/NodeTrace.h"
#include "editor/labware/types/CLiquidContainerType.h"
#include "editor/labware/types/CTipContainerType.h"
#include "platform/klog/CKTracer.h"

CInstrument& CInstrument::GetInstance()
{
    // The deck is built on the first call, and its constructor asks CApplicationPath for the
    // configuration name, so that must be usable by then.
    static CInstrument deck;
    return deck;
}

CInstrument::CInstrument() : m_strInstrumentConfigName(CApplicationPath::GetInstance()->GetInstrumentConfigName()) {}

CInstrument::~CInstrument() = default;

bool CInstrument::HandleNode(const char* name, const char* /*value*/)
{
    // Reports the node and line at which reading a configuration file went wrong; returning false
    // tells the caller that the node was not handled.
    GetTracer().Fatal("Error reading instrument configuration file Node:%s line %d", NodeTrace::Name(name).constData(),
                      NodeTrace::Line());
    return false;
}

bool CInstrument::GetSlotAddresses(const QString& placeName, QStringList& slotAddrs, int maxCount) const
{
    return m_placeMap.GetSlotAddresses(placeName, slotAddrs, maxCount);
}

CModule* CInstrument::FindModule(int moduleId) const
{
    // Looking up with find avoids creating an empty entry for an unknown id, which operator[]
    // would do.
    const auto it = m_modules.find(moduleId);
    return it == m_modules.end() ? nullptr : it->second.get();
}

CSlot* CInstrument::FindSlot(const CSlotAddr& address) const
{
    const CModule* module = FindModule(address.GetModuleId());
    return module ? module->FindSlot(address) : nullptr;
}

CContainerPosition* CInstrument::GetContainerPosition(const CContainerAddr& address) const
{
    const CSlot* slot = FindSlot(address.GetSlotAddr());
    if (!slot) {
        GetTracer().Info("GetContainerPosition: Slot not found of position %s",
                         CKTracer::Printable(address.ToString()).constData());
        return nullptr;
    }
    // Only the top rack of a stack can be addressed; containers in racks below it are out of reach
    // until it is removed.
    const CRack* rack = slot->GetTopRack();
    if (!rack) {
        GetTracer().Info("GetContainerPosition: No rack on slot of position %s",
                         CKTracer::Printable(address.ToString()).constData());
        return nullptr;
    }
    return rack->GetContainerPosition(address.GetPositionNumber());
}

CContainer* CInstrument::GetContainer(const CContainerAddr& address) const
{
    const CContainerPosition* position = GetContainerPosition(address);
    if (!position) {
        GetTracer().Debug("GetContainer: Container position %s not found",
                          CKTracer::Printable(address.ToString()).constData());
        return nullptr;
    }
    // An empty position is traced as an error here, so code for which that is a normal state, such
    // as GetTipInfo, asks for the position instead.
    if (!position->GetContainer())
        GetTracer().Error("GetContainer: No container at position %s",
                          CKTracer::Printable(address.ToString()).constData());
    return position->GetContainer();
}

CLiquidContainer* CInstrument::GetLiquidContainer(const CContainerAddr& address) const
{
    CContainer* container = GetContainer(address);
    if (!container)
        return nullptr;
    // The container exists but may be a tip, for which AsLiquidContainer gives null. Callers
    // therefore get null for a missing position, an empty one and a tip alike, and only the trace
    // tells them apart.
    CLiquidContainer* liquid = container->AsLiquidContainer();
    if (!liquid)
        GetTracer().Error("GetLiquidContainer: The container at position %s is not a liquid container",
                          CKTracer::Printable(address.ToString()).constData());
    return liquid;
}

bool CInstrument::GetContainerPosInfo(const CContainerAddr& address, CContainerPosInfo& info) const
{
    const CContainerPosition* position = GetContainerPosition(address);
    if (!position) {
        GetTracer().Info("GetContainerPosInfo: Container position %s not found",
                         CKTracer::Printable(address.ToString()).constData());
        return false;
    }
    // An empty position is still a success: the caller gets its coordinates and address with the
    // container flag false. The coordinates include the slot's correction.
    info.m_bHasContainer = position->GetContainer() != nullptr;
    info.m_position = position->GetAbsolutePosition(true);
    info.m_address = position->GetContainerAddr();
    return true;
}

bool CInstrument::GetContainerInfo(const CContainerAddr& address, CContainerInfo& info) const
{
    // The record is cleared first, so after a failure it holds default values and nothing from an
    // earlier query.
    info = CContainerInfo();
    const CContainerPosition* position = GetContainerPosition(address);
    if (!position)
        return false;
    const CContainer* container = position->GetContainer();
    if (!container) {
        GetTracer().Info("GetContainerInfo: No container at position %s",
                         CKTracer::Printable(address.ToString()).constData());
        return false;
    }
    const CLiquidContainer* liquid = container->AsLiquidContainer();
    if (!liquid) {
        GetTracer().Info("GetContainerInfo: The container at position %s is not a liquid container",
                         CKTracer::Printable(address.ToString()).constData());
        return false;
    }
    const CLiquidContainerType* type = liquid->GetLiquidContainerType();
    CVolume tolerance;
    // The tolerance is worked out before the record is filled, so a container without a type, or
    // whose type cannot give a tolerance, yields no partial information.
    if (!type || !type->ComputeToleranceVolume(0, tolerance))
        return false;
    // A container that was never filled may have no content; its volume then does not count as
    // derived from a level.
    const CContent* content = liquid->GetContent();
    info = CContainerInfo(liquid->GetAbsolutePosition(true), liquid->GetLiquidLevel(), liquid->GetVolume(),
                          liquid->GetLiquidInfos(), type, content && content->IsVolumeFromLevel(),
                          liquid->GetTypeVersion(), liquid->GetLldParameters(), liquid->GetContainerFlag(),
                          tolerance.GetValue());
    return true;
}

bool CInstrument::GetTipInfo(const CContainerAddr& address, CTipInfo& info) const
{
    const CContainerPosition* position = GetContainerPosition(address);
    if (!position)
        return false;
    const CContainer* container = position->GetContainer();
    // No tip at the position is a valid answer, so the result is true and the record carries just
    // the address. A missing position or a liquid container gives false and leaves the caller's
    // record unchanged.
    if (!container) {
        info = CTipInfo(address);
        return true;
    }
    const CTipContainer* tip = container->AsTipContainer();
    if (!tip) {
        GetTracer().Error("GetTipInfo: The container at position %s is not a tip container",
                          CKTracer::Printable(address.ToString()).constData());
        return false;
    }
    info = CTipInfo(address);
    info.m_bHasTipContainer = true;
    info.m_dVolume = tip->GetVolume().GetValue();
    info.m_liquidInfos = tip->GetLiquidInfos();
    // Without a type the volume and liquids are still reported, and the type's fields keep their
    // initial values.
    if (const CTipContainerType* type = tip->GetTipContainerType()) {
        info.m_strTipTypeId = type->GetIdentification();
        // Tips have a single data version, 1, matching what CContainer::GetTypeVersion returns by
        // default.
        info.m_dLiquidCapacity = type->GetLiquidCapacity(1).GetValue();
        info.m_dMaxLiquidCapacity = type->GetMaxLiquidCapacity();
        info.m_iHeight = type->GetHeight(1);
        info.m_iAdapterOffset = type->GetAdapterOffset();
        info.m_bFilterTip = type->IsFilterTip();
    }
    return true;
}

bool CInstrument::SetLiquid(const CContainerAddr& address, const QString& identification, const CVolume& volume,
                            bool isSample)
{
    CLiquidContainer* container = GetLiquidContainer(address);
    // The result is false both when no liquid container is found and when the container refuses
    // the liquid.
    return container && container->SetLiquid(identification, volume, isSample);
}

bool CInstrument::SetReagentLiquid(const CContainerAddr& address, const QString& identification, const CVolume& volume,
                                   const CLiquidLLDParameters* parameters)
{
    CLiquidContainer* container = GetLiquidContainer(address);
    return container && container->SetReagentLiquid(identification, volume, parameters);
}

bool CInstrument::AddLiquid(const CContainerAddr& address, const QString& identification, bool replace,
                            const CVolume& volume)
{
    CLiquidContainer* container = GetLiquidContainer(address);
    // With replace set, the content is emptied before the sample is added; otherwise the sample
    // joins the liquids already there.
    return container && container->AddSampleLiquid(identification, replace, volume);
}

bool CInstrument::SetLiquidLevel(const CContainerAddr& address, int level)
{
    CLiquidContainer* container = GetLiquidContainer(address);
    // Null also covers a missing slot or rack and a tip; the lookup has already traced which of
    // these it was.
    if (!container) {
        GetTracer().Error("SetLiquidLevel: The position '%s' has no container!",
                          CKTracer::Printable(address.ToString()).constData());
        return false;
    }
    return container->SetLiquidLevel(level);
}

bool CInstrument::SetLiquidVolume(const CContainerAddr& address, const CVolume& volume, bool fromLevel)
{
    CLiquidContainer* container = GetLiquidContainer(address);
    if (!container) {
        GetTracer().Error("SetLiquidVolume: The position '%s' has no container!",
                          CKTracer::Printable(address.ToString()).constData());
        return false;
    }
    return container->SetLiquidVolume(volume, fromLevel);
}

bool CInstrument::SetReagentBoxPiercingStatus(const CSlotAddr& slotAddr, bool set, bool pierced)
{
    const QString text = slotAddr.ToString();
    // The checks run from the address down to the rack, each with its own message, and nothing is
    // changed until all of them have passed.
    if (slotAddr.GetModuleId() != eModuleConsumableDrawer) {
        GetTracer().Error("SetReagentBoxPiercingStatus: Bad slot addr: module cannot contain reagent boxes %s",
                          CKTracer::Printable(text).constData());
        return false;
    }
    CSlot* slot = FindSlot(slotAddr);
    if (!slot) {
        GetTracer().Error("SetReagentBoxPiercingStatus: Bad slot addr: no slot found unter this address %s",
                          CKTracer::Printable(text).constData());
        return false;
    }
    if (slot->GetKind() != CSlot::eKindReagentBox) {
        GetTracer().Error("SetReagentBoxPiercingStatus: Bad slot addr: slot cannot contain reagent boxes %s",
                          CKTracer::Printable(text).constData());
        return false;
    }
    CRack* rack = slot->GetTopRack();
    if (!rack) {
        GetTracer().Error("SetReagentBoxPiercingStatus: No rack found on this slot %s",
                          CKTracer::Printable(text).constData());
        return false;
    }
    // A slot of the right kind can still carry another sort of rack, so the rack is asked as well.
    CReagentBoxRack* box = rack->AsReagentBoxRack();
    if (!box) {
        GetTracer().Error("SetReagentBoxPiercingStatus: No reagent box rack found on this slot %s",
                          CKTracer::Printable(text).constData());
        return false;
    }
    // With set the box is marked as pierced or not; without it the whole slot is reset and the
    // pierced argument is ignored. The reset also needs a reagent box to be present, because the
    // checks above come first.
    if (set)
        box->SetPiercingStatus(pierced);
    else
        slot->ResetSlot();
    return true;
}

bool CInstrument::GetMinExtractorVolume(double& volume) const
{
    // This is the largest signed 32-bit integer. It is also what the caller finds in volume when
    // the result is false, so the result must be checked before the value is used.
    volume = 2147483647.0;
    const CModule* module = FindModule(eModuleExtractor);
    if (!module || !module->AsExtractor())
        return false;
    bool result = false;
    for (const CSlot* slot : module->GetSlots(1)) {
        const CRack* rack = slot->GetTopRack();
        if (!rack)
            continue;
        double minVolume = 0;
        double maxVolume = 0;
        int lowest = 0;
        int highest = 0;
        // Slots without a rack, and racks that cannot give their volumes, are passed over; one
        // rack that can is enough for a true result.
        if (!rack->GetMaxMinVolume(minVolume, maxVolume, lowest, highest))
            continue;
        result = true;
        if (CVolume(minVolume).IsGreater(CVolume(volume)))
            volume = minVolume;
    }
    return result;
}

bool CInstrument::GetInstrumentInfo(CInstrumentInfo& info) const
{
    // Until the deck has been set up with an arm the caller's record is left as it was.
    // CDeckBuilder::Reset brings back this state.
    if (!m_bConfigured || !m_pArmType)
        return false;
    // A record used again would otherwise collect the ids of earlier calls.
    info.m_moduleIds.clear();
    for (const auto& [id, module] : m_modules)
        info.m_moduleIds.push_back(id);
    info.m_workingArea = m_workingArea;
    info.m_armType = *m_pArmType;
    info.m_furtherRectangles = m_furtherRectangles;
    return true;
}

CArmInfo CInstrument::GetArmInfo() const
{
    // Unlike GetInstrumentInfo this cannot fail: without an arm the caller gets a default record.
    return m_pArmType ? CArmInfo(*m_pArmType) : CArmInfo();
}

bool CInstrument::DumpInventory(QStringList& lines) const
{
    DeckDumpLine(*this, lines, "Dump of current inventory state:");
    DeckDumpLine(*this, lines, "--------------------------------");
    for (const auto& [id, module] : m_modules) {
        DeckDumpLine(*this, lines, "      Module: ID: %s", qPrintable(module->GetName()));
        // The slots append their own lines; what their Dump returns is not looked at, so one slot
        // cannot stop the rest of the listing.
        for (const auto& slot : module->GetSlots())
            slot->Dump(lines);
    }
    return true;
}
