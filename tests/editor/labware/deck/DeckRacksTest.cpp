/*
 * Tests what happens to racks on the deck: placing, replacing and stacking them, planning how
 * cartridges are picked up and put down, and deciding which pipetting channels reach which wells.
 * The deck is changed through slots and the deck builder and then questioned through the
 * instrument, which answers with a flag, filled output arguments, an event code or a trace
 * message. Expected heights, grips and offsets follow from the fixture's labware, so a change
 * there shifts the numbers here. The last tests cover reagent searches, content logs, reagent
 * boxes with their kit table and the automatic filling of a trough.
 */
#include "tests/editor/labware/support/DeckFixture.h"
#include "tests/support/TraceCapture.h"

#include "editor/labware/deck/CContainer.h"
#include "editor/labware/deck/CContainerPosition.h"
#include "editor/labware/deck/CRack.h"
#include "editor/labware/deck/CTipManager.h"
#include "editor/labware/types/CRectangularRackType.h"

#include <gtest/gtest.h>

using namespace DeckFixture;

// Starts from a built deck without placed racks, so that each test sets up the slots it needs.
// TearDown empties the deck because it is shared by the whole process.
class DeckRacksTest : public testing::Test
{
protected:
    void SetUp() override { Build(); }
    void TearDown() override { Empty(); }

    CInstrument& Deck() { return CInstrument::GetInstance(); }
    // Returned by value, but it works on the shared deck, so changes made through different
    // builders end up in the same place.
    CDeckBuilder Builder() { return CDeckBuilder(Deck()); }
};

// Follows the answers of SetRack by kind of slot: an unknown type and an unexpected type are
// refused with different event codes, the group 6 slot stacks a rack on its tip rack, and an
// ordinary slot replaces what it holds.
TEST_F(DeckRacksTest, SetRackAndItsEvents)
{
    CSlot& box = *SlotAt(eModuleConsumableDrawer, 3);
    CProcEvent event;
    CTraceCapture traces;
    EXPECT_FALSE(box.SetRack(QStringLiteral("Nothing"), event));
    EXPECT_EQ(event.GetCode(), 80009);
    EXPECT_EQ(event.GetType(), ERROR);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("Nothing"));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("SetRack: Rack type with id 'Nothing' is unknown")));

    // A fresh event, so that the code checked next cannot be left over from the call before.
    event = CProcEvent();
    EXPECT_FALSE(box.SetRack(QStringLiteral("TipRack1500"), event));
    EXPECT_EQ(event.GetCode(), 80006);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("ConsumableDrawer$#3"));
    EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("TipRack1500"));
    EXPECT_TRUE(traces.Contains(
        QStringLiteral("ERROR"),
        QStringLiteral("SetRack: Rack type with id 'TipRack1500' is not expected on slot 'ConsumableDrawer$#3'")));
    // Both refusals came before anything was placed, so the slot is still empty.
    EXPECT_EQ(box.GetRackCount(), 0);

    // A tip rack type on the tip slot of group 6 turns it into a tip rack slot.
    CSlot& tips = *SlotAt(eModuleConsumableDrawer, 10);
    ASSERT_TRUE(tips.SetRack(QStringLiteral("TipRack200"), event));
    EXPECT_EQ(tips.GetKind(), CSlot::eKindGroupSixTipRacks);
    ASSERT_TRUE(tips.GetTopRack()->AsTipRack());
    EXPECT_EQ(tips.GetTopRack()->GetContainerCount(), 24);

    // Another rack on it goes on top of the tip rack; on a slot of other racks it changes nothing.
    ASSERT_TRUE(tips.SetRack(QStringLiteral("Rack96"), event));
    EXPECT_EQ(tips.GetKind(), CSlot::eKindGroupSixRacks);
    EXPECT_EQ(tips.GetRackCount(), 2);
    // The name changes together with the kind of the slot, so an address text made before the
    // second rack was placed no longer matches its name.
    EXPECT_EQ(tips.GetName(), QStringLiteral("Trough"));
    // The call answers true although it places nothing; just the unchanged count and top rack type
    // show it.
    ASSERT_TRUE(tips.SetRack(QStringLiteral("RackTubes"), event));
    EXPECT_EQ(tips.GetRackCount(), 2);
    EXPECT_EQ(tips.GetTopRackTypeId(), QStringLiteral("Rack96"));

    // Every other slot replaces its racks.
    CSlot& cartridges = *SlotAt(eModuleConsumableDrawer, 4);
    ASSERT_TRUE(cartridges.SetRack(QStringLiteral("Rack96"), event));
    // The second call removes the first rack, which is what the info message further down counts.
    ASSERT_TRUE(cartridges.SetRack(QStringLiteral("RackTubes"), event));
    EXPECT_EQ(cartridges.GetRackCount(), 1);
    EXPECT_TRUE(traces.Contains(
        QStringLiteral("INFO"),
        QStringLiteral("1 existing racks on slot ConsumableDrawer$Cartridges deleted upon a SetRack operation")));

    // Custom assignments of the catalog widen what a slot expects, keyed by the slot's text
    // ("SampleDrawer$#1" names no slot: that slot is addressed by its name).
    EXPECT_EQ(SlotAt(eModuleConsumableDrawer, 3)->GetExpectedRackTypes(),
              (QStringList{QStringLiteral("Rack96"), QStringLiteral("RackTubes")}));
    EXPECT_TRUE(Deck().FindSlot(CSlotAddr(1, 1))->GetExpectedRackTypes().isEmpty());
}

// This slot has the tip rack kind from the start and holds no rack. In the test before, the tip
// slot took a Rack96 while it had the same kind, but there a tip rack was already standing on it.
TEST_F(DeckRacksTest, AGroupSixSlotOfTipRacksRefusesOtherRacks)
{
    SSlotDescription description = Slot(12, QStringLiteral("TipsOnly"), CSlot::eKindGroupSixTipRacks);
    CSlot& slot = Builder().AddSlot(eModuleConsumableDrawer, description);
    CProcEvent event;
    CTraceCapture traces;
    EXPECT_FALSE(slot.SetRack(QStringLiteral("Rack96"), event));
    EXPECT_EQ(event.GetCode(), 80006);
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("(not a tip rack type)")));
}

// Covers the questions a rack answers about its wells: index limits, volumes, levels, liquid names
// and whether another rack may stand on it.
TEST_F(DeckRacksTest, RacksOnTheDeck)
{
    CSlot& slot = *SlotAt(eModuleSampleDrawer, 1);
    ASSERT_TRUE(PlaceRack(eModuleSampleDrawer, 1, QStringLiteral("Rack96")));
    CRack& rack = *slot.GetTopRack();
    EXPECT_EQ(rack.GetTypeId(), QStringLiteral("Rack96"));
    EXPECT_EQ(rack.GetPositionCount(), 96);
    EXPECT_EQ(rack.GetContainerCount(), 96);
    // Indexes run down the 8 rows of a column first, so B:2 is 1 + 8 = 9. They go from 0 to 95,
    // and a value outside that range gives null.
    EXPECT_EQ(rack.GetPositionIndex(QStringLiteral("B:2")), 9);
    EXPECT_EQ(rack.GetContainerPosition(-1), nullptr);
    EXPECT_EQ(rack.GetContainerPosition(96), nullptr);

    EXPECT_FALSE(rack.HasLiquid());
    EXPECT_TRUE(rack.IsStackable());
    double minVolume = 0;
    double maxVolume = 0;
    int lowest = 0;
    int highest = 0;
    // Without liquid the answer is false and the outputs keep the start values of the search, the
    // largest signed 32-bit integer for the minimum and 0 for the maximum.
    EXPECT_FALSE(rack.GetMaxMinVolume(minVolume, maxVolume, lowest, highest));
    EXPECT_DOUBLE_EQ(minVolume, 2147483647.0);
    EXPECT_DOUBLE_EQ(maxVolume, 0.0);

    ASSERT_TRUE(Deck().SetLiquid(CContainerAddr(1, 1, 0), QStringLiteral("A"), CVolume(700), true));
    ASSERT_TRUE(Deck().SetLiquid(CContainerAddr(1, 1, 1), QStringLiteral("B"), CVolume(1100), false));
    ASSERT_TRUE(Deck().AddLiquid(CContainerAddr(1, 1, 2), QStringLiteral("a"), false, CVolume(CVolume::UNDEFINED)));
    EXPECT_TRUE(rack.HasLiquid());
    EXPECT_FALSE(rack.IsStackable()); // an unknown volume
    ASSERT_TRUE(rack.GetMaxMinVolume(minVolume, maxVolume, lowest, highest));
    // The unknown volume takes part in the search as its marker value -1 and so becomes the
    // minimum.
    EXPECT_DOUBLE_EQ(minVolume, -1.0);
    EXPECT_DOUBLE_EQ(maxVolume, 1100.0);
    // The levels are z values and grow downward: the unknown volume stands at 125, 1100 at 135 and
    // 700 at 185. The names lowest and highest refer to these numbers, not to the height of the
    // liquid.
    EXPECT_EQ(lowest, 125);
    EXPECT_EQ(highest, 185);
    QStringList names;
    // The return value is 96, not the three names found. Names that differ in case stay separate
    // here.
    EXPECT_EQ(rack.GetLiquidNames(names), 96);
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a")}));

    // Replaces the unknown volume, so that the capacity is the one reason left for refusing.
    ASSERT_TRUE(Deck().SetLiquid(CContainerAddr(1, 1, 2), QStringLiteral("C"), CVolume(1001), true));
    EXPECT_FALSE(rack.IsStackable()); // more than the stackable capacity of 1000
    ASSERT_TRUE(Deck().SetLiquidVolume(CContainerAddr(1, 1, 1), CVolume(900), false));
    ASSERT_TRUE(Deck().SetLiquidVolume(CContainerAddr(1, 1, 2), CVolume(1000.05), false));
    // 1000.05 still passes, so a small excess over the capacity of 1000 is tolerated.
    EXPECT_TRUE(rack.IsStackable());

    // The smallest extractor volume over its racks of kind 1.
    ASSERT_TRUE(PlaceRack(eModuleExtractor, 1, QStringLiteral("Rack96")));
    ASSERT_TRUE(PlaceRack(eModuleExtractor, 2, QStringLiteral("Rack96")));
    ASSERT_TRUE(Deck().SetLiquid(CContainerAddr(6, 1, 0), QStringLiteral("E"), CVolume(300), true));
    ASSERT_TRUE(Deck().SetLiquid(CContainerAddr(6, 2, 5), QStringLiteral("E"), CVolume(200), true));
    double volume = 0;
    // Looks at both extractor racks and takes the smaller of 300 and 200.
    EXPECT_TRUE(Deck().GetMinExtractorVolume(volume));
    EXPECT_DOUBLE_EQ(volume, 200.0);
}

TEST_F(DeckRacksTest, ARackOfATipRackTypeNeedsFourChannelsAndAtMost32Rows)
{
    // Builds the deck again with 8 channels. The tip rack then fails to initialise, and the slot
    // must not keep a half-made rack.
    Build(8);
    CTraceCapture traces;
    EXPECT_FALSE(PlaceRack(eModuleConsumableDrawer, 10, QStringLiteral("TipRack200")));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"),
                        QStringLiteral("Init: The implementation of the tip rack assumes that we have 4 pipetting "
                                       "channels. Actual config has 8")));
    EXPECT_EQ(SlotAt(eModuleConsumableDrawer, 10)->GetRackCount(), 0);

    // A tip rack type of 33 rows cannot be kept in the tip map: refused when it is set up.
    Build();
    CLabwareManager& catalog = CLabwareManager::GetInstance();
    using namespace LabwareTestFiles;
    const QString path = MakeTestFolder(QStringLiteral("deck-tallrack")) + QStringLiteral("/tall.xml");
    ASSERT_TRUE(LabwareXml::WriteUnsigned(path, RectangularRackType(QStringLiteral("Tall"), 33, 1,
                                                                    TipContainerType(QStringLiteral("TipTall"), 50),
                                                                    QStringLiteral("TipRack50"))));
    auto tall = std::make_unique<CRectangularRackType>();
    ASSERT_TRUE(LabwareXml::Load(path, "RectangularRackType", tall.get()));
    // The pointer to the derived type is moved into one to the base type before it goes to the
    // catalog; tall is null from here on.
    std::unique_ptr<CRackType> owned = std::move(tall);
    ASSERT_TRUE(catalog.AddRackType(owned));
    // Initialised without a slot, which shows that the checks are made by the rack itself. A type
    // that exists but does not fit and a type that is missing give different messages.
    CTipRack rack;
    EXPECT_FALSE(rack.Init(QStringLiteral("Tall")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Init: RackType with the Id Tall is not a valid tip rack")));
    EXPECT_FALSE(rack.Init(QStringLiteral("Missing")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("RackType with the Id Missing not found")));
    // The catalog is shared as well; clearing it keeps the extra type away from later tests.
    catalog.Clear();
}

TEST_F(DeckRacksTest, TipRacks)
{
    CSlot& tips = *SlotAt(eModuleConsumableDrawer, 10);
    ASSERT_TRUE(PlaceRack(eModuleConsumableDrawer, 10, QStringLiteral("TipRack200")));
    CTipRack& rack = *tips.GetTopRack()->AsTipRack();
    EXPECT_EQ(rack.GetTipTypeId(), QStringLiteral("Tip200"));
    // Takes the row first and then the column. The rack has 4 rows and 6 columns, so (3, 5) is 3 +
    // 5 * 4 = 23, the last of its 24 tips.
    EXPECT_TRUE(rack.HasTip(3, 5));
    EXPECT_EQ(rack.GetLastReachableRow(), 3);
    // The first row lies at y 20: channel 2 (working area from y 18) is the last to reach it.
    EXPECT_EQ(rack.GetChannelsReachingFirstRow(), 2);

    CTipRack partial;
    // Fills just the listed positions. Index 5 is row 1 in column 1, because 1 + 1 * 4 = 5, while
    // (1, 0) would be index 1 and stays empty.
    ASSERT_TRUE(partial.Init(QStringLiteral("TipRack200"), {0, 5}));
    EXPECT_EQ(partial.GetContainerCount(), 2);
    EXPECT_TRUE(partial.HasTip(0, 0));
    EXPECT_TRUE(partial.HasTip(1, 1));
    EXPECT_FALSE(partial.HasTip(1, 0));
    // The rack is told about the removal and takes the tip out of its map and out of its count,
    // which drops from 2 to 1.
    partial.OnContainerRemoved(*partial.GetContainerPosition(5));
    EXPECT_FALSE(partial.HasTip(1, 1));
    EXPECT_EQ(partial.GetContainerCount(), 1);

    QStringList lines;
    // A tip rack prints a summary with two counts, not a line for each position as other racks do.
    rack.Dump(lines);
    EXPECT_EQ(
        lines,
        (QStringList{
            QStringLiteral("Inventory.TipRack -          Tip Rack: Id: TipRack200"),
            QStringLiteral("Inventory.TipRack -            Current number of tips: 24, Maximum number of tips: 24")}));
}

// Works through the heights of a mixed stack of three cartridges. A cartridge adds less height on
// its own type than on another one, so heights and grips depend on the order of the stack.
TEST_F(DeckRacksTest, StacksAndGrips)
{
    CSlot& slot = *SlotAt(eModuleConsumableDrawer, 4);
    CDeckBuilder builder = Builder();
    ASSERT_TRUE(builder.StackRack(slot, QStringLiteral("RackTubes")));
    ASSERT_TRUE(builder.StackRack(slot, QStringLiteral("Rack96")));
    ASSERT_TRUE(builder.StackRack(slot, QStringLiteral("Rack96")));
    EXPECT_TRUE(slot.HasMixedRackTypes());
    EXPECT_EQ(slot.GetBottomRackTypeId(), QStringLiteral("RackTubes"));
    // RackTubes 500 high; Rack96 adds 70 on another type, 60 on its own type.
    EXPECT_EQ(slot.GetStackHeight(), 630);
    // The slot lies at z 500 and z grows downward, so the top of the stack is at -130.
    EXPECT_EQ(slot.GetStackTopZ(false), 500 - 630);
    struct
    {
        int count;
        int fromTop;
        int fromBottom;
    } const grips[] = {{1, 20, 20}, {2, 80, 90}, {3, 150, 150}, {4, 150, 150}};
    // From the top: one cartridge is gripped at 20, the second adds 60 for Rack96 on Rack96, the
    // third 70 for Rack96 on RackTubes, giving 20, 80 and 150. From the bottom the same steps come
    // in reverse order, giving 20, 90 and 150. A count of 4 adds nothing more, as there are three
    // racks.
    for (const auto& c : grips) {
        EXPECT_EQ(slot.GetGripDepthFromTop(c.count), c.fromTop) << c.count;
        EXPECT_EQ(slot.GetGripDepthFromBottom(c.count), c.fromBottom) << c.count;
    }

    CCartridgeHandlerPosInfo info;
    ASSERT_TRUE(slot.GetCartridgeHandlerPosInfo(2, false, info));
    // The stack top at -130 plus the z offset 5 gives -125; x and y are the slot's (0, 0) plus (3,
    // 4).
    EXPECT_EQ(info.m_position, CDeckCoordinate(3, 4, -125));
    EXPECT_EQ(info.m_iGrip, 80);
    EXPECT_FALSE(info.m_bShape);
    CTraceCapture traces;
    EXPECT_FALSE(slot.GetCartridgeHandlerPosInfo(0, false, info));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"),
                        QStringLiteral("GetCartridgeHandlerPosInfo called on slot ConsumableDrawer$Cartridges with an "
                                       "invalid number of cartridges of (0)")));
    // Unlike the grip depths above, which accept 4, the position query refuses more cartridges
    // than the slot holds, and it refuses 0 too.
    EXPECT_FALSE(slot.GetCartridgeHandlerPosInfo(4, false, info));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"),
                        QStringLiteral("The slot ConsumableDrawer$Cartridges does not contain the requested number (4) "
                                       "of cartridge. Available: 3")));

    // A rod cover cartridge on top of the consumable drawer's stack adds the deck's stack offset.
    builder.SetStackOffset(7);
    ASSERT_TRUE(builder.StackRack(slot, QStringLiteral("RackTubes")));
    // The deck's stack offset of 7 is added once to the usual sum of 500 + 70 + 60 and another 70
    // for the change of type.
    EXPECT_EQ(slot.GetStackHeight(), 500 + 7 + 70 + 60 + 70);

    // A hanging slot counts its bottom rack with its rest height.
    SSlotDescription hanging = Slot(20, QStringLiteral("Hanging"));
    hanging.hanging = true;
    CSlot& hangingSlot = builder.AddSlot(eModuleConsumableDrawer, hanging);
    ASSERT_TRUE(builder.StackRack(hangingSlot, QStringLiteral("Rack96")));
    // The rack counts with 450 here, not with the 500 that it adds on a standing slot.
    EXPECT_EQ(hangingSlot.GetStackHeight(), 450);
}

// Plans how cartridges are put down and picked up. The calls fill a cluster with one node for each
// slot involved; they do not move racks, so the handler still holds its three for each put query.
// The same cluster is used again, and a call starts it anew.
TEST_F(DeckRacksTest, PickAndPut)
{
    CDeckBuilder builder = Builder();
    CSlot& handler = *SlotAt(eModuleCartridgeHandler, 1);
    CCartridgeCluster cluster;
    CTraceCapture traces;
    EXPECT_FALSE(Deck().GetPutCartridges({CSlotAddr(4, 1)}, cluster));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("GetPutCartridges: No cartridges on cartridge handler")));

    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(builder.StackRack(handler, QStringLiteral("Rack96")));
    // With one destination the full stack of three goes there. Three destinations, as queried
    // further down, get one cartridge each, and two destinations for three cartridges are refused.
    ASSERT_TRUE(Deck().GetPutCartridges({CSlotAddr(4, 1)}, cluster));
    ASSERT_EQ(cluster.m_nodes.size(), 1u);
    EXPECT_EQ(cluster.m_nodes.front().GetCount(), 3);
    // The waste slot at (0, 3000, 500) is empty: the first cartridge adds its height 500,
    // the others 60 each; the handler grips at 20 + 60 + 60.
    EXPECT_EQ(cluster.m_nodes.front().GetPosition(), CDeckCoordinate(3, 3004, 505 - 500 - 60 - 60));
    EXPECT_EQ(cluster.m_nodes.front().GetGrip(), 140);
    EXPECT_FALSE(cluster.m_bHasLiquid);
    EXPECT_TRUE(cluster.m_bStackable);

    EXPECT_FALSE(Deck().GetPutCartridges({CSlotAddr(4, 1), CSlotAddr(6, 1)}, cluster));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"),
                        QStringLiteral("GetPutCartridges: Number of destination slots and number of cartridges on the "
                                       "cartridge handler is invalid")));
    // The second address does not exist. The node made before the error is kept, so after a
    // failure the cluster holds a partial plan and must not be used.
    EXPECT_FALSE(Deck().GetPutCartridges({CSlotAddr(4, 1), CSlotAddr(4, 9), CSlotAddr(6, 1)}, cluster));
    EXPECT_EQ(cluster.m_nodes.size(), 1u); // the node of the first destination stays
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("PutCartridges: Invalid slot address WasteDrawer$#9")));
    ASSERT_TRUE(Deck().GetPutCartridges({CSlotAddr(4, 1), CSlotAddr(6, 1), CSlotAddr(6, 2)}, cluster));
    EXPECT_EQ(cluster.m_nodes.size(), 3u);
    EXPECT_EQ(cluster.m_nodes.back().GetCount(), 1);

    // Picking: racks holding liquid are taken only while they may be stacked.
    ASSERT_TRUE(PlaceRack(eModuleExtractor, 1, QStringLiteral("Rack96")));
    ASSERT_TRUE(PlaceRack(eModuleExtractor, 2, QStringLiteral("Rack96")));
    ASSERT_TRUE(Deck().SetLiquid(CContainerAddr(6, 1, 0), QStringLiteral("E"), CVolume(100), true));
    ASSERT_TRUE(Deck().SetLiquid(CContainerAddr(6, 2, 0), QStringLiteral("E"), CVolume(100), true));
    const QList<CSlotAddr> sources = {CSlotAddr(6, 1), CSlotAddr(6, 2)};
    // Both extractor racks hold 100 per well, which is below the stackable limit. With false the
    // plan takes the first source, with true both of them.
    ASSERT_TRUE(Deck().GetPickCartridges(sources, false, cluster));
    EXPECT_EQ(cluster.m_nodes.size(), 1u);
    EXPECT_TRUE(cluster.m_bHasLiquid);
    ASSERT_TRUE(Deck().GetPickCartridges(sources, true, cluster));
    EXPECT_EQ(cluster.m_nodes.size(), 2u);
    EXPECT_EQ(cluster.m_nodes.back().GetSlotAddr(), CSlotAddr(6, 2));
    EXPECT_EQ(cluster.m_nodes.back().GetShape(), 0);

    EXPECT_FALSE(Deck().GetPickCartridges({CSlotAddr(6, 9)}, true, cluster));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("GetPickCartridges: Invalid slot addresses in srcSlots")));
    // Planning to put cartridges on this slot did not place any, so it is still empty here.
    EXPECT_FALSE(Deck().GetPickCartridges({CSlotAddr(4, 1)}, true, cluster));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("GetPickCartridges: All given slots are empty")));
    ASSERT_TRUE(PlaceRack(eModuleSampleDrawer, 1, QStringLiteral("RackTubes")));
    // The sources have to carry the same kind of rack; Rack96 and RackTubes cannot go into one
    // plan of several slots.
    EXPECT_FALSE(Deck().GetPickCartridges({CSlotAddr(6, 1), CSlotAddr(1, 1)}, true, cluster));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("GetPickCartridges: The content of the slots has to be the same")));

    // Two cartridges of different types, a rod cover on top, are picked together.
    CSlot& mixed = *SlotAt(eModuleConsumableDrawer, 4);
    ASSERT_TRUE(builder.StackRack(mixed, QStringLiteral("Rack96")));
    ASSERT_TRUE(builder.StackRack(mixed, QStringLiteral("RackTubes")));
    ASSERT_TRUE(Deck().GetPickCartridges({CSlotAddr(2, 4)}, false, cluster));
    ASSERT_EQ(cluster.m_nodes.size(), 1u);
    EXPECT_EQ(cluster.m_nodes.front().GetCount(), 2);
    // The shape is 1 for this mixed stack, where the Rack96 plan above gave 0.
    EXPECT_EQ(cluster.m_nodes.front().GetShape(), 1);
}

namespace
{
struct ChannelCase
{
    const char* what;
    // The place in the list is the number of the channel. An empty address means that the channel
    // has nothing to do, and in the result also that it cannot reach its well.
    QList<CContainerAddr> in;
    QList<CContainerAddr> out;
};
} // namespace

// Runs each case through three forms of the same question: with the rack type named, with the
// racks that stand on the deck, and with a map from slot to rack type. As the map and the name
// match the real rack, the results have to be equal.
TEST_F(DeckRacksTest, ChannelAssignment)
{
    ASSERT_TRUE(PlaceRack(eModuleSampleDrawer, 1, QStringLiteral("Rack96")));
    const auto at = [](int index) { return CContainerAddr(1, 1, index); };
    const CContainerAddr none;
    // Rack96 rows are 9 apart: two rows make the channel pitch of 18.
    const ChannelCase cases[] = {
        {"one column, a pitch apart", {at(0), at(2), at(4), at(6)}, {at(0), at(2), at(4), at(6)}},
        {"the same well four times, two tips may enter", {at(0), at(0), at(0), at(0)}, {at(0), at(0), none, none}},
        {"different columns", {at(0), at(10), at(12), at(14)}, {at(0), none, none, none}},
        {"a gap in the channels", {at(0), none, at(4), at(6)}, {at(0), none, at(4), at(6)}},
        {"rows not a pitch apart", {at(0), at(1), at(3), at(5)}, {at(0), none, none, none}},
        {"empty", {none, none, none, none}, {none, none, none, none}},
    };
    // The first channel with an address sets the reference for the others. Channel 2 has to be 4
    // rows away, as 4 * 9 = 2 * 18, so index 4 fits even if channel 1 is idle. Index 1 is just 9
    // away from index 0, and index 10 lies in the second column, so these are dropped.
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.what);
        QList<CContainerAddr> out;
        // The answer is true even if channels were dropped; that is seen in the output list alone.
        EXPECT_TRUE(Deck().EvaluateContainerPosAccessibility(QStringLiteral("Rack96"), c.in, out));
        EXPECT_EQ(AddressListText(out), AddressListText(c.out));
        // Emptied so that the next form has to fill the list itself and cannot pass with the
        // earlier result.
        out.clear();
        EXPECT_TRUE(Deck().EvaluateContainerPosAccessibility(c.in, out));
        EXPECT_EQ(AddressListText(out), AddressListText(c.out));
        out.clear();
        EXPECT_TRUE(Deck().EvaluateContainerPosAccessibility({{CSlotAddr(1, 1), QStringLiteral("Rack96")}}, c.in, out));
        EXPECT_EQ(AddressListText(out), AddressListText(c.out));
    }
}

TEST_F(DeckRacksTest, ChannelAreas)
{
    // A working area that ends just above the first row for channel 0 only.
    Build();
    CDeckBuilder builder = Builder();
    CArmType arm = FourChannelArm();
    // The last row a QRect contains is its top plus its height minus 1. The area from 0 with
    // height 2070 therefore ends at 2069, one short of row A.
    builder.SetArm(arm, QRect(0, 0, 5000, 2070));
    ASSERT_TRUE(PlaceRack(eModuleSampleDrawer, 1, QStringLiteral("Rack96")));
    // Row A lies at y 2070, row C at 2088: channel 0 reaches y up to 2069, channel 1 up to 2087.
    QList<CContainerAddr> out;
    // Both channels ask for the same well. Channel 1 sits 18 further along y, so it reaches the
    // row that channel 0 just misses, and the result keeps the channel's place in the list.
    ASSERT_TRUE(Deck().EvaluateContainerPosAccessibility(QStringLiteral("Rack96"),
                                                         {CContainerAddr(1, 1, 0), CContainerAddr(1, 1, 0)}, out));
    EXPECT_EQ(AddressListText(out), QStringLiteral("[0] ---  [1]SampleDrawer$#1$#0"));
}

// Goes through the requests that cannot be judged: addresses in different slots, an unknown rack
// type, a slot that does not exist, a slot not in the map and a slot without a rack.
TEST_F(DeckRacksTest, AccessibilityFailures)
{
    ASSERT_TRUE(PlaceRack(eModuleSampleDrawer, 1, QStringLiteral("Rack96")));
    ASSERT_TRUE(PlaceRack(eModuleExtractor, 1, QStringLiteral("Rack96")));
    const QList<CContainerAddr> mixed = {CContainerAddr(1, 1, 0), CContainerAddr(6, 1, 2)};
    CTraceCapture traces;
    QList<CContainerAddr> out;
    EXPECT_FALSE(Deck().EvaluateContainerPosAccessibility(QStringLiteral("Rack96"), mixed, out));
    // On failure the list still has one entry for each channel asked for, with empty addresses.
    EXPECT_EQ(AddressListText(out), QStringLiteral("[0] ---  [1] --- "));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("do not refer to the same slot")));
    EXPECT_FALSE(Deck().EvaluateContainerPosAccessibility(QStringLiteral("Nothing"), mixed, out));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("The given rack type 'Nothing' is unknown")));
    EXPECT_FALSE(Deck().EvaluateContainerPosAccessibility(QStringLiteral("Rack96"), {CContainerAddr(3, 1, 0)}, out));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("refer an invalid slot EluateDrawer$#1")));
    EXPECT_FALSE(Deck().EvaluateContainerPosAccessibility({{CSlotAddr(1, 1), QStringLiteral("Rack96")}}, mixed, out));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"),
                        QStringLiteral("The given slot 'Extractor$Ex1' is not specified in the rack type map")));
    EXPECT_FALSE(Deck().EvaluateContainerPosAccessibility({CContainerAddr(2, 4, 0)}, out));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("refer to empty slots [0]ConsumableDrawer$#4$#0")));
    // A position outside the rack is not treated as a failure of the request: the answer is true
    // and a warning is written.
    EXPECT_TRUE(Deck().EvaluateContainerPosAccessibility(QStringLiteral("Rack96"), {CContainerAddr(1, 1, 200)}, out));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("WARN"), QStringLiteral("Invalid container index 200 on rack type Rack96")));
}

TEST_F(DeckRacksTest, PipettingAccess)
{
    ASSERT_TRUE(PlaceRack(eModuleSampleDrawer, 1, QStringLiteral("Rack96")));
    const CContainerAddr well(1, 1, 0);
    // The well allows tips of 1500 and 200 and displacements up to 5 in x and 7 in y.
    struct
    {
        int tip;
        int dx;
        int dy;
        bool allowed;
    } const cases[] = {
        {200, 0, 0, true},   {1500, 5, 7, true},  {200, 6, 0, false}, {200, 0, 8, false},    {200, -5, -7, true},
        {200, -6, 0, false}, {200, 0, -8, false}, {50, 0, 0, false},  {200, -100, 0, false},
    };
    // The limits apply in both directions and include their end values: (5, 7) and (-5, -7) pass,
    // while 6 in x or 8 in y do not. A tip of 50 is refused even without a displacement, because
    // the well does not list it.
    for (const auto& c : cases) {
        CProcEvent event;
        EXPECT_EQ(Deck().CheckPipettingAccess(well, c.tip, c.dx, c.dy, event), c.allowed)
            << c.tip << " " << c.dx << " " << c.dy;
        // A refusal is a normal answer and leaves the event empty. The code 80048, checked below,
        // is set if the address leads to no container.
        EXPECT_EQ(event.GetCode(), 0);
    }
    CTraceCapture traces;
    CProcEvent event;
    EXPECT_FALSE(Deck().CheckPipettingAccess(well, 200, 3, -9, event));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("DEBUG"),
                        QStringLiteral("CheckPipettingAccess: dx=3 or dy=-9 is out of range: MaxDx=5 , MaxDy=7 ")));
    EXPECT_FALSE(Deck().CheckPipettingAccess(CContainerAddr(1, 2, 0), 200, 0, 0, event));
    EXPECT_EQ(event.GetCode(), 80048);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("SampleDrawer$#2$#0"));
}

TEST_F(DeckRacksTest, AspirationModes)
{
    ASSERT_TRUE(PlaceRack(eModuleSampleDrawer, 1, QStringLiteral("Rack96")));
    CProcEvent event;
    int mode = -1;
    // The mode is an output: a value of 6 is accepted and gives mode 2.
    EXPECT_TRUE(Deck().DetermineAspMode(CContainerAddr(1, 1, 0), 6, mode, event));
    EXPECT_EQ(mode, 2);
    EXPECT_FALSE(Deck().DetermineAspMode(CContainerAddr(1, 1, 0), 0, mode, event));
    // Here the answer is false but the mode is written all the same, so false alone does not mean
    // that the output is unchanged.
    EXPECT_EQ(mode, 1);
    // A mode outside the rule is refused, never raised.
    mode = -1;
    EXPECT_FALSE(Deck().DetermineAspMode(CContainerAddr(1, 1, 0), 12, mode, event));
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(event.GetCode(), 0);
    EXPECT_FALSE(Deck().DetermineAspMode(CContainerAddr(2, 4, 0), 1, mode, event));
    EXPECT_EQ(event.GetCode(), 80048);
}

// A zone is given by its corner, its size and the parking point that belongs to it. The query
// works out where the tool would be for a given arm position and looks for the zone around that
// point.
TEST_F(DeckRacksTest, ParkingInCriticalZones)
{
    CDeckBuilder builder = Builder();
    builder.AddCriticalZone(CCriticalZone(0, 0, 100, 100, 500, 600));
    builder.AddCriticalZone(CCriticalZone(150, 50, 100, 100, 700, 800));
    bool inZone = false;
    QPoint parking(-1, -1);
    // The tool offset is taken off the given point: channel 1 has (0, 18), so (60, 80) becomes
    // (60, 62). The cartridge handler has (-100, 20), which gives (160, 60) and so a different
    // zone for the same input.
    EXPECT_TRUE(Deck().GetCriticalZoneParkingPosition(1, QPoint(60, 80), inZone, parking));
    EXPECT_TRUE(inZone); // (60, 62) for channel 2
    EXPECT_EQ(parking, QPoint(500, 600));
    EXPECT_TRUE(Deck().GetCriticalZoneParkingPosition(CArmType::eCartridgeHandler, QPoint(60, 80), inZone, parking));
    EXPECT_TRUE(inZone); // (160, 60) lies in the second zone
    EXPECT_EQ(parking, QPoint(700, 800));
    parking = QPoint(-1, -1);
    // Lying outside the zones is a valid result: the call answers true, reports no zone and leaves
    // the parking point as it was. False is kept for a tool that the arm does not have.
    EXPECT_TRUE(Deck().GetCriticalZoneParkingPosition(0, QPoint(400, 400), inZone, parking));
    EXPECT_FALSE(inZone);
    EXPECT_EQ(parking, QPoint(-1, -1));
    CTraceCapture traces;
    EXPECT_FALSE(Deck().GetCriticalZoneParkingPosition(CArmType::eLaser, QPoint(0, 0), inZone, parking));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("unknown portal arm tool")));
}

// Sets up two slots that take part in different lists of the drawer, since searching, indexing and
// counting each use a list of their own. The order in which slots are added fixes their index.
TEST_F(DeckRacksTest, ReagentPositionsAndCounts)
{
    CDeckBuilder builder = Builder();
    CSlot& cartridges = *SlotAt(eModuleConsumableDrawer, 4);
    CSlot& spare = *SlotAt(eModuleConsumableDrawer, 11);
    builder.AddIndexedSlot(cartridges);
    builder.AddIndexedSlot(spare);
    builder.AddSecondSlot(spare);
    builder.AddCountingSlot(cartridges);
    builder.AddCountingSlot(spare);
    builder.AddSlotGroup({&cartridges}, false);
    ASSERT_TRUE(builder.StackRack(cartridges, QStringLiteral("Rack96")));
    ASSERT_TRUE(builder.StackRack(cartridges, QStringLiteral("Rack96")));
    ASSERT_TRUE(PlaceRack(eModuleConsumableDrawer, 11, QStringLiteral("Rack96")));
    ASSERT_TRUE(Deck().SetReagentLiquid(CContainerAddr(2, 4, 3), QStringLiteral("Lysis"), CVolume(700), nullptr));
    ASSERT_TRUE(Deck().SetReagentLiquid(CContainerAddr(2, 4, 4), QStringLiteral("LYSIS"), CVolume(CVolume::UNDEFINED),
                                        nullptr));
    ASSERT_TRUE(Deck().SetReagentLiquid(CContainerAddr(2, 11, 0), QStringLiteral("Lysis"), CVolume(700), nullptr));
    ASSERT_TRUE(Deck().SetReagentLiquid(CContainerAddr(2, 11, 1), QStringLiteral("Wash"), CVolume(1100), nullptr));

    const CConsumableDrawer& drawer = *Deck().FindModule(eModuleConsumableDrawer)->AsConsumableDrawer();
    bool found = false;
    QList<CContainerAddr> addresses;
    std::vector<CVolume> volumes;
    // The search ignores case, so it finds both Lysis and LYSIS on the named slot. The spare slot
    // holds Lysis too, but it is not listed because the named slot already had matches.
    drawer.GetReagentPositionsAndUsableVolumes(QStringLiteral("Cartridges"), QStringLiteral("lysis"), 0, 0, found,
                                               addresses, volumes);
    EXPECT_TRUE(found);
    EXPECT_EQ(AddressListText(addresses),
              QStringLiteral("[0]ConsumableDrawer$Cartridges$D:1 [1]ConsumableDrawer$Cartridges$E:1"));
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_DOUBLE_EQ(volumes[0].GetValue(), 700.0);
    EXPECT_EQ(volumes[1].ToString(), QStringLiteral("unknown"));

    // Only in a kind 4 slot of the second list: reported from there, not found.
    drawer.GetReagentPositionsAndUsableVolumes(QStringLiteral("Cartridges"), QStringLiteral("Wash"), 70, 30, found,
                                               addresses, volumes);
    EXPECT_FALSE(found);
    EXPECT_EQ(AddressListText(addresses), QStringLiteral("[0]ConsumableDrawer$Spare$B:1"));
    EXPECT_DOUBLE_EQ(volumes.at(0).GetValue(), 400.0); // level offset 0 on the second list

    // The index counts from 0 in the order the slots were added, so the spare slot is 1, and 2 is
    // past the end.
    EXPECT_EQ(drawer.GetSlot(1), &spare);
    EXPECT_EQ(drawer.GetSlot(2), nullptr);
    QStringList reagents;
    drawer.GetSlotReagentIds(1, reagents);
    EXPECT_EQ(reagents, (QStringList{QStringLiteral("Lysis"), QStringLiteral("Wash")}));
    EXPECT_EQ(drawer.CountAvailableRacks(QStringLiteral("Rack96")), 2); // the spare slot is in no group
    EXPECT_EQ(drawer.FindSlotGroup(&spare), nullptr);
    builder.AddSlotGroup({&spare}, true);
    // The two racks on the cartridge slot count in both cases; a slot needs a group that is not
    // excluded to add its racks.
    EXPECT_EQ(drawer.CountAvailableRacks(QStringLiteral("Rack96")), 2); // its group is excluded

    // The drawer content log.
    const CContentLogInfo log = Deck().GetContentLogInfo(eModuleConsumableDrawer);
    EXPECT_EQ(log.m_iFirstCount, 2); // Rack96 is the tube cartridge rack type
    EXPECT_EQ(log.m_iSecondCount, 0);
    // Both tip sizes have an entry even with no tips on the drawer, so a count of 0 is listed and
    // not left out.
    EXPECT_EQ(log.m_tipsByCapacity, (CContentLogInfo::TipsByCapacity{{200, 0}, {1500, 0}}));
    // The names of the rack's liquids compare exactly: "Lysis" and "LYSIS" are two entries.
    ASSERT_EQ(log.m_liquids.size(), 3u);
    EXPECT_EQ(log.m_liquids.at(QStringLiteral("LYSIS")).first.ToString(),
              QStringLiteral("ConsumableDrawer$Cartridges$D:1"));
    EXPECT_EQ(log.m_liquids.at(QStringLiteral("Lysis")).first.ToString(),
              QStringLiteral("ConsumableDrawer$Cartridges$D:1"));
    EXPECT_EQ(log.m_liquids.at(QStringLiteral("Wash")).first.ToString(), QStringLiteral("ConsumableDrawer$Spare$B:1"));
    EXPECT_DOUBLE_EQ(log.m_liquids.at(QStringLiteral("Wash")).second.m_volume.GetValue(), 1100.0);
}

// Shows what the log contains for different modules. The counts go by rack type, and -1 stands for
// a module that has no such count, as opposed to 0 for none present.
TEST_F(DeckRacksTest, ContentLogsOfOtherModules)
{
    const CContentLogInfo none = Deck().GetContentLogInfo(eModulePipetter);
    EXPECT_EQ(none.m_iFirstCount, -1);
    EXPECT_EQ(none.m_iSecondCount, -1);
    EXPECT_TRUE(none.m_tipsByCapacity.empty());
    EXPECT_TRUE(none.m_liquids.empty());

    CDeckBuilder builder = Builder();
    CSlot& waste = *SlotAt(eModuleWasteDrawer, 1);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(builder.StackRack(waste, QStringLiteral("Rack96")));
    CContentLogInfo log = Deck().GetContentLogInfo(eModuleWasteDrawer);
    EXPECT_EQ(log.m_iFirstCount, 3);
    EXPECT_EQ(log.m_iSecondCount, 0);
    ASSERT_TRUE(builder.StackRack(waste, QStringLiteral("RackTubes")));
    // The log is a record of the moment it was made, so it has to be fetched again after the stack
    // has changed.
    log = Deck().GetContentLogInfo(eModuleWasteDrawer);
    EXPECT_EQ(log.m_iFirstCount, 3);
    EXPECT_EQ(log.m_iSecondCount, 1);

    // A reaction drawer: its kind 8 slots and the first of kind 9.
    builder.AddModule(eModuleWuvLeftDrawer, QStringLiteral("WuvLeftDrawer"), CDeckCoordinate());
    builder.AddSlot(eModuleWuvLeftDrawer, Slot(1, QStringLiteral("R1"), 8));
    builder.AddSlot(eModuleWuvLeftDrawer, Slot(2, QStringLiteral("R2"), 9));
    builder.AddSlot(eModuleWuvLeftDrawer, Slot(3, QStringLiteral("R3"), 9));
    for (int number = 1; number <= 3; ++number)
        ASSERT_TRUE(PlaceRack(eModuleWuvLeftDrawer, number, QStringLiteral("Rack96")));
    ASSERT_TRUE(Deck().SetLiquid(CContainerAddr(9, 1, 0), QStringLiteral("Eluate1"), CVolume(50), true));
    ASSERT_TRUE(Deck().SetLiquid(CContainerAddr(9, 2, 0), QStringLiteral("Eluate2"), CVolume(50), true));
    ASSERT_TRUE(Deck().SetLiquid(CContainerAddr(9, 3, 0), QStringLiteral("Eluate3"), CVolume(50), true));
    log = Deck().GetContentLogInfo(eModuleWuvLeftDrawer);
    EXPECT_EQ(log.m_liquids.size(), 2u);
    // R3 is the second slot of kind 9 and is left out, so its liquid does not appear although the
    // well is filled.
    EXPECT_EQ(log.m_liquids.count(QStringLiteral("Eluate3")), 0u);
    EXPECT_TRUE(log.m_liquids.at(QStringLiteral("Eluate1")).second.m_bIsSample);
    EXPECT_EQ(log.m_tipsByCapacity.size(), 2u);
}

// The kit table is read while a reagent box is set up on its slot, so the file has to be written
// before SetRack. The test first uses a good table, then goes through the piercing status and ends
// with a table that is refused.
TEST_F(DeckRacksTest, ReagentBoxesAndTheirKitTable)
{
    using namespace LabwareTestFiles;
    const QString folder = TestPaths::BuildDir() + QStringLiteral("/data/ReagentDefinitions/");
    const QString table = folder + QStringLiteral("ZunPackIdentNrToKitDescriptionTable.xml");
    const auto entry = [](const char* identNr, const char* description) {
        return Object(QStringLiteral("ZunPackIdentNrAndDescription"),
                      Items({{"IdentNr", QLatin1String(identNr)}, {"KitDescription", QLatin1String(description)}}));
    };
    ASSERT_TRUE(
        LabwareXml::WriteSigned(table, Object(QStringLiteral("ZunPackIdentNrToDescriptionList"),
                                              entry("100", "Kit A") + entry("200", "Kit B") + entry("100", "Kit C"))));
    CProcEvent event;
    CSlot& box = *SlotAt(eModuleConsumableDrawer, 3);
    ASSERT_TRUE(box.SetRack(QStringLiteral("Rack96"), event));
    CReagentBoxRack* reagentBox = box.GetTopRack()->AsReagentBoxRack();
    ASSERT_TRUE(reagentBox);
    // Three entries give two, because the number 100 occurs twice; the first one, Kit A, is kept.
    EXPECT_EQ(reagentBox->GetKitDescriptions().m_entries.size(), 2u);
    EXPECT_EQ(reagentBox->GetKitDescriptions().m_entries.at(QStringLiteral("100")).m_strKitDescription,
              QStringLiteral("Kit A"));

    EXPECT_TRUE(Deck().SetReagentBoxPiercingStatus(CSlotAddr(2, 3), true, true));
    EXPECT_TRUE(reagentBox->IsPierced());
    CTraceCapture traces;
    // The refusals differ by cause: a slot that does not take reagent boxes, an address without a
    // slot and, after the reset below, a slot without a rack.
    EXPECT_FALSE(Deck().SetReagentBoxPiercingStatus(CSlotAddr(2, 4), true, true));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("slot cannot contain reagent boxes ConsumableDrawer$#4")));
    EXPECT_FALSE(Deck().SetReagentBoxPiercingStatus(CSlotAddr(2, 30), true, true));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("no slot found unter this address ConsumableDrawer$#30")));
    // Resetting the slot removes the box (it expects two rack types: none is placed by default).
    EXPECT_TRUE(Deck().SetReagentBoxPiercingStatus(CSlotAddr(2, 3), false, false));
    EXPECT_EQ(box.GetRackCount(), 0);
    EXPECT_FALSE(Deck().SetReagentBoxPiercingStatus(CSlotAddr(2, 3), true, true));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("No rack found on this slot ConsumableDrawer$#3")));

    // An entry without description gets a placeholder and the box fails to initialise.
    ASSERT_TRUE(
        LabwareXml::WriteSigned(table, Object(QStringLiteral("ZunPackIdentNrToDescriptionList"), entry("300", ""))));
    // The table now holds a number with an empty description. The box cannot be initialised with
    // it, and the slot stays empty.
    EXPECT_FALSE(box.SetRack(QStringLiteral("Rack96"), event));
    EXPECT_EQ(box.GetRackCount(), 0);
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"), QStringLiteral("Kit description is empty")));
    EXPECT_TRUE(traces.Contains(
        QStringLiteral("ERROR"),
        QStringLiteral("Validation of ZUNPack IdentNr to kit description table data failed. Mapping file: ")));
    EXPECT_TRUE(traces.Mentions(QStringLiteral("/data/ReagentDefinitions/ZunPackIdentNrToKitDescriptionTable.xml")));
    CReagentBoxRack::CZunPackIdentNrToDescriptionList list;
    CReagentBoxRack::CZunPackIdentNrAndDescription lonely;
    lonely.m_strIdentNr = QStringLiteral("300");
    list.m_entries.emplace(lonely.m_strIdentNr, lonely);
    // Validate does two things: it fills the missing description from the number and still answers
    // false, so the caller learns that the table was incomplete.
    EXPECT_FALSE(list.Validate());
    EXPECT_EQ(list.m_entries.at(QStringLiteral("300")).m_strKitDescription,
              QStringLiteral("300 - No description available"));
    // The table lies in a folder shared by the tests and would otherwise be read by the next box
    // that is set up.
    QFile::remove(table);
}

TEST_F(DeckRacksTest, AnAlcoholTroughIsFilledOnItsGroupSixSlot)
{
    // Rack96 standing in for a trough: the test's catalog has no AlcoTrough, so a file is added.
    using namespace LabwareTestFiles;
    const QString path = MakeTestFolder(QStringLiteral("deck-trough")) + QStringLiteral("/trough.xml");
    ASSERT_TRUE(LabwareXml::WriteUnsigned(path, RectangularRackType(QStringLiteral("Trough"), 1, 1,
                                                                    LiquidContainerType(QStringLiteral("Basin")),
                                                                    QStringLiteral("AlcoTrough"))));
    auto trough = std::make_unique<CRectangularRackType>();
    ASSERT_TRUE(LabwareXml::Load(path, "RectangularRackType", trough.get()));
    std::unique_ptr<CRackType> owned = std::move(trough);
    ASSERT_TRUE(CLabwareManager::GetInstance().AddRackType(owned));

    ASSERT_TRUE(PlaceRack(eModuleConsumableDrawer, 10, QStringLiteral("TipRack200")));
    // The trough goes on top of the tip rack and is filled as part of being placed; no liquid is
    // set by the test. The volume stays unknown.
    ASSERT_TRUE(PlaceRack(eModuleConsumableDrawer, 10, QStringLiteral("Trough")));
    const CLiquidContainer* basin = Deck().GetLiquidContainer(CContainerAddr(2, 10, 0));
    ASSERT_TRUE(basin);
    EXPECT_EQ(basin->GetContent()->GetLiquids().front()->GetIdentification(), QStringLiteral("ETOH"));
    EXPECT_TRUE(basin->GetVolume().IsUndefined());

    CDeckBuilder builder = Builder();
    builder.AddBarcodeEntry(QStringLiteral("11"), QStringLiteral("Ethanol96"));
    // The name of the liquid is chosen when the trough is placed, so the old one has to go and a
    // new one be placed before the added entry shows.
    SlotAt(eModuleConsumableDrawer, 10)->RemoveAllRacks();
    ASSERT_TRUE(PlaceRack(eModuleConsumableDrawer, 10, QStringLiteral("Trough")));
    EXPECT_EQ(
        Deck().GetLiquidContainer(CContainerAddr(2, 10, 0))->GetContent()->GetLiquids().front()->GetIdentification(),
        QStringLiteral("Ethanol96"));
    // Takes the added trough type out of the shared catalog again.
    CLabwareManager::GetInstance().Clear();
}
