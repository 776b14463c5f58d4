/*
 * Checks liquid and tip container types by writing them as unsigned XML, loading them back and
 * asking for their values. The small builders produce XML text, ReadLiquidType turns that text
 * into an object, and the liquid tests then call Check before they ask for version data. Most
 * calls name a version, and much of the testing is about what happens when that version is
 * missing. Table-driven tests read a new type for each row, so no state passes from one row to the
 * next.
 */
#include "tests/editor/labware/support/LabwareTestFiles.h"
#include "tests/support/TraceCapture.h"

#include "editor/labware/types/CLiquidContainerType.h"
#include "editor/labware/types/CTipContainerType.h"

#include <gtest/gtest.h>

#include <memory>

using namespace LabwareTestFiles;

namespace
{
std::unique_ptr<CLiquidContainerType> ReadLiquidType(const QString& element)
{
    // Each call writes type.xml and loads it right away, so a test may call this repeatedly
    // without depending on what an earlier call wrote.
    const QString path = MakeTestFolder(QStringLiteral("containertypes")) + QStringLiteral("/type.xml");
    // EXPECT and not ASSERT, because a fatal assertion returns void and will not compile in a
    // function that returns a value.
    EXPECT_TRUE(LabwareXml::WriteUnsigned(path, element));
    auto type = std::make_unique<CLiquidContainerType>();
    // A failed load gives null, so a caller has to test the pointer before it uses the type.
    if (!LabwareXml::Load(path, "LiquidContainerType", type.get()))
        return nullptr;
    return type;
}

// The items land beside VersionNumber inside the same object, so a version can hold as few values
// as a test needs.
QString Version(int number, const QString& items)
{
    return Object(QStringLiteral("VersionedLCTData"), Item(QStringLiteral("VersionNumber"), number) + items);
}

// The versions are written in the order of the list, duplicates included; the test for repeated
// versions depends on that.
QString VersionedType(const QString& id, const QStringList& versions)
{
    return Object(QStringLiteral("LiquidContainerType"),
                  Item(QStringLiteral("Identification"), id) + Object(QStringLiteral("VersionedLCTDataMap"), versions));
}

QString Modes(const QStringList& modes)
{
    // An empty list still produces the AspirationModes object, with no entries in it.
    QString items;
    for (const QString& mode : modes)
        items += Item(QStringLiteral("AspirationMode"), mode);
    return Object(QStringLiteral("AspirationModes"), items);
}
} // namespace

// Here the values stand directly in the type and not in a version map. HasVersionedData therefore
// answers false, yet the data can be reached as the single version 1.
TEST(ContainerTypeTest, LegacyDataBecomesVersionOne)
{
    auto type = ReadLiquidType(LiquidContainerType(QStringLiteral("Tube")));
    ASSERT_TRUE(type);
    EXPECT_FALSE(type->HasVersionedData());
    QString errors;
    EXPECT_TRUE(type->Check(errors)) << qPrintable(errors);
    EXPECT_EQ(type->GetVersionedData().GetVersions().size(), 1u);

    // The capture has to exist before GetHeight(3), since that call emits the warning looked for
    // below.
    CTraceCapture traces;
    // Version 3 does not exist, so the answer is the height of version 1, which is 200.
    EXPECT_EQ(type->GetHeight(3), 200);
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("WARN"),
                        QStringLiteral("Could not find version 3 of LiquidContainerType, using default version 1")));
    EXPECT_DOUBLE_EQ(type->GetLiquidCapacity(1).GetValue(), 1500.0);
    EXPECT_DOUBLE_EQ(type->GetStackableLiquidCapacity(1).GetValue(), 1000.0);
    EXPECT_EQ(type->GetTravelHeight(1), -10);
    ASSERT_TRUE(type->GetData(1));
    // Levels grow as the volume falls: 700 gives 100, and an empty container gives 170.
    EXPECT_DOUBLE_EQ(type->GetData(1)->GetLevelForVolume(700), 100.0);
    EXPECT_DOUBLE_EQ(type->GetData(1)->GetLevelForVolume(0), 170.0);
    EXPECT_TRUE(type->IsCLLDAllowed(1));
    EXPECT_FALSE(type->IsAbsoluteLLOnly(1));
}

TEST(ContainerTypeTest, VersionedData)
{
    // No version 1 is listed, so the requests for version 4 further down have nothing to fall back
    // to. Version 2 is listed twice with the heights 20 and 99, which shows which of the two is
    // kept.
    auto type = ReadLiquidType(VersionedType(QStringLiteral("Tube"), {Version(2, Item(QStringLiteral("Height"), 20)),
                                                                      Version(3, Item(QStringLiteral("Height"), 30)),
                                                                      Version(2, Item(QStringLiteral("Height"), 99))}));
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->HasVersionedData());
    QString errors;
    EXPECT_TRUE(type->Check(errors)) << qPrintable(errors);
    EXPECT_EQ(type->GetHeight(3), 30);
    EXPECT_EQ(type->GetHeight(2), 20); // the first data of a version stays

    // Neither version 4 nor version 1: no data, with the fatal trace, and the
    // operations answer their empty values.
    CTraceCapture traces;
    EXPECT_EQ(type->GetData(4), nullptr);
    EXPECT_TRUE(traces.Contains(
        QStringLiteral("FATAL"),
        QStringLiteral("Could not find a valid version of a LiquidContainerType (do not know which one)")));
    EXPECT_EQ(type->GetHeight(4), 0);
    EXPECT_FALSE(type->IsCLLDAllowed(4));
    // The start values 42.0 and -5 are marks: a call that answers false must leave its output
    // argument as it was.
    CVolume tolerance(42.0);
    EXPECT_FALSE(type->ComputeToleranceVolume(0, tolerance));
    EXPECT_DOUBLE_EQ(tolerance.GetValue(), 42.0);
    int mode = -5;
    EXPECT_FALSE(type->ResolveAspirationMode(6, mode, 4));
    EXPECT_EQ(mode, -5);
}

// The mode texts are matched without regard to case and keep their order. An unknown text is not
// dropped but stored as 0, so clld, Laser, AbsoluteLL, plld become 2, 0, 1, 3.
TEST(ContainerTypeTest, AspirationModeTexts)
{
    auto type = ReadLiquidType(Object(QStringLiteral("LiquidContainerType"),
                                      Item(QStringLiteral("Identification"), QStringLiteral("T"))
                                          + Modes({QStringLiteral("clld"), QStringLiteral("Laser"),
                                                   QStringLiteral("AbsoluteLL"), QStringLiteral("plld")})));
    ASSERT_TRUE(type);
    QString errors;
    type->Check(errors);
    EXPECT_EQ(type->GetData(1)->GetAspirationModes(), (QList<std::int32_t>{2, 0, 1, 3}));

    // Two equal entries do not count as absolute only, although no other mode is listed; the list
    // with a single entry below does.
    auto twice = ReadLiquidType(Object(QStringLiteral("LiquidContainerType"),
                                       Item(QStringLiteral("Identification"), QStringLiteral("T"))
                                           + Modes({QStringLiteral("ABSOLUTELL"), QStringLiteral("ABSOLUTELL")})));
    twice->Check(errors);
    EXPECT_FALSE(twice->IsAbsoluteLLOnly(1));
    auto once = ReadLiquidType(
        Object(QStringLiteral("LiquidContainerType"),
               Item(QStringLiteral("Identification"), QStringLiteral("T")) + Modes({QStringLiteral("ABSOLUTELL")})));
    once->Check(errors);
    EXPECT_TRUE(once->IsAbsoluteLLOnly(1));
    // A list that names other modes but not CLLD forbids it, whereas the example type of the first
    // test allows it.
    EXPECT_FALSE(once->IsCLLDAllowed(1));
}

// Requests 1 and 5 come back unchanged when no modes are listed. Request 6 picks the best allowed
// mode: 2 (CLLD) first, then 3 (PLLD), else 1 (absolute). Request 7 takes 3 if PLLD is allowed,
// else 1. An empty list restricts nothing, so 6 gives 2 and 7 gives 3. For example, with only PLLD
// listed, 6 skips 2 and gives 3; with only CLLD listed, 7 finds no PLLD and gives 1.
TEST(ContainerTypeTest, AspirationModeRule)
{
    struct
    {
        QStringList modes;
        int requested;
        // A refusal does not always leave the output alone: request 0 answers false but still sets
        // 1, while 8 and -1 answer false and change nothing.
        bool answer;
        // The value -9 stands for an output that was not written; it has to match the start value
        // in the loop below.
        int result;
    } const cases[] = {
        {{}, 0, false, 1},
        {{}, 1, true, 1},
        {{}, 5, true, 5},
        {{}, 6, true, 2},
        {{QStringLiteral("CLLD"), QStringLiteral("PLLD")}, 6, true, 2},
        {{QStringLiteral("PLLD")}, 6, true, 3},
        {{QStringLiteral("ABSOLUTELL")}, 6, true, 1},
        {{}, 7, true, 3},
        {{QStringLiteral("PLLD")}, 7, true, 3},
        {{QStringLiteral("CLLD")}, 7, true, 1},
        {{}, 8, false, -9},
        {{}, -1, false, -9},
    };
    for (const auto& c : cases) {
        auto type = ReadLiquidType(
            Object(QStringLiteral("LiquidContainerType"),
                   Item(QStringLiteral("Identification"), QStringLiteral("T")) + Modes(c.modes)));
        ASSERT_TRUE(type);
        QString errors;
        type->Check(errors);
        // A new capture for each row, so an error traced for one request is not counted for the
        // next.
        CTraceCapture traces;
        int result = -9;
        EXPECT_EQ(type->ResolveAspirationMode(c.requested, result, 1), c.answer) << c.requested;
        EXPECT_EQ(result, c.result) << c.requested << " " << qPrintable(c.modes.join(QLatin1Char(',')));
        // A mode outside the table is refused with its message, never raised.
        EXPECT_EQ(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Unknown facet of 'EAspirationMode' found!")),
                  c.requested > 7 || c.requested < 0);
    }
}

// The tolerance is the volume between the full level and the level after sinking by cLLDzShift
// plus the height offset. Without a shift the offset has no effect: an offset of 10 alone still
// gives 0. With a shift of 30 and an offset of 20 the level sinks by 50. The curve loses 800 over
// its first 100 units, 8 per unit, so 50 units make 400.
TEST(ContainerTypeTest, ToleranceVolume)
{
    struct
    {
        const char* what;
        QString items;
        int heightOffset;
        double tolerance;
    } const cases[] = {
        {"no shift", ExampleVersionItems(), 10, 0.0},
        {"shift and offset sum to nothing", ExampleVersionItems(170, Item(QStringLiteral("cLLDzShift"), 10)), -10, 0.0},
        // Full (1500) stands at height 0; sunk by 50: 1100, so 400 lie between.
        {"shift", ExampleVersionItems(170, Item(QStringLiteral("cLLDzShift"), 30)), 20, 400.0},
        // Without curve points the level is MaxImmersionZ and the volume undefined: C + 1.
        {"no curve",
         Items({{"LiquidCapacity", QStringLiteral("1500")},
                {"MaxImmersionZ", QStringLiteral("170")},
                {"cLLDzShift", QStringLiteral("5")}}),
         0, 1501.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto type = ReadLiquidType(LiquidContainerType(QStringLiteral("T"), c.items));
        ASSERT_TRUE(type);
        QString errors;
        // The verdict of Check is not tested in this table; only the computed volume matters.
        type->Check(errors);
        // A negative start value shows that a tolerance of 0 is really written and not merely left
        // over.
        CVolume tolerance(-7.0);
        EXPECT_TRUE(type->ComputeToleranceVolume(c.heightOffset, tolerance));
        EXPECT_DOUBLE_EQ(tolerance.GetValue(), c.tolerance);
    }
}

namespace
{
struct VersionCheckCase
{
    // Labels the row in failure output, but the loop also compares it with "travel height" to
    // choose the expected text. Renaming that row's label changes what is expected of it.
    const char* what;
    QString items;
    bool valid;
    // Holds the text up to the common ending, which the loop adds where it applies. It is empty
    // for a valid row.
    const char* errors;
};

// Repeated types are written as given, which the rows about duplicates need.
QString TipTypes(const char* element, std::initializer_list<int> types)
{
    QString items;
    for (const int type : types)
        items += Item(QStringLiteral("TipType"), type);
    return Object(QLatin1String(element), items);
}

// Each pair is height first, then volume. Points are neither sorted nor checked here, so a test
// can build a curve that breaks the rules.
QString Curve(std::initializer_list<std::pair<int, int>> points)
{
    QString items;
    for (const auto& [height, volume] : points)
        items += Object(QStringLiteral("PointVZ"),
                        Item(QStringLiteral("HeightZ"), height) + Item(QStringLiteral("VolumeV"), volume));
    return Object(QStringLiteral("VolumeAtZ"), items);
}
} // namespace

// Each invalid row must give exactly the expected text, so the table also fixes which rule speaks
// first. In "lower than the immersion" the height 120 and the curve end 120 both lie below the
// immersion 150, but only the height is reported. The next row raises the height to 200, and then
// the curve end is reported.
TEST(ContainerTypeTest, VersionChecks)
{
    const char* const failed = " The validation of a liquid container type version failed!";
    // The curve rules apply only when MaxImmersionZ is given: the second curve point of "no
    // immersion skips the curve" still holds 10, yet the type is valid. "Bad curve" ends at volume
    // 5 instead of 0. The residual volume is compared with the curve at the immersion depth, 700
    // at 100: 650 is refused, while 699.95 is only 0.05 short and passes.
    const VersionCheckCase cases[] = {
        {"valid", ExampleVersionItems(), true, ""},
        {"travel height", Items({{"TravelHeight", QStringLiteral("3")}}), false,
         "TravelHeight must be less or equal 0 - "},
        {"no immersion skips the curve", Curve({{0, 10}, {0, 10}}) + Items({{"Height", QStringLiteral("1")}}), true,
         ""},
        {"bad curve",
         Items({{"MaxImmersionZ", QStringLiteral("50")}, {"Height", QStringLiteral("200")}})
             + Curve({{0, 10}, {60, 5}}),
         false,
         "The VZ function must end with V=0, which is not the case!Liquid container type volume VatZ validation "
         "failed!"},
        {"lower than the curve",
         Items({{"MaxImmersionZ", QStringLiteral("50")}, {"Height", QStringLiteral("100")}})
             + Curve({{0, 10}, {120, 0}}),
         false, "Container height is smaller than max height Z of the VZ-Curve!"},
        {"lower than the immersion",
         Items({{"MaxImmersionZ", QStringLiteral("150")}, {"Height", QStringLiteral("120")}})
             + Curve({{0, 10}, {120, 0}}),
         false, "Container height is smaller than max immersion Z!"},
        {"curve ends above the immersion",
         Items({{"MaxImmersionZ", QStringLiteral("150")}, {"Height", QStringLiteral("200")}})
             + Curve({{0, 10}, {120, 0}}),
         false, "VZ-Endpoint has a Z value less than max immersion Z!"},
        {"residual volume too small",
         Items({{"MaxImmersionZ", QStringLiteral("100")},
                {"Height", QStringLiteral("200")},
                {"ResidualVolume", QStringLiteral("650")}})
             + Curve({{0, 1500}, {100, 700}, {170, 0}}),
         false, "The residual volume (650.0) must not be smaller than the volume defined by MaxImmersionZ (700.0)!"},
        {"residual volume within the tolerance",
         Items({{"MaxImmersionZ", QStringLiteral("100")},
                {"Height", QStringLiteral("200")},
                {"ResidualVolume", QStringLiteral("699.95")}})
             + Curve({{0, 1500}, {100, 700}, {170, 0}}),
         true, ""},
        {"repeated applicable tip type", TipTypes("ApplicableTipTypes", {200, 1500, 200}), false,
         "Multiple occurrences of the same tip type in applicable list 200"},
        {"repeated clld tip type", TipTypes("AllowedTipTypesForCLLD", {50, 50}), false,
         "Multiple occurrences of the same tip type in allowed for clld list50"},
        {"clld tip types fall back to the applicable ones", TipTypes("ApplicableTipTypes", {7, 8}), true, ""},
    };
    for (const VersionCheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto type = ReadLiquidType(LiquidContainerType(QStringLiteral("T"), c.items));
        ASSERT_TRUE(type);
        QString errors;
        EXPECT_EQ(type->Check(errors), c.valid);
        QString expected = QLatin1String(c.errors);
        // A travel height failure on its own brings no common ending. The ending appears once one
        // of the later rules fails, as the next test shows for both together.
        if (!c.valid && QLatin1String(c.what) != QLatin1String("travel height"))
            expected += QLatin1String(failed);
        EXPECT_EQ(errors, expected);
    }
}

// Two rules are broken at once. The travel height text comes first and checking continues, so the
// repeated tip type 5 is added behind it, followed by the common ending that belongs to the second
// failure.
TEST(ContainerTypeTest, ATravelHeightFailureGoesOnToTheOtherRules)
{
    auto type = ReadLiquidType(LiquidContainerType(QStringLiteral("T"), Items({{"TravelHeight", QStringLiteral("1")}})
                                                                            + TipTypes("ApplicableTipTypes", {5, 5})));
    ASSERT_TRUE(type);
    QString errors;
    EXPECT_FALSE(type->Check(errors));
    EXPECT_EQ(errors,
              QStringLiteral("TravelHeight must be less or equal 0 - Multiple occurrences of the same tip type in "
                             "applicable list 5 The validation of a liquid container type version failed!"));
}

// Covers the tip type itself and then CTipTypeInfo, which takes over its values through Assign.
TEST(ContainerTypeTest, TipTypes)
{
    const QString path = MakeTestFolder(QStringLiteral("tiptypes")) + QStringLiteral("/tip.xml");
    ASSERT_TRUE(LabwareXml::WriteUnsigned(path, TipContainerType(QStringLiteral("Tip200"), 200)));
    CTipContainerType tip;
    ASSERT_TRUE(LabwareXml::Load(path, "TipContainerType", &tip));
    EXPECT_FALSE(tip.IsLiquidContainerType());
    // The As functions serve as checked casts: the matching one returns the object itself, the
    // other one null.
    EXPECT_EQ(tip.AsTipContainerType(), &tip);
    EXPECT_EQ(tip.AsLiquidContainerType(), nullptr);
    // The type is asked for version 7 and the info object below for version 1; both answer 95 and
    // 200.0.
    EXPECT_EQ(tip.GetHeight(7), 95);
    EXPECT_DOUBLE_EQ(tip.GetLiquidCapacity(7).GetValue(), 200.0);
    EXPECT_EQ(tip.GetTravelHeight(7), -5);
    QString errors;
    EXPECT_TRUE(tip.Check(errors));

    CTipTypeInfo info;
    // Assign has to carry over the tip values as well as the general ones, so each getter is
    // compared with what the loaded tip holds.
    info.Assign(tip);
    EXPECT_EQ(info.GetIdentification(), QStringLiteral("Tip200"));
    EXPECT_EQ(info.GetDescription(), QStringLiteral("Tip Tip200"));
    EXPECT_EQ(info.GetHeight(1), 95);
    EXPECT_DOUBLE_EQ(info.GetLiquidCapacity(1).GetValue(), 200.0);
    EXPECT_EQ(info.GetAdapterOffset(), 12);
    EXPECT_TRUE(info.IsFilterTip());
    EXPECT_EQ(info.GetMaxLiquidCapacity(), 300);
    EXPECT_EQ(info.GetPickDepth(), 8);
    // The info object reports the class name of the tip type and not a name of its own.
    EXPECT_EQ(info.GetClassName(), QLatin1String("TipContainerType"));

    CTipContainerType nameless;
    // Cleared so that the exact comparison below sees nothing but the text for the nameless type.
    errors.clear();
    EXPECT_FALSE(nameless.Check(errors));
    EXPECT_EQ(errors, QStringLiteral("Identification is empty - "));
}
