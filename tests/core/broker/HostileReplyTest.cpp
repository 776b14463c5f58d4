// Replies that a broken or hostile peer might send: each must end the call with its code and
// without reading past what arrived. Run these under the sanitizer build as well.

#include "CFakeGiopServer.h"
#include "CReadTimeoutScope.h"
#include "GiopBytes.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/broker/CKey.h"
#include "core/broker/CPdu.h"
#include "core/broker/CRequest.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"
#include "core/procevent/CProcEvent.h"

#include <gtest/gtest.h>

#include <thread>

namespace HostileReplyTests
{
using GiopBytes::Le32;

// Drives a real CRequest against a local CFakeGiopServer whose answers are malformed, cut short or
// slow, and checks how the failure reaches the caller. The table in Cases() feeds one
// parameterized test: each row builds its answer from the id of the request just received, and the
// row's code and two parameters are compared with the event that Invoke filled. Two separate tests
// cover what the table cannot express: results that break only when they are read, after Invoke
// has succeeded, and a peer that keeps sending but too slowly.
struct HostileCase
{
    const char* name;
    // The bytes sent in answer to the request with the given id; the connection then closes.
    std::function<QByteArray(int requestId)> answer;
    // Also decides the expected event type: MalformedMessage rows expect INFO, the others ERROR.
    int code;
    // Both parameters are compared as text, so an empty variant matches an empty string.
    // PeerClosed rows give the octets that arrived and the octets awaited for the part being read:
    // a header cut after 5 of its 12 octets gives 5 and 12.
    QVariant p1;
    QVariant p2;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

const QVariant PeerText = QStringLiteral("inet::0");

// clang-format off
std::vector<HostileCase> Cases()
{
    // Offsets follow the 12-octet GIOP header: magic at 0 to 3, version at 4 and 5, byte order at
    // 6, message type at 7, body size at 8 to 11. The size limit is pinned from both sides:
    // 0x20000001 is refused as malformed, while 0x20000000 is accepted and fails only because the
    // peer closes after 16 octets. BodyCutShort announces 100 octets and sends 4 + 4 + 2, hence 10
    // and 100.
    return {
        {"WrongMagic", [](int id) { return CFakeGiopServer::Reply(id, 0).replace(3, 1, "X"); }, BrokerError::MalformedMessage, PeerText, {}},
        {"Version11", [](int id) { return CFakeGiopServer::Reply(id, 0).replace(5, 1, "\x01"); }, BrokerError::MalformedMessage, PeerText, {}},
        {"Version20", [](int id) { return CFakeGiopServer::Reply(id, 0).replace(4, 1, "\x02"); }, BrokerError::MalformedMessage, PeerText, {}},
        {"MessageType5", [](int id) { return CFakeGiopServer::Reply(id, 0, {}, 5); }, BrokerError::MalformedMessage, PeerText, {}},
        {"OversizedBody", [](int) { return Hex("47494F50 0100 01 01") + Le32(0x20000001); }, BrokerError::MalformedMessage, PeerText, {}},
        {"OversizedBigEndian", [](int) { return Hex("47494F50 0100 00 01 20000001"); }, BrokerError::MalformedMessage, PeerText, {}},
        {"HeaderCutShort", [](int id) { return CFakeGiopServer::Reply(id, 0).left(5); }, BrokerError::PeerClosed, 5, 12},
        {"NoAnswerAtAll", [](int) { return QByteArray(); }, BrokerError::PeerClosed, 0, 12},
        {"BodyCutShort", [](int id) { return Hex("47494F50 0100 01 01") + Le32(100) + Hex("00000000") + Le32(quint32(id)) + Hex("0000"); },
         BrokerError::PeerClosed, 10, 100},
        {"LargestBodyAnnouncedNotSent", [](int) { return Hex("47494F50 0100 01 01") + Le32(0x20000000) + QByteArray(16, '\0'); },
         BrokerError::PeerClosed, 16, 0x20000000},
        {"WrongRequestId", [](int id) { return CFakeGiopServer::Reply(id + 1000, 0); }, BrokerError::MalformedMessage, PeerText, {}},
        {"AcceptedWithWrongRequestId", [](int id) { return CFakeGiopServer::Reply(id + 1, 0, {}, CPdu::MSG_ACCEPTED); },
         BrokerError::MalformedMessage, PeerText, {}},
        {"AcceptedThenGarbage", [](int id) { return CFakeGiopServer::Reply(id, 0, {}, CPdu::MSG_ACCEPTED) + QByteArray("HTTP/1.0 200 OK\r\n\r\n"); },
         BrokerError::MalformedMessage, PeerText, {}},
        {"AcceptedThenClosed", [](int id) { return CFakeGiopServer::Reply(id, 0, {}, CPdu::MSG_ACCEPTED); }, BrokerError::PeerClosed, 0, 12},
        {"ReplyHeaderCutShort", [](int) { return CFakeGiopServer::Message(1, Hex("00000000")); }, BrokerError::MalformedMessage, PeerText, {}},
        {"EmptyBody", [](int) { return CFakeGiopServer::Message(1, QByteArray()); }, BrokerError::MalformedMessage, PeerText, {}},
        {"EndlessServiceContexts", [](int id) { return CFakeGiopServer::Message(1, Hex("ffffffff 01000000 ffffff7f") + Le32(quint32(id))); },
         BrokerError::MalformedMessage, PeerText, {}},
        {"RequestInsteadOfReply",
         [](int id) {
             // The id matches the call, so only message type 0 tells this from a reply.
             return CFakeGiopServer::Message(0, Hex("00000000") + Le32(quint32(id)) + Hex("01000000 01000000 01000000 02000000 78000000 00000000"));
         },
         BrokerError::MalformedMessage, PeerText, {}},
    };
}
// clang-format on

class HostileReply : public ::testing::TestWithParam<HostileCase>
{};

TEST_P(HostileReply, FailsWithItsCode)
{
    const HostileCase& c = GetParam();
    // The answer is built inside the handler because most rows need the id, which is known only
    // once the request has arrived.
    CFakeGiopServer server([&c](int socket, const CFakeGiopServer::Request& request) {
        CFakeGiopServer::SendAll(socket, c.answer(request.requestId));
    });
    CReadTimeoutScope timeout(3000);
    CRequest request(CInetAddress("127.0.0.1", server.GetPort()), CKey(0x01), "GetVersion");
    CProcEvent event;
    EXPECT_FALSE(request.Invoke(event));
    EXPECT_EQ(event.GetCode(), c.code);
    EXPECT_EQ(event.GetType(), c.code == BrokerError::MalformedMessage ? INFO : ERROR);
    EXPECT_EQ(event.GetParameter(0).toString(), c.p1.toString());
    EXPECT_EQ(event.GetParameter(1).toString(), c.p2.toString());
    // Nothing was reserved at the size the peer announced.
    EXPECT_LT(request.GetDecoder()->GetBuffer()->GetCapacity(), 1u << 20);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileReply, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique in the table.
                             return std::string(info.param.name);
                         });

// A reply whose header is sound but whose results cannot be decoded.
TEST(HostileReplyResults, UndecodableResultsGive210016)
{
    CFakeGiopServer server([](int socket, const CFakeGiopServer::Request& request) {
        // The result is a string length of 0x7fffffff with no text behind it.
        CFakeGiopServer::SendAll(
            socket, CFakeGiopServer::Reply(request.requestId, 0, [](IEncoder& e) { e.WriteULong(0x7fffffff); }));
    });
    CRequest request(CInetAddress("127.0.0.1", server.GetPort()), CKey(0x01), "Op");
    CProcEvent event;
    ASSERT_TRUE(request.Invoke(event));
    // A failed read yields an empty string and no error of its own, so CheckReply has to be called
    // after the reads to learn of it.
    EXPECT_TRUE(request.ReadQString().isEmpty());
    EXPECT_FALSE(request.CheckReply(event));
    EXPECT_EQ(event.GetCode(), BrokerError::MalformedMessage);
    EXPECT_EQ(event.GetType(), INFO);
}

// A peer that trickles a large body in, far more slowly than the caller will wait.
TEST(HostileReplyResults, TricklingPeerIsBoundedByTheDeadline)
{
    // Declared before the server, whose handler holds a reference to it, so that it is destroyed
    // after the server.
    std::atomic<bool> done{false};
    CFakeGiopServer server([&done](int socket, const CFakeGiopServer::Request&) {
        CFakeGiopServer::SendAll(socket, Hex("47494F50 0100 01 01") + Le32(1000));
        // At one octet per 20 ms the loop lasts about 2 seconds and delivers 100 of the 1000
        // announced octets, so the body is never complete.
        for (int i = 0; i < 100 && !done; ++i) {
            CFakeGiopServer::SendAll(socket, QByteArray(1, '\0'));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    CReadTimeoutScope timeout(1000);
    CRequest request(CInetAddress("127.0.0.1", server.GetPort()), CKey(0x01), "Op");
    // The timer runs from its construction, so the 300 ms cover the whole call, however often a
    // new octet arrives.
    request.SetDeadline(QDeadlineTimer(300));
    CProcEvent event;
    EXPECT_FALSE(request.Invoke(event));
    // Ends the handler's loop early instead of letting it trickle on.
    done = true;
    EXPECT_EQ(event.GetCode(), BrokerError::TimedOut);
}
}
