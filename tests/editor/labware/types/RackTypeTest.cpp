/*
 * Checks how rectangular rack types are read from XML and how they then name, locate and validate
 * their container positions. A test typically builds an element with the LabwareTestFiles helpers,
 * lets ReadRack write it to a file and load it into a CRectangularRackType, and then queries that
 * object. Loading and validating are separate steps: racks with absurd sizes or contradictory
 * definitions still load, and it is Check that refuses them and supplies the error text. Two tests
 * load a single CContainerPosOnRackType instead, and the last one confirms that serializing to a
 * writer is refused.
 */
#include "tests/editor/labware/support/LabwareTestFiles.h"
#include "tests/editor/labware/support/WritingSerializer.h"
#include "tests/support/TraceCapture.h"

#include "editor/labware/types/CHomogenousRackType.h"
#include "editor/labware/types/CLabwareType.h"
#include "editor/labware/types/CRectangularRackType.h"
#include "editor/labware/types/CTipContainerType.h"

#include <gtest/gtest.h>

#include <memory>

using namespace LabwareTestFiles;

namespace RackTypeTests
{
// Reads a rectangular rack type given as the root of a file of its own.
std::unique_ptr<CRectangularRackType> ReadRack(const QString& name, const QString& element)
{
    const QString path = MakeTestFolder(QStringLiteral("racktypes")) + QLatin1Char('/') + name + QStringLiteral(".xml");
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a pointer. A failed write is recorded here, and the load is still
    // tried.
    EXPECT_TRUE(LabwareXml::WriteUnsigned(path, element));
    auto rack = std::make_unique<CRectangularRackType>();
    // A failed load gives the caller a null pointer and frees the half-filled rack, so callers
    // must use ASSERT_TRUE on the result before they dereference it.
    if (!LabwareXml::Load(path, "RectangularRackType", rack.get()))
        return nullptr;
    return rack;
}

// One labeling case: the two labeling texts as they stand in the XML, a zero-based position index,
// and the name expected for it. An empty or unknown labeling shows up in the name as "--".
struct NameCase
{
    const char* rowLabeling;
    const char* colLabeling;
    int index;
    const char* name;
};

// An 8 x 12 rack: positions run down the columns.
const NameCase kNames[] = {
    {"ALPHABETIC", "NUMERIC", 0, "A:1"},   {"ALPHABETIC", "NUMERIC", 1, "B:1"},
    {"ALPHABETIC", "NUMERIC", 7, "H:1"},   {"ALPHABETIC", "NUMERIC", 8, "A:2"},
    {"ALPHABETIC", "NUMERIC", 95, "H:12"}, {"alphabetic", "Numeric", 9, "B:2"},
    {"numeric", "alphabetic", 0, "1:A"},   {"numeric", "alphabetic", 1, "2:A"},
    {"numeric", "alphabetic", 8, "1:B"},   {"ENUMERATION", "NUMERIC", 0, "1"},
    {"ENUMERATION", "NUMERIC", 41, "42"},  {"ALPHABETIC", "ENUMERATION", 95, "96"},
    {"NUMERIC", "NUMERIC", 10, "3:2"},     {"DIAGONAL", "NUMERIC", 1, "--:1"},
    {"ALPHABETIC", "", 1, "B:--"},         {"", "", 1, "--:--"},
    {"", "ENUMERATION", 4, "5"},
};

class RackPositionNameTest : public testing::TestWithParam<NameCase>
{};

// With 8 rows the row is index % 8 and the column index / 8. Index 9 is thus row 1, column 1,
// named "B:2", and index 10 with numeric labels on both sides is "3:2". ENUMERATION on either side
// replaces the whole name by index + 1, so index 41 becomes "42". Labeling texts are matched
// without regard to case.
TEST_P(RackPositionNameTest, NamesRunDownTheColumns)
{
    const NameCase& c = GetParam();
    const auto rack = ReadRack(QStringLiteral("names"),
                               RectangularRackType(QStringLiteral("R96"), 8, 12, QString(),
                                                   QStringLiteral("TubeCartridge"), QLatin1String(c.rowLabeling),
                                                   QLatin1String(c.colLabeling)));
    ASSERT_TRUE(rack);
    EXPECT_EQ(rack->GetPositionName(c.index), QLatin1String(c.name));
    // The name is asked for in two ways, from the rack by index and from the position object the
    // rack fills in, and both must agree.
    CContainerPosOnRackType position;
    ASSERT_TRUE(rack->GetPosition(c.index, position));
    EXPECT_EQ(position.GetPositionName(), QLatin1String(c.name));
}

INSTANTIATE_TEST_SUITE_P(Labelings, RackPositionNameTest, testing::ValuesIn(kNames));

// Labeling texts that are not known do not stop the load. They read as enum value 0, which is
// traced as an error when a name is built and reported again by Check.
TEST(RackTypeTest, InvalidLabelingsAreTraced)
{
    const auto rack = ReadRack(QStringLiteral("invalid"),
                               RectangularRackType(QStringLiteral("R"), 2, 2, QString(),
                                                   QStringLiteral("TubeCartridge"), QStringLiteral("DIAGONAL"),
                                                   QStringLiteral("SIDEWAYS")));
    ASSERT_TRUE(rack);
    // The capture is set up after the load and before the name is built, because building the name
    // is what has to emit the two traces.
    CTraceCapture traces;
    EXPECT_EQ(rack->GetPositionName(0), QStringLiteral("--:--"));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Invalid col labeling enum value 0")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Invalid row labeling enum value 0")));
    QString errors;
    EXPECT_FALSE(rack->Check(errors));
    // Only part of the text is compared, since this rack also has no container type and Check has
    // more to report than the labelings. The row text must come directly before the column text.
    EXPECT_TRUE(errors.contains(QStringLiteral("RowLabeling undefined - ColLabeling undefined - ")))
        << qPrintable(errors);
}

// Covers the mapping between index, row and column, and the offset derived from it. In this rack x
// is 10 + 11 * column, y is 20 + 9 * row, and z stays 15. Index 23 is row 7, column 2, which gives
// x = 32 and y = 83.
TEST(RackTypeTest, IndexesRowsColumnsAndOffsets)
{
    const auto rack = ReadRack(
        QStringLiteral("grid"),
        RectangularRackType(QStringLiteral("R"), 8, 3, LiquidContainerType(QStringLiteral("Tube"))));
    ASSERT_TRUE(rack);
    EXPECT_TRUE(rack->IsRectangular());
    EXPECT_TRUE(rack->IsHomogenous());
    EXPECT_TRUE(rack->HasGrid());
    EXPECT_EQ(rack->GetPositionCount(), 24);
    EXPECT_EQ(rack->GetRowCount(), 8);
    EXPECT_EQ(rack->GetColumnCount(), 3);

    struct
    {
        int index, row, column, x, y;
    } const cases[] = {{0, 0, 0, 10, 20}, {1, 1, 0, 10, 29}, {7, 7, 0, 10, 83}, {8, 0, 1, 21, 20}, {23, 7, 2, 32, 83}};
    for (const auto& c : cases) {
        // Starting from -1, which is no valid row or column, shows that the call really wrote both
        // values, even where the expected result is 0.
        int row = -1;
        int column = -1;
        ASSERT_TRUE(rack->GetRowAndColumn(c.index, row, column)) << c.index;
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
        // The reverse mapping is column * rows + row, so row 7, column 2 must lead back to 2 * 8 +
        // 7 = 23.
        EXPECT_EQ(rack->GetIndex(c.row, c.column), c.index);
        CContainerPosOnRackType position;
        ASSERT_TRUE(rack->GetPosition(c.index, position));
        EXPECT_EQ(position.GetOffset(), CDeckCoordinate(c.x, c.y, 15)) << c.index;
        ASSERT_TRUE(position.GetContainerType());
        EXPECT_EQ(position.GetContainerType()->GetIdentification(), QStringLiteral("Tube"));
        EXPECT_EQ(position.GetBarcodeStructureTypeId(), eBarcodeStructureUndefined);
        // This compares pointers, not contents: the rack and the position must hand out the same
        // container type object.
        EXPECT_EQ(rack->GetContainerTypeAt(c.index), position.GetContainerType());
    }
    int row = 0;
    int column = 0;
    // A rack of 8 x 3 has the indexes 0 to 23, so 24 is the first one past the end. It must be
    // refused here, while GetIndex below computes 3 * 8 + 9 = 33 without any such limit.
    EXPECT_FALSE(rack->GetRowAndColumn(24, row, column));
    EXPECT_EQ(rack->GetContainerTypeAt(24), nullptr);
    // The index of a row and column is not range-checked.
    EXPECT_EQ(rack->GetIndex(9, 3), 33);

    CContainerPosOnRackType found;
    // "C:2" is row 2, column 1, hence x = 10 + 11 and y = 20 + 2 * 9. "C:4" names a fourth column
    // that a rack of three columns does not have, so the search must fail.
    ASSERT_TRUE(rack->FindPositionByName(QStringLiteral("C:2"), found));
    EXPECT_EQ(found.GetOffset(), CDeckCoordinate(21, 38, 15));
    EXPECT_FALSE(rack->FindPositionByName(QStringLiteral("C:4"), found));
}

// Splitting an index into row and column means dividing by the row count, so a rack of 0 rows has
// to answer false before any such division. The 12 columns alone must not produce positions.
TEST(RackTypeTest, ARackOfNoRowsHasNoPositions)
{
    const auto rack = ReadRack(QStringLiteral("empty"), RectangularRackType(QStringLiteral("R"), 0, 12, QString()));
    ASSERT_TRUE(rack);
    EXPECT_EQ(rack->GetPositionCount(), 0);
    CContainerPosOnRackType position;
    EXPECT_FALSE(rack->GetPosition(0, position));
    EXPECT_FALSE(rack->FindPositionByName(QStringLiteral("A:1"), position));
    int row = 0;
    int column = 0;
    EXPECT_FALSE(rack->GetRowAndColumn(0, row, column));
}

// Sizes outside 1 to MaxRowsOrColumns must leave the rack without positions, so that no caller
// loops over a huge or negative grid. A single bad dimension is enough, as in -1 x 12 or one row
// too many with one column.
TEST(RackTypeTest, ARackOfAbsurdSizeOffersNoPositionsAndFailsItsCheck)
{
    const struct
    {
        int rows;
        int columns;
    } cases[] = {{-1, 12}, {8, -1}, {0, 0}, {CRectangularRackType::MaxRowsOrColumns + 1, 1}, {100000, 100000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns);
        const auto rack = ReadRack(
            QStringLiteral("absurd"),
            RectangularRackType(QStringLiteral("R"), c.rows, c.columns, LiquidContainerType(QStringLiteral("T"))));
        ASSERT_TRUE(rack);
        // The product is taken in 64 bits: 100000 x 100000 does not wrap.
        EXPECT_EQ(rack->GetGridSize(), qint64(c.rows) * qint64(c.columns));
        // The grid size reports the plain product, for example -12 for -1 x 12 or 10000000000 for
        // 100000 x 100000, whereas the position count falls back to 0 for these sizes.
        EXPECT_EQ(rack->GetPositionCount(), 0);
        int row = 0;
        int column = 0;
        EXPECT_FALSE(rack->GetRowAndColumn(0, row, column));
        CContainerPosOnRackType position;
        EXPECT_FALSE(rack->FindPositionByName(QStringLiteral("A:1"), position));
        QString errors;
        EXPECT_FALSE(rack->Check(errors));
        EXPECT_TRUE(errors.contains(QStringLiteral("outside 1 to %1").arg(CRectangularRackType::MaxRowsOrColumns)))
            << qPrintable(errors);
    }
}

// Fields given in the element must replace the defaults, and a rack that was never loaded must
// show those defaults. TransportModuleCompatible is written as 0 because its default is true;
// leaving it out would not prove that it is read. The lower-case "tiprack200" shows that the shape
// text is matched without regard to case.
TEST(RackTypeTest, FieldsAndDefaults)
{
    const auto rack = ReadRack(QStringLiteral("fields"),
                               RectangularRackType(QStringLiteral("R"), 1, 1, QString(), QStringLiteral("tiprack200"),
                                                   QStringLiteral("NUMERIC"), QStringLiteral("NUMERIC"),
                                                   Items({{"TransportModuleCompatible", QStringLiteral("0")},
                                                          {"Transportable", QStringLiteral("1")}})));
    ASSERT_TRUE(rack);
    EXPECT_EQ(rack->GetIdentification(), QStringLiteral("R"));
    EXPECT_EQ(rack->GetShapeIdentRackType(), eShapeTipRack200);
    EXPECT_EQ(rack->GetRackTypeIdentificationType(), eRackIdentBarcode);
    EXPECT_EQ(rack->GetHeight(), 500);
    EXPECT_EQ(rack->GetRestHeight(), 450);
    EXPECT_EQ(rack->GetStackHeight(), 60);
    EXPECT_EQ(rack->GetStackHeightOnDiffType(), 70);
    EXPECT_EQ(rack->GetCartridgeHandlerGripDepth(), 20);
    EXPECT_FALSE(rack->IsTransportModuleCompatible());
    EXPECT_TRUE(rack->IsTransportable());
    EXPECT_TRUE(rack->AreNonBarcodedAdaptersAllowed());
    EXPECT_EQ(rack->GetLabwareCategoryOutput(), QStringLiteral("Output-R"));
    EXPECT_FALSE(rack->GetStructureInformation().IsPresent());

    // This object was never loaded, so its values come from the constructor alone.
    CRectangularRackType fresh;
    EXPECT_EQ(fresh.GetLabwareCategoryOutput(), QStringLiteral("Undefined"));
    EXPECT_EQ(fresh.GetLabwareCategoryInput(), QStringLiteral("Undefined"));
    EXPECT_TRUE(fresh.IsTransportModuleCompatible());
    EXPECT_EQ(fresh.GetShapeIdentRackType(), eShapeUndefined);
}

// One case for Check: the XML pieces put into an otherwise valid 2 x 2 rack, the expected result,
// and the complete expected error text. The result and the text are independent, because some
// findings are reported although the check passes.
struct CheckCase
{
    const char* what;
    QString container;
    // Further XML placed in the rack element, such as structure information or a list of
    // compatible container types.
    QString extra;
    QString shape;
    bool valid;
    const char* errors;
};

QString Structure(const QString& items)
{
    return Object(QStringLiteral("StructureInformation"), items);
}

// Builds a list of compatible container types with one entry per id, in the given order, each with
// a displacement of 2 in z only.
QString Compatible(const QStringList& ids)
{
    QStringList entries;
    for (const QString& id : ids)
        entries << Object(QStringLiteral("CompatibleContainerType"),
                          Items({{"ContainerTypeId", id}, {"DisplacementZ", QStringLiteral("2")}}));
    return Object(QStringLiteral("CompatibleContainerTypeList"), entries);
}

// The cases cover three groups of rules. Segment values must be complete when Segmented is 1 and
// absent when it is not. A rack needs either a container type of its own or a list of compatible
// ones, but not both, and a default id must be in that list. Errors of the container type itself
// fail the rack too. The tip cases break one value by replacing text in the generated XML, such as
// a maximum capacity of 300 lowered to 150, below the nominal 200; if the helper's output changes,
// the replacement finds nothing and the case fails.
std::vector<CheckCase> CheckCases()
{
    const QString tube = LiquidContainerType(QStringLiteral("Tube"));
    return {
        {"valid liquid rack", tube, QString(), QStringLiteral("TubeCartridge"), true, ""},
        {"empty structure information", tube, Structure(QString()), QStringLiteral("TubeCartridge"), false,
         "AdapterName is empty - "},
        {"segmented without segments", tube,
         Structure(Items({{"AdapterName", QStringLiteral("A")}, {"Segmented", QStringLiteral("1")}})),
         QStringLiteral("TubeCartridge"), false,
         "SegmentName is empty - WellsPerSegment are 0 - SegmentOrientation is empty - "},
        {"segmented", tube,
         Structure(Items({{"AdapterName", QStringLiteral("A")},
                          {"Segmented", QStringLiteral("1")},
                          {"SegmentName", QStringLiteral("Strip")},
                          {"WellsPerSegment", QStringLiteral("8")},
                          {"SegmentOrientation", QStringLiteral("SegmentedByColumn")}})),
         QStringLiteral("TubeCartridge"), true, ""},
        {"not segmented but segment values", tube,
         Structure(Items({{"AdapterName", QStringLiteral("A")},
                          {"SegmentName", QStringLiteral("Strip")},
                          {"WellsPerSegment", QStringLiteral("8")},
                          {"SegmentOrientation", QStringLiteral("SegmentedByRow")}})),
         QStringLiteral("TubeCartridge"), false,
         "Implausible: Not segmented but SegmentName is defined - Implausible: Not segmented but WellsPerSegment is "
         "defined - Implausible: Not segmented but SegmentOrientation is defined - "},
        {"unknown shape is reported but passes", tube, QString(), QStringLiteral("Round"), true,
         "ShapeIdentRackType undefined - "},
        {"no container type", QString(), QString(), QStringLiteral("TubeCartridge"), false,
         "ContainerType is missing - "},
        {"compatible types only", QString(), Compatible({QStringLiteral("A"), QStringLiteral("B")}),
         QStringLiteral("TubeCartridge"), true, ""},
        {"default among compatible", QString(),
         Compatible({QStringLiteral("A"), QStringLiteral("B")})
             + Item(QStringLiteral("DefaultContainerTypeId"), QStringLiteral("B")),
         QStringLiteral("TubeCartridge"), true, ""},
        {"default not compatible", QString(),
         Compatible({QStringLiteral("A")}) + Item(QStringLiteral("DefaultContainerTypeId"), QStringLiteral("C")),
         QStringLiteral("TubeCartridge"), false,
         "The configured default container type does not belong to the list of compatible container types."},
        {"overdetermined", tube, Compatible({QStringLiteral("A")}), QStringLiteral("TubeCartridge"), false,
         "definition is overdetermined if a ContainerTypeId is specified -> no CompatibleContainerTypeList allowed"},
        {"liquid type without identification", LiquidContainerType(QString()), QString(),
         QStringLiteral("TubeCartridge"), false, "Identification is empty - "},
        {"tip type with a positive travel height",
         TipContainerType(QStringLiteral("T"), 200).replace(QStringLiteral("-5"), QStringLiteral("5")), QString(),
         QStringLiteral("TipRack200"), false, "TravelHeight must be less or equal 0 - "},
        {"tip type smaller than its nominal capacity",
         TipContainerType(QStringLiteral("T"), 200)
             .replace(QStringLiteral("<MaxLiquidCapacity>300"), QStringLiteral("<MaxLiquidCapacity>150")),
         QString(), QStringLiteral("TipRack200"), false, "max. liquid capacity is less than nominal capacity - "},
    };
}

TEST(RackTypeTest, ChecksWithTheirTexts)
{
    for (const CheckCase& c : CheckCases()) {
        SCOPED_TRACE(c.what);
        const auto rack = ReadRack(QStringLiteral("check"), RectangularRackType(QStringLiteral("R"), 2, 2, c.container,
                                                                                c.shape, QStringLiteral("ALPHABETIC"),
                                                                                QStringLiteral("NUMERIC"), c.extra));
        // A failed ASSERT leaves the whole test, so the remaining cases are then not run.
        ASSERT_TRUE(rack);
        QString errors;
        EXPECT_EQ(rack->Check(errors), c.valid);
        // The text is compared as a whole, which also fixes the order of the findings and the
        // trailing " - " separators.
        EXPECT_EQ(errors, QLatin1String(c.errors));
    }
}

// A rack without an identification passes with a remark, unlike a liquid container type without
// one, which fails the check of its rack.
TEST(RackTypeTest, AnEmptyIdentificationIsReportedButPasses)
{
    const auto rack = ReadRack(QStringLiteral("noid"),
                               RectangularRackType(QString(), 2, 2, LiquidContainerType(QStringLiteral("Tube"))));
    ASSERT_TRUE(rack);
    QString errors;
    EXPECT_TRUE(rack->Check(errors));
    EXPECT_EQ(errors, QStringLiteral("Identification is empty - "));
}

// The kind depends on the container element in the rack. A negative tip capacity gets a kind of
// its own and, like a rack without a container, offers no container type object, so callers must
// be ready for null.
TEST(RackTypeTest, ContainerKinds)
{
    struct
    {
        QString container;
        int kind;
        bool hasType;
    } const cases[] = {
        {QString(), CHomogenousRackType::eContainerKindNone, false},
        {LiquidContainerType(QStringLiteral("Tube")), CHomogenousRackType::eContainerKindLiquid, true},
        {TipContainerType(QStringLiteral("T"), 200), CHomogenousRackType::eContainerKindTip, true},
        {TipContainerType(QStringLiteral("T"), -3), CHomogenousRackType::eContainerKindTipNegativeCapacity, false},
    };
    for (const auto& c : cases) {
        const auto rack = ReadRack(QStringLiteral("kinds"),
                                   RectangularRackType(QStringLiteral("R"), 1, 1, c.container));
        ASSERT_TRUE(rack);
        EXPECT_EQ(rack->GetContainerKind(), c.kind);
        EXPECT_EQ(rack->GetContainerType() != nullptr, c.hasType);
    }
    // A negative tip capacity needs no further check of the tip.
    const auto rack = ReadRack(QStringLiteral("kinds"),
                               RectangularRackType(QStringLiteral("R"), 1, 1, TipContainerType(QString(), -3)));
    QString errors;
    // The tip has an empty identification as well as the capacity of -3, and the rack still
    // passes. A rack with no container element at all would fail with "ContainerType is missing".
    EXPECT_TRUE(rack->Check(errors));
}

// The ids are listed as B, A, B, but the position returns them sorted and without the duplicate,
// as A, B. The second B with a displacement of 9 in x must not replace the first one.
TEST(RackTypeTest, CompatibleContainerTypes)
{
    const auto rack = ReadRack(
        QStringLiteral("compatible"),
        RectangularRackType(QStringLiteral("R"), 1, 2, QString(), QStringLiteral("TubeCartridge"),
                            QStringLiteral("ALPHABETIC"), QStringLiteral("NUMERIC"),
                            Object(QStringLiteral("CompatibleContainerTypeList"),
                                   QStringList{Object(QStringLiteral("CompatibleContainerType"),
                                                      Items({{"ContainerTypeId", QStringLiteral("B")},
                                                             {"DisplacementX", QStringLiteral("1")},
                                                             {"DisplacementY", QStringLiteral("2")},
                                                             {"DisplacementZ", QStringLiteral("3")}})),
                                               Object(QStringLiteral("CompatibleContainerType"),
                                                      Items({{"ContainerTypeId", QStringLiteral("A")}})),
                                               Object(QStringLiteral("CompatibleContainerType"),
                                                      Items({{"ContainerTypeId", QStringLiteral("B")},
                                                             {"DisplacementX", QStringLiteral("9")}}))})));
    ASSERT_TRUE(rack);
    EXPECT_TRUE(rack->HasSelectableContainerTypes());
    EXPECT_TRUE(rack->IsCompatibleContainerType(QStringLiteral("A")));
    EXPECT_FALSE(rack->IsCompatibleContainerType(QStringLiteral("C")));
    CContainerPosOnRackType position;
    // Index 1 is the last position of this 1 x 2 rack. The list is defined once for the rack and
    // must still reach its positions.
    ASSERT_TRUE(rack->GetPosition(1, position));
    EXPECT_EQ(position.GetCompatibleContainerTypeIds(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    CDeckCoordinate displacement;
    ASSERT_TRUE(position.GetCompatibleContainerTypes().GetDisplacement(QStringLiteral("B"), displacement));
    EXPECT_EQ(displacement, CDeckCoordinate(1, 2, 3)); // the first entry of an id stays
    // An id that is not in the list must be answered with false, not with a zero displacement that
    // could pass for a real one.
    EXPECT_FALSE(position.GetCompatibleContainerTypes().GetDisplacement(QStringLiteral("C"), displacement));
}

// The characters $ and # are refused in a position name. The position loads without complaint;
// only Check rejects it, and the text quotes the offending name.
TEST(RackTypeTest, PositionNamesMustNotHoldAddressSeparators)
{
    for (const char* name : {"A$1", "A#1"}) {
        const QString element = Object(QStringLiteral("ContainerPosOnRackType"),
                                       Item(QStringLiteral("PositionName"), QLatin1String(name)));
        const QString path = MakeTestFolder(QStringLiteral("position")) + QStringLiteral("/p.xml");
        ASSERT_TRUE(LabwareXml::WriteUnsigned(path, element));
        CContainerPosOnRackType position;
        ASSERT_TRUE(LabwareXml::Load(path, "ContainerPosOnRackType", &position));
        QString errors;
        EXPECT_FALSE(position.Check(errors));
        EXPECT_EQ(errors, QStringLiteral("invalid position name '%1' containing $ or # - ").arg(QLatin1String(name)));
    }
}

// The texts are matched without regard to case. The expected values are bare numbers, so
// renumbering the enumeration would make this test fail.
TEST(RackTypeTest, BarcodeStructureTexts)
{
    struct
    {
        const char* text;
        int value;
    } const cases[] = {{"ReagentBox", 0}, {"ENZYMBOX", 1}, {"beadbox", 2}, {"Box", 4}};
    for (const auto& c : cases) {
        const QString path = MakeTestFolder(QStringLiteral("barcode")) + QStringLiteral("/p.xml");
        ASSERT_TRUE(LabwareXml::WriteUnsigned(
            path, Object(QStringLiteral("ContainerPosOnRackType"),
                         Item(QStringLiteral("BarcodeStructureTypeId"), QLatin1String(c.text)))));
        CContainerPosOnRackType position;
        ASSERT_TRUE(LabwareXml::Load(path, "ContainerPosOnRackType", &position));
        EXPECT_EQ(position.GetBarcodeStructureTypeId(), c.value) << c.text;
    }
}

TEST(RackTypeTest, WritingIsRefused)
{
    // The labware type files are only read: the rack types and the file refuse to write.
    CWritingSerializer writer;
    CRectangularRackType rack;
    EXPECT_FALSE(rack.Serialize(&writer));
    CLabwareType file;
    EXPECT_FALSE(file.Serialize(&writer));
    // Both objects were given the same writer, so an empty name list shows that neither of them
    // wrote anything before refusing.
    EXPECT_TRUE(writer.m_names.isEmpty());
}
}
