// The typed network stream and its data stream forms of QTime and QDateTime.

#include "CdrTestBytes.h"

#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"
#include "core/cdr/CNetStream.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace NetStreamTests
{
const QDate SampleDate(2024, 2, 29);         // Julian day 2460370 = 0x00258ad2
const QTime SampleTimeOfDay(13, 45, 6, 789); // 49506789 ms = 0x02f369e5

// Runs the given writes on a stream over a fresh little-endian encoder and returns the octets.
// They are copied out of the buffer, so the result outlives the encoder.
QByteArray Write(const std::function<void(INetStream&)>& write)
{
    CCdrEncoder encoder(new CCdrBuffer, true, CCdrEncoder::LittleEndian);
    CNetStream stream(&encoder);
    write(stream);
    return WrittenBytes(*encoder.GetBuffer());
}

// A date-time, the octets it must become and the value these octets must give again. The last is
// kept apart from the first because a value with a UTC offset comes back as plain UTC.
struct SDateTimeCase
{
    const char* name;
    QDateTime value;
    QByteArray octets;
    QDateTime readBack;
};

std::ostream& operator<<(std::ostream& os, const SDateTimeCase& c)
{
    return os << c.name;
}

class NetStreamDateTime : public ::testing::TestWithParam<SDateTimeCase>
{};

// The date-time travels as a counted octet sequence. The count 9 is little-endian like other coder
// values, while the content is big-endian: 4 octets of Julian day, 4 of milliseconds since
// midnight and 1 for the time spec, 0 for local and 1 for UTC.
TEST_P(NetStreamDateTime, TravelsAsTheVersion9DataStreamForm)
{
    const SDateTimeCase& c = GetParam();
    const QByteArray octets = Write([&](INetStream& s) { s << c.value; });
    EXPECT_EQ(HexText(octets), HexText(c.octets));

    CCdrDecoder decoder(BufferOf(octets), true, CCdrDecoder::LittleEndian);
    CNetStream stream(&decoder);
    // Starts as a real moment, so that a read which leaves the value untouched shows up, above all
    // in the Null case.
    QDateTime value = QDateTime::currentDateTime();
    stream >> value;
    EXPECT_FALSE(decoder.HasFailed());
    EXPECT_EQ(value.isNull(), c.readBack.isNull());
    EXPECT_EQ(value, c.readBack);
    // QDateTime compares moments, so a local and a UTC value can be equal; the time spec needs its
    // own check.
    EXPECT_EQ(value.timeSpec(), c.readBack.timeSpec());
}

// In OffsetBecomesUtc, 13:45:06.789 at an offset of 3600 s is 12:45:06.789 UTC, so 49506789 ms
// becomes 45906789 ms = 0x02bc7b65. Null has day 0 and all bits set in the milliseconds, because 0
// there would mean midnight.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetStreamDateTime,
    ::testing::Values(SDateTimeCase{"Local", QDateTime(SampleDate, SampleTimeOfDay),
                                    Hex("09000000 00258ad2 02f369e5 00"), QDateTime(SampleDate, SampleTimeOfDay)},
                      SDateTimeCase{"Utc", QDateTime(SampleDate, SampleTimeOfDay, Qt::UTC),
                                    Hex("09000000 00258ad2 02f369e5 01"),
                                    QDateTime(SampleDate, SampleTimeOfDay, Qt::UTC)},
                      SDateTimeCase{"OffsetBecomesUtc", QDateTime(SampleDate, SampleTimeOfDay, Qt::OffsetFromUTC, 3600),
                                    Hex("09000000 00258ad2 02bc7b65 01"),
                                    QDateTime(SampleDate, QTime(12, 45, 6, 789), Qt::UTC)},
                      SDateTimeCase{"Null", QDateTime(), Hex("09000000 00000000 ffffffff 00"), QDateTime()}),
    [](const ::testing::TestParamInfo<SDateTimeCase>& info) { return std::string(info.param.name); });

TEST(NetStream, TimeIsFourBigEndianOctets)
{
    // Midnight and the null time must stay distinct: midnight is 0 ms and a valid time, the null
    // time has all bits set.
    const struct
    {
        QTime value;
        const char* hex;
    } cases[] = {{SampleTimeOfDay, "04000000 02f369e5"},
                 {QTime(0, 0), "04000000 00000000"},
                 {QTime(), "04000000 ffffffff"}};
    for (const auto& c : cases) {
        const QByteArray octets = Write([&](INetStream& s) { s << c.value; });
        EXPECT_EQ(HexText(octets), HexText(Hex(c.hex)));
        CCdrDecoder decoder(BufferOf(octets), true, CCdrDecoder::LittleEndian);
        CNetStream stream(&decoder);
        // Neither null nor one of the expected times, so a read that stores nothing is noticed.
        QTime value(1, 1);
        stream >> value;
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(value.isNull(), c.value.isNull());
    }
}

TEST(NetStream, OtherTypesUseTheCoderForms)
{
    // The order of the values leaves no padding between them: the text starts at 16, the byte
    // array at 24 and its two octets end at 30, then bool and char fill 30 and 31 so that the
    // double falls on 32. The text's count of 2 includes its terminator, while the byte array's
    // count of 2 is just its content. Changing the order may add padding octets to the expected
    // text.
    const QByteArray octets = Write([](INetStream& s) {
        s << quint64(1) << qint64(-1) << QStringLiteral("a") << QByteArray("bc") << true << 'd' << 0.5 << quint16(2)
          << qint16(-2) << quint32(3) << qint32(-3);
    });
    EXPECT_EQ(HexText(octets), HexText(Hex("0100000000000000 ffffffffffffffff 02000000 6100 00 00 02000000 6263"
                                           " 01 64 000000000000e03f 0200 feff 03000000 fdffffff")));

    CCdrDecoder decoder(BufferOf(octets), true, CCdrDecoder::LittleEndian);
    CNetStream stream(&decoder);
    // The start values differ from the expected ones, so a skipped read is seen. The octets carry
    // no type marks, so the reads must follow the order and the widths of the writes.
    quint64 u64 = 0;
    qint64 i64 = 0;
    QString text;
    QByteArray bytes;
    bool flag = false;
    char c = 0;
    double d = 0;
    quint16 u16 = 0;
    qint16 i16 = 0;
    quint32 u32 = 0;
    qint32 i32 = 0;
    stream >> u64 >> i64 >> text >> bytes >> flag >> c >> d >> u16 >> i16 >> u32 >> i32;
    EXPECT_EQ(u64, 1u);
    EXPECT_EQ(i64, -1);
    EXPECT_EQ(text, QStringLiteral("a"));
    EXPECT_EQ(bytes, QByteArray("bc"));
    EXPECT_TRUE(flag);
    EXPECT_EQ(c, 'd');
    EXPECT_EQ(d, 0.5);
    EXPECT_EQ(u16, 2);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(u32, 3u);
    EXPECT_EQ(i32, -3);
    EXPECT_FALSE(decoder.HasFailed());
}

TEST(NetStream, AbsentDirectionDoesNothing)
{
    CCdrDecoder decoder(BufferOf(Hex("05000000")), true, CCdrDecoder::LittleEndian);
    CNetStream reader(&decoder);
    // Writing to a stream that has only a decoder must leave the received body alone: its write
    // position stays at the 4 octets it was filled with.
    reader << qint32(9) << QStringLiteral("ignored");
    EXPECT_EQ(decoder.GetBuffer()->GetWritePosition(), 4u);

    CCdrEncoder encoder;
    CNetStream writer(&encoder);
    qint32 value = 42;
    // Reading from a stream that has only an encoder leaves the target as it was, so callers keep
    // their own start value.
    writer >> value;
    EXPECT_EQ(value, 42);
}

TEST(NetStream, ShortDateTimeSequenceFailsTheDecoder)
{
    // The counts agree with the octets present, so the sequence itself is whole and only its
    // content is too short: 3 octets, and 8, one less than the 9 a date-time needs.
    for (const char* hex : {"03000000 000000", "08000000 0000000000000000"}) {
        CCdrDecoder decoder(BufferOf(Hex(hex)), true, CCdrDecoder::LittleEndian);
        CNetStream stream(&decoder);
        QDateTime value = QDateTime::currentDateTime();
        stream >> value;
        EXPECT_TRUE(decoder.HasFailed()) << hex;
        // On failure the target becomes null; it neither keeps its earlier value nor holds a
        // half-read one.
        EXPECT_TRUE(value.isNull()) << hex;
    }
    // The same rule for a time: 2 octets where 4 are needed.
    CCdrDecoder decoder(BufferOf(Hex("02000000 0000")), true, CCdrDecoder::LittleEndian);
    CNetStream stream(&decoder);
    QTime time(1, 1);
    stream >> time;
    EXPECT_TRUE(decoder.HasFailed());
    EXPECT_TRUE(time.isNull());
}
}
