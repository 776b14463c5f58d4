/*
 * Checks how single lines are split into fields and put together again, and how lines end in a
 * whole text. The decoder cases run through one parameterised test that expects either the fields
 * or a code with a field number. The encoder tests compare exact output, with every field in
 * quotes. The last two tests go through CCsvReader and CCsvWriter, since line ends are handled
 * there and not by the line decoder.
 */
#include "csvconverter/CsvConverterCodes.h"
#include "csvconverter/csv/CCsvLineDecoder.h"
#include "csvconverter/csv/CCsvLineEncoder.h"
#include "csvconverter/csv/CCsvReader.h"
#include "csvconverter/csv/CCsvTableSet.h"
#include "csvconverter/csv/CCsvWriter.h"

#include "core/procevent/CProcEvent.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace LineCodingTests
{
// A case with only a line and fields expects success, since code stays 0. A failing case lists the
// fields decoded before the failure and the number of the failing field, counted from 1.
struct SDecodeCase
{
    const char* line; // UTF-8; Q stands for the quote character
    QStringList fields;
    int code = 0;  // 0: decoded
    int field = 0; // field number of a failure
};

// Writing Q for the quote keeps the cases readable without escapes. Each capital Q is replaced, so
// a case cannot hold that letter itself.
QString Line(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('Q'), QLatin1Char('"'));
}

// Expected fields use the same Q notation as the input line, so both sides of a case can be
// compared by eye.
QStringList Fields(std::initializer_list<const char*> texts)
{
    QStringList fields;
    for (const char* text : texts)
        fields.append(Line(text));
    return fields;
}

class DecodeLineCases : public ::testing::TestWithParam<SDecodeCase>
{};

TEST_P(DecodeLineCases, GivesTheFieldsOrTheFailure)
{
    const SDecodeCase& c = GetParam();
    const CCsvLineDecoder decoder(QLatin1Char(';'));
    QStringList fields;
    CProcEvent event;
    const bool decoded = decoder.DecodeLine(Line(c.line), fields, event);
    EXPECT_EQ(decoded, c.code == 0) << c.line;
    EXPECT_EQ(event.GetCode(), c.code) << c.line;
    if (c.code == 0) {
        EXPECT_EQ(fields, c.fields) << c.line;
    } else {
        EXPECT_EQ(event.GetType(), ERROR);
        // The decoder sees one line and does not know its number, so the first parameter is 0.
        // When a whole text is read, the line number stands there.
        EXPECT_EQ(event.GetParameter(0).toInt(), 0);
        EXPECT_EQ(event.GetParameter(1).toInt(), c.field) << c.line;
        EXPECT_EQ(fields, c.fields) << c.line; // the fields before the failure stay
    }
}

// Blanks around a quoted field are dropped, while those of an unquoted field belong to its value.
// Inside quotes a doubled quote gives one: QaQQbQ becomes aQb, and six quotes are an outer pair
// around two. A quote in the middle of an unquoted field is an ordinary character. In x;QabQQ the
// last two quotes form a doubled one, so field 2 is never closed. An empty line gives no field,
// but two delimiters give three.
INSTANTIATE_TEST_SUITE_P(
    CsvLineCoding, DecodeLineCases,
    ::testing::Values(SDecodeCase{"", {}}, SDecodeCase{"a", Fields({"a"})}, SDecodeCase{"a;b;", Fields({"a", "b", ""})},
                      SDecodeCase{";;", Fields({"", "", ""})}, SDecodeCase{" QxQ ;y", Fields({"x", "y"})},
                      SDecodeCase{" x ;y", Fields({" x ", "y"})}, SDecodeCase{"\tQxQ\t; Q;Q ", Fields({"x", ";"})},
                      SDecodeCase{"QaQQbQ;c", Fields({"aQb", "c"})}, SDecodeCase{"QQQQQQ", Fields({"QQ"})},
                      SDecodeCase{"QQ;QQ", Fields({"", ""})}, SDecodeCase{"abQc;d", Fields({"abQc", "d"})},
                      SDecodeCase{"Qä;ö€Q;ü", Fields({"ä;ö€", "ü"})},
                      SDecodeCase{"a\rb;c", Fields({"a\rb", "c"})}, // a lone CR ends no line
                      SDecodeCase{"Qabc", Fields({}), CsvConverterCodes::QUOTE_NOT_CLOSED, 1},
                      SDecodeCase{"x;QabQQ", Fields({"x"}), CsvConverterCodes::QUOTE_NOT_CLOSED, 2},
                      SDecodeCase{"x;QabQc", Fields({"x"}), CsvConverterCodes::TEXT_AFTER_QUOTE, 2},
                      SDecodeCase{"QaQ Qb;c", Fields({}), CsvConverterCodes::TEXT_AFTER_QUOTE, 1}));

// A line without fields and one with only empty fields both count as empty, but a single blank is
// content.
TEST(CsvLineCoding, EmptyLinesAreThoseOfEmptyFields)
{
    EXPECT_TRUE(CCsvLineDecoder::IsEmptyLine({}));
    EXPECT_TRUE(CCsvLineDecoder::IsEmptyLine({QString(), QString(), QString()}));
    EXPECT_FALSE(CCsvLineDecoder::IsEmptyLine({QString(), QStringLiteral(" ")}));
}

// A tab is skipped as a blank around quoted fields, but not when it is the delimiter. Here the two
// tabs after a enclose an empty field, the blanks around the quoted b go, and the blank after the
// unquoted c stays.
TEST(CsvLineCoding, ABlankDelimiterSeparatesEmptyFields)
{
    const CCsvLineDecoder decoder(QLatin1Char('\t'));
    QStringList fields;
    CProcEvent event;
    ASSERT_TRUE(decoder.DecodeLine(QStringLiteral("a\t\t \"b\" \tc "), fields, event));
    EXPECT_EQ(fields, (QStringList{"a", "", "b", "c "}));
}

// Quotes are written even where they are not needed, as for 1 and 2, and a null string becomes a
// pair of quotes. This keeps one empty field apart from a list without fields, which gives an
// empty text.
TEST(CsvLineCoding, TheEncoderQuotesEveryField)
{
    const CCsvLineEncoder encoder(QLatin1Char(';'));
    EXPECT_EQ(encoder.EncodeLine({Line("aQb"), QString()}), Line("QaQQbQ;QQ"));
    EXPECT_EQ(encoder.EncodeField(QStringLiteral(" x;y ")), QStringLiteral("\" x;y \""));
    EXPECT_EQ(CCsvLineEncoder(QLatin1Char(',')).EncodeLine({QStringLiteral("1"), QStringLiteral("2")}),
              QStringLiteral("\"1\",\"2\""));
    EXPECT_EQ(encoder.EncodeLine({}), QString());
}

TEST(CsvLineCoding, LinesEndWithLineFeedOrCarriageReturnLineFeed)
{
    // Both line ends are mixed in one text and the last line has none. If a carriage return were
    // left on the line, the second header name would be Y followed by that character.
    QString text = QStringLiteral("FileType;T;1\r\nTable;A\nX;Y\r\n1;2\n3;4");
    QTextStream stream(&text);
    CCsvReader reader(&stream, ';');
    CCsvTableSet set;
    CProcEvent event;
    ASSERT_TRUE(reader.ReadData(set, event)) << event.GetCode();
    ASSERT_EQ(set.Tables().size(), 1u);
    const CCsvTable& table = set.Tables().front();
    EXPECT_EQ(table.GetHeader(), (QStringList{"X", "Y"}));
    ASSERT_EQ(table.Records().size(), 2);
    EXPECT_EQ(table.Records().at(1).GetElements().at(1).GetValue(), QStringLiteral("4"));
}

TEST(CsvLineCoding, TheWriterEndsEveryLineWithALineFeedOnly)
{
    CCsvTableSet set;
    set.SetFileType(QStringLiteral("RackFile"));
    set.SetVersion(QStringLiteral("1"));
    CCsvTable table(QStringLiteral("RackInfo"));
    CProcEvent event;
    ASSERT_TRUE(table.SetHeader({QStringLiteral("RackId"), QStringLiteral("Usage")}, event));
    // The value R "1 has one quote inside. It is doubled and the whole value quoted, which gives
    // "R ""1" in the expected text.
    ASSERT_TRUE(table.AddRecord({Line("R Q1"), QString()}, event));
    set.AddTable(table);
    QString text;
    QTextStream stream(&text);
    ASSERT_TRUE(CCsvWriter(&stream, ';').WriteFile(set, event));
    stream.flush();
    // An empty line stands between the file type line and the table, and it has no quotes since it
    // has no fields. The last record ends with a line feed too.
    EXPECT_EQ(text, QStringLiteral("\"FileType\";\"RackFile\";\"1\"\n"
                                   "\n"
                                   "\"Table\";\"RackInfo\"\n"
                                   "\"RackId\";\"Usage\"\n"
                                   "\"R \"\"1\";\"\"\n"));
}
}
