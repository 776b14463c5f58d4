// Golden octets of the CDR coders and the values read back from them.

#include "CdrTestBytes.h"

#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"

#include <QBitArray>
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace CdrCodingTests
{
// Checks the CDR coders against fixed octets and against Qt. Each golden row writes values with
// CCdrEncoder, compares the result with octets spelled out by hand, then lets CCdrDecoder read
// those same octets back until none is left. The tests after the table cover what single rows
// cannot: equal values in both byte orders, the choice of order, refused variant types, texts much
// longer than the buffer's growth step, and date-time texts, for which Qt's own parser and
// formatter supply the expected results.
constexpr int BE = CCdrEncoder::BigEndian;
constexpr int LE = CCdrEncoder::LittleEndian;

// Hex of ASCII text as UTF-16 little-endian code units.
QByteArray Utf16LeHex(const char* text)
{
    // Each character becomes four hex digits, the low octet first: '2' is 0x32 and gives "3200".
    // The high octet is fixed at 00, so the text must be plain ASCII.
    QByteArray hex;
    for (const char* p = text; *p; ++p)
        hex += QByteArray::number(uchar(*p), 16).rightJustified(2, '0') + "00";
    return hex;
}

// A leap day with no field at zero, so a dropped or swapped field changes the text.
const QDateTime SampleTime(QDate(2024, 2, 29), QTime(13, 45, 6, 789));

struct SGoldenCase
{
    const char* name;
    // Used for both the encoder and the decoder of the row.
    int order;
    std::function<void(IEncoder&)> write;
    QByteArray octets;
    // Must read everything that write produced, in the same order, because the test expects no
    // octet to be left over.
    std::function<void(IDecoder&)> check;
};

// Lets GoogleTest show the row by its name when it prints the parameter.
std::ostream& operator<<(std::ostream& os, const SGoldenCase& c)
{
    return os << c.name;
}

// clang-format off
std::vector<SGoldenCase> GoldenCases()
{
    // Values are padded with zeros to a multiple of their own size, counted from the start of the
    // buffer. A QString is a 32-bit count of UTF-16 units plus one, the units, and a single zero
    // octet, so an empty one is 01000000 00. Bit arrays and date-times travel as such strings: the
    // bits 1, 0, 1 become the text "101" with count 4. A variant is a 32-bit type tag followed by
    // the value, aligned as usual.
    return {
        {"QStringAfterOctet", LE,
         [](IEncoder& e) { e.WriteOctet(0x41); e.WriteQString(QStringLiteral("abc")); e.WriteLong(7); },
         Hex("41 000000 04000000 6100 6200 6300 00 00 07000000"),
         [](IDecoder& d) {
             // The octet is followed by 3 of padding, the count 4 and 6 octets of text. The
             // terminator ends at position 15, so one more zero brings the long to 16.
             EXPECT_EQ(d.ReadOctet(), 0x41);
             EXPECT_EQ(d.ReadQString(), QStringLiteral("abc"));
             EXPECT_EQ(d.ReadLong(), 7);
         }},
        {"DoubleAfterOctet", LE,
         [](IEncoder& e) { e.WriteOctet(0x41); e.WriteDouble(1.0); },
         Hex("41 00000000000000 000000000000f03f"),
         [](IDecoder& d) {
             // Seven zeros take the double from position 1 to 8.
             EXPECT_EQ(d.ReadOctet(), 0x41);
             EXPECT_EQ(d.ReadDouble(), 1.0);
         }},
        {"ShortAfterOctet", LE,
         [](IEncoder& e) { e.WriteChar('x'); e.WriteShort(-2); e.WriteUShort(0x1234); },
         Hex("78 00 feff 3412"),
         [](IDecoder& d) {
             // One zero brings the first short to position 2; the second follows at 4 without
             // padding.
             EXPECT_EQ(d.ReadChar(), 'x');
             EXPECT_EQ(d.ReadShort(), -2);
             EXPECT_EQ(d.ReadUShort(), 0x1234);
         }},
        {"LongLongAfterLong", LE,
         [](IEncoder& e) { e.WriteULong(1); e.WriteLongLong(-2); e.WriteULongLong(0x0102030405060708ull); },
         Hex("01000000 00000000 feffffffffffffff 0807060504030201"),
         [](IDecoder& d) {
             // The 4-octet value ends at 4, so four zeros are needed before the 8-octet one.
             EXPECT_EQ(d.ReadULong(), 1u);
             EXPECT_EQ(d.ReadLongLong(), -2);
             EXPECT_EQ(d.ReadULongLong(), 0x0102030405060708ull);
         }},
        {"Booleans", LE,
         [](IEncoder& e) { e.WriteBoolean(true); e.WriteBoolean(false); },
         Hex("01 00"),
         [](IDecoder& d) {
             EXPECT_TRUE(d.ReadBoolean());
             EXPECT_FALSE(d.ReadBoolean());
         }},
        {"EmptyQString", LE,
         [](IEncoder& e) { e.WriteQString(QString()); },
         Hex("01000000 00"),
         [](IDecoder& d) {
             // An empty result alone proves little, since a failed read can also give an empty
             // string; the failure flag tells the two apart.
             EXPECT_TRUE(d.ReadQString().isEmpty());
             EXPECT_FALSE(d.HasFailed());
         }},
        {"EmptyString", LE,
         [](IEncoder& e) { e.WriteString(std::string()); },
         Hex("01000000 00"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadString(), std::string()); }},
        {"String", LE,
         [](IEncoder& e) { e.WriteString("hi"); },
         Hex("03000000 6869 00"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadString(), "hi"); }},
        {"EmptyStringListAfterOctet", LE,
         [](IEncoder& e) { e.WriteOctet(1); e.WriteStringList(QStringList()); },
         Hex("01 00 0000"),
         [](IDecoder& d) {
             // The list count takes only 16 bits: one zero of padding, then two octets of count.
             // In the next row, each string's own 32-bit count is aligned to 4 again, which
             // explains the zeros between the strings.
             EXPECT_EQ(d.ReadOctet(), 1);
             EXPECT_TRUE(d.ReadStringList().isEmpty());
         }},
        {"StringList", LE,
         [](IEncoder& e) { e.WriteStringList({QStringLiteral("a"), QStringLiteral("bc")}); },
         Hex("0200 0000 02000000 6100 00 00 03000000 6200 6300 00"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadStringList(), QStringList({"a", "bc"})); }},
        {"BitArray", LE,
         [](IEncoder& e) { e.WriteBitArray(Bits({1, 0, 1})); },
         Hex("04000000 3100 3000 3100 00"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadBitArray(), Bits({1, 0, 1})); }},
        {"EmptyBitArray", LE,
         [](IEncoder& e) { e.WriteBitArray(QBitArray()); },
         Hex("01000000 00"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadBitArray().size(), 0); }},
        {"ByteArray", LE,
         [](IEncoder& e) { e.WriteByteArray(QByteArray("\x01\x02\x03", 3)); e.WriteOctet(9); },
         Hex("03000000 010203 09"),
         [](IDecoder& d) {
             // A byte array has a count without the extra one and no terminator, so the octet 9
             // follows the data directly.
             EXPECT_EQ(d.ReadByteArray(), QByteArray("\x01\x02\x03", 3));
             EXPECT_EQ(d.ReadOctet(), 9);
         }},
        {"DateTimeText", LE,
         [](IEncoder& e) { e.WriteDateTime(SampleTime); },
         Hex("18000000") + Hex(Utf16LeHex("2024-02-29 13:45:06.789")) + Hex("00"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadDateTime(), SampleTime); }},
        {"NullDateTimeText", LE,
         [](IEncoder& e) { e.WriteDateTime(QDateTime()); },
         Hex("01000000 00"),
         [](IDecoder& d) { EXPECT_TRUE(d.ReadDateTime().isNull()); }},
        {"RawAndBuffer", LE,
         [](IEncoder& e) {
             // Raw octets go out without count or alignment.
             e.WriteRaw("\x05\x06", 2);
             CCdrBuffer other;
             other.Append("\x07\x08\x09", 3);
             // WriteBuffer takes only the unread part: with 7 skipped, 8 and 9 are written.
             other.Skip(1);
             e.WriteBuffer(other);
         },
         Hex("0506 0809"),
         [](IDecoder& d) {
             EXPECT_EQ(d.ReadOctet(), 5);
             EXPECT_EQ(d.ReadOctet(), 6);
             EXPECT_EQ(d.ReadOctet(), 8);
             EXPECT_EQ(d.ReadOctet(), 9);
         }},
        // One case per QVariant type tag.
        {"VariantInvalid", LE, [](IEncoder& e) { e.WriteVariant(QVariant()); }, Hex("00000000"),
         [](IDecoder& d) { EXPECT_FALSE(d.ReadVariant().isValid()); }},
        {"VariantBool", LE, [](IEncoder& e) { e.WriteVariant(QVariant(true)); }, Hex("01000000 01"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadVariant(), QVariant(true)); }},
        {"VariantInt", LE, [](IEncoder& e) { e.WriteVariant(QVariant(-2)); }, Hex("02000000 feffffff"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadVariant(), QVariant(-2)); }},
        {"VariantUInt", LE, [](IEncoder& e) { e.WriteVariant(QVariant(5u)); }, Hex("03000000 05000000"),
         [](IDecoder& d) {
             const QVariant v = d.ReadVariant();
             // The type is checked by itself because QVariant's equality can hold between
             // different numeric types.
             EXPECT_EQ(v.metaType().id(), QMetaType::UInt);
             EXPECT_EQ(v.toUInt(), 5u);
         }},
        {"VariantDouble", LE, [](IEncoder& e) { e.WriteVariant(QVariant(2.5)); },
         Hex("06000000 00000000 0000000000000440"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadVariant(), QVariant(2.5)); }},
        {"VariantQChar", LE, [](IEncoder& e) { e.WriteVariant(QVariant(QChar(u'A'))); }, Hex("07000000 41"),
         [](IDecoder& d) {
             // A QChar goes out as a single octet under the same tag as a char, so it comes back
             // as a char and the original type is not restored.
             const QVariant v = d.ReadVariant();
             EXPECT_EQ(v.metaType().id(), QMetaType::Char);
             EXPECT_EQ(v.value<char>(), 'A');
         }},
        {"VariantChar", LE, [](IEncoder& e) { e.WriteVariant(QVariant::fromValue('z')); }, Hex("07000000 7a"),
         [](IDecoder& d) {
             const QVariant v = d.ReadVariant();
             EXPECT_EQ(v.metaType().id(), QMetaType::Char);
             EXPECT_EQ(v.value<char>(), 'z');
         }},
        {"VariantString", LE, [](IEncoder& e) { e.WriteVariant(QVariant(QStringLiteral("x"))); },
         Hex("0a000000 02000000 7800 00"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadVariant(), QVariant(QStringLiteral("x"))); }},
        {"VariantStringList", LE, [](IEncoder& e) { e.WriteVariant(QVariant(QStringList{"x"})); },
         Hex("0b000000 0100 0000 02000000 7800 00"),
         [](IDecoder& d) {
             const QVariant v = d.ReadVariant();
             // Comparing the type id shows that the value is a real string list and not something
             // toStringList() converted.
             EXPECT_EQ(v.metaType().id(), QMetaType::QStringList);
             EXPECT_EQ(v.toStringList(), QStringList{"x"});
         }},
        {"VariantByteArray", LE, [](IEncoder& e) { e.WriteVariant(QVariant(QByteArray("ab"))); },
         Hex("0c000000 02000000 6162"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadVariant(), QVariant(QByteArray("ab"))); }},
        {"VariantBitArray", LE, [](IEncoder& e) { e.WriteVariant(QVariant(Bits({1, 0}))); },
         Hex("0d000000 03000000 3100 3000 00"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadVariant(), QVariant(Bits({1, 0}))); }},
        {"VariantDateTime", LE, [](IEncoder& e) { e.WriteVariant(QVariant(SampleTime)); },
         Hex("10000000 18000000") + Hex(Utf16LeHex("2024-02-29 13:45:06.789")) + Hex("00"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadVariant(), QVariant(SampleTime)); }},
        // Big-endian data.
        {"BigEndianIntegers", BE,
         [](IEncoder& e) {
             // The octet and one zero put the 16-bit value at 2, the long at 4 and the 64-bit
             // value at 8. Padding is the same as in little-endian data; only the octets inside
             // each value are reversed.
             e.WriteOctet(1);
             e.WriteUShort(0x0102);
             e.WriteLong(-2);
             e.WriteULongLong(0x0102030405060708ull);
         },
         Hex("01 00 0102 fffffffe 0102030405060708"),
         [](IDecoder& d) {
             EXPECT_EQ(d.ReadOctet(), 1);
             EXPECT_EQ(d.ReadUShort(), 0x0102);
             EXPECT_EQ(d.ReadLong(), -2);
             EXPECT_EQ(d.ReadULongLong(), 0x0102030405060708ull);
         }},
        {"BigEndianDouble", BE, [](IEncoder& e) { e.WriteDouble(-1.5); }, Hex("bff8000000000000"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadDouble(), -1.5); }},
        {"BigEndianQString", BE, [](IEncoder& e) { e.WriteQString(QStringLiteral("ab\u00e9")); },
         Hex("00000004 0061 0062 00e9 00"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadQString(), QStringLiteral("ab\u00e9")); }},
        {"BigEndianVariantInt", BE, [](IEncoder& e) { e.WriteVariant(QVariant(0x01020304)); },
         Hex("00000002 01020304"),
         [](IDecoder& d) { EXPECT_EQ(d.ReadVariant(), QVariant(0x01020304)); }},
    };
}
// clang-format on

class CdrGoldenTest : public ::testing::TestWithParam<SGoldenCase>
{};

TEST_P(CdrGoldenTest, WritesTheOctetsAndReadsTheValuesBack)
{
    const SGoldenCase& c = GetParam();
    // The flag is true where the coder gets a buffer of its own, here a new one, and false further
    // down where the decoder reads the encoder's buffer.
    CCdrEncoder encoder(new CCdrBuffer, true, c.order);
    c.write(encoder);
    EXPECT_FALSE(encoder.HasFailed());
    // Compared as hex text, so a mismatch shows the differing octets in readable form.
    EXPECT_EQ(HexText(WrittenBytes(*encoder.GetBuffer())), HexText(c.octets));

    // Reads the golden octets instead of the encoder's output, so a mistake made alike in both
    // coders cannot cancel out.
    CCdrDecoder decoder(BufferOf(c.octets), true, c.order);
    c.check(decoder);
    EXPECT_FALSE(decoder.HasFailed());
    EXPECT_EQ(decoder.GetBuffer()->GetUnreadSize(), 0u) << "every octet is consumed";
}

INSTANTIATE_TEST_SUITE_P(Cases, CdrGoldenTest, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<SGoldenCase>& info) {
                             // These become part of the test names, so rows need unique names made
                             // of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// The same values written in either byte order read back alike; only the
// octets of multi-octet values differ.
TEST(CdrByteOrder, BothOrdersCarryTheSameValues)
{
    // Picked for their edges: 4000000000 does not fit a signed 32-bit integer, the text has
    // characters outside ASCII, the list has an empty string in the middle, the byte array starts
    // with a zero octet and so needs its explicit length, and the last value is invalid and has a
    // tag only.
    const QVariantList values = {QVariant(true),
                                 QVariant(-123456),
                                 QVariant(4000000000u),
                                 QVariant(-0.125),
                                 QVariant::fromValue('q'),
                                 QVariant(QStringLiteral("\u00fcber \u20ac")),
                                 QVariant(QStringList{"one", "", "three"}),
                                 QVariant(QByteArray("\0\1\2", 3)),
                                 QVariant(Bits({0, 1, 1, 0})),
                                 QVariant(SampleTime),
                                 QVariant()};
    // Indexed by the byte order itself, which works because the two constants are 0 and 1.
    QByteArray written[2];
    for (int order : {BE, LE}) {
        CCdrEncoder encoder(new CCdrBuffer, true, order);
        // Starts the stream at an odd position, so the first variant already needs padding.
        encoder.WriteOctet(3);
        for (const QVariant& v : values) {
            encoder.WriteVariant(v);
            encoder.WriteOctet(0xAA); // keeps the next value off its alignment
        }
        encoder.WriteLongLong(-0x0102030405060708ll);
        ASSERT_FALSE(encoder.HasFailed());
        written[order] = WrittenBytes(*encoder.GetBuffer());

        CCdrDecoder decoder(BufferOf(written[order]), true, order);
        EXPECT_EQ(decoder.ReadOctet(), 3);
        for (const QVariant& v : values) {
            EXPECT_EQ(decoder.ReadVariant(), v) << "order " << order << " type " << v.typeName();
            EXPECT_EQ(decoder.ReadOctet(), 0xAA);
        }
        EXPECT_EQ(decoder.ReadLongLong(), -0x0102030405060708ll);
        EXPECT_FALSE(decoder.HasFailed());
        EXPECT_EQ(decoder.GetBuffer()->GetUnreadSize(), 0u);
    }
    // Padding depends on positions alone, so the sizes agree although the octets differ.
    EXPECT_EQ(written[BE].size(), written[LE].size());
    EXPECT_NE(written[BE], written[LE]);
}

TEST(CdrByteOrder, HostOrderResolvesToLittleEndian)
{
    CCdrEncoder encoder;
    CCdrDecoder decoder;
    // The getter reports the order in effect, not HostOrder, both for a newly made coder and after
    // SetByteOrder.
    EXPECT_EQ(encoder.GetByteOrder(), LE);
    EXPECT_EQ(decoder.GetByteOrder(), LE);
    encoder.SetByteOrder(BE);
    EXPECT_EQ(encoder.GetByteOrder(), BE);
    encoder.SetByteOrder(CCdrEncoder::HostOrder);
    EXPECT_EQ(encoder.GetByteOrder(), LE);

    // The caller owns the clone. It keeps the byte order but has a buffer of its own, so writing
    // to one does not change the other.
    std::unique_ptr<IEncoder> clone(encoder.Clone());
    EXPECT_EQ(clone->GetByteOrder(), LE);
    EXPECT_NE(clone->GetBuffer(), encoder.GetBuffer());
}

TEST(CdrEncoder, RefusesVariantsOfOtherTypes)
{
    // None of these types has a row in the golden table. Near relatives are not converted: a float
    // is refused although a double is accepted, and a QDate although a QDateTime is.
    for (const QVariant& v : {QVariant(qint64(1)), QVariant(1.5f), QVariant(QDate(2020, 1, 1)),
                              QVariant(QVariantList{1}), QVariant(QTime(1, 2))}) {
        // A new encoder for each value, so that one refusal cannot pass for the next.
        CCdrEncoder encoder;
        encoder.WriteVariant(v);
        EXPECT_TRUE(encoder.HasFailed()) << v.typeName();
        // The type is rejected before its tag is written, so a refused variant leaves no stray
        // octets in the buffer.
        EXPECT_EQ(encoder.GetBuffer()->GetWritePosition(), 0u) << v.typeName();
    }
}

TEST(CdrEncoder, LongTextsAreCopiedWhole)
{
    // The two octets of this character, 04 and 16, differ, so a missing or doubled byte swap would
    // change the text. The text alone takes 200000 octets.
    const QString text(100000, QChar(u'\u0416'));
    const QByteArray octets(300000, '\x5a');
    for (int order : {BE, LE}) {
        CCdrEncoder encoder(new CCdrBuffer, true, order);
        encoder.WriteQString(text);
        encoder.WriteByteArray(octets);
        CCdrDecoder decoder(BufferOf(WrittenBytes(*encoder.GetBuffer())), true, order);
        EXPECT_EQ(decoder.ReadQString(), text);
        EXPECT_EQ(decoder.ReadByteArray(), octets);
        EXPECT_FALSE(decoder.HasFailed());
    }
}

namespace
{
// Date-time texts read back exactly as Qt's parser of the same format reads
// them; texts it cannot read give an invalid value without failing the body.
TEST(CdrDateTimeText, ReadsLikeTheFormatParser)
{
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
    // The first four texts are well formed. The others each break something: 2023 has no 29
    // February, month 13, hour 24 and minute 60 are out of range, and the rest have a wrong digit
    // count, separator, letters or missing parts.
    const char* texts[] = {"2024-02-29 13:45:06.789",  "1999-12-31 23:59:59.999",
                           "2000-01-01 00:00:00.000",  "0999-06-15 12:00:00.001",
                           "2023-02-29 10:00:00.000",  "2024-13-01 10:00:00.000",
                           "2024-01-01 24:00:00.000",  "2024-01-01 10:60:00.000",
                           "2024-01-01 10:00:00.0000", "2024-01-01T10:00:00.000",
                           "2024-1-01 10:00:00.000",   "abcd-ef-gh ij:kl:mn.opq",
                           "2024-01-01 10:00:00",      "not a date"};
    for (const char* text : texts) {
        CCdrEncoder encoder;
        encoder.WriteQString(QString::fromLatin1(text));
        // Reads straight from the encoder's buffer, so the encoder must outlive the decoder;
        // declaration order sees to that.
        CCdrDecoder decoder(encoder.GetBuffer(), false, encoder.GetByteOrder());
        const QDateTime value = decoder.ReadDateTime();
        // The C locale keeps the expected value independent of the machine's settings.
        const QDateTime expected = QLocale::c().toDateTime(QString::fromLatin1(text), format);
        EXPECT_EQ(value.isValid(), expected.isValid()) << text;
        EXPECT_EQ(value, expected) << text;
        // Holds for unreadable texts too: the invalid value is still one in local time.
        EXPECT_EQ(value.timeSpec(), Qt::LocalTime) << text;
        // The string itself was sound CDR, so the decoder stays usable for whatever follows a bad
        // date.
        EXPECT_FALSE(decoder.HasFailed()) << text;
    }
}

// Date-times are written as Qt's formatter writes them in the same format, years of other
// lengths and the ends of the day included.
TEST(CdrDateTimeText, WritesLikeTheFormatter)
{
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
    // Years 999, 10000 and -44 do not fill the four-digit field in the usual way. The last two
    // values differ only in their time zone, which the format leaves out: both clock times read
    // 07:08:09.010.
    const QDateTime values[] = {QDateTime(QDate(2024, 2, 29), QTime(13, 45, 6, 789)),
                                QDateTime(QDate(1000, 1, 1), QTime(0, 0)),
                                QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)),
                                QDateTime(QDate(999, 6, 15), QTime(12, 0, 0, 1)),
                                QDateTime(QDate(10000, 1, 2), QTime(3, 4, 5, 6)),
                                QDateTime(QDate(-44, 3, 15), QTime(9, 30)),
                                QDateTime(QDate(2024, 7, 1), QTime(7, 8, 9, 10), Qt::UTC),
                                QDateTime(QDate(2024, 7, 1), QTime(7, 8, 9, 10), Qt::OffsetFromUTC, 5 * 3600)};
    for (const QDateTime& value : values) {
        CCdrEncoder encoder;
        encoder.WriteDateTime(value);
        CCdrDecoder decoder(encoder.GetBuffer(), false, encoder.GetByteOrder());
        // Read back as a plain string, so the written text itself is compared, including texts
        // that might not parse as a date-time again.
        EXPECT_EQ(decoder.ReadQString(), QLocale::c().toString(value, format)) << qPrintable(value.toString());
    }
}
}
}
