/*
 * Checks four numeric helpers: rounding a double to a 32-bit integer, writing a double as text,
 * comparing two doubles within a tolerance, and appending an event's code to its message text. The
 * first two run over tables of inputs and expected results, the others as plain tests.
 */
#include "editor/sampleinfo/NumericHelpers.h"

#include "core/procevent/CProcEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace NumericHelpersTests
{
struct SRounding
{
    double value;
    std::int32_t expected;
};

class RoundToIntCases : public ::testing::TestWithParam<SRounding>
{};

struct SText
{
    double value;
    const char* expected;
};

class DoubleToTextCases : public ::testing::TestWithParam<SText>
{};

TEST_P(RoundToIntCases, HalvesRoundUp)
{
    EXPECT_EQ(RoundToInt(GetParam().value), GetParam().expected) << GetParam().value;
}

// The rows fit floor(value + 0.5): -2.5 gives floor(-2.0) = -2, and -2.51 gives floor(-2.01) = -3.
// Values outside the range stop at its ends, and NaN gives 0. The minimum is written as a
// subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(SampleInformation, RoundToIntCases,
                         ::testing::Values(SRounding{2.5, 3}, SRounding{2.4999, 2}, SRounding{-0.5, 0},
                                           SRounding{-2.5, -2}, SRounding{-2.51, -3}, SRounding{0.0, 0},
                                           SRounding{7.0, 7}, SRounding{1e12, 2147483647},
                                           SRounding{-1e12, -2147483647 - 1},
                                           SRounding{std::numeric_limits<double>::quiet_NaN(), 0}));

TEST_P(DoubleToTextCases, SmallFractionsTakeTheExponentForm)
{
    EXPECT_EQ(DoubleToText(GetParam().value).toStdString(), GetParam().expected) << GetParam().value;
}

// Size alone does not select the exponent form: 0.2 and 0.5 stay plain while 0.25 does not, and
// -0.25 stays plain too.
INSTANTIATE_TEST_SUITE_P(SampleInformation, DoubleToTextCases,
                         ::testing::Values(SText{0.25, "2.5E-01"}, SText{0.00123, "1.23E-03"}, SText{0.05, "5E-02"},
                                           SText{0.0125, "1.25E-02"}, SText{0.5, "0.5"}, SText{0.2, "0.2"},
                                           SText{0.0, "0"}, SText{1.5, "1.5"}, SText{1.0, "1"},
                                           SText{12345.678, "12345.678"}, SText{-0.25, "-0.25"},
                                           SText{0.00001, "1E-05"}, SText{0.123456789012345, "1.23456789012345E-01"},
                                           SText{1e20, "1E+20"}));

TEST(SampleInformation, AlmostEqualWithinTheToleranceIncludingItsEdge)
{
    EXPECT_TRUE(IsAlmostEqual(1.0, 1.0, 0.0));
    EXPECT_TRUE(IsAlmostEqual(10.0, 10.00005, 0.0001));
    EXPECT_FALSE(IsAlmostEqual(10.0, 10.001, 0.0001));
    // 2.0, 2.5 and 0.5 are exact in binary, so the difference hits the tolerance precisely.
    EXPECT_TRUE(IsAlmostEqual(-2.0, -2.5, 0.5));
    EXPECT_FALSE(IsAlmostEqual(0.0, 1e-14, 1e-15));
    const double inf = std::numeric_limits<double>::infinity();
    // inf - inf is NaN, which fails any comparison with a tolerance, so equal values need a test
    // of their own.
    EXPECT_TRUE(IsAlmostEqual(inf, inf, 0.0));
}

TEST(SampleInformation, TextWithNumberAppendsTheCodeInParentheses)
{
    struct SEventCase
    {
        CProcEvent event;
        const char* suffix;
    };
    const SEventCase cases[] = {
        {CProcEvent(210009, ERROR), " (210009)"},
        {CProcEvent(320003, WARNING, QStringLiteral("Set1")), " (320003)"},
        {CProcEvent(0, INFO), " (0)"},
    };
    for (const SEventCase& c : cases) {
        const QString text = FormatTextWithNumber(c.event);
        EXPECT_EQ(text, c.event.GetMessageText(1) + QLatin1String(c.suffix));
        // An empty message text would let the check above pass on the suffix alone.
        EXPECT_FALSE(c.event.GetMessageText(1).isEmpty());
    }
    // Without a catalogue the message text of a code is its digits.
    EXPECT_EQ(FormatTextWithNumber(CProcEvent(210009, ERROR)), QStringLiteral("210009 (210009)"));
}
}
