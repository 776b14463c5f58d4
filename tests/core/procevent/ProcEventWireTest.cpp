// The wire form of process events: golden octets, round trips and records
// that cannot be read.

#include "ProcEventTestSupport.h"
#include "tests/core/cdr/CdrTestBytes.h"
#include "tests/support/CLocalZone.h"

#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"

#include <QBitArray>
#include <QLocale>

namespace
{
// Writes the event into a new buffer and answers the octets written. A failed encoder is reported
// but does not stop the test, so the result may then be incomplete.
QByteArray Marshalled(const CProcEvent& event, int order = CCdrEncoder::LittleEndian)
{
    CCdrEncoder encoder(new CCdrBuffer, true, order);
    event.Marshal(&encoder);
    EXPECT_FALSE(encoder.HasFailed());
    return WrittenBytes(*encoder.GetBuffer());
}

// Unmarshals the octets (held in memory of exactly their size) into event;
// answers whether the decoder succeeded and consumed every octet.
bool Unmarshal(const QByteArray& octets, CProcEvent& event, int order = CCdrDecoder::LittleEndian)
{
    // The decoder works directly on this array, which is declared first and so outlives it.
    // Calling data() detaches it from the caller's octets.
    QByteArray body = octets;
    CCdrDecoder decoder(new CCdrBuffer(reinterpret_cast<quint8*>(body.data()), quint32(body.size())), true, order);
    event.Unmarshal(&decoder);
    // Left-over octets count as failure too; otherwise a reader that skipped a field at the end
    // would go unnoticed.
    return !decoder.HasFailed() && decoder.GetBuffer()->GetUnreadSize() == 0;
}

// Puts a zero octet behind each character, which is right for plain ASCII only. No terminator is
// added, so the expected records have to spell it out.
QByteArray Utf16Le(const char* text)
{
    QByteArray octets;
    for (const char* p = text; *p; ++p) {
        octets += *p;
        octets += '\0';
    }
    return octets;
}

// Fills the fields with values that differ from the defaults, including negative numbers, a
// non-ASCII sample name and a nested event, so that a lost or swapped field shows up.
CProcEvent RichEvent()
{
    CProcEvent inner(2150, WARNING, QStringList{"x", "y"}, QVariant(), QVariant(), QBitArray(3, true));
    inner.SetContext(3, QStringLiteral("inner sample"), QString(), QString(), QStringLiteral("inner cmd"));
    inner.SetTime(QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9, 10)));
    inner.AddContainer(QStringLiteral("slot 1"));

    CProcEvent event(210004, USER_INTERVENTION, 42, ProcEventToVariant(inner), 2.75,
                     QDateTime(QDate(2021, 1, 1), QTime(0, 0, 0, 1)));
    // Repeats the constructor's values and adds detail and containers. It has to come before the
    // setters below, because it sets the status back to arising and stamps a new time.
    event.SetWithDetail(210004, USER_INTERVENTION, 77, 42, ProcEventToVariant(inner), 2.75,
                        QDateTime(QDate(2021, 1, 1), QTime(0, 0, 0, 1)), {"A1", "B2"});
    event.SetContext(-9, QStringLiteral("S\u00e4mple"), QStringLiteral("c1"), QStringLiteral("c2"),
                     QStringLiteral("Pipette"));
    event.SetStatus(QUITTED);
    event.SetOrigin(AS);
    event.SetTime(QDateTime(QDate(2022, 12, 24), QTime(18, 30, 15, 999)));
    event.SetNumber1(123456);
    event.SetText1(QStringLiteral("text one"));
    event.SetNumber2(-2);
    event.SetNote(QStringLiteral("local note"));
    return event;
}

TEST(ProcEventWire, ResetEventGoldenOctets)
{
    // Starting from a filled event rather than a new one also shows that Reset leaves nothing
    // behind in the record. The time is then fixed, since Reset stamps the current one.
    CProcEvent event = RichEvent();
    event.Reset();
    event.SetTime(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6)));
    // Numbers are aligned to their own size, counted from the start of the record: the time ends
    // at offset 59, so one padding octet brings the batch to 60. A string count includes the
    // terminator: 0x18 = 24 for the 23 characters of the time, and 1 for an empty string. The
    // sample then starts at 64, the code at 96 and the parameter count at 100; the tests below
    // patch octets at such offsets.
    const QByteArray expected = Hex("0000 0000 0100 0000") // type status origin detail
                                + Hex("18000000") + Utf16Le("2024-01-02 03:04:05.006") + Hex("00")    // time
                                + Hex("00 00000000")                                                  // batch
                                + Hex("01000000 00 000000")                                           // sample
                                + Hex("01000000 00 000000")                                           // context 1
                                + Hex("01000000 00 000000")                                           // context 2
                                + Hex("01000000 00 000000")                                           // command
                                + Hex("00000000")                                                     // code
                                + Hex("0400")                                                         // parameter count
                                + Hex("0000 00000000")                                                // kind 0, invalid
                                + Hex("0000 0000 00000000")                                           // (padded to 4)
                                + Hex("0000 0000 00000000") + Hex("0000 0000 00000000") + Hex("0000") // containers
                                + Hex("0000 ffffffff")                                                // number 1
                                + Hex("01000000 00")                                                  // text 1
                                + Hex("000000 ffffffff");                                             // number 2
    // Both sides are compared as hex text, which keeps a failure message readable.
    EXPECT_EQ(HexText(Marshalled(event)), HexText(expected));
}

TEST(ProcEventWire, RoundTripWithNestedEventInEitherByteOrder)
{
    const CProcEvent sent = RichEvent();
    for (int order : {CCdrEncoder::BigEndian, CCdrEncoder::LittleEndian}) {
        CProcEvent received;
        // A note set on the receiver beforehand must survive, and the sender's "local note" must
        // not replace it.
        received.SetNote(QStringLiteral("mine"));
        ASSERT_TRUE(Unmarshal(Marshalled(sent, order), received, order)) << order;
        ExpectSameWireContent(sent, received);
        EXPECT_EQ(received.GetNote(), QStringLiteral("mine")) << "the note never travels";
        ASSERT_EQ(received.GetParameterObject(1)->GetKind(), IVariantType::KindProcEvent);
        const CProcEvent nested = ProcEventFromVariant(received.GetParameter(1));
        EXPECT_EQ(nested.GetCode(), 2150);
        // The text is built from the received nested event. No catalogue is installed here, so the
        // code appears as digits, followed by the container as slot.
        EXPECT_EQ(nested.GetMessageText(0), QStringLiteral("2150 (Slot(s): slot 1)"));
    }
}

// Type, status, origin and detail are held as int but written in 16 bits. The low half is kept and
// its top bit becomes the sign: 40000 arrives as -25536, while 70000 loses 65536 and arrives as
// 4464.
TEST(ProcEventWire, SixteenBitFieldsAreSignExtended)
{
    const struct
    {
        int sent;
        int received;
    } cases[] = {{0, 0}, {4, 4}, {-1, -1}, {32767, 32767}, {40000, 40000 - 65536}, {70000, 70000 - 65536}};
    for (const auto& c : cases) {
        CProcEvent event;
        event.SetType(c.sent);
        event.SetStatus(c.sent);
        event.SetOrigin(c.sent);
        event.SetDetail(c.sent);
        CProcEvent received;
        ASSERT_TRUE(Unmarshal(Marshalled(event), received));
        EXPECT_EQ(received.GetType(), c.received) << c.sent;
        EXPECT_EQ(received.GetStatus(), c.received) << c.sent;
        EXPECT_EQ(received.GetOrigin(), c.received) << c.sent;
        EXPECT_EQ(received.GetDetail(), c.received) << c.sent;
    }
}

TEST(ProcEventWire, NonPositiveParameterCountReadsNoParameters)
{
    CProcEvent event;
    // Without parameters the container count follows the parameter count directly. Changing 0 to
    // -1 therefore leaves the rest of the record readable, provided that the reader takes no
    // parameters.
    event.ClearParameters();
    QByteArray octets = Marshalled(event);
    // The count lies behind the code; set it to -1.
    const qsizetype countOffset = octets.indexOf(Hex("0000"), 100);
    // The search starts at 100 and must hit at once; this guards the fixed offsets below against a
    // change of the layout.
    ASSERT_EQ(countOffset, 100);
    octets[100] = '\xff';
    octets[101] = '\xff';
    CProcEvent received;
    ASSERT_TRUE(Unmarshal(octets, received));
    // The receiver had four empty parameters before; they are replaced by none, although the count
    // still answers 4.
    EXPECT_EQ(received.GetParameterObject(0), nullptr);
    EXPECT_FALSE(received.GetParameter(0).isValid());
    EXPECT_EQ(received.GetParameterCount(), 4);
}

// Builds an event with the given number of events nested below it. The outermost one is not
// counted, so Chain(0) has only a text parameter.
CProcEvent Chain(int nestedLevels)
{
    CProcEvent event(1, ERROR, QStringLiteral("bottom"));
    for (int i = 0; i < nestedLevels; ++i)
        event = CProcEvent(1, ERROR, ProcEventToVariant(event));
    return event;
}

// This is the deepest record that must still be accepted; one level more is among the malformed
// records below.
TEST(ProcEventWire, NestingUpToEightLevelsIsRead)
{
    const CProcEvent sent = Chain(IDecoder::MaxNestingDepth);
    CProcEvent received;
    ASSERT_TRUE(Unmarshal(Marshalled(sent), received));
    ExpectSameWireContent(sent, received);
}

// Records the decoder cannot read: the decoder fails and the event keeps
// what it held before.
TEST(ProcEventWire, MalformedRecordsFailAndLeaveTheEventAlone)
{
    const QByteArray valid = Marshalled(RichEvent());
    // The two octets at 100 hold the parameter count in little-endian order, so ff 7f means 32767
    // parameters, far more than the record contains.
    QByteArray hugeCount = Marshalled(CProcEvent(5, INFO));
    hugeCount[100] = '\xff';
    hugeCount[101] = '\x7f';
    // Behind the count at 100 and the kind at 102 lies the tag of the first parameter at 104. The
    // assertion makes sure that the patch hits the tag.
    QByteArray unknownTag = Marshalled(CProcEvent(5, INFO, 1));
    ASSERT_EQ(unknownTag.mid(104, 4), Hex("02000000")); // first parameter's tag (Int)
    unknownTag[104] = '\x05';                           // ULongLong: not on the wire
    // Even an empty string has count 1 for its terminator, so a count of 0 is not a valid string.
    QByteArray zeroStringCount = Marshalled(CProcEvent(5, INFO));
    ASSERT_EQ(zeroStringCount.mid(64, 4), Hex("01000000")); // count of the sample
    zeroStringCount[64] = '\0';

    struct
    {
        std::string name;
        QByteArray octets;
    } cases[] = {
        {"huge parameter count", hugeCount},
        {"unknown variant tag", unknownTag},
        {"string count 0", zeroStringCount},
        {"nesting deeper than eight", Marshalled(Chain(IDecoder::MaxNestingDepth + 1))},
        {"nesting far too deep", Marshalled(Chain(40))},
    };
    std::vector<std::pair<std::string, QByteArray>> all;
    for (const auto& c : cases)
        all.emplace_back(c.name, c.octets);
    // Cuts the valid record at each possible length, the empty one included. It ends with a
    // four-octet number, so even a single missing octet takes away part of a required field.
    for (qsizetype length = 0; length < valid.size(); ++length)
        all.emplace_back("cut to " + std::to_string(length), valid.left(length));

    for (const auto& [name, octets] : all) {
        CProcEvent event(99, WARNING, QStringLiteral("before"));
        event.SetNote(QStringLiteral("note"));
        // The copy is the reference for the comparison: a failure late in the record must not
        // leave the event partly overwritten by fields that were already read.
        const CProcEvent before = event;
        EXPECT_FALSE(Unmarshal(octets, event)) << name;
        ExpectSameWireContent(before, event, name);
        EXPECT_EQ(event.GetNote(), QStringLiteral("note")) << name;
    }
}
}

// The time travels as its local date and time: a stamped event writes the local time GetTime
// answers, and a received time reads as the decoder's local time and goes back out unchanged,
// around clock changes too.
TEST(ProcEventWire, TimesTravelAsTheirLocalDateAndTime)
{
    // The zone object is created first and stays until the end of the test, so that the stamp, its
    // text and the decoded times refer to the same zone.
    const CLocalZone zone(CLocalZone::CentralEurope);
    const CProcEvent stamped(5, INFO);
    const QByteArray octets = Marshalled(stamped);
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
    // The time text starts at offset 12, behind four 16-bit fields and the string count, and takes
    // 23 characters of two octets each.
    EXPECT_EQ(octets.mid(12, 46), Utf16Le(qPrintable(QLocale::c().toString(stamped.GetTime(), format))));

    // Winter, summer, a time the clock skips, a time it passes twice.
    for (const char* text :
         {"2024-01-15 12:00:00.001", "2024-07-01 23:59:59.999", "2024-03-31 02:30:00.000", "2024-10-27 02:30:00.000"}) {
        // Building the time as UTC lets 02:30 on the day of the spring change exist; a local time
        // of that value has no valid counterpart. The check below shows that the date and time go
        // out as given, without conversion.
        CProcEvent sent(5, INFO);
        sent.SetTime(QDateTime(QDate::fromString(QString::fromLatin1(text).left(10), Qt::ISODate),
                               QTime::fromString(QString::fromLatin1(text).mid(11), QStringLiteral("HH:mm:ss.zzz")),
                               Qt::UTC));
        const QByteArray wire = Marshalled(sent);
        ASSERT_EQ(wire.mid(12, 46), Utf16Le(text)) << text;

        CProcEvent received;
        ASSERT_TRUE(Unmarshal(wire, received)) << text;
        // Decodes the same record by hand as a reference: two 32-bit reads step over the four
        // 16-bit fields, and the next value is the time.
        QByteArray body = wire;
        CCdrDecoder decoder(new CCdrBuffer(reinterpret_cast<quint8*>(body.data()), quint32(body.size())), true,
                            CCdrDecoder::LittleEndian);
        decoder.ReadULong();
        decoder.ReadULong();
        const QDateTime decoded = decoder.ReadDateTime();
        EXPECT_EQ(received.GetTime(), decoded) << text;
        EXPECT_EQ(received.GetTime().timeSpec(), Qt::LocalTime) << text;
        EXPECT_EQ(received.GetTime().date(), decoded.date()) << text;
        EXPECT_EQ(received.GetTime().time(), decoded.time()) << text;
        const CProcEvent copy = received;
        EXPECT_EQ(copy.GetTime(), decoded) << text;
        // Sending the received event again must give the original octets, also for the skipped and
        // the repeated time, so forwarding an event does not move its time.
        EXPECT_EQ(Marshalled(copy), wire) << text;
        received.SetTime(decoded);
        EXPECT_EQ(received.GetTime().timeSpec(), Qt::LocalTime) << text;
    }
}
