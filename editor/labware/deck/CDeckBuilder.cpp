#include "CDeckBuilder.h"

#include "CInstrument.h"
#include "CRack.h"
#include "CTipManager.h"
#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/catalog/LabwareFileReader.h"

namespace
{
// The root of an instrument configuration file, of which only the place map is read.
class CInstrumentConfiguration : public ISerializedClass
{
public:
    CInstrumentConfiguration(CPlaceToSlotAddrMap& placeMap, ILoaderErrorHandler* handler)
        : m_placeMap(placeMap), m_pHandler(handler)
    {}
    const char* GetClassName() const override { return "InstrumentConfiguration"; }
    bool Serialize(ISerializer* serializer) override
    {
        // The handler is set before the map is read, so that errors met inside the element reach
        // it.
        serializer->SetErrorHandler(m_pHandler);
        serializer->SerializeObject("PlaceToSlotAddrMap", &m_placeMap);
        return true;
    }

private:
    CPlaceToSlotAddrMap& m_placeMap;
    ILoaderErrorHandler* m_pHandler;
};
} // namespace

CDeckBuilder::CDeckBuilder(CInstrument& deck) : m_deck(deck) {}

void CDeckBuilder::Reset()
{
    // The tip manager is handed pointers to slots, so it is emptied before the modules are
    // destroyed.
    CTipManager::Instance().Clear();
    CBarcodeManager::Instance().Clear();
    m_deck.m_modules.clear();
    m_deck.m_pArmType.reset();
    m_deck.m_workingArea = QRect(0, 0, 0, 0);
    m_deck.m_furtherRectangles.clear();
    m_deck.m_criticalZones.clear();
    m_deck.m_iStackOffset = 0;
    m_deck.m_placeMap = CPlaceToSlotAddrMap();
    m_deck.m_bConfigured = false;
}

CModule& CDeckBuilder::AddModule(int moduleId, const QString& name, const CDeckCoordinate& referencePosition)
{
    std::unique_ptr<CModule> module;
    switch (moduleId) {
    case eModuleConsumableDrawer:
        module = std::make_unique<CConsumableDrawer>(moduleId, name, referencePosition);
        break;
    case eModuleWasteDrawer: module = std::make_unique<CWasteDrawer>(moduleId, name, referencePosition); break;
    case eModuleExtractor: module = std::make_unique<CExtractor>(moduleId, name, referencePosition); break;
    default: module = std::make_unique<CModule>(moduleId, name, referencePosition); break;
    }
    // The reference is taken before the pointer is moved into the map; the module itself stays at
    // the same address, so it remains valid for the caller.
    CModule& added = *module;
    // A module already stored under this id is destroyed here, and references to it become
    // invalid.
    m_deck.m_modules[moduleId] = std::move(module);
    return added;
}

CSlot& CDeckBuilder::AddSlot(int moduleId, const SSlotDescription& description)
{
    CModule* module = m_deck.FindModule(moduleId);
    // A slot for an unknown module id creates the module with a default reference position.
    // Calling AddModule for that id afterwards would replace it and lose the slot.
    if (!module)
        module = &AddModule(moduleId, ModuleName(moduleId), CDeckCoordinate());
    return module->AddSlot(description);
}

void CDeckBuilder::AddReferencePoint(int moduleId, const CReferencePoint& point)
{
    // A point for a module that does not exist is dropped without a trace.
    if (CModule* module = m_deck.FindModule(moduleId))
        module->AddReferencePoint(point);
}

void CDeckBuilder::SetArm(const CArmType& armType, const QRect& workingArea)
{
    m_deck.m_pArmType = std::make_unique<CArmType>(armType);
    m_deck.m_workingArea = workingArea;
    // GetInstrumentInfo reports nothing until this flag and the arm type are both set.
    m_deck.m_bConfigured = true;
}

void CDeckBuilder::SetFurtherRectangles(const QList<QRect>& rectangles)
{
    m_deck.m_furtherRectangles = rectangles;
}

void CDeckBuilder::AddCriticalZone(const CCriticalZone& zone)
{
    m_deck.m_criticalZones << zone;
}

void CDeckBuilder::SetStackOffset(int offset)
{
    m_deck.m_iStackOffset = offset;
}

bool CDeckBuilder::ReadPlaceMap(const QString& configurationFile)
{
    CLabwareFileReader reader;
    if (!reader.Create(false))
        return false;
    // The file is read into a local map, so a failed load leaves the deck's present map untouched.
    CPlaceToSlotAddrMap placeMap;
    CInstrumentConfiguration configuration(placeMap, &m_deck);
    if (!reader.Load(configurationFile, "InstrumentConfiguration", &configuration))
        return false;
    m_deck.m_placeMap = placeMap;
    return true;
}

bool CDeckBuilder::StackRack(CSlot& slot, const QString& rackTypeId)
{
    std::unique_ptr<CRack> rack = slot.MakeRack(rackTypeId);
    // The slot can fail to make a rack of this type; the stack is then unchanged.
    if (!rack)
        return false;
    slot.PutOnTop(std::move(rack));
    return true;
}

CConsumableDrawer* CDeckBuilder::ConsumableDrawer() const
{
    CModule* module = m_deck.FindModule(eModuleConsumableDrawer);
    // The id alone does not prove the class, so AsConsumableDrawer is asked before the cast. The
    // callers below ignore the slot when this returns null.
    return module && module->AsConsumableDrawer() ? static_cast<CConsumableDrawer*>(module) : nullptr;
}

void CDeckBuilder::AddCountingSlot(CSlot& slot)
{
    if (CConsumableDrawer* drawer = ConsumableDrawer())
        drawer->AddCountingSlot(&slot);
}

void CDeckBuilder::AddSlotGroup(const std::vector<CSlot*>& members, bool excluded)
{
    if (CConsumableDrawer* drawer = ConsumableDrawer())
        drawer->AddSlotGroup({members, excluded});
}

void CDeckBuilder::AddIndexedSlot(CSlot& slot)
{
    if (CConsumableDrawer* drawer = ConsumableDrawer())
        drawer->AddIndexedSlot(&slot);
}

void CDeckBuilder::AddSecondSlot(CSlot& slot)
{
    if (CConsumableDrawer* drawer = ConsumableDrawer())
        drawer->AddSecondSlot(&slot);
}

void CDeckBuilder::AddTipManagerSlot(CSlot& slot)
{
    CTipManager::Instance().AddSlot(&slot);
}

void CDeckBuilder::SetTipManagerTipSlot(CSlot& slot)
{
    CTipManager::Instance().SetTipSlot(&slot);
}

void CDeckBuilder::AddBarcodeEntry(const QString& key, const QString& liquidId)
{
    CBarcodeManager::Instance().AddEntry(key, liquidId);
}
