/*
 * Builds the content summary of one module: cartridge counts, tip counts by capacity and liquids
 * with their addresses. The module id picks the branch, and each branch fills the shared log
 * fields from its own source. The consumable drawer finds reagents through its own search and then
 * reads the liquid from the container found, while the two Wuv drawers walk the racks of their
 * slots directly. A missing module or another id is no error: the caller gets the log as far as it
 * was filled.
 */
#include "CInstrument.h"

#include "CContainer.h"
#include "CContainerPosition.h"
#include "CModule.h"
#include "CRack.h"
#include "CTipManager.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CTipContainerType.h"

#include <cmath>

namespace
{
// For each tip type of the catalog, by volume: its capacity and the tips of it on the deck.
CContentLogInfo::TipsByCapacity TipsByCapacity()
{
    CContentLogInfo::TipsByCapacity tips;
    const CLabwareManager& catalog = CLabwareManager::GetInstance();
    for (const QString& tipTypeId : catalog.GetTipTypeIds()) {
        CTipTypeInfo info;
        catalog.GetTipTypeInfo(tipTypeId, info);
        // Rounding before the cast keeps the key at the nearest whole number: 199.6 is filed under
        // 200, where the cast alone would cut it to 199.
        const int capacity = static_cast<int>(std::lround(info.GetLiquidCapacity(1).GetValue()));
        tips.emplace(capacity, CTipManager::Instance().CountTipsOfType(tipTypeId));
    }
    return tips;
}
} // namespace

CContentLogInfo CInstrument::GetContentLogInfo(int moduleId) const
{
    CContentLogInfo log;
    const CModule* module = FindModule(moduleId);
    switch (moduleId) {
    case eModuleConsumableDrawer: {
        const CConsumableDrawer* drawer = module ? module->AsConsumableDrawer() : nullptr;
        // This return comes before the tip counts, whereas the Wuv branch fills them even without
        // a module.
        if (!drawer)
            return log;
        const CLabwareManager& catalog = CLabwareManager::GetInstance();
        // The first count is for tube cartridges and the second for rod cover cartridges, the same
        // order the waste drawer branch passes to CountCartridges.
        log.m_iFirstCount = drawer->CountAvailableRacks(catalog.GetTubeCartridgeRackTypeId());
        log.m_iSecondCount = drawer->CountAvailableRacks(catalog.GetRodCoverCartridgeRackTypeId());
        log.m_tipsByCapacity = TipsByCapacity();
        for (int index = 0; index < drawer->GetSlotCount(); ++index) {
            QStringList reagents;
            drawer->GetSlotReagentIds(index, reagents);
            const QString slotName = drawer->GetSlot(index)->GetName();
            for (const QString& reagent : reagents) {
                bool found = false;
                QList<CContainerAddr> addresses;
                std::vector<CVolume> volumes;
                // The call needs found and volumes, but neither is read here: the logged data
                // comes from the liquid itself, not from the usable volume.
                drawer->GetReagentPositionsAndUsableVolumes(slotName, reagent, 0, 0, found, addresses, volumes);
                for (const CContainerAddr& address : addresses) {
                    const CLiquidContainer* container = GetLiquidContainer(address);
                    const CLiquid* liquid = container ? container->FindLiquid(reagent) : nullptr;
                    if (liquid)
                        log.m_liquids.emplace(reagent, qMakePair(address, MakeLiquidInfo(*liquid)));
                }
            }
        }
        return log;
    }
    case eModuleWasteDrawer: {
        const CWasteDrawer* drawer = module ? module->AsWasteDrawer() : nullptr;
        if (drawer)
            drawer->CountCartridges(log.m_iFirstCount, log.m_iSecondCount);
        return log;
    }
    case eModuleWuvLeftDrawer:
    case eModuleWuvRightDrawer: {
        log.m_tipsByCapacity = TipsByCapacity();
        if (!module)
            return log;
        QList<CSlotAddr> addresses = module->GetSlotAddresses(8);
        // Every kind 8 slot is listed but just the first of kind 9: three slots of kind 8 and two
        // of kind 9 give four addresses.
        const QList<CSlotAddr> kindNine = module->GetSlotAddresses(9);
        if (!kindNine.isEmpty())
            addresses << kindNine.first();
        for (const CSlotAddr& address : addresses) {
            const CSlot* slot = FindSlot(address);
            const CRack* rack = slot ? slot->GetTopRack() : nullptr;
            if (!rack)
                continue;
            for (int index = 0; index < rack->GetContainerCount(); ++index) {
                const CContainerPosition* position = rack->GetContainerPosition(index);
                const CContainer* container = position ? position->GetContainer() : nullptr;
                if (!container)
                    continue;
                for (const CLiquidInfo& info : container->GetLiquidInfos())
                    log.m_liquids.emplace(info.m_strIdentification, qMakePair(position->GetContainerAddr(), info));
            }
        }
        return log;
    }
    default: return log;
    }
}
