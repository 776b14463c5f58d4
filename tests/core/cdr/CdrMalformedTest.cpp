// Bodies the decoder cannot read: every case fails cleanly, without reading
// outside the received data, and the failure lasts.

#include "CdrTestBytes.h"

#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"

#include <gtest/gtest.h>

#include <functional>

namespace CdrMalformedTests
{
// One unreadable body together with the read that has to fail on it. The reads are ones whose
// result can be thrown away, because the test looks only at the decoder's state afterwards.
struct SMalformedCase
{
    // Serves as the last part of the test's name too, so it must be unique in the list and hold
    // only letters, digits and underscores.
    const char* name;
    QByteArray body;
    std::function<void(IDecoder&)> read;
};

// Lets GoogleTest print a failing case by its name instead of dumping the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const SMalformedCase& c)
{
    return os << c.name;
}

class CdrMalformed : public ::testing::TestWithParam<SMalformedCase>
{};

TEST_P(CdrMalformed, FailsAndAnswersDefaultsAfterwards)
{
    const SMalformedCase& c = GetParam();
    // The body lies in memory of exactly its own size, so that a read past
    // its end is seen by the address sanitizer.
    QByteArray body = c.body;
    // body is declared before the decoder and so is destroyed after it; the memory handed to the
    // buffer stays valid for as long as the decoder lives.
    CCdrBuffer* pBuffer = new CCdrBuffer(reinterpret_cast<quint8*>(body.data()), quint32(body.size()));
    CCdrDecoder decoder(pBuffer, true, CCdrDecoder::LittleEndian);
    // Building a decoder is no failure, not even over an empty body, so the failure seen further
    // down comes from the read of the case.
    EXPECT_FALSE(decoder.HasFailed());
    c.read(decoder);
    EXPECT_TRUE(decoder.HasFailed());
    // A refused read must not move the read position past the received octets, however large the
    // count it met.
    EXPECT_LE(pBuffer->GetReadPosition(), pBuffer->GetWritePosition());

    // Some bodies still hold readable octets here: in VariantTagBeyondTable a 7 follows the bad
    // tag, yet ReadLong has to answer 0. The defaults therefore come from the failed state and not
    // from a lack of data.
    EXPECT_EQ(decoder.ReadOctet(), 0);
    EXPECT_EQ(decoder.ReadLong(), 0);
    EXPECT_TRUE(decoder.ReadQString().isEmpty());
    EXPECT_FALSE(decoder.ReadVariant().isValid());
    EXPECT_TRUE(decoder.ReadByteArray().isEmpty());
    EXPECT_TRUE(decoder.HasFailed());
}

// Counts and tags are little-endian. ByteArrayOneTooMany announces 4 octets and holds 3. A QString
// count is in 16-bit units and includes the terminator, so QStringWithoutTerminator announces 2
// units, which is 4 octets, and holds 2. StringListHugeCount announces 65535 entries but holds a
// single empty one. VariantTagLongLong is complete in length, with 4 octets of tag, 4 of padding
// and 8 of value, so it is the tag itself that must be refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CdrMalformed,
    ::testing::Values(
        SMalformedCase{"EmptyBody", QByteArray(), [](IDecoder& d) { d.ReadOctet(); }},
        SMalformedCase{"LongCutShort", Hex("010203"), [](IDecoder& d) { d.ReadLong(); }},
        SMalformedCase{"ShortCutShort", Hex("01"), [](IDecoder& d) { d.ReadUShort(); }},
        SMalformedCase{"AlignmentPassesTheEnd", Hex("41 00"),
                       [](IDecoder& d) {
                           // The octet leaves the position at 1. The long is aligned to 4, which
                           // already lies behind this body of 2 octets, so the padding needs a
                           // bounds check as well as the value.
                           d.ReadOctet();
                           d.ReadLong();
                       }},
        SMalformedCase{"DoubleAfterPadding", Hex("41 00000000000000 00000000"),
                       [](IDecoder& d) {
                           // After the octet, 7 octets of padding lead to position 8. The body
                           // ends at 12, so only 4 of the double's 8 octets are there.
                           d.ReadOctet();
                           d.ReadDouble();
                       }},
        SMalformedCase{"LongLongCutShort", Hex("00000000000000"), [](IDecoder& d) { d.ReadULongLong(); }},
        SMalformedCase{"ByteArrayHugeCount", Hex("ffffffff 0102"), [](IDecoder& d) { d.ReadByteArray(); }},
        SMalformedCase{"ByteArrayOneTooMany", Hex("04000000 010203"), [](IDecoder& d) { d.ReadByteArray(); }},
        SMalformedCase{"QStringCountZero", Hex("00000000 00 000000"), [](IDecoder& d) { d.ReadQString(); }},
        SMalformedCase{"QStringHugeCount", Hex("ffffff7f 6100 00"), [](IDecoder& d) { d.ReadQString(); }},
        SMalformedCase{"QStringLargestCount", Hex("ffffffff 6100 00"), [](IDecoder& d) { d.ReadQString(); }},
        SMalformedCase{"QStringWithoutTerminator", Hex("02000000 6100"), [](IDecoder& d) { d.ReadQString(); }},
        SMalformedCase{"QStringOddOctets", Hex("03000000 610062"), [](IDecoder& d) { d.ReadQString(); }},
        SMalformedCase{"StringCountZero", Hex("00000000 00"), [](IDecoder& d) { d.ReadString(); }},
        SMalformedCase{"StringHugeCount", Hex("ffffffff 61 00"), [](IDecoder& d) { d.ReadString(); }},
        SMalformedCase{"StringListHugeCount", Hex("ffff 0000 01000000 00"), [](IDecoder& d) { d.ReadStringList(); }},
        SMalformedCase{"StringListEntryCountZero", Hex("0100 0000 00000000"), [](IDecoder& d) { d.ReadStringList(); }},
        SMalformedCase{"BitArrayCountZero", Hex("00000000"), [](IDecoder& d) { d.ReadBitArray(); }},
        SMalformedCase{"DateTimeCutShort", Hex("18000000 3200"), [](IDecoder& d) { d.ReadDateTime(); }},
        SMalformedCase{"VariantTagLongLong", Hex("04000000 00000000 0100000000000000"),
                       [](IDecoder& d) { d.ReadVariant(); }},
        SMalformedCase{"VariantTagNegative", Hex("ffffffff 00000000"), [](IDecoder& d) { d.ReadVariant(); }},
        SMalformedCase{"VariantTagBeyondTable", Hex("11000000 07000000"), [](IDecoder& d) { d.ReadVariant(); }},
        SMalformedCase{"VariantUserTag", Hex("7f000000 07000000"), [](IDecoder& d) { d.ReadVariant(); }},
        SMalformedCase{"VariantStringCutShort", Hex("0a000000 05000000 6100"), [](IDecoder& d) { d.ReadVariant(); }},
        SMalformedCase{"VariantDoubleCutShort", Hex("06000000 00000000 0000"), [](IDecoder& d) { d.ReadVariant(); }},
        SMalformedCase{"VariantTagCutShort", Hex("0a00"), [](IDecoder& d) { d.ReadVariant(); }}),
    [](const ::testing::TestParamInfo<SMalformedCase>& info) { return std::string(info.param.name); });

TEST(CdrDecoderFailure, LastsUntilReset)
{
    CCdrDecoder decoder(BufferOf(Hex("11000000 07000000")), true, CCdrDecoder::LittleEndian);
    EXPECT_FALSE(decoder.ReadVariant().isValid());
    ASSERT_TRUE(decoder.HasFailed());
    EXPECT_EQ(decoder.ReadLong(), 0) << "the 7 behind the bad tag is not read";
    // Only the failure is cleared; the read position stays behind the 4 octets of the tag, which
    // is why the next long is the 7.
    decoder.ResetFailure();
    EXPECT_FALSE(decoder.HasFailed());
    EXPECT_EQ(decoder.ReadLong(), 7);
}

TEST(CdrDecoderFailure, NestingDeeperThanTheLimitFails)
{
    CCdrDecoder decoder;
    for (int i = 0; i < IDecoder::MaxNestingDepth; ++i)
        ASSERT_TRUE(decoder.EnterNesting()) << i;
    EXPECT_FALSE(decoder.HasFailed());
    // A refused call is not counted: the depth stays at the limit. Callers must therefore pair
    // LeaveNesting only with an EnterNesting that returned true, or the depth would drop too far.
    EXPECT_FALSE(decoder.EnterNesting());
    EXPECT_TRUE(decoder.HasFailed());
    EXPECT_EQ(decoder.GetNestingDepth(), IDecoder::MaxNestingDepth);
    // Leaving works in the failed state too, so the levels already entered can be unwound after a
    // failure.
    decoder.LeaveNesting();
    EXPECT_EQ(decoder.GetNestingDepth(), IDecoder::MaxNestingDepth - 1);
}
}
