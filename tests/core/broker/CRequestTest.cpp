/*
 * Runs whole calls over the loopback interface, from building a request to reading its results,
 * against a fake server whose handler decides what is answered and when. Many tests are about
 * time: the read time-out, the longer wait after an accepted message, the deadline, the call
 * time-out of stubs and the stop request each have to end a wait, or leave it alone. The pauses
 * and limits are chosen together so that one cause can explain the outcome, so change them
 * together. Time-outs and the stop request are state of the whole program, and a test that changes
 * them must put them back.
 */
#include "CFakeGiopServer.h"
#include "CReadTimeoutScope.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/broker/CKey.h"
#include "core/broker/CObject.h"
#include "core/broker/CObjectRef.h"
#include "core/broker/CPdu.h"
#include "core/broker/CRequest.h"
#include "core/cdr/IEncoder.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "platform/process/CMiddlewareSettings.h"
#include "platform/process/CStopRequest.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
void Pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Makes a handler that sends one normal reply, status 0, with the number as its result. The number
// is captured by value because the handler runs after this function has returned.
CFakeGiopServer::Handler AnswerULong(quint32 value)
{
    return [value](int socket, const CFakeGiopServer::Request& request) {
        CFakeGiopServer::SendAll(
            socket, CFakeGiopServer::Reply(request.requestId, 0, [value](IEncoder& e) { e.WriteULong(value); }));
    };
}

// Gives the tests an object with a reference to the local server, so that CreateRequest can be
// used. Its key 0x05 is what the server must see in the request.
class CTestObject : public CObject
{
public:
    explicit CTestObject(int port)
    {
        SetObjectRef(new CObjectRef("IDL:Test:1.0", CInetAddress("127.0.0.1", port), CKey(0x05)));
    }
};
} // namespace

TEST(CRequest, ReplyIsReadAfterTheConnectionClosed)
{
    CFakeGiopServer server(AnswerULong(4711));
    CReadTimeoutScope timeout(5000);
    CTestObject object(server.GetPort());
    CRequestPtr request(object.CreateRequest("Answer"));
    CProcEvent event(1, ERROR);
    ASSERT_TRUE(request->Invoke(event));
    EXPECT_FALSE(event.IsSet());
    EXPECT_FALSE(request->IsException());
    // Invoke has already returned, so the results come from the reply it stored. CheckReply
    // follows the reads, because it can judge them only once they are made.
    EXPECT_EQ(request->ReadULong(), 4711u);
    EXPECT_TRUE(request->CheckReply(event));
    ASSERT_EQ(server.GetRequests().size(), 1u);
    EXPECT_EQ(server.GetRequests()[0].key, std::vector<unsigned char>{0x05});
}

TEST(CRequest, WritesNumbersAndOctetSequencesAndReadsAnOctetSequence)
{
    CFakeGiopServer server([](int socket, const CFakeGiopServer::Request& request) {
        CFakeGiopServer::SendAll(socket, CFakeGiopServer::Reply(request.requestId, 0, [](IEncoder& e) {
                                     // The size is given because the data starts with a zero
                                     // octet; built from the text alone, the array would be empty.
                                     e.WriteByteArray(QByteArray("\0\1zip", 5));
                                 }));
    });
    CReadTimeoutScope timeout(5000);
    CTestObject object(server.GetPort());
    CRequestPtr request(object.CreateRequest("Chunk"));
    request->WriteLong(-2);
    request->WriteULong(0xfffffffdu);
    request->WriteByteArray(QByteArray("abc"));
    CProcEvent event;
    ASSERT_TRUE(request->Invoke(event));
    EXPECT_EQ(request->ReadByteArray(), QByteArray("\0\1zip", 5));
    EXPECT_TRUE(request->CheckReply(event));
    ASSERT_EQ(server.GetRequests().size(), 1u);
    // Little-endian: -2, 0xfffffffd, then the length 3 and the octets.
    EXPECT_EQ(server.GetRequests()[0].arguments.toHex(), QByteArray("feffffff"
                                                                    "fdffffff"
                                                                    "03000000"
                                                                    "616263"));
}

TEST(CRequest, TwoRequestsHaveConsecutiveIdsAndTwoConnections)
{
    CFakeGiopServer server(AnswerULong(1));
    CTestObject object(server.GetPort());
    CRequestPtr first(object.CreateRequest("A"));
    CRequestPtr second(object.CreateRequest("B"));
    CProcEvent event;
    ASSERT_TRUE(first->Invoke(event));
    ASSERT_TRUE(second->Invoke(event));
    const auto requests = server.GetRequests();
    ASSERT_EQ(requests.size(), 2u);
    // Both requests were created before either was invoked, so the ids follow the order of
    // creation. The server sees them in the same order because the calls run one after the other.
    EXPECT_EQ(requests[1].requestId, requests[0].requestId + 1);
    EXPECT_EQ(first->GetMessage().GetRequestId(), requests[0].requestId);
}

TEST(CRequest, CloneIsANewRequestForTheSameObjectAndOperation)
{
    CFakeGiopServer server(AnswerULong(1));
    CRequest original(CInetAddress("127.0.0.1", server.GetPort()), CKey(0x07), "Op");
    // This argument belongs to the original alone. The clone takes the address, key and operation
    // but starts with an empty argument list and an id of its own, as the checks below show.
    original.WriteBoolean(true);
    CRequestPtr clone(original.Clone());
    EXPECT_EQ(clone->GetMessage().GetRequestId(), original.GetMessage().GetRequestId() + 1);
    CProcEvent event;
    ASSERT_TRUE(clone->Invoke(event));
    const auto requests = server.GetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].operation, "Op");
    EXPECT_EQ(requests[0].key, std::vector<unsigned char>{0x07});
    EXPECT_TRUE(requests[0].arguments.isEmpty());
}

// The reply arrives about 600 ms after the request, and each silence lasts 300 ms, twice the read
// time-out of 150 ms. The call succeeds only if an accepted message moves the wait on to a longer
// limit. If the read time-out still applied, the first pause would end the call.
TEST(CRequest, AcceptedMessagesGrantTheReplyTimeOut)
{
    CFakeGiopServer server([](int socket, const CFakeGiopServer::Request& request) {
        for (int i = 0; i < 2; ++i) {
            CFakeGiopServer::SendAll(socket, CFakeGiopServer::Reply(request.requestId, 0, {}, CPdu::MSG_ACCEPTED));
            Pause(300);
        }
        CFakeGiopServer::SendAll(
            socket, CFakeGiopServer::Reply(request.requestId, 0, [](IEncoder& e) { e.WriteBoolean(true); }));
    });
    CReadTimeoutScope timeout(150);
    CRequest request(CInetAddress("127.0.0.1", server.GetPort()), CKey(0x01), "Login");
    CProcEvent event;
    ASSERT_TRUE(request.Invoke(event)) << event.GetCode();
    EXPECT_TRUE(request.ReadBoolean());
}

TEST(CRequest, SilentPeerGives210009AfterTheReadTimeOut)
{
    // The handler stays silent for 600 ms, well past the 150 ms limit, so the time-out comes
    // before the server is done with the connection.
    CFakeGiopServer server([](int, const CFakeGiopServer::Request&) { Pause(600); });
    CReadTimeoutScope timeout(150);
    CRequest request(CInetAddress("127.0.0.1", server.GetPort()), CKey(0x01), "Login");
    CProcEvent event;
    EXPECT_FALSE(request.Invoke(event));
    EXPECT_EQ(event.GetCode(), BrokerError::TimedOut);
    EXPECT_EQ(event.GetType(), ERROR);
}

// Zero means no limit, not "do not wait": the answer comes after 400 ms and must still be read.
TEST(CRequest, ReadTimeOutZeroWaitsWithoutLimit)
{
    CFakeGiopServer server([](int socket, const CFakeGiopServer::Request& request) {
        Pause(400);
        AnswerULong(9)(socket, request);
    });
    CReadTimeoutScope timeout(0);
    CRequest request(CInetAddress("127.0.0.1", server.GetPort()), CKey(0x01), "Slow");
    CProcEvent event;
    ASSERT_TRUE(request.Invoke(event));
    EXPECT_EQ(request.ReadULong(), 9u);
}

// The peer sends an accepted message every 100 ms for about 800 ms, so no single silence comes
// near the read time-out of 1000 ms. The deadline of 400 ms covers the call as a whole and must
// not start again with each message.
TEST(CRequest, DeadlineBoundsAPeerThatKeepsAccepting)
{
    CFakeGiopServer server([](int socket, const CFakeGiopServer::Request& request) {
        for (int i = 0; i < 8; ++i) {
            CFakeGiopServer::SendAll(socket, CFakeGiopServer::Reply(request.requestId, 0, {}, CPdu::MSG_ACCEPTED));
            Pause(100);
        }
    });
    CReadTimeoutScope timeout(1000);
    CRequest request(CInetAddress("127.0.0.1", server.GetPort()), CKey(0x01), "Endless");
    request.SetDeadline(QDeadlineTimer(400));
    CProcEvent event;
    EXPECT_FALSE(request.Invoke(event));
    EXPECT_EQ(event.GetCode(), BrokerError::TimedOut);
}

TEST(CMiddlewareSettings, EveryStubRequestEndsAtTheCallTimeOut)
{
    CFakeGiopServer server([](int socket, const CFakeGiopServer::Request& request) {
        for (int i = 0; i < 12; ++i) {
            CFakeGiopServer::SendAll(socket, CFakeGiopServer::Reply(request.requestId, 0, {}, CPdu::MSG_ACCEPTED));
            Pause(100);
        }
    });
    CReadTimeoutScope timeout(1000);
    CMiddlewareSettings& settings = CMiddlewareSettings::GetInstance();
    // Relies on earlier tests having left the call time-out at its default.
    EXPECT_EQ(settings.GetCallTimeout(), CMiddlewareSettings::DefaultCallTimeout);
    // The handler goes on for about 1200 ms and the read time-out is 1000 ms. An end before 1000
    // ms can therefore be put down to this limit, which the stub has to apply by itself.
    settings.SetCallTimeout(400);
    CRemoteSessionManagerStub stub(CInetAddress("127.0.0.1", server.GetPort()));
    QString session;
    CProcEvent event;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(stub.Login(QStringLiteral("u"), QStringLiteral("p"), session, event));
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(event.GetCode(), BrokerError::TimedOut);
    // Zero restores the default here, unlike the read time-out, where zero means no limit. It also
    // cleans up for later tests; the checks above are EXPECTs, so a failed one does not skip this
    // line.
    settings.SetCallTimeout(0);
    EXPECT_EQ(settings.GetCallTimeout(), CMiddlewareSettings::DefaultCallTimeout);
}

// The stop comes after 200 ms, the answer would come after 1500 ms and the read time-out after
// 5000 ms. A call that ends within 1000 ms was therefore ended by the stop.
TEST(CRequest, AnArmedStopRequestEndsTheWaitForTheReply)
{
    CFakeGiopServer server([](int socket, const CFakeGiopServer::Request& request) {
        Pause(1500);
        CFakeGiopServer::SendAll(socket, CFakeGiopServer::Reply(request.requestId, 0, {}));
    });
    CReadTimeoutScope timeout(5000);
    platform::CStopRequest::Arm();
    std::thread stopper([] {
        Pause(200);
        platform::CStopRequest::Raise();
    });
    CRequest request(CInetAddress("127.0.0.1", server.GetPort()), CKey(0x01), "Slow");
    CProcEvent event;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(request.Invoke(event));
    const qint64 elapsed = timer.elapsed();
    // The thread has to be joined before the test can return, since destroying a joinable thread
    // ends the program. That is why the check on Invoke above is not an ASSERT.
    stopper.join();
    // Further calls end before they connect.
    CRequest next(CInetAddress("127.0.0.1", server.GetPort()), CKey(0x01), "Next");
    CProcEvent refused;
    EXPECT_FALSE(next.Invoke(refused));
    // The stop stays raised until it is cleared, which is what refused the second call. Clearing
    // and disarming come before the remaining checks so that the following tests start without it.
    platform::CStopRequest::Clear();
    platform::CStopRequest::Disarm();
    EXPECT_LT(elapsed, 1000);
    EXPECT_EQ(event.GetCode(), BrokerError::WaitFailed);
    EXPECT_EQ(refused.GetCode(), BrokerError::ConnectFailed);
}

namespace
{
// A listening socket of the test that never takes a connection: the system completes the
// connections its backlog holds, and nothing ever answers; further connections wait.
class CSilentPeer
{
public:
    // Binds to port 0, so the system picks a free port, and getsockname reads it back. If any step
    // fails the port stays 0, which the test checks before using the peer; the destructor still
    // closes a socket that was opened.
    explicit CSilentPeer(int backlog)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0
            || ::listen(m_socket, backlog) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~CSilentPeer()
    {
        for (const int client : m_clients)
            ::close(client);
        if (m_socket >= 0)
            ::close(m_socket);
    }
    // The object owns its descriptors, and a copy would close them a second time.
    CSilentPeer(const CSilentPeer&) = delete;
    CSilentPeer& operator=(const CSilentPeer&) = delete;

    int Port() const { return m_port; }
    // Fills the backlog with a connection of the test's own.
    bool Fill()
    {
        // The connect can succeed although nobody accepts, because the system completes it for the
        // backlog. The connection has to stay open to keep its place there, so the descriptor is
        // kept until the peer is destroyed.
        const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(quint16(m_port));
        m_clients.push_back(client);
        return client >= 0 && ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }

private:
    int m_socket = -1;
    int m_port = 0;
    std::vector<int> m_clients;
};
} // namespace

// Whatever the read time-out, a stop ends a call under way at once: the wait for the answer of a
// peer that took the connection and never answers, and the wait for a connection the peer does
// not take (its backlog is full).
TEST(CRequest, AStopEndsEveryWaitOfACallWhateverTheReadTimeOut)
{
    // The phase in which the stop arrives decides the code: WaitFailed once the connection stands,
    // ConnectFailed while it is still being made. In the second case the backlog is 0 and the
    // test's own connection occupies it.
    const struct
    {
        const char* what;
        int backlog;
        bool full;
        int code;
    } cases[] = {
        {"the answer", 8, false, BrokerError::WaitFailed},
        {"the connection", 0, true, BrokerError::ConnectFailed},
    };
    // A minute is far beyond the 10 seconds the test waits below, so the read time-out cannot be
    // what ends the call.
    CReadTimeoutScope timeout(60000);
    platform::CStopRequest::Arm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSilentPeer peer(c.backlog);
        ASSERT_NE(peer.Port(), 0);
        if (c.full) {
            ASSERT_TRUE(peer.Fill());
        }
        // The call runs on a thread of its own because this one has to raise the stop. The lambda
        // refers to the peer, which stays valid: the future is declared later, so it is destroyed
        // first, and its destructor waits for the thread.
        auto call = std::async(std::launch::async, [&peer] {
            CRequest request(CInetAddress("127.0.0.1", peer.Port()), CKey(0x01), "Never");
            auto event = std::make_unique<CProcEvent>();
            const bool answered = request.Invoke(*event);
            return std::pair{answered, std::move(event)};
        });
        // The stop comes once the call waits, from another thread, as a signal's handler raises it.
        Pause(300);
        platform::CStopRequest::Raise();
        // A guard against a hang only: without the stop the call would wait a minute.
        ASSERT_EQ(call.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        const auto [answered, event] = call.get();
        // Done in each round, since a stop left raised would refuse the next call before it starts
        // to wait.
        platform::CStopRequest::Clear();
        EXPECT_FALSE(answered);
        EXPECT_EQ(event->GetCode(), c.code);
        // In both phases the first parameter is the error number, and EINTR tells a stop apart
        // from other failures with the same code.
        EXPECT_EQ(event->GetParameter(0).toInt(), EINTR);
    }
    platform::CStopRequest::Disarm();
}

TEST(CRequest, DatagramKindStillTalksTcp)
{
    CFakeGiopServer server(AnswerULong(3));
    CInetAddress address("127.0.0.1", server.GetPort());
    // The kind changes how the address describes itself, not the transport it leads to. The server
    // still receives the request and answers it.
    address.SetKindValue(CInetAddress::KIND_INET_DGRAM);
    CRequest request(address, CKey(0x01), "Op");
    CProcEvent event;
    ASSERT_TRUE(request.Invoke(event));
    EXPECT_EQ(request.ReadULong(), 3u);
}

TEST(CObjectRef, NeedsAnInternetAddress)
{
    // A complete IAddress of another class, so that the constructor can refuse it only for its
    // type. The refusal is an exception and not an event, and its text is part of the check.
    class COtherAddress : public IAddress
    {
    public:
        std::string GetKind() const override { return "pipe"; }
        std::string ToString() const override { return "pipe"; }
        ITransport* CreateTransport() const override { return nullptr; }
        bool IsSecure() const override { return false; }
        bool IsLocal() const override { return true; }
    };
    COtherAddress other;
    try {
        CObjectRef ref("IDL:X:1", other, CKey(1));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "CObjectRef constructor needs a CInetAddress object.");
    }
    CObjectRef ref("IDL:X:1", CInetAddress("host", 12), CKey(1));
    EXPECT_EQ(ref.GetHost(), "host");
    EXPECT_EQ(ref.GetPort(), 12);
    EXPECT_EQ(ref.GetTypeId(), "IDL:X:1");
}

TEST(CMiddlewareSettings, ReadTimeOutDefaultsAndAcceptsZeroOnPurpose)
{
    // Starts from the default whatever ran before, and its destructor puts the earlier value back
    // after the direct calls to SetReadTimeout below.
    CReadTimeoutScope restore(CMiddlewareSettings::DefaultReadTimeout);
    CMiddlewareSettings& settings = CMiddlewareSettings::GetInstance();
    EXPECT_EQ(settings.GetReadTimeout(), 5000);
    settings.SetReadTimeout(0);
    EXPECT_EQ(settings.GetReadTimeout(), 0);
    // A negative value selects the default of 5000, while the 0 above was kept as given.
    settings.SetReadTimeout(-1);
    EXPECT_EQ(settings.GetReadTimeout(), 5000);
    settings.SetReadTimeout(30000);
    EXPECT_EQ(settings.GetReadTimeout(), 30000);
}

TEST(CServerlessObject, ReleaseAnswersTrueWithTheLastReference)
{
    CRequest* request = new CRequest(CInetAddress("127.0.0.1", 1), CKey(1), "Op");
    // A new request starts with one reference, held by whoever created it.
    EXPECT_EQ(request->GetReferenceCount(), 1);
    EXPECT_TRUE(request->Release());
    // Release reports that the last reference is gone but leaves the object in place, so deleting
    // it is up to the caller.
    delete request;
}
