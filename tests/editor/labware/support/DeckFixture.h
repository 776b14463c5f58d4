/*
 * Puts a small deck into the process-wide instrument and gives tests short ways to use it. Build
 * loads the catalog, resets the deck and adds modules, slots, a reference point and the arm
 * through one CDeckBuilder. SlotAt and PlaceRack then work on that deck, and Empty resets it.
 * Catalog and instrument are singletons, so tests in one process share them, and a test that needs
 * a known deck calls Build first.
 */
#pragma once

#include "CatalogFixture.h"

#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/deck/CDeckBuilder.h"
#include "editor/labware/deck/CInstrument.h"
#include "editor/labware/deck/CModule.h"
#include "editor/labware/deck/CSlot.h"

#include <QRect>

#include <list>

// A small deck over the complete catalog fixture:
//   SampleDrawer (1) at (1000, 2000, 300): slot 1 "Slot1" at offset (100, 50, 0), reference point "RP1"
//   ConsumableDrawer (2) at (0, 0, 500): slot 3 reagent boxes (Rack96 expected; the catalog's custom
//       assignment adds RackTubes), slot 4 "Cartridges",
//       slot 10 of group 6 (tip racks and others), slot 11 of kind 4
//   WasteDrawer (4): slot 1; Extractor (6): slots 1 and 2 of kind 1
//   CartridgeHandler (8): slot 1
//   an arm of four channels 18 apart in y, working area (0, 0, 5000, 5000)
namespace DeckFixture
{
inline SSlotDescription Slot(int number, const QString& name, int kind = 1, int group = 0,
                             const QStringList& expected = QStringList())
{
    SSlotDescription description;
    description.number = number;
    description.name = name;
    description.kind = kind;
    description.group = group;
    description.expectedRackTypeIds = expected;
    return description;
}

// Tools 2 to 4 lie at multiples of 18: 18, 36 and 54. With another channel count only the count
// changes; all offsets stay set.
inline CArmType FourChannelArm(int channels = 4)
{
    CArmType arm;
    arm.m_iNumberOfChannels = channels;
    arm.m_bCartridgeHandler = true;
    arm.m_toolOffsetP2 = QPoint(0, 18);
    arm.m_toolOffsetP3 = QPoint(0, 36);
    arm.m_toolOffsetP4 = QPoint(0, 54);
    arm.m_toolOffsetCartridgeHandler = QPoint(-100, 20);
    return arm;
}

// The catalog of the complete fixture, loaded once per process.
inline void LoadCatalog()
{
    CLabwareManager& catalog = CLabwareManager::GetInstance();
    // Rack96 marks the catalog as loaded. A test that clears the catalog gets it back on the next
    // Build, but any other catalog that knows a Rack96 is kept as it is.
    if (catalog.HasRackType(QStringLiteral("Rack96")))
        return;
    catalog.Clear();
    const CatalogFixture::SFolders folders = CatalogFixture::WriteCompleteFolder(QStringLiteral("deck-catalog"));
    std::list<CProcEvent> events;
    if (!catalog.Initialize(folders.labware, folders.versionTable, events))
        qFatal("the catalog fixture does not load");
}

inline void Build(int channels = 4)
{
    LoadCatalog();
    CDeckBuilder builder(CInstrument::GetInstance());
    builder.Reset();
    builder.AddModule(eModuleSampleDrawer, QStringLiteral("SampleDrawer"), CDeckCoordinate(1000, 2000, 300));
    SSlotDescription slot1 = Slot(1, QStringLiteral("Slot1"));
    // Must equal the id of the reference point added below, which is how the slot names it.
    slot1.referencePointName = QStringLiteral("RP1");
    slot1.offset = CDeckCoordinate(100, 50, 0);
    builder.AddSlot(eModuleSampleDrawer, slot1);
    CReferencePoint rp1;
    rp1.m_strId = QStringLiteral("RP1");
    builder.AddReferencePoint(eModuleSampleDrawer, rp1);

    builder.AddModule(eModuleConsumableDrawer, QStringLiteral("ConsumableDrawer"), CDeckCoordinate(0, 0, 500));
    builder.AddSlot(eModuleConsumableDrawer, Slot(3, QString(), CSlot::eKindReagentBox, 0, {QStringLiteral("Rack96")}));
    builder.AddSlot(eModuleConsumableDrawer, Slot(4, QStringLiteral("Cartridges")));
    SSlotDescription tips = Slot(10, QStringLiteral("Tips"), CSlot::eKindGroupSixRacks, CSlot::TipRackGroup);
    // Name and display name differ, so a test can tell which of the two it was given.
    tips.displayName = QStringLiteral("Trough");
    builder.AddSlot(eModuleConsumableDrawer, tips);
    // Same kind as slot 10 but left in the default group 0, so the kind alone does not tell the
    // two apart.
    builder.AddSlot(eModuleConsumableDrawer, Slot(11, QStringLiteral("Spare"), CSlot::eKindGroupSixRacks));

    builder.AddModule(eModuleWasteDrawer, QStringLiteral("WasteDrawer"), CDeckCoordinate(0, 3000, 500));
    builder.AddSlot(eModuleWasteDrawer, Slot(1, QStringLiteral("Waste")));
    builder.AddModule(eModuleExtractor, QStringLiteral("Extractor"), CDeckCoordinate(3000, 0, 400));
    builder.AddSlot(eModuleExtractor, Slot(1, QStringLiteral("Ex1")));
    builder.AddSlot(eModuleExtractor, Slot(2, QStringLiteral("Ex2")));
    builder.AddModule(eModuleCartridgeHandler, QStringLiteral("CartridgeHandler"), CDeckCoordinate(0, 0, 0));
    builder.AddSlot(eModuleCartridgeHandler, Slot(1, QStringLiteral("Handler")));
    builder.SetArm(FourChannelArm(channels), QRect(0, 0, 5000, 5000));
}

inline CSlot* SlotAt(int module, int number)
{
    return CInstrument::GetInstance().FindSlot(CSlotAddr(module, number));
}

// False means either that there is no such slot or that SetRack failed. The event is dropped, so a
// test that needs it calls SetRack itself.
inline bool PlaceRack(int module, int number, const QString& rackTypeId)
{
    CProcEvent event;
    CSlot* slot = SlotAt(module, number);
    return slot && slot->SetRack(rackTypeId, event);
}

inline void Empty()
{
    CDeckBuilder(CInstrument::GetInstance()).Reset();
}
} // namespace DeckFixture
