// The item classes of the model's lists: their equality, list comparison over
// it, and the item-owned properties bound to real items.

#include "PropertyTestOwner.h"

#include "editor/admodel/properties/PropertyInstances.h"

#include "editor/model/assay/CExtraVolumeList.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace AcsEditor;

namespace
{
// Only the detector is a parameter; the other fields are fixed, so two calls with the same
// detector give equal dyes and a case can change one field alone.
CAvailableABIDyes AbiDye(const QString& detector)
{
    CAvailableABIDyes dye;
    dye.SetDetector(detector);
    dye.SetReporter(QStringLiteral("FAM"));
    dye.SetQuencher(QStringLiteral("TAMRA"));
    dye.SetSequence(QStringLiteral("ACGT"));
    dye.SetDescription(QStringLiteral("Target"));
    dye.SetComments(QStringLiteral("none"));
    dye.SetIsABIDyeUsed(true);
    return dye;
}

// Leaves IsDefault and SkipMiniInventoryScan at their defaults. The cases below set each to true
// and expect inequality, so they rely on both starting out false.
CStandard Standard()
{
    CStandard standard;
    standard.m_strName = QStringLiteral("S1");
    standard.m_dConcentration = 100.0;
    standard.m_strLabware = QStringLiteral("Tube");
    return standard;
}

// Leaves the positive flag, the skip flag and the pipetting volume at their defaults. The case
// that sets m_bIsPositive to false expects a difference, so it relies on a default of true.
CExternalControl Control()
{
    CExternalControl control;
    control.m_strName = QStringLiteral("PC");
    control.m_dConcentration = 10.0;
    control.m_strLabware = QStringLiteral("Tube");
    return control;
}

// The base reagent for the equality and the property cases. Its values are the ones those rows
// depart from: volume 5 becomes 6 or 7.5, the z shift 2 becomes 3, and the two labware names are
// swapped. Changing a value here can make a row compare equal or expect the wrong text.
CReagentForMM Reagent()
{
    CReagentForMM reagent;
    reagent.m_strName = QStringLiteral("Primer");
    reagent.m_labwareList.SetStrings({QStringLiteral("Tube 1"), QStringLiteral("Tube 2")});
    reagent.SetReagentVolume(5.0);
    reagent.m_uClldZShift = 2;
    return reagent;
}

// Fills a plain record first and wraps it, since the entry takes its starting values from a
// record.
CExtraVolumeItemEdt ExtraVolume(unsigned int reactions, double volume)
{
    CExtraVolumeItem item;
    item.m_uMaxNumberReactions = reactions;
    item.m_dExtraVolumeForMastermixInMicroLitre = volume;
    return CExtraVolumeItemEdt(item);
}

// Builds a comparison that runs only when the returned function is called. The item is made twice
// by the same factory and the change is applied to the second one, so the two differ in nothing
// but that change. Item has to be named by the caller: a lambda converts to std::function only
// when the template argument is given, not deduced.
template<typename Item>
std::function<bool()> Equal(std::function<Item()> left, std::function<void(Item&)> change)
{
    return [left, change] {
        const Item a = left();
        Item b = left();
        change(b);
        return a == b;
    };
}

// One row of the equality table: a deferred comparison and the answer it must give.
struct EqualityCase
{
    const char* name;
    std::function<bool()> equal;
    bool expected;
};

// Printed by name in failure messages.
void PrintTo(const EqualityCase& c, std::ostream* os)
{
    *os << c.name;
}

// The table is built during static initialisation, but its rows only store functions; the items
// themselves are made while a test runs. Each row that expects false changes one field, so a
// failure points at the field that the comparison overlooks. Rows with an empty change show that
// two separately made items can be equal at all. A new compared field needs a row of its own.
const EqualityCase kEquality[] = {
    {"dyes: same name and flag",
     Equal<CAvailableDyes>([] { return CAvailableDyes(QStringLiteral("FAM"), true); }, [](CAvailableDyes&) {}), true},
    {"dyes: the used flag differs",
     Equal<CAvailableDyes>([] { return CAvailableDyes(QStringLiteral("FAM"), true); },
                           [](CAvailableDyes& d) { d.SetIsDyeUsed(false); }),
     false},
    {"dyes: the name differs in case",
     Equal<CAvailableDyes>([] { return CAvailableDyes(QStringLiteral("FAM"), true); },
                           [](CAvailableDyes& d) { d.SetDyeName(QStringLiteral("fam")); }),
     false},
    {"ABI dyes: all equal",
     Equal<CAvailableABIDyes>([] { return AbiDye(QStringLiteral("D")); }, [](CAvailableABIDyes&) {}), true},
    {"ABI dyes: comments differ",
     Equal<CAvailableABIDyes>([] { return AbiDye(QStringLiteral("D")); },
                              [](CAvailableABIDyes& d) { d.SetComments({}); }),
     false},
    {"ABI dyes: the used flag differs",
     Equal<CAvailableABIDyes>([] { return AbiDye(QStringLiteral("D")); },
                              [](CAvailableABIDyes& d) { d.SetIsABIDyeUsed(false); }),
     false},
    {"labware: same name",
     Equal<CLabwareForMM>([] { return CLabwareForMM(QStringLiteral("Tube")); }, [](CLabwareForMM&) {}), true},
    {"labware: a blank more",
     Equal<CLabwareForMM>([] { return CLabwareForMM(QStringLiteral("Tube")); },
                          [](CLabwareForMM& l) { l.SetLabwareName(QStringLiteral("Tube ")); }),
     false},
    {"panels: name differs",
     Equal<CCustomizedPanel>([] { return CCustomizedPanel(QStringLiteral("P")); },
                             [](CCustomizedPanel& p) { p.SetCustomizedPanel("Q"); }),
     false},
    {"standards: equal", Equal<CStandard>(Standard, [](CStandard&) {}), true},
    {"standards: IsDefault differs", Equal<CStandard>(Standard, [](CStandard& s) { s.m_bIsDefault = true; }), false},
    {"standards: SkipMiniInventoryScan differs",
     Equal<CStandard>(Standard, [](CStandard& s) { s.m_bSkipMiniInventoryScan = true; }), false},
    {"standards: the concentration is NaN",
     Equal<CStandard>(
         [] {
             // NaN is not equal to itself, so two standards made the same way compare unequal even
             // though the change does nothing. This holds the comparison to plain double equality,
             // without a special case for NaN.
             CStandard s = Standard();
             s.m_dConcentration = std::numeric_limits<double>::quiet_NaN();
             return s;
         },
         [](CStandard&) {}),
     false},
    {"controls: SkipMiniInventoryScan differs",
     Equal<CExternalControl>(Control, [](CExternalControl& c) { c.m_bSkipMiniInventoryScan = true; }), false},
    {"controls: IsPositive differs",
     Equal<CExternalControl>(Control, [](CExternalControl& c) { c.m_bIsPositive = false; }), false},
    {"controls: the pipetting volume differs",
     Equal<CExternalControl>(
         Control, [](CExternalControl& c) { c.m_pipettingInfo.m_pipetParameters.m_volVolume.SetValue(20.0); }),
     false},
    {"reagents: only the skip flag differs",
     Equal<CReagentForMM>(Reagent, [](CReagentForMM& r) { r.m_bSkipMiniInventoryScan = true; }), true},
    {"reagents: the labware order differs",
     Equal<CReagentForMM>(Reagent,
                          [](CReagentForMM& r) {
                              // The same two names in another order make the reagents unequal. The
                              // labware list inside a reagent is therefore compared by position,
                              // unlike IsSameList below, which ignores order.
                              r.m_labwareList.SetStrings({QStringLiteral("Tube 2"), QStringLiteral("Tube 1")});
                          }),
     false},
    {"reagents: the volume differs", Equal<CReagentForMM>(Reagent, [](CReagentForMM& r) { r.SetReagentVolume(6.0); }),
     false},
    {"reagents: the internal-control flag differs",
     Equal<CReagentForMM>(Reagent, [](CReagentForMM& r) { r.m_bIsInternalControl = true; }), false},
    {"reagents: the cLLD z shift differs", Equal<CReagentForMM>(Reagent, [](CReagentForMM& r) { r.m_uClldZShift = 3; }),
     false},
    {"extra volumes: equal",
     Equal<CExtraVolumeItemEdt>([] { return ExtraVolume(8, 10.0); }, [](CExtraVolumeItemEdt&) {}), true},
    {"extra volumes: the volume differs",
     Equal<CExtraVolumeItemEdt>([] { return ExtraVolume(8, 10.0); },
                                [](CExtraVolumeItemEdt& e) { e.SetExtraVolume(10.5); }),
     false},
};

// Empty on purpose: it only ties the parameter type to the test suite.
class ListItemEqualityTest : public ::testing::TestWithParam<EqualityCase>
{};

// Runs the stored comparison and checks its answer. Both items are temporary objects of that call,
// so the rows can't influence each other.
TEST_P(ListItemEqualityTest, ComparesItems)
{
    const EqualityCase& c = GetParam();
    EXPECT_EQ(c.equal(), c.expected) << c.name;
}

// The prefix becomes part of the suite name, which keeps these instances apart from the plain test
// of the same suite name below.
INSTANTIATE_TEST_SUITE_P(Items, ListItemEqualityTest, ::testing::ValuesIn(kEquality));

// The version of a control is not compared: a control read as version 0 and
// one at the software's version are the same item.
class CVersionedControl : public CExternalControl
{
public:
    // Gives the test a way to choose the version, which the derived class can reach in its base.
    void SetVersion(int version) { m_nVersion = version; }
};

// Compares two controls with the same contents, one at version 0 and one at kSoftwareVersion.
TEST(ListItemEqualityTest, ControlsDifferingOnlyInVersionAreEqual)
{
    CVersionedControl a;
    CVersionedControl b;
    // The assignment goes through a base reference because Control() returns the base type. The
    // versions are set after it, so the assignment can't replace them.
    static_cast<CExternalControl&>(a) = Control();
    static_cast<CExternalControl&>(b) = Control();
    a.SetVersion(0);
    b.SetVersion(CVersionedAssayRecord::kSoftwareVersion);
    // Without different versions the comparison below would prove nothing, so the test stops here
    // if they are equal.
    ASSERT_NE(a.GetVersion(), b.GetVersion());
    // The casts make the comparison work on the base class, whose equality is under test.
    EXPECT_TRUE(static_cast<const CExternalControl&>(a) == static_cast<const CExternalControl&>(b));
}

// Both lists are given as labware names and turned into items by Labware() in the test; same is
// the answer expected of IsSameList.
struct SameListCase
{
    const char* name;
    QStringList owner;
    QStringList given;
    bool same;
};

// Printed by name in failure messages.
void PrintTo(const SameListCase& c, std::ostream* os)
{
    *os << c.name;
}

// The first row is the hard one: both lists have three items and both contain A and B, but A
// occurs twice in one and once in the other. A check of size and membership alone would call them
// the same, so the number of equal items has to be compared. The last row shows that the case of a
// name matters.
const SameListCase kSameLists[] = {
    {"[A, A, B] and [A, B, B]", {"A", "A", "B"}, {"A", "B", "B"}, false},
    {"[A, B] and [B, A]", {"A", "B"}, {"B", "A"}, true},
    {"[A, B] and [A, B, B]", {"A", "B"}, {"A", "B", "B"}, false},
    {"[A, A, B] and [B, A, A]", {"A", "A", "B"}, {"B", "A", "A"}, true},
    {"empty lists", {}, {}, true},
    {"[A] and [a]", {"A"}, {"a"}, false},
};

class IsSameListTest : public ::testing::TestWithParam<SameListCase>
{};

// Checks IsSameList together with CountEqualItems, the count that tells lists with different
// multiplicities apart.
TEST_P(IsSameListTest, EqualItemsWithEqualMultiplicities)
{
    const SameListCase& c = GetParam();
    SCOPED_TRACE(c.name);
    CTestOwner owner;
    owner.m_labware = Labware(c.owner);
    CListProperty<CTestOwner, CLabwareForMM> list(QStringLiteral("Labware"));
    // A getter and an owner are enough here, as IsSameList only reads the owner's list and
    // compares it with the given one.
    list.BindGetter(&CTestOwner::GetLabware);
    list.SetOwner(&owner);
    EXPECT_EQ(list.IsSameList(Labware(c.given)), c.same);
    // The expected count comes from the names themselves: [A, B, B] holds one A, [B, A, A] two,
    // and [a] none, because the comparison respects case. The extra parentheses keep the comma in
    // the template arguments from splitting the macro's arguments.
    EXPECT_EQ((CListProperty<CTestOwner, CLabwareForMM>::CountEqualItems(Labware(c.given), CLabwareForMM("A"))),
              c.given.count(QStringLiteral("A")));
}

INSTANTIATE_TEST_SUITE_P(Lists, IsSameListTest, ::testing::ValuesIn(kSameLists));

// Item-owned properties bound to real items read and write the items' fields.
struct ItemPropertyCase
{
    // Names the row; where one property has two rows, it also says what the second one is about.
    const char* name;
    // Binds a property to a fresh item, sets the text and answers what the
    // property reads, what the item holds and the property's owner type name.
    std::function<QStringList(const QString& text)> run;
    // What a user would type; it goes through SetValueText, so conversion from text is part of
    // each case.
    const char* text;
    // Four texts in the order that run returns them: the property's text, the item's field, the
    // owner type name and the status as a number.
    QStringList expected;
};

// Printed by name in failure messages.
void PrintTo(const ItemPropertyCase& c, std::ostream* os)
{
    *os << c.name;
}

// Packs an item and its accessors into a function that does a full round trip: text in through the
// property, then out through the property and, separately, through read, which looks at the item
// directly. Comparing both shows that the setter wrote to the field meant and that the getter
// reads the same one. Owner and T are named by the caller, the accessor types are deduced.
template<typename Owner, typename T, typename Getter, typename Setter, typename Read>
std::function<QStringList(const QString&)> Bind(const char* key, Owner item, Getter getter, Setter setter, Read read)
{
    // Everything is captured by value, so the function stays usable after Bind has returned and
    // its parameters are gone.
    return [=](const QString& text) {
        // The captured item is const inside the lambda, so the setter needs this local copy. It
        // also gives each run a fresh item. It is declared before the property, which keeps its
        // address, and so outlives it.
        Owner owner = item;
        CProperty<Owner, T> property{QString::fromLatin1(key)};
        property.BindGetter(getter);
        property.BindSetter(setter);
        property.SetOwner(&owner);
        // Needs the getter, the setter and the owner in place; a property without an owner writes
        // nothing.
        property.SetValueText(text);
        return QStringList{property.GetValueText(), read(owner), property.GetOwnerTypeName(),
                           QString::number(property.GetStatus())};
    };
}

// Must stay above the table: objects in one source file are initialised in the order of their
// definitions, and the rows copy this text while the table is being built.
const QString kValid = QString::number(PROPERTY_STATUS_VALID);

// A row follows one text through the property. For the concentration, "2.5" is read as 2.5, stored
// by SetConcentration, and comes back as "2.5" from both the property and the field. For flags the
// two texts differ: the property writes "TRUE", while QString::number turns the bool into "1". The
// two refusals differ in status: "-1" is a readable number that the record turns down, so the kept
// 10 ends up valid, while "nan" leaves 5 in place and does not reach the valid status.
const ItemPropertyCase kItemProperties[] = {
    {"DyeName",
     Bind<CAvailableDyes, QString>("DyeName", CAvailableDyes(), &CAvailableDyes::GetDyeName,
                                   &CAvailableDyes::SetDyeName, [](const CAvailableDyes& d) { return d.GetDyeName(); }),
     "HEX",
     {"HEX", "HEX", "class CAvailableDyes", kValid}},
    {"IsDyeUsed",
     Bind<CAvailableDyes, bool>("IsDyeUsed", CAvailableDyes(), &CAvailableDyes::GetIsDyeUsed,
                                &CAvailableDyes::SetIsDyeUsed,
                                [](const CAvailableDyes& d) { return QString::number(d.GetIsDyeUsed()); }),
     "TRUE",
     {"TRUE", "1", "class CAvailableDyes", kValid}},
    {"Quencher",
     Bind<CAvailableABIDyes, QString>("Quencher", CAvailableABIDyes(), &CAvailableABIDyes::GetQuencher,
                                      &CAvailableABIDyes::SetQuencher,
                                      [](const CAvailableABIDyes& d) { return d.GetQuencher(); }),
     "BHQ1",
     {"BHQ1", "BHQ1", "class CAvailableABIDyes", kValid}},
    {"LabwareName",
     Bind<CLabwareForMM, QString>("LabwareName", CLabwareForMM(), &CLabwareForMM::GetLabwareName,
                                  &CLabwareForMM::SetLabwareName,
                                  [](const CLabwareForMM& l) { return l.GetLabwareName(); }),
     "Tube",
     {"Tube", "Tube", "class CLabwareForMM", kValid}},
    {"CustomizedPanel",
     Bind<CCustomizedPanel, QString>("CustomizedPanel", CCustomizedPanel(), &CCustomizedPanel::GetCustomizedPanel,
                                     &CCustomizedPanel::SetCustomizedPanel,
                                     [](const CCustomizedPanel& p) { return p.GetCustomizedPanel(); }),
     "Panel",
     {"Panel", "Panel", "class CCustomizedPanel", kValid}},
    {"DefinedAssayStandardsConc",
     Bind<CStandard, double>("DefinedAssayStandardsConc", Standard(), &CStandard::GetConcentration,
                             &CStandard::SetConcentration,
                             [](const CStandard& s) { return QString::number(s.m_dConcentration); }),
     "2.5",
     {"2.5", "2.5", "class CStandard", kValid}},
    {"DefinedAssayStandardsOnAllOpPlates",
     Bind<CStandard, bool>("DefinedAssayStandardsOnAllOpPlates", Standard(), &CStandard::GetDistributeToAllOutputPlates,
                           &CStandard::SetDistributeToAllOutputPlates,
                           [](const CStandard& s) { return QString::number(s.m_bDistributeToAllOutputPlates); }),
     "FALSE",
     {"FALSE", "0", "class CStandard", kValid}},
    {"DefinedAssayControlsName",
     Bind<CExternalControl, QString>("DefinedAssayControlsName", Control(), &CExternalControl::GetName,
                                     &CExternalControl::SetName, [](const CExternalControl& c) { return c.m_strName; }),
     "NC",
     {"NC", "NC", "class CExternalControl", kValid}},
    {"ReagnetForMMName",
     Bind<CReagentForMM, QString>("ReagnetForMMName", Reagent(), &CReagentForMM::GetReagentName,
                                  &CReagentForMM::SetReagentName, [](const CReagentForMM& r) { return r.m_strName; }),
     "Probe",
     {"Probe", "Probe", "class CReagentForMM", kValid}},
    {"ReagnetForMMVolume",
     Bind<CReagentForMM, double>("ReagnetForMMVolume", Reagent(), &CReagentForMM::GetReagentVolume,
                                 &CReagentForMM::SetReagentVolume,
                                 [](const CReagentForMM& r) { return QString::number(r.m_pipettingInfo.GetVolume()); }),
     "7.5",
     {"7.5", "7.5", "class CReagentForMM", kValid}},
    {"MaxReactions",
     Bind<CExtraVolumeItemEdt, unsigned int>(
         "MaxReactions", ExtraVolume(8, 10.0), &CExtraVolumeItemEdt::GetMaxReactions,
         &CExtraVolumeItemEdt::SetMaxReactions,
         [](const CExtraVolumeItemEdt& e) { return QString::number(e.GetExtraVolumeItem().m_uMaxNumberReactions); }),
     "96",
     {"96", "96", "class CExtraVolumeItemEdt", kValid}},
    {"ExtraVolume",
     Bind<CExtraVolumeItemEdt, double>("ExtraVolume", ExtraVolume(8, 10.0), &CExtraVolumeItemEdt::GetExtraVolume,
                                       &CExtraVolumeItemEdt::SetExtraVolume,
                                       [](const CExtraVolumeItemEdt& e) {
                                           // QString::number writes six significant digits by
                                           // default, enough for 12.25; a row with a longer value
                                           // would need a rounded expected text.
                                           return QString::number(
                                               e.GetExtraVolumeItem().m_dExtraVolumeForMastermixInMicroLitre);
                                       }),
     "12.25",
     {"12.25", "12.25", "class CExtraVolumeItemEdt", kValid}},
    // The record refuses a negative volume: the entry keeps its volume.
    {"ExtraVolume refused by the record",
     Bind<CExtraVolumeItemEdt, double>(
         "ExtraVolume", ExtraVolume(8, 10.0), &CExtraVolumeItemEdt::GetExtraVolume,
         &CExtraVolumeItemEdt::SetExtraVolume,
         [](const CExtraVolumeItemEdt&
                e) { return QString::number(e.GetExtraVolumeItem().m_dExtraVolumeForMastermixInMicroLitre); }),
     "-1",
     {"10", "10", "class CExtraVolumeItemEdt", kValid}},
    // Typed text never puts NaN into a volume.
    {"ReagnetForMMVolume refuses nan",
     Bind<CReagentForMM, double>("ReagnetForMMVolume", Reagent(), &CReagentForMM::GetReagentVolume,
                                 &CReagentForMM::SetReagentVolume,
                                 [](const CReagentForMM& r) { return QString::number(r.m_pipettingInfo.GetVolume()); }),
     "nan",
     {"5", "5", "class CReagentForMM", "0"}},
};

class ItemPropertyTest : public ::testing::TestWithParam<ItemPropertyCase>
{};

// Compares all four texts at once, so a failure prints the whole round trip and shows whether the
// property, the item or the status went wrong.
TEST_P(ItemPropertyTest, ReadsAndWritesTheItem)
{
    const ItemPropertyCase& c = GetParam();
    EXPECT_EQ(c.run(QString::fromLatin1(c.text)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Items, ItemPropertyTest, ::testing::ValuesIn(kItemProperties));

// Follows values from record to entry and from entry to copy, and after each step changes one side
// and checks the other.
TEST(ExtraVolumeItemEdtTest, AnEntryMadeFromARecordIsIndependentOfIt)
{
    CExtraVolumeItem record;
    record.m_uMaxNumberReactions = 8;
    record.m_dExtraVolumeForMastermixInMicroLitre = 10.0;
    CExtraVolumeItemEdt entry(record);
    EXPECT_EQ(entry.GetMaxReactions(), 8u);
    EXPECT_EQ(entry.GetExtraVolume(), 10.0);

    // Both directions are tried: the record's reactions go to 16 while the entry keeps 8, and the
    // entry's volume goes to 20 while the record keeps 10.
    record.m_uMaxNumberReactions = 16;
    entry.SetExtraVolume(20.0);
    EXPECT_EQ(entry.GetMaxReactions(), 8u);
    EXPECT_EQ(record.m_dExtraVolumeForMastermixInMicroLitre, 10.0);

    // The copy is changed to 32 before the assignment, so the entry's 8 proves the copy
    // constructor shares nothing and the later 32 proves the assignment carried the value over.
    CExtraVolumeItemEdt copy(entry);
    copy.SetMaxReactions(32);
    EXPECT_EQ(entry.GetMaxReactions(), 8u);
    entry = copy;
    EXPECT_EQ(entry.GetMaxReactions(), 32u);
    // After the assignment both hold equal values, so only the addresses can show that each entry
    // still has a record of its own.
    EXPECT_NE(&entry.GetExtraVolumeItem(), &copy.GetExtraVolumeItem());
}

// Starts from a plain record, sets the liquid group deep inside its pipetting parameters, and
// reads it through the item made from that record. Name and volume are checked too, so the
// conversion has to carry over more than the changed field.
TEST(ReagentForMMTest, ReadsTheLiquidGroupOfItsPipettingInformation)
{
    CReagent record = Reagent();
    record.m_pipettingInfo.m_pipetParameters.m_strLiquidGroupName = QStringLiteral("Aqueous");
    // Const, so the getters used below must be callable on a const item.
    const CReagentForMM reagent(record);
    EXPECT_EQ(reagent.GetLiquidGroupName(), QStringLiteral("Aqueous"));
    EXPECT_EQ(reagent.GetReagentName(), QStringLiteral("Primer"));
    EXPECT_EQ(reagent.GetReagentVolume(), 5.0);
}
}
