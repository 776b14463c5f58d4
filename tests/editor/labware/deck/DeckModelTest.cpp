/*
 * Exercises the deck model through its public lookups: an address leads to a module, slot, rack,
 * position and container, and from there to coordinates, liquid levels and volumes. The deck, the
 * tip manager and the labware behind them are shared by the whole process, so a test has to build
 * or empty the deck before it uses it. Failures are checked twice, by the returned value and by
 * the trace message, which also shows which step of a lookup gave up. Later tests cover the small
 * records the deck hands out, the corrections by reference points, the place map read from a file
 * and the inventory dump.
 */
#include "tests/editor/labware/support/DeckFixture.h"
#include "tests/support/TraceCapture.h"

#include "editor/labware/address/CContainerAddr.h"
#include "editor/labware/deck/CContainer.h"
#include "editor/labware/deck/CContainerPosition.h"
#include "editor/labware/deck/CRack.h"
#include "editor/labware/deck/CTipManager.h"
#include "editor/labware/types/CLiquidContainerType.h"

#include <gtest/gtest.h>

using namespace DeckFixture;

namespace
{
// Position B:1 of the Rack96 on the sample drawer's slot 1: the rack stands at
// (1100, 2050, 300), the position 15 deeper at (1110, 2079, 285) and the
// well's reference height 200 above that, at z 85.
const CContainerAddr kB1(1, 1, 1);
} // namespace

// Runs each test on a freshly built deck with a Rack96 on slot 1 of the sample drawer. The deck is
// a singleton, so what a test leaves on it would reach the next one if TearDown did not empty it.
class DeckModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The slot has to exist before a rack can be placed on it. If the placing fails, the fatal
        // assertion in SetUp keeps the test body from running on a deck without its rack.
        Build();
        ASSERT_TRUE(PlaceRack(eModuleSampleDrawer, 1, QStringLiteral("Rack96")));
    }
    void TearDown() override { Empty(); }

    CInstrument& Deck() { return CInstrument::GetInstance(); }
};

// Does not use the fixture, so it empties the shared deck itself. The lookups then have to answer
// with null, false or a start value and must not rely on a module or slot being there.
TEST(EmptyDeckTest, LookupsAnswerThroughTheirFailurePaths)
{
    Empty();
    CTraceCapture traces;
    CInstrument& deck = CInstrument::GetInstance();
    EXPECT_EQ(deck.GetContainer(CContainerAddr(2, 29, 0)), nullptr);
    // Two messages come from one call: the position lookup reports the missing slot, and
    // GetContainer, which builds on it, adds its own debug message.
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("INFO"),
                        QStringLiteral("GetContainerPosition: Slot not found of position ConsumableDrawer$#29$#0")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("DEBUG"),
                                QStringLiteral("GetContainer: Container position ConsumableDrawer$#29$#0 not found")));
    CInstrumentInfo info;
    EXPECT_FALSE(deck.GetInstrumentInfo(info));
    double volume = 0;
    EXPECT_FALSE(deck.GetMinExtractorVolume(volume));
    // The output is written even though the call fails: it holds the start value of the minimum
    // search, the largest signed 32-bit integer, so a caller has to check the answer before using
    // it.
    EXPECT_DOUBLE_EQ(volume, 2147483647.0);
    EXPECT_FALSE(deck.SetReagentBoxPiercingStatus(CSlotAddr(1, 1), true, true));
    EXPECT_TRUE(traces.Contains(
        QStringLiteral("ERROR"),
        QStringLiteral(
            "SetReagentBoxPiercingStatus: Bad slot addr: module cannot contain reagent boxes SampleDrawer$#1")));
    // The module is checked before the slot is searched. A sample drawer cannot hold reagent
    // boxes, so the missing slot is not reported as well.
    EXPECT_FALSE(traces.Mentions(QStringLiteral("no slot found")));
    EXPECT_FALSE(deck.SetLiquidLevel(CContainerAddr(1, 1, 0), 10));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("SetLiquidLevel: The position 'SampleDrawer$#1$#0' has no container!")));
    // Only the "#" forms parse on an empty deck.
    EXPECT_TRUE(CContainerAddr(QStringLiteral("SampleDrawer$Slot1$A:1")).IsEmpty());
    // Numbers need no lookup and parse without a slot; a name such as Slot1 has to be found on the
    // deck, and here that gives the empty address.
    EXPECT_EQ(CContainerAddr(QStringLiteral("SampleDrawer$#1$#0")), CContainerAddr(1, 1, 0));
    QStringList lines;
    EXPECT_TRUE(deck.DumpInventory(lines));
    // With no modules, just the heading and its underline remain.
    EXPECT_EQ(lines.size(), 2);
}

TEST_F(DeckModelTest, LookupsByAddress)
{
    EXPECT_TRUE(Deck().FindModule(eModuleSampleDrawer));
    EXPECT_FALSE(Deck().FindModule(eModuleLysis));
    EXPECT_TRUE(Deck().FindSlot(CSlotAddr(1, 1)));
    EXPECT_FALSE(Deck().FindSlot(CSlotAddr(1, 2)));

    // Named forms resolve on the filled deck.
    struct
    {
        const char* text;
        int slot;
        int position;
        // An address prints each part in the form it was given, name or number, except that the
        // module takes its own spelling: sampledrawer comes back as SampleDrawer. A text that
        // cannot be resolved gives the empty address, with -1 for both numbers and --- as text.
        const char* printed;
    } const cases[] = {
        {"SampleDrawer$Slot1$B:1", 1, 1, "SampleDrawer$Slot1$B:1"},
        {"SampleDrawer$Slot1$#1", 1, 1, "SampleDrawer$Slot1$#1"},
        {"SampleDrawer$#1$A:2", 1, 8, "SampleDrawer$#1$A:2"},
        {"sampledrawer$#1$#95", 1, 95, "SampleDrawer$#1$#95"},
        {"SampleDrawer$Slot2$A:1", -1, -1, "---"},
        {"SampleDrawer$Slot1$Z:1", -1, -1, "---"},
        {"ConsumableDrawer$Cartridges$A:1", -1, -1, "---"}, // no rack on that slot
    };
    // Position names count down the column first. Rack96 has 8 rows, so B:1 is index 1 and A:2 is
    // 0 + 8 = 8.
    for (const auto& c : cases) {
        const CContainerAddr address{QLatin1String(c.text)};
        EXPECT_EQ(address.GetSlotNumber(), c.slot) << c.text;
        EXPECT_EQ(address.GetPositionNumber(), c.position) << c.text;
        EXPECT_EQ(address.ToString(), QLatin1String(c.printed)) << c.text;
    }
    EXPECT_EQ(CSlotAddr(QStringLiteral("ConsumableDrawer$Cartridges")), CSlotAddr(2, 4));
    // The rack type named in the call supplies the layout that turns B:1 into an index, and an
    // unknown type gives -1.
    EXPECT_EQ(CContainerAddr::FindPositionIndex(CSlotAddr(2, 3), QStringLiteral("B:1"), QStringLiteral("RackTubes")),
              1);
    EXPECT_EQ(CContainerAddr::FindPositionIndex(CSlotAddr(2, 3), QStringLiteral("B:1"), QStringLiteral("Nothing")), -1);

    // A position number past the rack's last one: no message of its own, then the debug message.
    CTraceCapture traces;
    EXPECT_EQ(Deck().GetContainerPosition(CContainerAddr(1, 1, 96)), nullptr);
    // Has to be checked before the lookup on the empty slot further down, whose message does
    // contain this text.
    EXPECT_FALSE(traces.Mentions(QStringLiteral("GetContainerPosition")));
    EXPECT_EQ(Deck().GetContainer(CContainerAddr(1, 1, 96)), nullptr);
    EXPECT_TRUE(traces.Contains(QStringLiteral("DEBUG"),
                                QStringLiteral("GetContainer: Container position SampleDrawer$#1$#96 not found")));
    EXPECT_EQ(Deck().GetContainerPosition(CContainerAddr(2, 4, 0)), nullptr);
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("INFO"),
                        QStringLiteral("GetContainerPosition: No rack on slot of position ConsumableDrawer$#4$#0")));

    CContainerPosition* position = Deck().GetContainerPosition(kB1);
    ASSERT_TRUE(position);
    EXPECT_EQ(position->GetName(), QStringLiteral("B:1"));
    // The position reports its address with names, although kB1 was built from numbers and prints
    // with the # forms.
    EXPECT_EQ(position->GetContainerAddr().ToString(), QStringLiteral("SampleDrawer$Slot1$B:1"));
    ASSERT_TRUE(Deck().GetLiquidContainer(kB1));
    EXPECT_EQ(Deck().GetLiquidContainer(kB1)->GetLiquidContainerType()->GetIdentification(), QStringLiteral("Well"));
}

// Z grows downward here: the well's reference height is at 85 and its bottom at 255, so a fuller
// well has a smaller level value. The points used from the curve are 85 for 1500, 135 for 1100,
// 185 for 700 and 255 for 0.
TEST_F(DeckModelTest, AbsolutePositionsAndLevels)
{
    CContainerPosition* position = Deck().GetContainerPosition(kB1);
    ASSERT_TRUE(position);
    EXPECT_EQ(Deck().FindSlot(CSlotAddr(1, 1))->GetPosition(true), CDeckCoordinate(1100, 2050, 300));
    EXPECT_EQ(position->GetRack()->GetPosition(true), CDeckCoordinate(1100, 2050, 300));
    EXPECT_EQ(position->GetAbsolutePosition(true), CDeckCoordinate(1110, 2079, 285));
    CLiquidContainer* well = Deck().GetLiquidContainer(kB1);
    ASSERT_TRUE(well);
    EXPECT_EQ(well->GetAbsolutePosition(true), CDeckCoordinate(1110, 2079, 85));

    // Levels from the example curve, below the reference height 85.
    EXPECT_DOUBLE_EQ(well->GetLiquidLevel(), 255.0); // empty: the bottom
    ASSERT_TRUE(Deck().SetLiquid(kB1, QStringLiteral("S-1"), CVolume(700), true));
    EXPECT_DOUBLE_EQ(well->GetLiquidLevel(), 185.0);
    ASSERT_TRUE(Deck().SetLiquid(kB1, QStringLiteral("S-1"), CVolume(CVolume::UNDEFINED), true));
    EXPECT_DOUBLE_EQ(well->GetLiquidLevel(), 125.0); // unknown: LldStartZ below the reference
    // An unknown volume stays unknown as a usable volume; it is reported as -1, not as 0.
    EXPECT_DOUBLE_EQ(well->GetUsableVolume(0, 0).GetValue(), -1.0);

    struct
    {
        double level;
        bool inRange;
        double volume;
    } const levels[] = {{85, true, 1500}, {135, true, 1100}, {255, true, 0}, {256, false, 0}, {84, false, 0}};
    for (const auto& c : levels) {
        // The odd start value shows that the output is written on failure too: both ends of the
        // range, 85 and 255, are accepted, and one step outside gives false with a volume of 0.
        CVolume volume(-5.0);
        EXPECT_EQ(well->GetLiquidVolume(c.level, volume), c.inRange) << c.level;
        EXPECT_DOUBLE_EQ(volume.GetValue(), c.volume) << c.level;
    }

    ASSERT_TRUE(Deck().SetLiquidLevel(kB1, 135));
    EXPECT_DOUBLE_EQ(well->GetVolume().GetValue(), 1100.0);
    // The content remembers that its volume came from a measured level. Setting a volume directly,
    // as done below, takes that mark away again.
    EXPECT_TRUE(well->GetContent()->IsVolumeFromLevel());
    // The first argument keeps back the liquid up to 70 above the bottom. That is level 255 - 70 =
    // 185, which holds 700, so 1100 - 700 = 400 can be used. With just 700 in the well nothing is
    // left.
    EXPECT_DOUBLE_EQ(well->GetUsableVolume(70, 0).GetValue(), 400.0);
    EXPECT_DOUBLE_EQ(well->GetUsableVolume(0, 0).GetValue(), 1100.0);
    ASSERT_TRUE(Deck().SetLiquidVolume(kB1, CVolume(700), false));
    EXPECT_FALSE(well->GetContent()->IsVolumeFromLevel());
    EXPECT_DOUBLE_EQ(well->GetUsableVolume(70, 0).GetValue(), 0.0);

    CTraceCapture traces;
    EXPECT_FALSE(Deck().SetLiquidLevel(kB1, 300));
    // A level outside the well changes nothing. The debug message is still written and names the
    // volume that was kept.
    EXPECT_DOUBLE_EQ(well->GetVolume().GetValue(), 700.0);
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("GetLiquidVolume: Abs. Z-level 300 out of range")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("DEBUG"), QStringLiteral("SetLiquidLevel: new volume: 700")));
}

// A well has no content object until a liquid is set. The level and volume setters change an
// existing content and do not create one, so both fail here and the content stays null.
TEST_F(DeckModelTest, AnEmptyContainerHasNoLevelToSet)
{
    CLiquidContainer* well = Deck().GetLiquidContainer(kB1);
    ASSERT_TRUE(well);
    CTraceCapture traces;
    EXPECT_FALSE(well->SetLiquidLevel(135));
    EXPECT_FALSE(well->SetLiquidVolume(CVolume(10), false));
    EXPECT_EQ(well->GetContent(), nullptr);
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("SetLiquidLevel: The container has no content")));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("SetLiquidVolume: The container has no content")));
}

// The steps build on each other in the same well, so their order matters: 100 + 50 = 150 in one
// liquid, 30 more in a second one, then an unknown part that makes the sum unknown. Replacing
// drops the old liquids, and with them the unknown volume.
TEST_F(DeckModelTest, LiquidsOnTheDeck)
{
    struct
    {
        const char* what;
        const char* liquid;
        bool replace;
        double volume;
        double total;
        int liquids;
    } const steps[] = {
        {"first sample", "S1", false, 100, 100, 1},
        {"same sample again", "s1", false, 50, 150, 1},
        {"another sample", "S2", false, 30, 180, 2},
        {"an unknown volume", "S2", false, CVolume::UNDEFINED, CVolume::UNDEFINED, 2},
        {"replaced", "S3", true, 20, 20, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(Deck().AddLiquid(kB1, QLatin1String(step.liquid), step.replace, CVolume(step.volume)));
        const CLiquidContainer* well = Deck().GetLiquidContainer(kB1);
        EXPECT_DOUBLE_EQ(well->GetVolume().GetValue(), step.total);
        EXPECT_EQ(well->GetContent()->GetLiquids().size(), size_t(step.liquids));
    }

    CLiquidLLDParameters parameters;
    parameters.m_strText = QStringLiteral("lld");
    parameters.m_values[2] = 7;
    // Setting a reagent replaces what the steps above left in the well, so the record below lists
    // a single liquid of 900 that is not a sample.
    ASSERT_TRUE(Deck().SetReagentLiquid(kB1, QStringLiteral("Buffer"), CVolume(900), &parameters));
    CContainerInfo info;
    ASSERT_TRUE(Deck().GetContainerInfo(kB1, info));
    // The container's position includes the well's reference height and lies at z 85, while the
    // position record further down gives the place in the rack at 285.
    EXPECT_EQ(info.m_position, CDeckCoordinate(1110, 2079, 85));
    EXPECT_DOUBLE_EQ(info.m_volume.GetValue(), 900.0);
    ASSERT_EQ(info.m_liquidInfos.size(), 1u);
    EXPECT_EQ(info.m_liquidInfos.front().m_strIdentification, QStringLiteral("Buffer"));
    EXPECT_FALSE(info.m_liquidInfos.front().m_bIsSample);
    ASSERT_TRUE(info.m_pContainerType);
    EXPECT_EQ(info.m_pContainerType->GetIdentification(), QStringLiteral("Well"));
    ASSERT_TRUE(info.m_pLldParameters);
    EXPECT_EQ(info.m_pLldParameters->m_values[2], 7);
    EXPECT_EQ(info.m_iTypeVersion, 1);
    // The record is a copy of its own.
    const CContainerInfo copy(info);
    // The type is held through a pointer, so copying the record has to make a second object; a
    // shared one would tie the copy to the lifetime of the first record.
    EXPECT_NE(copy.m_pContainerType.get(), info.m_pContainerType.get());
    EXPECT_EQ(copy.m_pLldParameters->m_strText, QStringLiteral("lld"));

    CContainerPosInfo positionInfo;
    ASSERT_TRUE(Deck().GetContainerPosInfo(kB1, positionInfo));
    EXPECT_TRUE(positionInfo.m_bHasContainer);
    EXPECT_EQ(positionInfo.m_position, CDeckCoordinate(1110, 2079, 285));
    EXPECT_EQ(positionInfo.m_address.ToString(), QStringLiteral("SampleDrawer$Slot1$B:1"));
    EXPECT_FALSE(Deck().GetContainerPosInfo(CContainerAddr(1, 1, 200), positionInfo));
}

// Copying a position also copies its container. The new container must refer back to the copy, not
// to the position on the deck, or its address and coordinates would be taken from the wrong
// parent.
TEST_F(DeckModelTest, CopiedPositionsOwnTheirContainers)
{
    ASSERT_TRUE(Deck().SetLiquid(kB1, QStringLiteral("S1"), CVolume(100), true));
    const CContainerPosition* position = Deck().GetContainerPosition(kB1);
    CContainerPosition copy(*position);
    ASSERT_TRUE(copy.GetContainer());
    EXPECT_NE(copy.GetContainer(), position->GetContainer());
    EXPECT_EQ(copy.GetContainer()->GetPosition(), &copy);
    copy.GetContainer()->AsLiquidContainer()->SetLiquid(QStringLiteral("S2"), CVolume(5), true);
    // Replacing the liquid in the copy leaves the 100 on the deck untouched.
    EXPECT_DOUBLE_EQ(position->GetContainer()->GetVolume().GetValue(), 100.0);
}

TEST_F(DeckModelTest, TipInformation)
{
    // A position without container gives the empty record with its address.
    CTipInfo info;
    CTraceCapture traces;
    EXPECT_FALSE(Deck().GetTipInfo(kB1, info));
    EXPECT_TRUE(traces.Contains(
        QStringLiteral("ERROR"),
        QStringLiteral("GetTipInfo: The container at position SampleDrawer$#1$#1 is not a tip container")));
    // The tube rack takes the place of Rack96 and its position holds no container. That counts as
    // an answer, true with the flag off, whereas a well in the position or a slot that does not
    // exist gives false.
    ASSERT_TRUE(PlaceRack(eModuleSampleDrawer, 1, QStringLiteral("RackTubes")));
    ASSERT_TRUE(Deck().GetTipInfo(kB1, info));
    EXPECT_FALSE(info.m_bHasTipContainer);
    EXPECT_EQ(info.m_address, kB1);
    EXPECT_TRUE(info.m_strTipTypeId.isEmpty());
    EXPECT_FALSE(Deck().GetTipInfo(CContainerAddr(1, 2, 0), info));
}

// The index in brackets is the place in the list, so empty addresses are printed as --- and not
// left out; otherwise the text would not show which channel has no address. An empty list has a
// text of its own.
TEST(DeckRecordsTest, AddressListText)
{
    EXPECT_EQ(AddressListText({}), QStringLiteral("-empty-"));
    EXPECT_EQ(AddressListText({CContainerAddr(2, 29, 0), CContainerAddr(), CContainerAddr(1, 1, 5)}),
              QStringLiteral("[0]ConsumableDrawer$#29$#0 [1] ---  [2]SampleDrawer$#1$#5"));
}

// The area is moved by the offset of the tool. Channel 2 sits two pitches of 18 further along y,
// so 20 + 36 = 56; tool 4 has the offset (-100, 20), which gives (-90, 40). An index without a
// tool leaves the area where it is.
TEST(DeckRecordsTest, ToolWorkingAreas)
{
    CInstrumentInfo info;
    info.m_workingArea = QRect(10, 20, 100, 200);
    info.m_armType = FourChannelArm();
    EXPECT_EQ(info.GetToolWorkingArea(0), QRect(10, 20, 100, 200));
    EXPECT_EQ(info.GetToolWorkingArea(2), QRect(10, 56, 100, 200));
    EXPECT_EQ(info.GetToolWorkingArea(4), QRect(-90, 40, 100, 200));
    EXPECT_EQ(info.GetToolWorkingArea(9), QRect(10, 20, 100, 200));
}

// A node has to keep its address after the cluster that it was copied from is cleared.
TEST(DeckRecordsTest, CartridgeClusterNodesOwnTheirAddress)
{
    CCartridgeCluster cluster;
    cluster.Append(CSlotAddr(2, 4), 3, CDeckCoordinate(1, 2, 3), 20, 1);
    CCartridgeClusterNode copy = cluster.m_nodes.front();
    cluster.Clear();
    EXPECT_EQ(copy.GetSlotAddr(), CSlotAddr(2, 4));
    EXPECT_EQ(copy.GetCount(), 3);
    // Assigning a node to itself must not release the address before it is copied.
    copy = copy;
    EXPECT_EQ(copy.GetGrip(), 20);
}

// Starts with no slot registered, so the manager finds no first tip and counts 0. The tip slot
// then has to be registered before the rack's 24 tips can be counted and located.
TEST_F(DeckModelTest, TheTipManager)
{
    CContainerAddr address;
    CDeckCoordinate position;
    EXPECT_FALSE(CTipManager::Instance().GetFirstTipPosition(address, position));
    EXPECT_EQ(CTipManager::Instance().CountTipsOfType(QStringLiteral("Tip200")), 0);

    CDeckBuilder builder(Deck());
    CSlot& tips = *SlotAt(eModuleConsumableDrawer, 10);
    builder.AddTipManagerSlot(tips);
    builder.SetTipManagerTipSlot(tips);
    ASSERT_TRUE(PlaceRack(eModuleConsumableDrawer, 10, QStringLiteral("TipRack200")));
    EXPECT_EQ(CTipManager::Instance().CountTipsOfType(QStringLiteral("Tip200")), 24);
    EXPECT_EQ(CTipManager::Instance().CountTipsOfType(QStringLiteral("Tip1500")), 0);
    ASSERT_TRUE(CTipManager::Instance().GetFirstTipPosition(address, position));
    EXPECT_EQ(address.ToString(), QStringLiteral("ConsumableDrawer$Tips$A:1"));
    EXPECT_EQ(position, CDeckCoordinate(10, 20, 485));

    // The address found by the tip manager feeds straight into the deck's lookup, which shows that
    // both describe the same position.
    CTipInfo info;
    ASSERT_TRUE(Deck().GetTipInfo(address, info));
    EXPECT_TRUE(info.m_bHasTipContainer);
    EXPECT_EQ(info.m_strTipTypeId, QStringLiteral("Tip200"));
    EXPECT_DOUBLE_EQ(info.m_dLiquidCapacity, 200.0);
    EXPECT_DOUBLE_EQ(info.m_dMaxLiquidCapacity, 300.0);
    EXPECT_EQ(info.m_iHeight, 95);
    EXPECT_EQ(info.m_iAdapterOffset, 12);
    EXPECT_TRUE(info.m_bFilterTip);
}

// Follows a correction from the measured points to a slot's final coordinates: the difference to
// the CAD values is worked out per axis, a linked point adds the difference of its partner, and
// the slot adds the sum to its own offset.
TEST_F(DeckModelTest, ReferencePoints)
{
    CDeckBuilder builder(Deck());
    builder.AddModule(eModuleLysis, QStringLiteral("Lysis"), CDeckCoordinate(0, 0, 0));
    CReferencePoint measured;
    measured.m_strId = QStringLiteral("A");
    measured.m_measuredPosition = CDeckCoordinate(10, 0, 5);
    measured.m_iCadOffsetX = 4;
    measured.m_iCadOffsetY = 7;
    measured.m_iCadOffsetZ = 9;
    measured.m_iCadOffsetLldPointZ = 3;
    // In x the difference is 10 - 4 = 6. A measured 0 means that the axis was not measured, so y
    // gives 0 and not -7. In z the CAD value of the LLD point counts, 5 - 3 = 2, and the 9 is not
    // used.
    EXPECT_EQ(measured.GetDeltaToCad(), CDeckCoordinate(6, 0, 2));
    builder.AddReferencePoint(eModuleLysis, measured);
    CReferencePoint linked;
    linked.m_strId = QStringLiteral("B");
    linked.m_measuredPosition = CDeckCoordinate(20, 30, 0);
    linked.m_iCadOffsetX = 19;
    linked.m_iCadOffsetY = 28;
    linked.m_bLinked = true;
    linked.m_strLinkedRP = QStringLiteral("A");
    builder.AddReferencePoint(eModuleLysis, linked);
    const CModule& lysis = *Deck().FindModule(eModuleLysis);
    // B itself gives (20 - 19, 30 - 28, 0) = (1, 2, 0); the linked A adds (6, 0, 2). A name
    // without a point gives no correction.
    EXPECT_EQ(lysis.GetReferencePointDelta(QStringLiteral("B")), CDeckCoordinate(7, 2, 2));
    EXPECT_EQ(lysis.GetReferencePointDelta(QStringLiteral("C")), CDeckCoordinate());

    SSlotDescription description = Slot(1, QStringLiteral("L1"));
    description.referencePointName = QStringLiteral("B");
    description.offset = CDeckCoordinate(100, 100, 50);
    builder.AddSlot(eModuleLysis, description);
    // The module stands at the origin, so the result is the slot offset (100, 100, 50) plus the
    // correction (7, 2, 2).
    EXPECT_EQ(Deck().FindSlot(CSlotAddr(5, 1))->GetPosition(true), CDeckCoordinate(107, 102, 52));

    // Plane angles rotate the way from the measured point to the target.
    CReferencePoint tilted;
    tilted.m_strId = QStringLiteral("T");
    tilted.m_measuredPosition = CDeckCoordinate(100, 100, 100);
    tilted.m_dPlaneAngleXY = 0.01;
    tilted.m_dPlaneAngleXZ = 0.02;
    // The target lies 100 away along x: 100 * 0.01 adds 1 to y, and 100 * 0.02 takes 2 off z.
    EXPECT_EQ(tilted.AdjustWithPlaneInformation(CDeckCoordinate(200, 100, 100)), CDeckCoordinate(200, 101, 98));
    CReferencePoint flat;
    CTraceCapture traces;
    EXPECT_EQ(flat.AdjustWithPlaneInformation(CDeckCoordinate(200, 100, 100)), CDeckCoordinate(200, 100, 100));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("Position translated")));
    // Without a calibrated point the CAD values serve as the origin.
    CReferencePoint uncalibrated = tilted;
    uncalibrated.m_measuredPosition = CDeckCoordinate(100, 0, 100);
    uncalibrated.m_iCadOffsetX = 100;
    uncalibrated.m_iCadOffsetY = 100;
    uncalibrated.m_iCadOffsetLldPointZ = 100;
    // The measured y is 0, which marks the point as not fully calibrated. The CAD values (100,
    // 100, 100) then give the same origin as before and so the same result, and the error message
    // does not stop the calculation.
    EXPECT_EQ(uncalibrated.AdjustWithPlaneInformation(CDeckCoordinate(200, 100, 100)), CDeckCoordinate(200, 101, 98));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Angles of plane information have been set without "
                                                                "autocalibrating the complete reference point T")));

    // A missing point leaves the position unchanged with its message; the pipetter never corrects.
    EXPECT_EQ(lysis.AdjustAbsolutePosition(QStringLiteral("X"), CDeckCoordinate(1, 2, 3)), CDeckCoordinate(1, 2, 3));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"),
                        QStringLiteral("Unable to adjust absolute position (1, 2, 3) because reference point X on "
                                       "module Lysis does not exist. Unchanged position is returned instead.")));
    builder.AddModule(eModulePipetter, QStringLiteral("Pipetter"), CDeckCoordinate());
    EXPECT_EQ(Deck().FindModule(eModulePipetter)->AdjustAbsolutePosition(QStringLiteral("X"), CDeckCoordinate(1, 2, 3)),
              CDeckCoordinate(1, 2, 3));
}

TEST(ConfigurationRecordsTest, MeasuringMethodsAndTools)
{
    struct
    {
        const char* text;
        bool known;
        int method;
    } const methods[] = {{"Laser", true, 0},
                         {"CLLD", true, 1},
                         {"LASERCLLD", true, 2},
                         {"nonautomatic", true, 3},
                         {"Ruler", false, 4}};
    for (const auto& c : methods) {
        // The start value -1 shows that the method is written even for an unknown text, which
        // returns false and gives 4.
        int method = -1;
        EXPECT_EQ(CReferencePoint::ParseMeasuringMethod(QLatin1String(c.text), method), c.known) << c.text;
        EXPECT_EQ(method, c.method) << c.text;
    }
    // With two channels, indexes 0 and 1 are tools and 2 is not. Asking for the offset of an index
    // that has no tool gives (0, 0).
    CArmType arm = FourChannelArm(2);
    EXPECT_TRUE(arm.HasTool(0));
    EXPECT_TRUE(arm.HasTool(1));
    EXPECT_FALSE(arm.HasTool(2));
    EXPECT_TRUE(arm.HasTool(CArmType::eCartridgeHandler));
    EXPECT_FALSE(arm.HasTool(CArmType::eLaser));
    EXPECT_FALSE(arm.HasTool(7));
    EXPECT_EQ(arm.GetToolOffset(1), QPoint(0, 18));
    EXPECT_EQ(arm.GetToolOffset(0), QPoint(0, 0));
    EXPECT_EQ(arm.GetToolOffset(-1), QPoint(0, 0));
}

// Writes a small configuration file, reads it into the deck and asks for the slots of a place. The
// place Eluate appears twice in the file on purpose, to show that the second entry adds to the
// first and does not replace it.
TEST(ConfigurationRecordsTest, ThePlaceMapOfAnInstrumentConfigurationFile)
{
    using namespace LabwareTestFiles;
    const QString path = MakeTestFolder(QStringLiteral("deck-config"))
                         + QStringLiteral("/InstrumentConfig-SP-serie.xml");
    const auto place = [](const char* name, const QStringList& slotList) {
        QString items;
        for (const QString& slot : slotList)
            items += Item(QStringLiteral("SlotAddr"), slot);
        return Object(QStringLiteral("Place"), Item(QStringLiteral("Name"), QLatin1String(name))
                                                   + Object(QStringLiteral("SlotAddrList"), items));
    };
    ASSERT_TRUE(LabwareXml::WriteUnsigned(
        path, Object(QStringLiteral("InstrumentConfiguration"),
                     Object(QStringLiteral("PlaceToSlotAddrMap"),
                            place("Eluate", {QStringLiteral("EluateDrawer$#1"), QStringLiteral("EluateDrawer$#2"),
                                             QStringLiteral("EluateDrawer$#3"), QStringLiteral("EluateDrawer$#4"),
                                             QStringLiteral("EluateDrawer$#5")})
                                + place("Waste", {QStringLiteral("WasteDrawer$#1")})
                                + place("Eluate", {QStringLiteral("EluateDrawer$#9")})))));
    Empty();
    CDeckBuilder builder(CInstrument::GetInstance());
    ASSERT_TRUE(builder.ReadPlaceMap(path));
    QStringList slotList = {QStringLiteral("stale")};
    EXPECT_TRUE(CInstrument::GetInstance().GetSlotAddresses(QStringLiteral("Eluate"), slotList, 2));
    // The limit of 2 applies to each entry of the place: two of the first five slots, then the one
    // from the second entry. With a limit of 0 the full 5 + 1 = 6 come back. The earlier list
    // content is dropped.
    EXPECT_EQ(slotList, (QStringList{QStringLiteral("EluateDrawer$#1"), QStringLiteral("EluateDrawer$#2"),
                                     QStringLiteral("EluateDrawer$#9")}));
    EXPECT_TRUE(CInstrument::GetInstance().GetSlotAddresses(QStringLiteral("Eluate"), slotList, 0));
    EXPECT_EQ(slotList.size(), 6);
    CTraceCapture traces;
    EXPECT_FALSE(CInstrument::GetInstance().GetSlotAddresses(QStringLiteral("Lysis"), slotList, 0));
    // The list is emptied on failure as well, so no slots of an earlier query remain.
    EXPECT_TRUE(slotList.isEmpty());
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("GetSlotAddresses: place 'Lysis' is not contained in the "
                                               "PlaceToSlotAddrMap of the instrument configuration xml file.")));

    // A read error of the file is the deck's to handle: fatal, and the file is refused.
    ASSERT_TRUE(LabwareXml::WriteUnsigned(
        path, Object(QStringLiteral("InstrumentConfiguration"),
                     Object(QStringLiteral("PlaceToSlotAddrMap"), QStringLiteral("<Place>x</Place>")))));
    EXPECT_FALSE(builder.ReadPlaceMap(path));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("FATAL"), QStringLiteral("Error reading instrument configuration file Node:")));
    EXPECT_FALSE(CInstrument::GetInstance().GetInstrumentConfigName().isEmpty());
}

// The dump walks down from module to slot, rack, position and container, one line each, with the
// content below its container.
TEST_F(DeckModelTest, DumpOfTheInventory)
{
    ASSERT_TRUE(Deck().SetLiquid(kB1, QStringLiteral("S-1"), CVolume(12.5), true));
    QStringList lines;
    EXPECT_TRUE(Deck().DumpInventory(lines));
    ASSERT_GE(lines.size(), 12);
    // The first eight lines are fixed, as they end with the empty well A:1. The liquid stands in
    // B:1, so its lines come later and are searched for without a fixed place.
    EXPECT_EQ(lines.mid(0, 8),
              (QStringList{
                  QStringLiteral("Inventory.Instrument - Dump of current inventory state:"),
                  QStringLiteral("Inventory.Instrument - --------------------------------"),
                  QStringLiteral("Inventory.Instrument -       Module: ID: SampleDrawer"),
                  QStringLiteral("Inventory.Slot -           Slot: Address: SampleDrawer$Slot1"),
                  QStringLiteral("Inventory.Rack -             Rack: Id: Rack96"),
                  QStringLiteral("Inventory.ContainerPosition -  Container Position: name: A:1, index: 0"),
                  QStringLiteral("Inventory.LiquidContainer -      Liquid container:  Type Id: Well"),
                  QStringLiteral("Inventory.LiquidContainer -        Container is empty."),
              }));
    // This line has the same indentation as in the dump of a single content, so the indent belongs
    // to the type of object and not to the depth reached by the walk.
    EXPECT_TRUE(lines.contains(QStringLiteral("Inventory.Content -                content:  number of liquids: 1")));
    EXPECT_TRUE(lines.contains(
        QStringLiteral("Inventory.SampleLiquid -             Sample Liquid:  identification: S-1, volume: 12.5")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Inventory.Instrument -       Module: ID: ConsumableDrawer")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Inventory.Slot -           Slot: Address: ConsumableDrawer$Cartridges")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Inventory.Slot -             Slot is empty.")));
}
