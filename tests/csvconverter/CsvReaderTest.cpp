/*
 * Reads CSV texts through CCsvReader into a CCsvTableSet and checks the tables, or the failure
 * code and its parameters. Larger inputs come from fixture files, short ones are written in the
 * test. The failure cases share one parameterised test, which also checks that the caller's set
 * keeps its earlier content. The later tests build a set in memory and send it through CCsvWriter:
 * one reads the text back and compares the two sets, the others check what the table and the
 * writer refuse.
 */
#include "tests/support/TestPaths.h"

#include "csvconverter/CsvConverterCodes.h"
#include "csvconverter/csv/CCsvReader.h"
#include "csvconverter/csv/CCsvTableSet.h"
#include "csvconverter/csv/CCsvWriter.h"

#include "core/procevent/CProcEvent.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

namespace CsvReaderTests
{
// The name is appended as Latin-1, so fixture names have to stay within that character set.
QString Fixture(const char* name)
{
    return TestPaths::Fixtures() + QStringLiteral("/csvconverter/reader/") + QLatin1String(name);
}

// EXPECT_TRUE does not stop the test, so a file that cannot be opened is reported by name and then
// read as an empty text.
QString ReadFixture(const char* name)
{
    QFile file(Fixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The text is taken by value because QTextStream needs a pointer to a string it may change. The
// copy lives until the function returns, which is as long as the stream and the reader use it.
bool Read(QString text, CCsvTableSet& set, IProcEvent& event)
{
    QTextStream stream(&text);
    CCsvReader reader(&stream, ';');
    return reader.ReadData(set, event);
}

QStringList Values(const CCsvRecord& record)
{
    QStringList values;
    for (const CCsvElement& element : record.GetElements())
        values.append(element.GetValue());
    return values;
}

// One failing fixture with the code and up to three event parameters. A parameter left out is an
// invalid QVariant, which turns into an empty string, so the event must then give empty text at
// that place too.
struct SFailure
{
    const char* file;
    int code;
    QVariant p1{};
    QVariant p2{};
    QVariant p3{};
};

class CsvReaderFailures : public ::testing::TestWithParam<SFailure>
{};

TEST(CsvReader, ReadsSeveralTablesAndKeepsRecordsOfEmptyValues)
{
    CCsvTableSet set;
    CProcEvent event;
    ASSERT_TRUE(Read(ReadFixture("two_tables.csv"), set, event)) << event.GetCode();
    EXPECT_EQ(event.GetCode(), 0);
    EXPECT_EQ(set.GetFileType(), QStringLiteral("RackFile"));
    EXPECT_EQ(set.GetVersion(), QStringLiteral("1"));
    // The table without a header line at the end is dropped.
    EXPECT_EQ(set.GetTableNames(), (QStringList{"RackInfo", "RackPosition"}));

    const CCsvTable& info = set.GetTable(QStringLiteral("RackInfo"), event);
    EXPECT_EQ(info.GetHeader(), (QStringList{"RackId", "Usage"}));
    ASSERT_EQ(info.Records().size(), 1);
    EXPECT_EQ(Values(info.Records().at(0)), (QStringList{"R 1", "Sample"}));
    EXPECT_EQ(info.Records().at(0).GetElements().at(1).GetName(), QStringLiteral("Usage"));

    const CCsvTable& positions = set.GetTable(QStringLiteral("RackPosition"), event);
    EXPECT_EQ(positions.GetHeader(), (QStringList{"PositionIndex", "SampleID", "Note"}));
    ASSERT_EQ(positions.Records().size(), 5);
    EXPECT_EQ(Values(positions.Records().at(0)), (QStringList{"1", "S1", ""}));
    // A record whose values are all empty keeps its place between the others. Were it skipped, the
    // indexes below would shift and the size would be 4.
    EXPECT_EQ(Values(positions.Records().at(1)), (QStringList{"", "", ""}));
    EXPECT_TRUE(positions.Records().at(1).HasOnlyEmptyValues());
    // The delimiter is part of this value, so it has to come from a quoted field; unquoted, it
    // would have split the value in two.
    EXPECT_EQ(Values(positions.Records().at(2)), (QStringList{"2", "S;2", ""}));
    // Among records, a "Table" line with more fields or without a name is a record.
    EXPECT_EQ(Values(positions.Records().at(3)), (QStringList{"Table", "X", "y"}));
    EXPECT_EQ(Values(positions.Records().at(4)), (QStringList{"Table", "", ""}));
    // The same event went into both GetTable calls, so this also shows that looking up an existing
    // table sets no code.
    EXPECT_EQ(event.GetCode(), 0);
}

TEST(CsvReader, ATableLineWithoutHeaderLeavesNoTable)
{
    CCsvTableSet set;
    CProcEvent event;
    ASSERT_TRUE(Read(ReadFixture("table_without_header.csv"), set, event));
    EXPECT_EQ(set.GetFileType(), QStringLiteral("Worklist"));
    EXPECT_TRUE(set.Tables().empty());
}

TEST(CsvReader, EmptyTextsReadAsEmptySets)
{
    // Three ways to have no table: no text at all, only blank lines and a line of empty fields,
    // and a file type line with nothing after it. None of them is an error, so a missing file type
    // line is accepted as long as no other content follows.
    for (const char* text : {"", "\n\n;;\n", "FileType;RackFile;1\n"}) {
        CCsvTableSet set;
        CProcEvent event;
        EXPECT_TRUE(Read(QString::fromLatin1(text), set, event)) << text;
        EXPECT_TRUE(set.Tables().empty()) << text;
        EXPECT_EQ(event.GetCode(), 0);
    }
}

TEST_P(CsvReaderFailures, GiveTheCodeWithTheLine)
{
    const SFailure& c = GetParam();
    CCsvTableSet set;
    // A marker set before the read, so that the last check can tell an untouched set from one that
    // was cleared or partly filled.
    set.SetFileType(QStringLiteral("untouched"));
    CProcEvent event;
    EXPECT_FALSE(Read(ReadFixture(c.file), set, event)) << c.file;
    EXPECT_EQ(event.GetCode(), c.code) << c.file;
    EXPECT_EQ(event.GetType(), ERROR);
    // Both sides are compared as text, so a line number matches whether the event holds it as a
    // number or as a string.
    EXPECT_EQ(event.GetParameter(0).toString(), c.p1.toString()) << c.file;
    EXPECT_EQ(event.GetParameter(1).toString(), c.p2.toString()) << c.file;
    EXPECT_EQ(event.GetParameter(2).toString(), c.p3.toString()) << c.file;
    // A failed reading leaves the caller's set alone.
    EXPECT_EQ(set.GetFileType(), QStringLiteral("untouched"));
}

INSTANTIATE_TEST_SUITE_P(
    CsvReader, CsvReaderFailures,
    ::testing::Values(SFailure{"filetype_too_few_fields.csv", CsvConverterCodes::FILE_TYPE_LINE_INVALID, 3},
                      SFailure{"filetype_extra_field.csv", CsvConverterCodes::FILE_TYPE_LINE_INVALID, 1},
                      SFailure{"no_filetype_line.csv", CsvConverterCodes::FILE_TYPE_LINE_INVALID, 1},
                      SFailure{"table_line_with_extra_field.csv", CsvConverterCodes::TABLE_LINE_EXPECTED, 3},
                      SFailure{"record_before_table.csv", CsvConverterCodes::TABLE_LINE_EXPECTED, 2},
                      SFailure{"header_name_after_gap.csv", CsvConverterCodes::HEADER_NAME_AFTER_EMPTY, "Info", 3},
                      SFailure{"header_name_twice.csv", CsvConverterCodes::HEADER_NAME_REPEATED, "Info", 3},
                      SFailure{"header_of_delimiters.csv", CsvConverterCodes::HEADER_EMPTY, "Info", 4},
                      SFailure{"record_too_long.csv", CsvConverterCodes::RECORD_TOO_MANY_FIELDS, "Info", 5},
                      SFailure{"quote_not_closed.csv", CsvConverterCodes::QUOTE_NOT_CLOSED, 6, 1},
                      SFailure{"text_after_quote.csv", CsvConverterCodes::TEXT_AFTER_QUOTE, 4, 2},
                      SFailure{"control_character.csv", CsvConverterCodes::FIELD_HOLDS_CONTROL, "Info", 5, "B"},
                      SFailure{"lone_carriage_return.csv", CsvConverterCodes::FIELD_HOLDS_CONTROL, "Info", 4, "B"}));

TEST(CsvReader, TheFileTypeIsReadFromTheFirstLineAlone)
{
    QString text = ReadFixture("record_too_long.csv");
    QTextStream stream(&text);
    CCsvReader reader(&stream, ';');
    QString type;
    QString version;
    CProcEvent event;
    ASSERT_TRUE(reader.ReadFileType(type, version, event));
    EXPECT_EQ(type, QStringLiteral("T"));
    EXPECT_EQ(version, QStringLiteral("1"));
    EXPECT_EQ(reader.GetLineNumber(), 1);
}

TEST(CsvReader, AWrittenSetReadsBackEqual)
{
    CCsvTableSet set;
    set.SetFileType(QStringLiteral("RackFile"));
    set.SetVersion(QStringLiteral("1"));
    CProcEvent event;
    // The name A is used twice on purpose: a set that kept its tables by name would lose one of
    // them. The last record carries the table's name, so A and B differ in content too.
    for (const char* name : {"A", "B", "A"}) {
        CCsvTable table{QLatin1String(name)};
        ASSERT_TRUE(table.SetHeader({QStringLiteral("X"), QStringLiteral("Y \"quoted\"")}, event));
        // Blanks at the edges, the delimiter, a tab and letters beyond ASCII have to survive the
        // round trip. The tab is accepted although line breaks are refused.
        ASSERT_TRUE(table.AddRecord({QStringLiteral(" a;b "), QString::fromUtf8("ä\tü")}, event));
        // Null strings are written as empty quoted fields and read back as empty strings. Qt
        // compares null and empty strings as equal, so the sets can still match.
        ASSERT_TRUE(table.AddRecord({QString(), QString()}, event));
        ASSERT_TRUE(table.AddRecord({QLatin1String(name), QStringLiteral("\"")}, event));
        set.AddTable(table);
    }
    QString text;
    QTextStream out(&text);
    ASSERT_TRUE(CCsvWriter(&out, ';').WriteFile(set, event));
    out.flush();

    CCsvTableSet read;
    ASSERT_TRUE(Read(text, read, event)) << event.GetCode() << " " << text.toStdString();
    // Both tables named A are written and read, and so is the record of empty values.
    EXPECT_EQ(read, set);
    EXPECT_EQ(read.Tables().back().Records().at(2).GetElements().at(0).GetValue(), QStringLiteral("A"));
}

TEST(CsvReader, NeitherTableNorWriterTakesALineBreak)
{
    CProcEvent event;
    CCsvTable table(QStringLiteral("Worklist"));
    // The header accepts a name with a line break, which lets this table get as far as the writer
    // further down.
    ASSERT_TRUE(table.SetHeader({QStringLiteral("SampleID"), QStringLiteral("Com\nment")}, event));
    // A record value with a line break is refused where it enters the table...
    EXPECT_FALSE(table.AddRecord({QStringLiteral("S1"), QStringLiteral("two\nlines")}, event));
    EXPECT_EQ(event.GetCode(), CsvConverterCodes::FIELD_HOLDS_CONTROL);
    // The third parameter is the name of the column whose value was refused, here the second one.
    // The valid first value is not kept either, as the empty record list shows.
    EXPECT_EQ(event.GetParameter(2).toString(), QStringLiteral("Com\nment"));
    EXPECT_TRUE(table.Records().isEmpty());

    // ...and any other text with one where it is written.
    const auto write = [](const CCsvTableSet& set, IProcEvent& event) {
        QString text;
        QTextStream out(&text);
        return CCsvWriter(&out, ';').WriteFile(set, event);
    };
    CCsvTableSet set;
    set.SetFileType(QStringLiteral("Worklist"));
    // A lone carriage return counts as a line break for the writer, just as a line feed does.
    set.SetVersion(QStringLiteral("1\r"));
    EXPECT_FALSE(write(set, event));
    EXPECT_EQ(event.GetCode(), CsvConverterCodes::VALUE_HOLDS_LINE_BREAK);
    // With the version valid again, the writer gets past the file type line and meets the header
    // name of the table.
    set.SetVersion(QStringLiteral("1"));
    set.AddTable(table);
    // The next failure has the same code as the last one. Without the reset, the check could pass
    // on the code left over from before.
    event.Reset();
    EXPECT_FALSE(write(set, event));
    EXPECT_EQ(event.GetCode(), CsvConverterCodes::VALUE_HOLDS_LINE_BREAK);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("Worklist"));
    EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("Com\nment"));
}

// File type and version are left unset as well, yet the failure reported is the one for the
// nameless table.
TEST(CsvReader, TheWriterRefusesATableWithoutName)
{
    CCsvTableSet set;
    set.AddTable(CCsvTable());
    QString text;
    QTextStream out(&text);
    CProcEvent event;
    EXPECT_FALSE(CCsvWriter(&out, ';').WriteFile(set, event));
    EXPECT_EQ(event.GetCode(), CsvConverterCodes::TABLE_WITHOUT_NAME);
}
}
