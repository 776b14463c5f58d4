/*
 * Checks how the liquid content of one container adds up, shares out and prints its volumes. A
 * table of cases builds a content from plain numbers, adjusts its total and reads the parts back
 * in the same order; further tests cover merging, lookups, copies and the dump text. An unknown
 * volume is carried as a reserved number, so sums and shares have to treat it apart from real
 * amounts.
 */
#include "tests/support/TraceCapture.h"

#include "editor/labware/deck/CContent.h"
#include "editor/labware/deck/CLiquid.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The expected values hold this marker as an ordinary double, so an unknown volume goes through
// the same comparisons as a known one.
constexpr double kUnknown = CVolume::UNDEFINED;

// Gives each liquid its own name, L0, L1 and so on, because AddLiquid merges equal names and the
// parts would then no longer match the input by index. The local liquid ends with each round, so
// the content has to keep a copy.
CContent MakeContent(const std::vector<double>& volumes)
{
    CContent content;
    int number = 0;
    for (const double volume : volumes) {
        CSampleLiquid liquid(QStringLiteral("L%1").arg(number++));
        liquid.SetVolume(CVolume(volume));
        content.AddLiquid(liquid);
    }
    return content;
}

std::vector<double> Volumes(const CContent& content)
{
    std::vector<double> volumes;
    for (const auto& liquid : content.GetLiquids())
        volumes.push_back(liquid->GetVolume().GetValue());
    return volumes;
}

struct AdjustCase
{
    const char* what;
    std::vector<double> before;
    bool uncertainBefore;
    double total;
    bool answer;
    std::vector<double> after;
    // Stated apart from the volumes because it does not follow from them: an unknown total turns
    // both parts unknown yet leaves the flag false.
    bool uncertainAfter;
};
} // namespace

TEST(ContentTest, AdjustKnownPartialVolumes)
{
    // Known parts scale with the total: 10 of 40 becomes 20 of 80. With unknown parts the known
    // sum comes off first, so 50 - 10 leaves 40 for the first unknown one and 0 for the next,
    // while 5 - 10 is negative and turns the parts unknown. A refused total leaves the volumes as
    // they were.
    const AdjustCase cases[] = {
        {"proportions stay", {10, 30}, false, 80, true, {20, 60}, false},
        {"one liquid takes the total", {10}, false, 4, true, {4}, false},
        {"one unknown part gets the rest", {10, kUnknown}, true, 50, true, {10, 40}, true},
        {"rest below zero makes all unknown", {10, kUnknown}, true, 5, true, {kUnknown, kUnknown}, true},
        {"several unknown parts: the first gets the rest", {10, kUnknown, kUnknown}, true, 50, true, {10, 40, 0}, true},
        {"unknown total", {10, 30}, false, kUnknown, true, {kUnknown, kUnknown}, false},
        {"negative within the tolerance", {10, 30}, false, -0.05, true, {-0.0125, -0.0375}, false},
        {"negative total refused", {10, 30}, false, -0.5, false, {10, 30}, false},
        {"all zero: the first takes it", {0, 0, 0}, false, 12, true, {12, 0, 0}, false},
        {"no liquids", {}, false, 7, true, {}, false},
        {"negative known parts refused", {-5, 2}, false, 9, false, {-5, 2}, false},
    };
    for (const AdjustCase& c : cases) {
        SCOPED_TRACE(c.what);
        CContent content = MakeContent(c.before);
        EXPECT_EQ(content.HasUncertainPartialVolumes(), c.uncertainBefore);
        EXPECT_EQ(content.AdjustKnownPartialVolumes(CVolume(c.total)), c.answer);
        const std::vector<double> after = Volumes(content);
        // Ends the test on a wrong count, since the loop below indexes both vectors by the size of
        // the first.
        ASSERT_EQ(after.size(), c.after.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_NEAR(after[i], c.after[i], 1e-9) << i;
        EXPECT_EQ(content.HasUncertainPartialVolumes(), c.uncertainAfter);
    }
}

TEST(ContentTest, TracesOfRefusedAdjustments)
{
    CTraceCapture traces;
    CContent content = MakeContent({10, 30});
    content.AdjustKnownPartialVolumes(CVolume(-0.5));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("AdjustVolume: Negative volume value -0.5")));
    // Parts that are all zero give no proportions to scale. This is no refusal: as in the table
    // above, the first liquid takes the total, and a debug message tells of it.
    CContent zero = MakeContent({0, 0});
    zero.AdjustKnownPartialVolumes(CVolume(3));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("DEBUG"),
                        QStringLiteral("AdjustKnownPartialVolumes: Volume 0.0 is not adjustable because it consits of "
                                       "multiple zero partial volumes only")));
}

TEST(ContentTest, AddingLiquids)
{
    struct
    {
        const char* what;
        double present;
        double added;
        double sum;
    } const cases[] = {
        {"known volumes add up", 10, 5, 15},
        {"an unknown volume added makes the sum unknown", 10, kUnknown, kUnknown},
        {"adding to an unknown volume keeps it unknown", kUnknown, 5, kUnknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CContent content;
        CReagentLiquid first(QStringLiteral("ABC"));
        first.SetVolume(CVolume(c.present));
        content.AddLiquid(first);
        CSampleLiquid second(QStringLiteral("abc"));
        second.SetVolume(CVolume(c.added));
        content.AddLiquid(second);
        ASSERT_EQ(content.GetLiquids().size(), 1u); // merged, ignoring case
        EXPECT_DOUBLE_EQ(content.GetVolume().GetValue(), c.sum);
        // The merged entry stays the reagent that was added first, although the second liquid is a
        // sample.
        EXPECT_FALSE(content.GetLiquids().front()->IsSampleLiquid());
        EXPECT_EQ(content.HasUncertainPartialVolumes(), c.added == kUnknown || c.present == kUnknown);
    }
}

TEST(ContentTest, VolumesAndLookups)
{
    CContent content = MakeContent({10, kUnknown, 5});
    // One unknown part makes the whole sum unknown, while the known parts still give 10 + 5 = 15.
    // A content without liquids counts as 0, not as unknown.
    EXPECT_DOUBLE_EQ(content.GetVolume().GetValue(), kUnknown);
    EXPECT_DOUBLE_EQ(content.GetKnownPartsVolume().GetValue(), 15.0);
    EXPECT_EQ(content.CountUnknownVolumes(), 1);
    EXPECT_EQ(content.FindLiquid(QStringLiteral("l2")), content.GetLiquids()[2].get());
    EXPECT_EQ(content.FindLiquid(QStringLiteral("L9")), nullptr);
    EXPECT_DOUBLE_EQ(CContent().GetVolume().GetValue(), 0.0);
    EXPECT_EQ(CContent().FindLiquid(QStringLiteral("L0")), nullptr);

    // Copies own their liquids.
    CContent copy(content);
    copy.SetAllVolumes(CVolume(1));
    EXPECT_DOUBLE_EQ(copy.GetVolume().GetValue(), 3.0);
    EXPECT_DOUBLE_EQ(content.GetKnownPartsVolume().GetValue(), 15.0);
    EXPECT_TRUE(copy.GetLiquids().front()->IsSampleLiquid());
}

TEST(ContentTest, Dump)
{
    CContent content;
    CSampleLiquid sample(QStringLiteral("S1"));
    sample.SetVolume(CVolume(12.3));
    content.AddLiquid(sample);
    CReagentLiquid reagent(QStringLiteral("R1"));
    reagent.SetVolume(CVolume(7.5));
    content.AddLiquid(reagent);
    QStringList lines;
    EXPECT_TRUE(content.Dump(lines));
    EXPECT_EQ(
        lines,
        (QStringList{
            QStringLiteral("Inventory.Content -                content:  number of liquids: 2"),
            QStringLiteral("Inventory.SampleLiquid -             Sample Liquid:  identification: S1, volume: 12.3"),
            QStringLiteral("Inventory.ReagentLiquid -            Reagent Liquid:  identification: R1, volume: 7.5"),
        }));
}

// The limit of 2048 characters applies to the text after the category prefix, so the long name is
// cut while the prefix stays whole.
TEST(ContentTest, DumpLinesAreBounded)
{
    CContent content;
    CSampleLiquid sample(QString(5000, QLatin1Char('x')));
    sample.SetVolume(CVolume(1));
    content.AddLiquid(sample);
    QStringList lines;
    content.Dump(lines);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(1).size(), QStringLiteral("Inventory.SampleLiquid - ").size() + 2048);
}
