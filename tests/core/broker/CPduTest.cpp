/*
 * Checks the octets of request and reply messages against byte strings written out by hand, so a
 * change in field order, padding or byte order shows up. Requests are built on a transport in
 * memory, compared through their encoder and then sent, which puts the 12-octet message header in
 * front. For the receiving side the bytes are prepared, or taken from what another message sent,
 * and read back through the decoder. The last tests cover sends that must be refused with nothing
 * going out, and a predefined object key.
 */
#include "CFakeGiopServer.h"
#include "CMemoryTransport.h"
#include "GiopBytes.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CKey.h"
#include "core/broker/CPdu.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/procevent/CProcEvent.h"

#include <gtest/gtest.h>

#include <QSize>

namespace
{
using GiopBytes::Le32;

// Copies the encoder's unread octets without moving its read position, so the message can still be
// sent after the comparison. The message header is not part of it.
QByteArray Body(CPdu& pdu)
{
    const CCdrBuffer& buffer = *pdu.GetEncoder().GetBuffer();
    return QByteArray(reinterpret_cast<const char*>(buffer.GetReadPointer()), int(buffer.GetUnreadSize()));
}

// The 36-octet request header of an operation named by a 5-character text (with its zero).
QByteArray RequestHeader(quint32 requestId, quint8 key, const QByteArray& operationWithZero)
{
    // The fields are the count of service contexts, the request id, the response flag with three
    // octets of padding, the key length 1, the key with its padding, and the operation's length
    // and text. The length counts the closing zero, so the caller passes that zero inside the byte
    // array.
    QByteArray header = Hex("00000000") + Le32(requestId) + Hex("01 000000") + Hex("01000000")
                        + QByteArray(1, char(key)) + Hex("000000") + Le32(quint32(operationWithZero.size()))
                        + operationWithZero;
    // Aligns the word that follows to 4 octets. The fields before the text take 24 octets, so
    // "_is_a" with its zero ends at 30 and gets two octets of padding; the last word then brings
    // the header to 36.
    while (header.size() % 4)
        header.append('\0');
    // The last word is the length of an empty principal.
    return header + Hex("00000000");
}
} // namespace

TEST(CPduGolden, IsARequestHeaderOnKeyOneIs36Octets)
{
    CMemoryTransport transport;
    CPdu pdu(CKey(0x01), &transport, "_is_a");
    const QByteArray expected = Hex("00000000") + Le32(quint32(pdu.GetRequestId())) + Hex("01 000000") + Hex("01000000")
                                + Hex("01 000000") + Hex("06000000") + QByteArray("_is_a", 6) + Hex("0000")
                                + Hex("00000000");
    ASSERT_EQ(expected.size(), 36);
    EXPECT_EQ(Body(pdu), expected);

    CProcEvent event;
    ASSERT_TRUE(pdu.Send(event));
    // The length in the message header counts the body alone, so it is 36 although 48 octets go
    // out.
    EXPECT_EQ(transport.sent, Hex("47494F50 01 00 01 00") + Le32(36) + expected);
}

TEST(CPduGolden, IsABodiesOfTheTwoInterfaces)
{
    struct Case
    {
        quint8 key;
        const char* typeId;
        // The body size is the 36 octets of header, 4 for the string length, and the text with its
        // zero. The first type id has 28 characters, which gives 36 + 4 + 29 = 69; the second has
        // 30 and gives 71. Nothing is padded after the string.
        int size;
    };
    for (const Case& c :
         {Case{0x01, "IDL:RemoteSessionManager:1.7", 69}, Case{0x09, "IDL:RemoteSystemManagement:1.2", 71}}) {
        SCOPED_TRACE(c.typeId);
        CMemoryTransport transport;
        CPdu pdu(CKey(c.key), &transport, "_is_a");
        pdu.GetEncoder().WriteString(c.typeId);
        const QByteArray typeId(c.typeId);
        const QByteArray expected = RequestHeader(quint32(pdu.GetRequestId()), c.key, QByteArray("_is_a", 6))
                                    + Le32(quint32(typeId.size() + 1)) + typeId + QByteArray(1, '\0');
        EXPECT_EQ(expected.size(), c.size);
        EXPECT_EQ(Body(pdu), expected);
        CProcEvent event;
        ASSERT_TRUE(pdu.Send(event));
        // The body length sits at offset 8 of the message header, after the magic, the version,
        // the byte order and the message type.
        EXPECT_EQ(transport.sent.mid(8, 4), Le32(quint32(c.size)));
    }
}

TEST(CPduGolden, GetVersionBodyIsTheRequestHeaderAlone)
{
    CMemoryTransport transport;
    CPdu pdu(CKey(0x09), &transport, "GetVersion");
    const QByteArray expected = Hex("00000000") + Le32(quint32(pdu.GetRequestId())) + Hex("01 000000") + Hex("01000000")
                                + Hex("09 000000") + Hex("0b000000") + QByteArray("GetVersion", 11) + Hex("00")
                                + Hex("00000000");
    // The name and its zero take 11 octets and need one of padding: 24 + 12 + 4 = 40.
    ASSERT_EQ(expected.size(), 40);
    EXPECT_EQ(Body(pdu), expected);
}

TEST(CPduGolden, RequestIdsFollowEachOther)
{
    CMemoryTransport transport;
    CPdu first(CKey(0x01), &transport, "_is_a");
    CPdu second(CKey(0x01), &transport, "_is_a");
    // Neither message is sent, so the id must be taken when the message is constructed. Creating
    // another message between these two would break the check.
    EXPECT_EQ(second.GetRequestId(), first.GetRequestId() + 1);
    EXPECT_GE(first.GetRequestId(), 1);
}

// Replies as the instrument sends them: reply header (no contexts, request id, status), results.
TEST(CPduGolden, ReceivesReplyFormsInBothByteOrders)
{
    struct Case
    {
        const char* name;
        int type;
        quint32 status;
        bool little;
    };
    for (const Case& c :
         {Case{"reply", 1, 0, true}, Case{"user exception", 1, 1, true}, Case{"other status", 1, 2, true},
          Case{"accepted", 7, 0, true}, Case{"big-endian reply", 1, 0, false}}) {
        SCOPED_TRACE(c.name);
        CMemoryTransport transport;
        CPdu pdu(CKey(0x01), &transport, "GetVersion");
        const quint32 id = quint32(pdu.GetRequestId());
        // Reversing the four little-endian octets gives the big-endian form, whatever the byte
        // order of the host.
        auto be32 = [](quint32 v) {
            QByteArray b = Le32(v);
            std::reverse(b.begin(), b.end());
            return b;
        };
        auto word = [&](quint32 v) { return c.little ? Le32(v) : be32(v); };
        // Three words of reply header come first, then two result words. The decoder must stand at
        // the first result once Receive returns, so 4 and 33 are read without skipping anything.
        const QByteArray body = word(0) + word(id) + word(c.status) + word(4) + word(33);
        // Octet 6 of the header tells the byte order, 1 for little-endian, and octet 7 the message
        // type. The body length is itself written in the announced order, so the receiver needs
        // the flag before it can read the length.
        transport.incoming = Hex("47494F50 0100") + QByteArray(1, c.little ? 1 : 0) + QByteArray(1, char(c.type))
                             + word(quint32(body.size())) + body;
        CProcEvent event;
        EXPECT_EQ(pdu.Receive(event, 1000, -1), c.type);
        // A reply with an exception status still counts as received: the status is kept for the
        // caller and the event stays unset.
        EXPECT_FALSE(event.IsSet());
        EXPECT_EQ(pdu.GetReplyStatus(), c.status);
        EXPECT_EQ(pdu.GetDecoder().ReadULong(), 4u);
        EXPECT_EQ(pdu.GetDecoder().ReadULong(), 33u);
    }
}

// What the server half sends: the accepted message, an exception reply and a type check answer.
TEST(CPduGolden, ServerRepliesToAReceivedRequest)
{
    CMemoryTransport client;
    CPdu request(CKey(0x14), &client, "GetDiskSpaceStatus");
    CProcEvent event;
    ASSERT_TRUE(request.Send(event));
    const quint32 id = quint32(request.GetRequestId());

    CMemoryTransport server;
    server.incoming = client.sent;
    CPdu received(&server);
    ASSERT_EQ(received.Receive(event, 1000, 3000), CPdu::MSG_REQUEST);
    EXPECT_EQ(received.GetRequestId(), qint32(id));
    EXPECT_EQ(received.GetOperation(), "GetDiskSpaceStatus");
    ASSERT_EQ(received.GetObjectKey().GetLength(), 1u);
    EXPECT_EQ(received.GetObjectKey().GetAt(0), 0x14);

    // A reply built from a received request takes over its request id and goes out on the
    // transport the request came in on, which is why the octets turn up in server.sent.
    CPdu accepted(received, CPdu::MSG_ACCEPTED, 0);
    ASSERT_TRUE(accepted.Send(event));
    EXPECT_EQ(server.sent, Hex("47494F50 01 00 01 07") + Le32(12) + Hex("00000000") + Le32(id) + Hex("00000000"));

    // The transport appends to what it has recorded, so it is emptied to compare one message at a
    // time.
    server.sent.clear();
    CPdu failed(received, CPdu::MSG_REPLY, 0);
    failed.GetEncoder().WriteULong(99);
    // Drops the 99 already encoded and puts status 1 into the reply header. The body is back to
    // its three header words, 12 octets, so no half-written result reaches the client.
    failed.ResetReplyBody(1);
    ASSERT_TRUE(failed.Send(event));
    EXPECT_EQ(server.sent, Hex("47494F50 01 00 01 01") + Le32(12) + Hex("00000000") + Le32(id) + Hex("01000000"));

    server.sent.clear();
    CPdu isA(received, CPdu::MSG_REPLY, 0);
    // A boolean takes one octet and gets no padding at the end of a message, hence the length 12 +
    // 1 = 13.
    isA.GetEncoder().WriteBoolean(true);
    ASSERT_TRUE(isA.Send(event));
    EXPECT_EQ(server.sent, Hex("47494F50 01 00 01 01") + Le32(13) + Hex("00000000") + Le32(id) + Hex("00000000 01"));
}

// Each variable part here has a length that forces padding. The context's 3 octets get one more
// before the id 42, the operation's 2 octets get two more, and so do the principal's 2. If one of
// these gaps were missed, the decoder would not stand on the 77.
TEST(CPduGolden, SkipsServiceContextsAndPrincipalOfARequest)
{
    // A request with one service context and a two-octet principal: the arguments are read
    // from where they start.
    QByteArray body = Hex("01000000") + Hex("07000000") + Le32(3) + Hex("aabbcc") + Hex("00") + Le32(42)
                      + Hex("01 000000") + Le32(1) + Hex("05 000000") + Le32(2) + QByteArray("x", 2) + Hex("0000")
                      + Le32(2) + Hex("eeff") + Hex("0000") + Le32(77);
    CMemoryTransport server;
    server.incoming = CFakeGiopServer::Message(0, body);
    CPdu received(&server);
    CProcEvent event;
    ASSERT_EQ(received.Receive(event, 1000, 1000), CPdu::MSG_REQUEST);
    EXPECT_EQ(received.GetRequestId(), 42);
    EXPECT_EQ(received.GetOperation(), "x");
    EXPECT_EQ(received.GetDecoder().ReadULong(), 77u);
}

TEST(CPduSend, ClosedTransportGives210022)
{
    CMemoryTransport transport;
    transport.open = false;
    CPdu pdu(CKey(0x01), &transport, "_is_a");
    CProcEvent event;
    EXPECT_FALSE(pdu.Send(event));
    EXPECT_EQ(event.GetCode(), BrokerError::TransportClosed);
    EXPECT_TRUE(transport.sent.isEmpty());
}

TEST(CPduSend, BodyThatCouldNotBeEncodedNeverGoesOut)
{
    CMemoryTransport transport;
    CPdu pdu(CKey(0x01), &transport, "Op");
    // The encoder has no form for a QSize and remembers the failure. Send must look at that mark,
    // since the octets encoded so far would otherwise go out as a message that looks valid.
    pdu.GetEncoder().WriteVariant(QVariant::fromValue(QSize(1, 2)));
    ASSERT_TRUE(pdu.GetEncoder().HasFailed());
    CProcEvent event;
    EXPECT_FALSE(pdu.Send(event));
    EXPECT_EQ(event.GetCode(), BrokerError::SendIncomplete);
    EXPECT_TRUE(transport.sent.isEmpty());
}

TEST(ObjectKeys, TheAssayParameterSetManagerHasKeyTen)
{
    EXPECT_EQ(CKey::AssayParameterSetManager().GetLength(), 1u);
    EXPECT_EQ(CKey::AssayParameterSetManager().GetAt(0), 10);
}
