/*
 * Checks an order of texts in which a run of digits counts as one number, so that "x9" comes
 * before "x10". Each pair of texts is compared both ways round, and the last test hands the same
 * function to std::sort. Runs of twenty digits and more are included, so the comparison cannot
 * rest on converting a run to a built-in integer.
 */
#include "editor/managers/sampleinfo/NaturalOrder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace NaturalOrderTests
{
struct SOrder
{
    const char* a; // UTF-8
    const char* b;
    // Both answers are stored because two false ones mean that neither text comes first, as for
    // "a01" and "a1". Both being true would contradict each other and make the function unusable
    // for sorting.
    bool aBeforeB;
    bool bBeforeA;
};

class NaturalOrderCases : public ::testing::TestWithParam<SOrder>
{};

TEST_P(NaturalOrderCases, ComparesWholeDigitRunsByNumber)
{
    const QString a = QString::fromUtf8(GetParam().a);
    const QString b = QString::fromUtf8(GetParam().b);
    EXPECT_EQ(NaturalLessThan(a, b), GetParam().aBeforeB) << GetParam().a << " < " << GetParam().b;
    EXPECT_EQ(NaturalLessThan(b, a), GetParam().bBeforeA) << GetParam().b << " < " << GetParam().a;
}

// The first difference decides. In "a1b" and "a12" the runs 1 and 12 settle it before the "b"
// matters; in "a01x" and "a1y" the runs are equal, so "x" against "y" does; in "S1234567890-2" and
// "S1234567890-10" the second run does.
INSTANTIATE_TEST_SUITE_P(
    SampleInformation, NaturalOrderCases,
    ::testing::Values(
        SOrder{"x9", "x10", true, false}, SOrder{"x3", "x25", true, false}, SOrder{"Set9", "Set10", true, false},
        SOrder{"A99", "A100", true, false}, SOrder{"ab", "abc", true, false}, SOrder{"a1b", "a12", true, false},
        SOrder{"Item 2", "item 10", true, false}, SOrder{"a01", "a1", false, false},
        SOrder{"x106", "x1005", true, false}, SOrder{"", "a", true, false}, SOrder{"same", "same", false, false},
        SOrder{"b", "a", false, true}, SOrder{"x2y", "x2z", true, false}, SOrder{"a01x", "a1y", true, false},
        // Ten-digit sample ids, beyond the range of an int.
        SOrder{"1", "99999999999", true, false}, SOrder{"S2147483647", "S2147483648", true, false},
        SOrder{"S4294967296", "S4294967297", true, false}, SOrder{"S999999999", "S1000000000", true, false},
        SOrder{"S0000000009", "S10", true, false}, SOrder{"S1234567890-2", "S1234567890-10", true, false},
        // Twenty-digit runs, beyond the range of a 64-bit integer, also behind leading zeros.
        SOrder{"S18446744073709551616", "S18446744073709551617", true, false},
        SOrder{"S9999999999999999999", "S10000000000000000000", true, false},
        SOrder{"S00000000000000000000123", "S124", true, false},
        SOrder{"S12345678901234567890", "S012345678901234567890", false, false},
        // Digits of other scripts count by their value ("٣" is 3).
        SOrder{"x\u0663", "x10", true, false}));

TEST(NaturalOrder, SortsTenAndTwentyDigitSampleIds)
{
    QStringList ids = {QStringLiteral("S20000000000000000000"), QStringLiteral("S10"),
                       QStringLiteral("S4294967296"),           QStringLiteral("S2"),
                       QStringLiteral("S2147483648"),           QStringLiteral("S0000000001")};
    // std::sort needs a strict order without contradictions, and it does not keep equal elements
    // in place. The ids all differ in value, so just one result is right.
    std::sort(ids.begin(), ids.end(), NaturalLessThan);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("S0000000001"), QStringLiteral("S2"), QStringLiteral("S10"),
                                QStringLiteral("S2147483648"), QStringLiteral("S4294967296"),
                                QStringLiteral("S20000000000000000000")}));
}
} // namespace NaturalOrderTests
