/*
 * Checks the value types that say where labware stands: module names, slot and container
 * addresses, deck coordinates and sample records. Two tables of texts drive the parsing tests,
 * which read a text, look at the resulting fields and print the address again. The other tests
 * build values directly and compare fields, text forms, equality and order. No deck is set up
 * here, so an address text can be read only when its slot and position are written as numbers
 * after "#".
 */
#include "editor/labware/address/CContainerAddr.h"
#include "editor/labware/address/CDeckCoordinate.h"
#include "editor/labware/address/CSampleIdForContainerPos.h"
#include "editor/labware/address/CSlotAddr.h"
#include "editor/labware/address/EModuleId.h"

#include <gtest/gtest.h>

#include <QMap>

#include <type_traits>

namespace AddressTests
{
// One module with its number and two spellings. In the table below parseKey and printedName differ
// only in case, so reading both back to one id shows that case does not matter.
struct ModuleCase
{
    int id;
    const char* parseKey;
    const char* printedName;
};

// The ids run from 0 to 10 without a gap. Other tests take 11 and 12 as numbers without a module,
// so a new module at the end of this table means changing those tests too.
const ModuleCase kModules[] = {
    {0, "UNDEFINED", "undefined"},
    {1, "SAMPLEDRAWER", "SampleDrawer"},
    {2, "CONSUMABLEDRAWER", "ConsumableDrawer"},
    {3, "ELUATEDRAWER", "EluateDrawer"},
    {4, "WASTEDRAWER", "WasteDrawer"},
    {5, "LYSIS", "Lysis"},
    {6, "EXTRACTOR", "Extractor"},
    {7, "PIPETTER", "Pipetter"},
    {8, "CARTRIDGEHANDLER", "CartridgeHandler"},
    {9, "WUVLEFTDRAWER", "WuvLeftDrawer"},
    {10, "WUVRIGHTDRAWER", "WuvRightDrawer"},
};

TEST(ModuleIdTest, PrintsAndParsesEveryModule)
{
    for (const ModuleCase& module : kModules) {
        SCOPED_TRACE(module.printedName);
        EXPECT_EQ(ModuleName(module.id), QLatin1String(module.printedName));
        EXPECT_EQ(ModuleIdFromName(QLatin1String(module.parseKey)), module.id);
        EXPECT_EQ(ModuleIdFromName(QLatin1String(module.printedName)), module.id);
        // A third spelling, such as "sampledrawer", matches neither column of the table.
        EXPECT_EQ(ModuleIdFromName(QString::fromLatin1(module.parseKey).toLower()), module.id);
    }
}

TEST(ModuleIdTest, UnknownIdsAndNames)
{
    // -1 and 11 are the direct neighbours of the range 0 to 10.
    for (const int id : {-1, -100, 11, 1000})
        EXPECT_EQ(ModuleName(id), QStringLiteral("<invalid module>")) << id;
    // A name has to match as a whole, so a trailing blank is enough to miss. The text printed for
    // an invalid id does not lead back to that id: 11 prints as "<invalid module>", which parses
    // to 0.
    for (const char* name : {"", "Drawer", "Sample Drawer", "<invalid module>", "SampleDrawer "})
        EXPECT_EQ(ModuleIdFromName(QLatin1String(name)), eModuleUndefined) << name;
}

// One text with the fields and the printed form expected from it. Both tables use this type; slot
// rows carry -1 as position, which the slot test does not read.
struct ParseCase
{
    const char* text;
    int module;
    int slot;
    int position;
    const char* printed;
};

// Texts parsed without any deck: named forms find no slot and stay empty.
const ParseCase kContainerCases[] = {
    {"", 0, -1, -1, "---"},
    {"abc", 0, -1, -1, "---"},
    {"ConsumableDrawer$#29$#0", 2, 29, 0, "ConsumableDrawer$#29$#0"},
    {"consumabledrawer$#29$#0", 2, 29, 0, "ConsumableDrawer$#29$#0"},
    {"CONSUMABLEDRAWER$#29$#0", 2, 29, 0, "ConsumableDrawer$#29$#0"},
    {"Undefined$#1$#1", 0, -1, -1, "---"},
    {"SampleDrawer$#x$#1", 0, -1, -1, "---"},
    {"SampleDrawer$#1$#y", 0, -1, -1, "---"},
    {"SampleDrawer$#$#1", 0, -1, -1, "---"},
    {"SampleDrawer$#1$#", 0, -1, -1, "---"},
    {"SampleDrawer$#1$#1$#1", 0, -1, -1, "---"},
    {"SampleDrawer$#1", 0, -1, -1, "---"},
    {"SampleDrawer$#-1$#-2", 1, -1, -2, "SampleDrawer$#-1$#-2"},
    {"WuvRightDrawer$#3$#95", 10, 3, 95, "WuvRightDrawer$#3$#95"},
    {"Nowhere$#3$#95", 0, -1, -1, "---"},
    {"SampleDrawer$Slot1$#1", 0, -1, -1, "---"},
    {"SampleDrawer$#1$A1", 0, -1, -1, "---"},
    {"SampleDrawer$$#1", 0, -1, -1, "---"},
    // Numbers are read as they are written: no blank, no plus sign.
    {"SampleDrawer$#1$# 1", 0, -1, -1, "---"},
    {"SampleDrawer$#1$#+1", 0, -1, -1, "---"},
    {"SampleDrawer$#1$#1 ", 0, -1, -1, "---"},
    {"SampleDrawer$# 1$#1", 0, -1, -1, "---"},
    {"SampleDrawer$#+1$#1", 0, -1, -1, "---"},
    {"SampleDrawer$#1$#-", 0, -1, -1, "---"},
    {"SampleDrawer$#1$#2147483648", 0, -1, -1, "---"},
    {"SampleDrawer$#1$#2147483647", 1, 1, 2147483647, "SampleDrawer$#1$#2147483647"},
};

class ContainerAddrParseTest : public testing::TestWithParam<ParseCase>
{};

// A text with one bad part gives a wholly empty address, not a partly filled one:
// "SampleDrawer$#1$A1" ends with module 0 although its module and slot could be read.
TEST_P(ContainerAddrParseTest, ParsesAndPrints)
{
    const ParseCase& c = GetParam();
    const CContainerAddr address{QString::fromUtf8(c.text)};
    EXPECT_EQ(address.GetModuleId(), c.module);
    EXPECT_EQ(address.GetSlotNumber(), c.slot);
    EXPECT_EQ(address.GetPositionNumber(), c.position);
    EXPECT_TRUE(address.GetPositionName().isEmpty());
    EXPECT_TRUE(address.GetSlotAddr().GetSlotName().isEmpty());
    EXPECT_EQ(address.ToString(), QLatin1String(c.printed));
    // The printed form of a parsed address parses back to the same address.
    EXPECT_EQ(CContainerAddr(address.ToString()), address);
    // Equality leaves names out of account, so the texts are compared as well.
    EXPECT_EQ(CContainerAddr(address.ToString()).ToString(), address.ToString());
}

INSTANTIATE_TEST_SUITE_P(Texts, ContainerAddrParseTest, testing::ValuesIn(kContainerCases));

// Slot texts have two parts, and a third one makes them invalid. An empty slot prints as "--", an
// empty container address as "---". A minus sign is accepted where a plus sign is not.
const ParseCase kSlotCases[] = {
    {"", 0, -1, -1, "--"},
    {"ConsumableDrawer$#29", 2, 29, -1, "ConsumableDrawer$#29"},
    {"extractor$#7", 6, 7, -1, "Extractor$#7"},
    {"Extractor$Slot1", 0, -1, -1, "--"},
    {"Extractor$", 0, -1, -1, "--"},
    {"Extractor$#", 0, -1, -1, "--"},
    {"Extractor$#1$#2", 0, -1, -1, "--"},
    {"Undefined$#1", 0, -1, -1, "--"},
    {"Pipetter$#-4", 7, -4, -1, "Pipetter$#-4"},
    {"Pipetter$# 1", 0, -1, -1, "--"},
    {"Pipetter$#+1", 0, -1, -1, "--"},
    {"Pipetter$#1\t", 0, -1, -1, "--"},
};

class SlotAddrParseTest : public testing::TestWithParam<ParseCase>
{};

TEST_P(SlotAddrParseTest, ParsesAndPrints)
{
    const ParseCase& c = GetParam();
    const CSlotAddr address{QString::fromUtf8(c.text)};
    EXPECT_EQ(address.GetModuleId(), c.module);
    EXPECT_EQ(address.GetSlotNumber(), c.slot);
    EXPECT_EQ(address.ToString(), QLatin1String(c.printed));
}

INSTANTIATE_TEST_SUITE_P(Texts, SlotAddrParseTest, testing::ValuesIn(kSlotCases));

// The constructor takes any numbers; a module without a name shows up when printing. A slot name
// takes the place of the "#" number, and module 0 prints as empty even if a slot and a name are
// given.
TEST(SlotAddrTest, TextFormsOfConstructedAddresses)
{
    EXPECT_EQ(CSlotAddr().ToString(), QStringLiteral("--"));
    EXPECT_EQ(CSlotAddr(2, 29).ToString(), QStringLiteral("ConsumableDrawer$#29"));
    EXPECT_EQ(CSlotAddr(6, 1, QStringLiteral("Slot1")).ToString(), QStringLiteral("Extractor$Slot1"));
    EXPECT_EQ(CSlotAddr(11, 3).ToString(), QStringLiteral("<invalid module>$#3"));
    EXPECT_EQ(CSlotAddr(-2, 3).ToString(), QStringLiteral("<invalid module>$#3"));
    EXPECT_EQ(CSlotAddr(0, 3, QStringLiteral("Slot3")).ToString(), QStringLiteral("--"));
    EXPECT_EQ(CSlotAddr(1, 1234567).ToString(), QStringLiteral("SampleDrawer$#1234567"));
}

TEST(SlotAddrTest, DefaultIsEmpty)
{
    const CSlotAddr address;
    EXPECT_TRUE(address.IsEmpty());
    EXPECT_EQ(address.GetModuleId(), 0);
    EXPECT_EQ(address.GetSlotNumber(), -1);
    EXPECT_TRUE(address.GetSlotName().isEmpty());
}

// The module decides first and the slot number second, so slot 99 of module 1 comes before slot 0
// of module 2.
TEST(SlotAddrTest, EqualityAndOrderIgnoreNames)
{
    EXPECT_EQ(CSlotAddr(2, 29, QStringLiteral("Reagents")), CSlotAddr(2, 29));
    EXPECT_NE(CSlotAddr(2, 29), CSlotAddr(2, 28));
    EXPECT_NE(CSlotAddr(2, 29), CSlotAddr(1, 29));

    EXPECT_LT(CSlotAddr(1, 99), CSlotAddr(2, 0));
    EXPECT_LT(CSlotAddr(2, -1), CSlotAddr(2, 0));
    // Neither address is less than the other, which is what makes them the same key for QMap.
    EXPECT_FALSE(CSlotAddr(2, 5, QStringLiteral("a")) < CSlotAddr(2, 5, QStringLiteral("b")));
    EXPECT_FALSE(CSlotAddr(2, 5, QStringLiteral("b")) < CSlotAddr(2, 5, QStringLiteral("a")));

    // As the key of a map, two names of one slot are one key.
    QMap<CSlotAddr, int> map;
    // The second insert meets the key of the first and replaces its value, so the map holds (1, 7)
    // with 3 and (2, 5) with 2. The lookup with a third name finds that 2.
    map.insert(CSlotAddr(2, 5, QStringLiteral("a")), 1);
    map.insert(CSlotAddr(2, 5), 2);
    map.insert(CSlotAddr(1, 7), 3);
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.firstKey(), CSlotAddr(1, 7));
    EXPECT_EQ(map.value(CSlotAddr(2, 5, QStringLiteral("other"))), 2);
}

TEST(ContainerAddrTest, ConstructionAndTextForms)
{
    const CContainerAddr empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetSlotAddr(), CSlotAddr());
    EXPECT_EQ(empty.GetPositionNumber(), -1);
    EXPECT_EQ(empty.ToString(), QStringLiteral("---"));

    EXPECT_EQ(CContainerAddr(2, 29, 0).ToString(), QStringLiteral("ConsumableDrawer$#29$#0"));
    EXPECT_EQ(CContainerAddr(CSlotAddr(1, 1), 0, QStringLiteral("A1")).ToString(),
              QStringLiteral("SampleDrawer$#1$A1"));
    EXPECT_EQ(CContainerAddr(CSlotAddr(6, 1, QStringLiteral("Slot1")), 3).ToString(),
              QStringLiteral("Extractor$Slot1$#3"));
    // Module 0 makes the whole address print as empty, whatever slot, position and name it was
    // given.
    EXPECT_EQ(CContainerAddr(CSlotAddr(0, 4), 3, QStringLiteral("A1")).ToString(), QStringLiteral("---"));
    EXPECT_EQ(CContainerAddr(CSlotAddr(12, 4), 3).ToString(), QStringLiteral("<invalid module>$#4$#3"));
}

TEST(ContainerAddrTest, EqualityIgnoresNames)
{
    const CContainerAddr named(CSlotAddr(2, 29, QStringLiteral("Reagents")), 4, QStringLiteral("B1"));
    EXPECT_EQ(named, CContainerAddr(2, 29, 4));
    EXPECT_EQ(named, CContainerAddr(CSlotAddr(2, 29), 4, QStringLiteral("C7")));
    EXPECT_NE(named, CContainerAddr(2, 29, 5));
    EXPECT_NE(named, CContainerAddr(2, 28, 4));
    EXPECT_NE(named, CContainerAddr(3, 29, 4));
}

TEST(ContainerAddrTest, CopiesKeepEveryField)
{
    // Checked while compiling: an object of a derived class may be deleted through a pointer to
    // CContainerAddr.
    static_assert(std::has_virtual_destructor_v<CContainerAddr>);
    const CContainerAddr source(CSlotAddr(6, 1, QStringLiteral("Slot1")), 3, QStringLiteral("A4"));
    CContainerAddr copy(source);
    // The names are read one by one because comparing the addresses with == would not notice a
    // lost name.
    EXPECT_EQ(copy.GetSlotAddr().GetSlotName(), QStringLiteral("Slot1"));
    EXPECT_EQ(copy.GetPositionName(), QStringLiteral("A4"));
    EXPECT_EQ(copy.ToString(), source.ToString());
    CContainerAddr assigned;
    assigned = source;
    EXPECT_EQ(assigned.ToString(), QStringLiteral("Extractor$Slot1$A4"));
}

// With no rack on a deck a position name cannot be turned into an index, and the answer is -1 with
// or without the third argument.
TEST(ContainerAddrTest, PositionNamesNeedADeck)
{
    EXPECT_EQ(CContainerAddr::FindPositionIndex(CSlotAddr(1, 1), QStringLiteral("A1")), -1);
    EXPECT_EQ(CContainerAddr::FindPositionIndex(CSlotAddr(1, 1), QStringLiteral("A1"), QStringLiteral("Rack")), -1);
}

TEST(DeckCoordinateTest, ComparesAndAddsComponentWise)
{
    CDeckCoordinate point;
    EXPECT_EQ(point, CDeckCoordinate(0, 0, 0));
    point.Set(1, 2, 3);
    EXPECT_EQ(point.GetX(), 1);
    EXPECT_EQ(point.GetY(), 2);
    EXPECT_EQ(point.GetZ(), 3);
    // Negative steps are allowed: 1 + 10 is 11, 2 - 20 is -18 and 3 + 30 is 33. The next Add takes
    // the point back to the origin.
    point.Add(10, -20, 30);
    EXPECT_EQ(point, CDeckCoordinate(11, -18, 33));
    point.Add(CDeckCoordinate(-11, 18, -33));
    EXPECT_EQ(point, CDeckCoordinate());

    // Each of these differs from the origin in one component, so a comparison that forgot a
    // component would fail here.
    for (const CDeckCoordinate& other : {CDeckCoordinate(1, 0, 0), CDeckCoordinate(0, 1, 0), CDeckCoordinate(0, 0, 1)})
        EXPECT_TRUE(point != other);
    EXPECT_FALSE(point != CDeckCoordinate());

    CDeckCoordinate copy(4, 5, 6);
    // self is the same object as copy, so the assignment below is one to itself and has to leave
    // 4, 5, 6 in place.
    const CDeckCoordinate& self = copy;
    copy = self;
    EXPECT_EQ(copy, CDeckCoordinate(4, 5, 6));
    copy.Clear();
    EXPECT_EQ(copy, CDeckCoordinate());
}

TEST(SampleIdForContainerPosTest, ConstructionAndEquality)
{
    // The sample id is the third argument, between the second and the third text; four strings in
    // a row would compile in the wrong order too.
    const CSampleIdForContainerPos record(7, QStringLiteral("second"), QStringLiteral("S-0001"),
                                          QStringLiteral("third"));
    EXPECT_EQ(record.GetPosition(), 7);
    EXPECT_EQ(record.GetSecondText(), QStringLiteral("second"));
    EXPECT_EQ(record.GetSampleId(), QStringLiteral("S-0001"));
    EXPECT_EQ(record.GetThirdText(), QStringLiteral("third"));
    EXPECT_TRUE(record.GetNote().isEmpty());
    EXPECT_EQ(record.GetFirstCounter(), 0);
    EXPECT_EQ(record.GetSecondCounter(), 0);

    CSampleIdForContainerPos other(record);
    EXPECT_TRUE(other == record);
    // Sample ids are compared with case: "s-0001" is not "S-0001".
    other.SetSampleId(QStringLiteral("s-0001"));
    EXPECT_FALSE(other == record);
    // Taking the record over again before the next change leaves one differing field for each
    // comparison.
    other = record;
    other.SetSecondCounter(1);
    EXPECT_FALSE(other == record);
    other = record;
    other.SetNote(QStringLiteral("n"));
    EXPECT_FALSE(other == record);
}
}
