/*
 * Tests racks whose container positions are listed one by one or in groups. Each rack is built as
 * XML text, written unsigned and loaded by ReadRack. Loading is only the first step: the tests
 * then call DetectGrid before any grid question, and ResolveContainerTypes before they look up the
 * container type of a position. The order in which positions are listed matters throughout, since
 * it sets their index and decides whether a grid passes CheckGrid.
 */
#include "tests/editor/labware/support/LabwareTestFiles.h"

#include "editor/labware/types/CHeterogenousRackType.h"

#include <gtest/gtest.h>

#include <memory>

using namespace LabwareTestFiles;

namespace
{
// Returns null when the load fails. It neither detects the grid nor resolves container types, so
// each test calls those steps itself when it needs them.
std::unique_ptr<CHeterogenousRackType> ReadRack(const QString& element)
{
    const QString path = MakeTestFolder(QStringLiteral("heterogenous")) + QStringLiteral("/rack.xml");
    EXPECT_TRUE(LabwareXml::WriteUnsigned(path, element));
    auto rack = std::make_unique<CHeterogenousRackType>();
    if (!LabwareXml::Load(path, "HeterogenousRackType", rack.get()))
        return nullptr;
    return rack;
}

// Names the points P1, P2 and so on in the order given, so the names are unique and the listing
// order reaches the rack unchanged.
QStringList PositionsAt(std::initializer_list<std::pair<int, int>> points)
{
    QStringList positions;
    int number = 1;
    for (const auto& [x, y] : points)
        positions << Position(QStringLiteral("P%1").arg(number++), x, y);
    return positions;
}

// The group sets IdRegionOffsetX but leaves out IdRegionDimensionX, which lets a test see the
// default of -1 for a missing value.
QString Group(const QStringList& positions)
{
    return Object(
        QStringLiteral("ContainerPosGroupOnRackType"),
        Items({{"BarcodeStructureTypeId", QStringLiteral("BeadBox")}, {"IdRegionOffsetX", QStringLiteral("4")}})
            + Object(QStringLiteral("ContainerPosOnRackTypeList"), positions));
}
} // namespace

// With positions listed down the columns, the index is column times row count plus row. Row 2 of
// column 1 is 1 * 3 + 2 = 5, and going back, index 4 is column 4 / 3 = 1 and row 4 % 3 = 1.
TEST(HeterogenousRackTypeTest, AGridListedDownTheColumns)
{
    auto rack = ReadRack(HeterogenousRackType(QStringLiteral("H"),
                                              PositionsAt({{10, 5}, {10, 15}, {10, 25}, {20, 5}, {20, 15}, {20, 25}})));
    ASSERT_TRUE(rack);
    rack->DetectGrid();
    EXPECT_TRUE(rack->HasGrid());
    EXPECT_EQ(rack->GetRowCount(), 3);
    EXPECT_EQ(rack->GetColumnCount(), 2);
    EXPECT_EQ(rack->GetIndex(2, 1), 5);
    int row = -1;
    int column = -1;
    ASSERT_TRUE(rack->GetRowAndColumn(4, row, column));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    // Six positions have the indexes 0 to 5, so 6 is the first one outside.
    EXPECT_FALSE(rack->GetRowAndColumn(6, row, column));
    // The old text shows that CheckGrid empties the string on success and does not just add to it.
    QString errors = QStringLiteral("stale");
    EXPECT_TRUE(rack->CheckGrid(errors));
    EXPECT_TRUE(errors.isEmpty());
}

// Finding a grid and accepting it are separate steps. DetectGrid recognises every layout in this
// table, even one listed row by row; order and spacing are judged by CheckGrid alone. Rows at 5,
// 15 and 35 have gaps of 10 and 20 and so are not equally spaced, while Y going from 25 to 15
// falls within a column. A single row has no gap to compare and passes.
TEST(HeterogenousRackTypeTest, GridChecks)
{
    struct
    {
        const char* what;
        QStringList positions;
        bool valid;
        const char* errors;
    } const cases[] = {
        {"row by row", PositionsAt({{10, 5}, {20, 5}, {10, 15}, {20, 15}, {10, 25}, {20, 25}}), false,
         "X-values of columns is not increasing"},
        {"rows not equally spaced", PositionsAt({{10, 5}, {10, 15}, {10, 35}, {20, 5}, {20, 15}, {20, 35}}), false,
         "rows are not equally spaced"},
        {"rows falling", PositionsAt({{10, 25}, {10, 15}, {20, 25}, {20, 15}}), false,
         "Y-values of rows is not increasing"},
        {"one row", PositionsAt({{10, 5}, {20, 5}, {30, 5}}), true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto rack = ReadRack(HeterogenousRackType(QStringLiteral("H"), c.positions));
        ASSERT_TRUE(rack);
        rack->DetectGrid();
        // Without a grid CheckGrid would succeed, so the row would no longer test what it is meant
        // to.
        ASSERT_TRUE(rack->HasGrid());
        QString errors;
        EXPECT_EQ(rack->CheckGrid(errors), c.valid);
        EXPECT_EQ(errors, QLatin1String(c.errors));
    }
}

// Three rows and two columns need six positions, but the second column lacks its last one. No grid
// is formed, and the lookups answer -1 and false.
TEST(HeterogenousRackTypeTest, PositionsThatFormNoGrid)
{
    auto rack = ReadRack(
        HeterogenousRackType(QStringLiteral("H"), PositionsAt({{10, 5}, {10, 15}, {10, 25}, {20, 5}, {20, 15}})));
    ASSERT_TRUE(rack);
    rack->DetectGrid();
    EXPECT_FALSE(rack->HasGrid());
    EXPECT_EQ(rack->GetIndex(0, 0), -1);
    int row = 0;
    int column = 0;
    EXPECT_FALSE(rack->GetRowAndColumn(0, row, column));
    QString errors;
    // Without a grid there is nothing to judge, so success here does not mean that a grid exists;
    // HasGrid has to be asked for that.
    EXPECT_TRUE(rack->CheckGrid(errors));
}

// Positions inside groups count towards the total but not towards the grid. Their indexes run on
// from group to group: G1 is 0, G2 is 1 and G3 is 2.
TEST(HeterogenousRackTypeTest, GroupedPositions)
{
    auto rack = ReadRack(
        HeterogenousRackType(QStringLiteral("H"), {},
                             {Group({Position(QStringLiteral("G1"), 1, 1), Position(QStringLiteral("G2"), 2, 1)}),
                              Group({Position(QStringLiteral("G3"), 3, 1)})}));
    ASSERT_TRUE(rack);
    rack->DetectGrid();
    EXPECT_TRUE(rack->HasGrid()); // no single positions: 0 rows and 0 columns
    EXPECT_EQ(rack->GetRowCount(), 0);
    EXPECT_EQ(rack->GetColumnCount(), 0);
    int row = 0;
    int column = 0;
    // Even index 0 is refused, because a grid of 0 by 0 has no cells although HasGrid answers
    // true.
    EXPECT_FALSE(rack->GetRowAndColumn(0, row, column));
    EXPECT_EQ(rack->GetPositionCount(), 3);

    CContainerPosOnRackType position;
    // The flag and the start index begin with values that differ from the expected ones, so the
    // test notices if GetPosition does not set them.
    bool inGroup = false;
    CContainerPosGroupOnRackType group;
    int groupStart = -1;
    ASSERT_TRUE(rack->GetPosition(0, position, inGroup, group, groupStart));
    EXPECT_EQ(position.GetPositionName(), QStringLiteral("G1"));
    EXPECT_TRUE(inGroup);
    // This is the index of the first position in the group: 0 for the group of G1, and 2 for the
    // group of G3, after the two positions of the first group.
    EXPECT_EQ(groupStart, 0);
    EXPECT_EQ(group.GetBarcodeStructureTypeId(), eBarcodeStructureBeadBox);
    EXPECT_EQ(group.GetIdRegionOffsetX(), 4);
    EXPECT_EQ(group.GetIdRegionDimensionX(), -1);
    ASSERT_TRUE(rack->GetPosition(2, position, inGroup, group, groupStart));
    EXPECT_EQ(position.GetPositionName(), QStringLiteral("G3"));
    EXPECT_EQ(groupStart, 2);
    // Grouped positions are not found by name.
    EXPECT_FALSE(rack->FindPositionByName(QStringLiteral("G1"), position));
    EXPECT_FALSE(rack->GetPosition(-1, position));
}

// Position A refers to the type Tube by its id and B names no type. The rack carries the
// definition of Tube itself, so resolution needs nothing from outside.
TEST(HeterogenousRackTypeTest, ResolvesContainerTypesOnItsCopies)
{
    auto rack = ReadRack(HeterogenousRackType(
        QStringLiteral("H"),
        {Position(QStringLiteral("A"), 1, 1, QStringLiteral("Tube")), Position(QStringLiteral("B"), 2, 1)}, {},
        {LiquidContainerType(QStringLiteral("Tube"))}));
    ASSERT_TRUE(rack);
    EXPECT_EQ(rack->GetLiquidContainerTypeCount(), 1);
    QString errors;
    // Has to come before the lookups by position, which are expected to return the resolved type.
    ASSERT_TRUE(rack->ResolveContainerTypes(errors));
    EXPECT_TRUE(rack->Check(errors)) << qPrintable(errors);
    EXPECT_TRUE(rack->HasSelectableContainerTypes()); // B has no container type
    ASSERT_TRUE(rack->GetContainerTypeAt(0));
    EXPECT_EQ(rack->GetContainerTypeAt(0)->GetIdentification(), QStringLiteral("Tube"));
    EXPECT_EQ(rack->GetContainerTypeAt(1), nullptr);

    // A copy refers to its own container types, so it outlives the original.
    std::unique_ptr<CRackType> copy(rack->Clone());
    const CContainerType* copied = copy->GetContainerTypeAt(0);
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, rack->GetContainerTypeAt(0));
    // Comparing addresses proves that the position refers to the entry in the copy's own list, not
    // just to an equal type elsewhere.
    EXPECT_EQ(copied,
              std::as_const(*copy).AsHeterogenousRackType()->GetLiquidContainerTypes().Find(QStringLiteral("Tube")));
    // Destroys the original, so a position of the copy that still pointed into it would now be
    // left dangling.
    rack.reset();
    EXPECT_EQ(copy->GetContainerTypeAt(0)->GetIdentification(), QStringLiteral("Tube"));
}

// Resolution and Check are judged separately, since a rack can resolve and still be invalid. When
// two types are missing, the text from Check names the second position, B. Duplicate names are
// found inside a group too, and a fault in a container type carried by the rack makes the rack
// itself invalid, with the container's own text.
TEST(HeterogenousRackTypeTest, Checks)
{
    struct
    {
        const char* what;
        QString rack;
        bool resolves;
        bool valid;
        const char* errors;
    } const cases[] = {
        {"unknown container type",
         HeterogenousRackType(QStringLiteral("H"), {Position(QStringLiteral("A"), 1, 1, QStringLiteral("Missing")),
                                                    Position(QStringLiteral("B"), 2, 1, QStringLiteral("Other"))}),
         false, false,
         "No type infile definition is available for the container type Id Other assigned to the container position B"},
        {"names alike",
         HeterogenousRackType(QStringLiteral("H"),
                              {Position(QStringLiteral("A"), 1, 1), Position(QStringLiteral("A"), 2, 1)}),
         true, false, "The following container position name is not unique: A"},
        {"grouped names alike",
         HeterogenousRackType(QStringLiteral("H"), {},
                              {Group({Position(QStringLiteral("A"), 1, 1), Position(QStringLiteral("A"), 2, 1)})}),
         true, false, "The following container position name is not unique: A"},
        {"a broken container type",
         HeterogenousRackType(QStringLiteral("H"), {Position(QStringLiteral("A"), 1, 1)}, {},
                              {LiquidContainerType(QString())}),
         true, false, "Identification is empty - "},
        {"a position named with a separator",
         HeterogenousRackType(QStringLiteral("H"), {Position(QStringLiteral("A#1"), 1, 1)}), true, false,
         "invalid position name 'A#1' containing $ or # - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto rack = ReadRack(c.rack);
        ASSERT_TRUE(rack);
        // Resolution writes to its own string, so the exact comparison further down sees only what
        // Check reports.
        QString resolution;
        EXPECT_EQ(rack->ResolveContainerTypes(resolution), c.resolves);
        QString errors;
        EXPECT_EQ(rack->Check(errors), c.valid);
        EXPECT_EQ(errors, QLatin1String(c.errors));
    }
}

// Both positions refer to missing types, and the text names A, the first. Check, in contrast,
// names the last one for the same rack. The earlier text is replaced and not extended.
TEST(HeterogenousRackTypeTest, ResolutionNamesTheFirstMissingType)
{
    auto rack = ReadRack(
        HeterogenousRackType(QStringLiteral("H"), {Position(QStringLiteral("A"), 1, 1, QStringLiteral("Missing")),
                                                   Position(QStringLiteral("B"), 2, 1, QStringLiteral("Other"))}));
    ASSERT_TRUE(rack);
    QString errors = QStringLiteral("earlier text");
    EXPECT_FALSE(rack->ResolveContainerTypes(errors));
    EXPECT_EQ(errors, QStringLiteral("There is no definition available for container type id Missing assigned to the "
                                     "container position A"));
}

// Both positions list A as compatible, so the rack accepts A and refuses B.
TEST(HeterogenousRackTypeTest, CompatibilityOfTheSinglePositions)
{
    const QString compatibleA = Object(QStringLiteral("CompatibleContainerTypeList"),
                                       Object(QStringLiteral("CompatibleContainerType"),
                                              Item(QStringLiteral("ContainerTypeId"), QStringLiteral("A"))));
    auto rack = ReadRack(
        HeterogenousRackType(QStringLiteral("H"), {Position(QStringLiteral("P"), 1, 1, QString(), compatibleA),
                                                   Position(QStringLiteral("Q"), 2, 1, QString(), compatibleA)}));
    ASSERT_TRUE(rack);
    EXPECT_TRUE(rack->IsCompatibleContainerType(QStringLiteral("A")));
    EXPECT_FALSE(rack->IsCompatibleContainerType(QStringLiteral("B")));
    EXPECT_FALSE(rack->IsHomogenous());
    EXPECT_FALSE(rack->IsRectangular());

    CHeterogenousRackType empty;
    // A rack without positions sets no restriction, so any id counts as compatible.
    EXPECT_TRUE(empty.IsCompatibleContainerType(QStringLiteral("B")));
    EXPECT_FALSE(empty.HasSelectableContainerTypes());
}

// A valid position comes first, so the list itself is readable and the stray element behind it is
// what makes the load fail. Unknown content is not skipped here.
TEST(HeterogenousRackTypeTest, AnUnknownElementInAPositionListFailsTheRead)
{
    const QString path = MakeTestFolder(QStringLiteral("heterogenous")) + QStringLiteral("/bad.xml");
    ASSERT_TRUE(LabwareXml::WriteUnsigned(
        path, Object(QStringLiteral("HeterogenousRackType"),
                     RackTypeBase(QStringLiteral("H"))
                         + Object(QStringLiteral("ContainerPosOnRackTypeList"),
                                  Position(QStringLiteral("A"), 1, 1)
                                      + Item(QStringLiteral("Stray"), QStringLiteral("x"))))));
    CHeterogenousRackType rack;
    EXPECT_FALSE(LabwareXml::Load(path, "HeterogenousRackType", &rack));
}
