/*
 * Checks an ordering in which a run of digits counts as one number, so that "x9" comes before
 * "x10". A table of pairs runs NaturalLessThan in both directions, and a sort then uses it as the
 * predicate. The remaining tests cover comparisons that cut a name before its trailing digits:
 * SplitNameAndNumber makes the cut, CompareNaturally gives a signed result for two names, and
 * CompareNameNumberPairs with NameNumberLess adds an int as the second key.
 */
#include "editor/sampleinfo/NaturalOrder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace NaturalOrderTests
{
// Both directions are stated because a tie is false in both: "a01" and "a1" hold the same number,
// so neither comes first.
struct SOrder
{
    const char* a; // UTF-8
    const char* b;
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

// Plain character order would put "x1005" before "x106", since '0' is below '6' at the fourth
// character; by number 106 is below 1005. In "a01x" and "a1y" the runs tie at 1, and the letters
// behind them decide.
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
    // No two of these ids tie, so std::sort, which is not stable, has just one correct result.
    QStringList ids = {QStringLiteral("S20000000000000000000"), QStringLiteral("S10"),
                       QStringLiteral("S4294967296"),           QStringLiteral("S2"),
                       QStringLiteral("S2147483648"),           QStringLiteral("S0000000001")};
    std::sort(ids.begin(), ids.end(), NaturalLessThan);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("S0000000001"), QStringLiteral("S2"), QStringLiteral("S10"),
                                QStringLiteral("S2147483648"), QStringLiteral("S4294967296"),
                                QStringLiteral("S20000000000000000000")}));
}

struct SNameCase
{
    const char* a;
    const char* b;
    int sign; // of CompareNaturally(a, b)
};

// Each comparison gives 0 or 1, so -7 becomes 0 - 1 = -1. The tables can then state a direction
// without fixing the size of the comparator's result.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

TEST(NaturalOrder, SplitsANameBeforeItsTrailingDigits)
{
    using Split = QPair<QString, QString>;
    EXPECT_EQ(SplitNameAndNumber(QStringLiteral("Kit10")), Split(QStringLiteral("Kit"), QStringLiteral("10")));
    // Only the last digit run is cut off: the 2 stays in the leading part, and "07" keeps its zero
    // because the number is returned as text.
    EXPECT_EQ(SplitNameAndNumber(QStringLiteral("Kit 2-07")), Split(QStringLiteral("Kit 2-"), QStringLiteral("07")));
    EXPECT_EQ(SplitNameAndNumber(QStringLiteral("12")), Split(QString(), QStringLiteral("12")));
    EXPECT_EQ(SplitNameAndNumber(QStringLiteral("Kit")), Split(QStringLiteral("Kit"), QString()));
    EXPECT_EQ(SplitNameAndNumber(QString()), Split(QString(), QString()));
}

TEST(NaturalOrder, ComparesNamesByTheirLeadingPartThenTheirNumber)
{
    // The leading part decides before the number: "Kit9" precedes "kit1" because 'K' sorts below
    // 'k', and "Ab2" precedes "Abc1" because "Ab" is a prefix of "Abc". With equal leading parts,
    // a name without a number comes first.
    const SNameCase cases[] = {
        {"Kit9", "Kit10", -1},
        {"Kit10", "Kit9", 1},
        {"Kit01", "Kit1", 0},
        {"Kit", "Kit", 0},
        {"Kit", "Kit5", -1},
        {"Kit5", "Kit", 1},
        {"Kit9", "kit1", -1},
        {"Ab2", "Abc1", -1},
        {"9", "10", -1},
        {"", "1", -1},
        {"Kit99999999999", "Kit100000000000", -1},
    };
    for (const SNameCase& c : cases)
        EXPECT_EQ(Sign(CompareNaturally(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.sign) << c.a << " " << c.b;
}

TEST(NaturalOrder, SortsNameNumberPairsByNameThenNumber)
{
    using Pair = QPair<QString, int>;
    EXPECT_LT(CompareNameNumberPairs({QStringLiteral("Kit9"), 5}, {QStringLiteral("Kit10"), 1}), 0);
    EXPECT_GT(CompareNameNumberPairs({QStringLiteral("Kit"), 3}, {QStringLiteral("Kit"), 1}), 0);
    EXPECT_EQ(CompareNameNumberPairs({QStringLiteral("Kit01"), 2}, {QStringLiteral("Kit1"), 2}), 0);
    // std::sort requires a predicate that is false for equal elements.
    EXPECT_FALSE(NameNumberLess({QStringLiteral("Kit"), 1}, {QStringLiteral("Kit"), 1}));

    QList<Pair> pairs = {{QStringLiteral("Kit10"), 1},
                         {QStringLiteral("Kit"), 3},
                         {QStringLiteral("Kit9"), 2},
                         {QStringLiteral("Kit"), 1},
                         {QStringLiteral("Set2"), 0}};
    std::sort(pairs.begin(), pairs.end(), NameNumberLess);
    EXPECT_EQ(pairs, (QList<Pair>{{QStringLiteral("Kit"), 1},
                                  {QStringLiteral("Kit"), 3},
                                  {QStringLiteral("Kit9"), 2},
                                  {QStringLiteral("Kit10"), 1},
                                  {QStringLiteral("Set2"), 0}}));
}
} // namespace NaturalOrderTests
