/*
 * Checks CVolume by tables: its text form, the value read from a text, and comparison with a
 * tolerance of a tenth. The value -1 stands for an undefined volume and is written as "unknown".
 */
#include "core/xmlbinding/CVolume.h"

#include <gtest/gtest.h>

namespace VolumeTests
{
TEST(Volume, TextFormAsATable)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // One decimal is kept, rounded: 12.34 gives 12.3 and 12.36 gives 12.4. The value -0.04 rounds
    // to zero and must lose its minus sign, while -2.5 is an ordinary number and not "unknown".
    const Case cases[] = {
        {12.0, "12.0"}, {-1.0, "unknown"}, {12.34, "12.3"}, {12.36, "12.4"},
        {-0.04, "0.0"}, {0.0, "0.0"},      {-2.5, "-2.5"},  {1500.0, "1500.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVolume(c.value).ToString(), QLatin1String(c.text)) << c.value;
}

TEST(Volume, FromTextAsATable)
{
    struct Case
    {
        const char* text;
        double value;
    };
    // Text that is no number, and empty text, gives 0.0 and not the undefined value; blanks around
    // a number are ignored.
    const Case cases[] = {
        {"unknown", -1.0}, {"12.0", 12.0}, {"12.5", 12.5}, {"abc", 0.0}, {"", 0.0}, {" 7 ", 7.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CVolume(QString::fromLatin1(c.text)).GetValue(), c.value) << c.text;
    EXPECT_TRUE(CVolume(QStringLiteral("unknown")).IsUndefined());
}

TEST(Volume, ComparisonWithinATenthAsATable)
{
    struct Case
    {
        double first;
        double second;
        bool equal;
        bool secondIsGreater;
    };
    // In doubles 10.1 - 10.0 comes out just below 0.1 but 1.1 - 1.0 just above it, so a bare
    // comparison with 0.1 would fail the row 1.0 and 1.1.
    const Case cases[] = {
        {10.0, 10.1, true, false}, {10.0, 10.2, false, true}, {10.0, 10.05, true, false}, {10.0, 9.9, true, false},
        {10.0, 9.8, false, false}, {1.0, 1.1, true, false},   {-1.0, -1.0, true, false},  {0.0, 0.0, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CVolume(c.first) == CVolume(c.second), c.equal) << c.first << " " << c.second;
        EXPECT_EQ(CVolume(c.first) != CVolume(c.second), !c.equal) << c.first << " " << c.second;
        // The argument is the one asked about: CVolume(10.0).IsGreater(CVolume(10.2)) is true.
        // Values that count as equal, such as 10.0 and 10.1, are not greater.
        EXPECT_EQ(CVolume(c.first).IsGreater(CVolume(c.second)), c.secondIsGreater) << c.first << " " << c.second;
    }
}
} // namespace VolumeTests
