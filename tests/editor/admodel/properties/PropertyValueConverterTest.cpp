// The text form of property values, as a table of cases.

#include "editor/admodel/properties/CPropertyValueConverter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace AcsEditor;

namespace
{
// Returns a reference to the shared instance, so the cases use the same object that the last test
// checks by address.
const CPropertyValueConverter& Converter()
{
    return CPropertyValueConverter::GetInstance();
}

// What FromText answered and the value afterwards, as text; the value starts
// from a sentinel, so an untouched value shows.
template<typename T>
QString Read(const char* text, T sentinel)
{
    T value = sentinel;
    const bool ok = Converter().FromText(QString::fromLatin1(text), value);
    // The value goes back through ToText, so the expected part after the colon is in the
    // converter's own format: "TRUE" over false gives read:TRUE, and "true" gives refused:FALSE.
    return QStringLiteral("%1:%2").arg(ok ? QStringLiteral("read") : QStringLiteral("refused"),
                                       Converter().ToText(value));
}

// Each case yields a text, whatever value type it converts, so a single table and a single test
// body serve them all.
struct ConverterCase
{
    const char* name;
    // Runs inside the test body, not while the table is built.
    std::function<QString()> run;
    const char* expected;
};

// Printed by name in failure messages.
void PrintTo(const ConverterCase& c, std::ostream* os)
{
    *os << c.name;
}

// NaN is unequal even to itself, so the cases compare its text or its digit count, never the
// number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The expected double texts fit a rounding to the integer digits plus four significant digits.
// 1234.56789 has four integer digits, and eight digits give 1234.5679; 0.00001234 has none, and
// four give 1.234e-05. For 123456789012.0 this leaves all twelve digits without an exponent.
const ConverterCase kConverterCases[] = {
    {"double 0.5", [] { return Converter().ToText(0.5); }, "0.5"},
    {"double 1234.56789", [] { return Converter().ToText(1234.56789); }, "1234.5679"},
    {"double 0.123456", [] { return Converter().ToText(0.123456); }, "0.1235"},
    {"double 0.00001234", [] { return Converter().ToText(0.00001234); }, "1.234e-05"},
    {"double 123456789012.0", [] { return Converter().ToText(123456789012.0); }, "123456789012"},
    {"double 0.0", [] { return Converter().ToText(0.0); }, "0"},
    {"double -7.25", [] { return Converter().ToText(-7.25); }, "-7.25"},
    {"int -42", [] { return Converter().ToText(-42); }, "-42"},
    {"unsigned 4000000000", [] { return Converter().ToText(4000000000u); }, "4000000000"},
    {"bool true", [] { return Converter().ToText(true); }, "TRUE"},
    {"bool false", [] { return Converter().ToText(false); }, "FALSE"},
    {"text", [] { return Converter().ToText(QStringLiteral(" as is ")); }, " as is "},
    {"reads TRUE", [] { return Read("TRUE", false); }, "read:TRUE"},
    {"reads FALSE", [] { return Read("FALSE", true); }, "read:FALSE"},
    {"refuses true in lower case", [] { return Read("true", false); }, "refused:FALSE"},
    {"refuses TRUE after a blank", [] { return Read(" TRUE", false); }, "refused:FALSE"},
    {"refuses 12abc as int", [] { return Read("12abc", 5); }, "refused:5"},
    {"reads -42 as int", [] { return Read("-42", 5); }, "read:-42"},
    {"reads 4000000000 as unsigned", [] { return Read("4000000000", 5u); }, "read:4000000000"},
    {"refuses -1 as unsigned", [] { return Read("-1", 5u); }, "refused:5"},
    {"reads 2.5 as double", [] { return Read("2.5", 1.0); }, "read:2.5"},
    {"refuses 2,5 as double", [] { return Read("2,5", 1.0); }, "refused:1"},
    {"reads any text", [] { return Read("12abc", QString()); }, "read:12abc"},
    // Values that are not finite have no integer digits and convert to text.
    {"digit count of NaN", [] { return QString::number(Converter().GetIntegerDigitCount(kNaN)); }, "0"},
    {"digit count of infinity", [] { return QString::number(Converter().GetIntegerDigitCount(-kInfinity)); }, "0"},
    {"digit count below one", [] { return QString::number(Converter().GetIntegerDigitCount(0.999)); }, "0"},
    {"digit count of 9.99", [] { return QString::number(Converter().GetIntegerDigitCount(-9.99)); }, "1"},
    {"digit count of 1000", [] { return QString::number(Converter().GetIntegerDigitCount(1000.0)); }, "4"},
    {"NaN as text", [] { return Converter().ToText(kNaN); }, "nan"},
    {"infinity as text", [] { return Converter().ToText(kInfinity); }, "inf"},
    // Typed text never puts a value that is not finite into a field.
    {"refuses nan as double", [] { return Read("nan", 1.0); }, "refused:1"},
    {"refuses inf as double", [] { return Read("inf", 1.0); }, "refused:1"},
    {"refuses -inf as double", [] { return Read("-inf", 1.0); }, "refused:1"},
    {"refuses 1e999 as double", [] { return Read("1e999", 1.0); }, "refused:1"},
};

class PropertyValueConverterTest : public ::testing::TestWithParam<ConverterCase>
{};

TEST_P(PropertyValueConverterTest, Converts)
{
    const ConverterCase& c = GetParam();
    // The stream adds the case name to a failure, since the two compared texts alone do not tell
    // which conversion ran.
    EXPECT_EQ(c.run(), QString::fromLatin1(c.expected)) << c.name;
}

// No name generator is given, so the tests are numbered by their place in the table. Inserting a
// row shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Cases, PropertyValueConverterTest, ::testing::ValuesIn(kConverterCases));

TEST(PropertyValueConverterInstanceTest, OneConverterPerProcess)
{
    // Compares addresses, so two equal but separate converters would fail.
    EXPECT_EQ(&CPropertyValueConverter::GetInstance(), &CPropertyValueConverter::GetInstance());
}
}
