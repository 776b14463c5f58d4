/*
 * Runs one broker on a loopback port for the whole suite and sends requests to a servant in the
 * same process, through the client classes or as messages built by hand. The servant's operations
 * produce the outcomes the tests look for, and its counters and gate let a test tell when work is
 * running and when it may end. The broker, the servant, the port and the client read timeout are
 * shared by the tests. The last test stops and restarts the broker, so it updates the port for
 * whatever runs after it.
 */
#include "services/orb/COrb.h"
#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/broker/CKey.h"
#include "core/broker/CObject.h"
#include "core/broker/CPdu.h"
#include "core/broker/CRequest.h"
#include "core/broker/CTcpTransport.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"
#include "core/procevent/CProcEvent.h"
#include "platform/process/CMiddlewareSettings.h"
#include "services/orb/CRemoteComponentSkel.h"
#include "services/orb/CServerRequest.h"
#include "tests/support/RawBrokerExchange.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <poll.h>
#include <sys/socket.h>

namespace COrbTests
{
class ITestEcho : public virtual CObject
{
public:
    static constexpr const char* TypeId = "IDL:TestEcho:1.0";
    static constexpr std::uint8_t ObjectKey = 0x30;
};

// A servant whose operations exercise the broker: echo, failures, slow work, a vanishing peer.
class CTestEchoServant : public CRemoteComponentSkel<ITestEcho>
{
public:
    // Runs before the mutexes and condition variables below are destroyed. For a servant that was
    // refused its key the call returns false and the first servant stays registered.
    ~CTestEchoServant() override { COrb::UnregisterService(this); }

    std::atomic<int> m_running{0};
    // The highest m_running seen by Busy or Sleep; a test that relies on it sets it to 0 first.
    std::atomic<int> m_mostAtOnce{0};

    // Waits (at most the bound) until a slow operation runs.
    bool WaitUntilRunning(std::chrono::milliseconds bound)
    {
        std::unique_lock<std::mutex> lock(m_startLock);
        // The predicate is tested before waiting, so an operation that has already started is not
        // missed; false means that the bound passed with none running.
        return m_started.wait_for(lock, bound, [this] { return m_running > 0; });
    }

protected:
    // Returning false or throwing gives the client a reply with status 1 and no result, whatever
    // was written before. An operation name that matches none of the branches falls through to
    // false.
    bool DispatchOperation(CServerRequest& request) override
    {
        const std::string operation = request.GetOperation();
        if (operation == "Echo") {
            const QString text = request.ReadQString();
            // Asked after the last read and before any result is written, so that an unreadable
            // argument ends in an exception reply instead of an echo of whatever was read.
            if (!request.ArgumentsValid())
                return false;
            request.WriteQString(text);
            return true;
        }
        if (operation == "Selections") {
            const bool reversed = request.ReadBool();
            QStringList names = request.ReadStringList();
            if (!request.ArgumentsValid())
                return false;
            if (reversed)
                std::reverse(names.begin(), names.end());
            request.WriteStringList(names);
            return true;
        }
        if (operation == "Fail") {
            // Written on purpose before failing: the reply must not contain it, and AnswersTable
            // expects a result size of 0.
            request.WriteQString(QStringLiteral("discarded"));
            return false;
        }
        if (operation == "Throw")
            throw std::runtime_error("servant failure");
        if (operation == "Vanish") {
            request.Abort();
            return true;
        }
        if (operation == "Busy" || operation == "Sleep") {
            int running = 0;
            {
                // The count rises under the lock of WaitUntilRunning; otherwise the notification
                // could fall between its test of the predicate and its sleep and be lost.
                std::lock_guard<std::mutex> lock(m_startLock);
                running = ++m_running;
            }
            m_started.notify_all();
            int most = m_mostAtOnce;
            // Raises the maximum without a lock. With running 3 and most 2 the exchange stores 3;
            // if another worker has stored 4 meanwhile, the failed exchange reloads most as 4 and
            // the loop ends.
            while (running > most && !m_mostAtOnce.compare_exchange_weak(most, running))
                ;
            // Busy lasts about 300 ms, long enough for several clients to overlap, and Sleep about
            // 20 s. Sleeping in steps of 10 ms lets either end soon after a stop is requested.
            const int ms = operation == "Busy" ? 300 : 20000;
            for (int waited = 0; waited < ms && !COrb::Instance().IsStopRequested(); waited += 10)
                QThread::msleep(10);
            --m_running;
            request.WriteBool(true);
            return true;
        }
        if (operation == "Gate") {
            {
                std::lock_guard<std::mutex> lock(m_startLock);
                ++m_running;
            }
            m_started.notify_all();
            bool open = false;
            {
                std::unique_lock<std::mutex> lock(m_gateLock);
                // The wait returns the predicate's value, which is also true on a stop request;
                // the extra test of m_gateOpen makes the reply true only for an open gate. After
                // 20 s without either it is false.
                open = m_gateChanged.wait_for(lock, std::chrono::seconds(20), [this] {
                    return m_gateOpen || COrb::Instance().IsStopRequested();
                }) && m_gateOpen;
            }
            --m_running;
            request.WriteBool(open);
            return true;
        }
        return false;
    }

public:
    // "Gate" runs until the gate opens.
    void SetGate(bool open)
    {
        {
            // Changed under the lock the waiting operation holds while it tests the gate, so the
            // wake-up cannot slip in between. The gate stays as set, so a test that opens it must
            // close it again.
            std::lock_guard<std::mutex> lock(m_gateLock);
            m_gateOpen = open;
        }
        m_gateChanged.notify_all();
    }

private:
    std::mutex m_startLock;
    std::condition_variable m_started;
    std::mutex m_gateLock;
    std::condition_variable m_gateChanged;
    bool m_gateOpen = false;
};

class COrbTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The servant exists before the broker listens, so the first request already finds it.
        s_servant = new CTestEchoServant;
        CProcEvent event;
        ASSERT_TRUE(COrb::Instance().Start(CInetAddress("127.0.0.1", 0), event)) << event.GetCode();
        s_port = COrb::Instance().GetListeningAddress().GetPort();
    }
    static void TearDownTestSuite()
    {
        // Stopped before the servant is deleted, since a worker may still be running one of its
        // operations.
        COrb::Instance().Stop();
        delete s_servant;
        s_servant = nullptr;
    }

    // The timeout belongs to the whole process and the stop test raises it to 30000, so each test
    // sets it afresh.
    void SetUp() override { CMiddlewareSettings::GetInstance().SetReadTimeout(5000); }

    static CInetAddress Address() { return CInetAddress("127.0.0.1", s_port); }

    // One request through the client with the given key.
    static std::unique_ptr<CRequest> Request(const std::string& operation, quint8 key = ITestEcho::ObjectKey)
    {
        return std::make_unique<CRequest>(Address(), CKey(key), operation);
    }

    // A request message sent by hand; answers every message that comes back.
    static RawExchange Exchange(const std::string& operation, quint8 key,
                                const std::function<void(IEncoder&)>& arguments = {})
    {
        return ExchangeRaw(Address(), operation, key, arguments);
    }

    static CTestEchoServant* s_servant;
    static int s_port;
};

CTestEchoServant* COrbTest::s_servant = nullptr;
int COrbTest::s_port = 0;

TEST_F(COrbTest, ReportsThePortItListensOn)
{
    EXPECT_GT(s_port, 0);
    EXPECT_TRUE(COrb::Instance().IsAccepting());
    EXPECT_EQ(COrb::Instance().GetListeningAddress().GetHostName(), "127.0.0.1");
    // The servant's reference was made before the broker listened.
    EXPECT_EQ(s_servant->GetObjectRef()->GetTypeId(), "IDL:TestEcho:1.0");
    EXPECT_EQ(s_servant->GetObjectRef()->GetKey(), CKey(0x30));
}

TEST_F(COrbTest, SecondServantOfAKeyIsRefusedAndTheFirstKept)
{
    const int before = COrb::Instance().GetServiceCount();
    {
        CTestEchoServant second;
        EXPECT_EQ(COrb::Instance().GetServiceCount(), before);
        IImpl* found = COrb::Instance().FindService(CKey(0x30));
        EXPECT_EQ(found, static_cast<IImpl*>(s_servant));
        COrb::Instance().ReleaseService(found);
        // The second servant never held the key, so removing it must fail and leave the first in
        // place.
        EXPECT_FALSE(COrb::UnregisterService(&second));
    }
    EXPECT_EQ(COrb::Instance().GetServiceCount(), before);
    EXPECT_EQ(COrb::Instance().FindService(CKey(0x77)), nullptr);
}

TEST_F(COrbTest, TypeCheckIsAnsweredWithoutAcceptedMessage)
{
    for (const char* typeId : {"IDL:TestEcho:1.0", "IDL:TestEcho:1.1"}) {
        SCOPED_TRACE(typeId);
        const RawExchange exchange = Exchange("_is_a", 0x30, [typeId](IEncoder& e) { e.WriteString(typeId); });
        ASSERT_EQ(exchange.types, std::vector<int>{CPdu::MSG_REPLY});
        EXPECT_EQ(exchange.statuses[0], 0u);
        // Both answers have status 0 and differ only in size: one octet for the matching type,
        // none for the version 1.1 that the servant does not have.
        EXPECT_EQ(exchange.bodySizes[0], std::string(typeId) == ITestEcho::TypeId ? 1u : 0u);
        EXPECT_TRUE(exchange.closed);
    }
    const RawExchange typeId = Exchange("GetTypeId", 0x30);
    EXPECT_EQ(typeId.types, std::vector<int>{CPdu::MSG_REPLY});
}

TEST_F(COrbTest, AnswersTable)
{
    struct Case
    {
        const char* name;
        std::string operation;
        quint8 key;
        std::vector<int> types;
        quint32 status;
        quint32 resultSize;
    };
    // An unknown key is turned down before anything is accepted, so only that row has a single
    // message; the other rows get the accepted message first, even when they fail. The echo of
    // "abc" takes 4 + 2 * 3 + 1 = 11 octets, two for each character.
    const std::vector<Case> cases = {
        {"echo", "Echo", 0x30, {CPdu::MSG_ACCEPTED, CPdu::MSG_REPLY}, 0, 4 + 2 * 3 + 1},
        {"unknown key", "Echo", 0x31, {CPdu::MSG_REPLY}, 1, 0},
        {"unknown operation", "Nothing", 0x30, {CPdu::MSG_ACCEPTED, CPdu::MSG_REPLY}, 1, 0},
        {"dispatcher failure", "Fail", 0x30, {CPdu::MSG_ACCEPTED, CPdu::MSG_REPLY}, 1, 0},
        {"servant exception", "Throw", 0x30, {CPdu::MSG_ACCEPTED, CPdu::MSG_REPLY}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RawExchange exchange = Exchange(c.operation, c.key,
                                              [](IEncoder& e) { e.WriteQString(QStringLiteral("abc")); });
        EXPECT_EQ(exchange.types, c.types);
        ASSERT_FALSE(exchange.statuses.empty());
        EXPECT_EQ(exchange.statuses.back(), c.status);
        EXPECT_EQ(exchange.bodySizes.back(), c.resultSize);
        if (exchange.types.size() == 2) {
            EXPECT_EQ(exchange.statuses.front(), 0u);
            EXPECT_EQ(exchange.bodySizes.front(), 0u);
        }
        EXPECT_TRUE(exchange.closed);
    }
}

TEST_F(COrbTest, ClientCallRoundTrip)
{
    auto request = Request("Echo");
    request->WriteQString(QStringLiteral("hello, instrument"));
    CProcEvent event;
    ASSERT_TRUE(request->Invoke(event));
    EXPECT_FALSE(request->IsException());
    EXPECT_EQ(request->ReadQString(), QStringLiteral("hello, instrument"));
    EXPECT_TRUE(request->CheckReply(event));
}

TEST_F(COrbTest, BooleanAndStringListArguments)
{
    auto request = Request("Selections");
    request->WriteBoolean(true);
    request->GetEncoder()->WriteStringList({QStringLiteral("a"), QStringLiteral("bc"), QStringLiteral("d")});
    CProcEvent event;
    ASSERT_TRUE(request->Invoke(event));
    EXPECT_EQ(request->GetDecoder()->ReadStringList(),
              (QStringList{QStringLiteral("d"), QStringLiteral("bc"), QStringLiteral("a")}));
}

TEST_F(COrbTest, PeerThatClosesEarlyGives210011)
{
    auto request = Request("Vanish");
    CProcEvent event;
    EXPECT_FALSE(request->Invoke(event));
    EXPECT_EQ(event.GetCode(), BrokerError::PeerClosed);
    EXPECT_EQ(event.GetParameter(0).toInt(), 0);
    EXPECT_EQ(event.GetParameter(1).toInt(), 12);
}

TEST_F(COrbTest, SixClientsAtOnceWithFiveWorkersAreAllServed)
{
    s_servant->m_mostAtOnce = 0;
    std::vector<std::thread> clients;
    std::atomic<int> served{0};
    // One client more than there are workers, so one request has to wait for a free worker. The
    // maximum must be exactly MaxWorkers: less would mean that the work did not overlap, more that
    // the limit did not hold.
    for (int i = 0; i < 6; ++i) {
        clients.emplace_back([&served] {
            auto request = Request("Busy");
            CProcEvent event;
            if (request->Invoke(event) && request->ReadBoolean())
                ++served;
        });
    }
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(served, 6);
    EXPECT_EQ(s_servant->m_mostAtOnce, COrb::MaxWorkers);
}

// A quick operation's accepted message and its reply reach the client together, so that one
// read takes both. The broker holds the accepted message only as long as a quick operation
// takes (a few milliseconds): on a loaded machine one attempt may miss that, so the test asks
// a few times and wants it once.
TEST_F(COrbTest, AQuickReplyArrivesTogetherWithItsAcceptedMessage)
{
    // The test reads the socket itself, since only the size of a single read shows whether both
    // messages came together.
    CTcpTransport transport(Address());
    CProcEvent event;
    ASSERT_TRUE(transport.Connect(event));
    const auto bodySize = [](const char* octets, qsizetype at) {
        quint32 size = 0;
        std::memcpy(&size, octets + at + 8, sizeof size); // sent in the host's byte order
        return qsizetype(size);
    };
    // One echo; true when the first read holds exactly the accepted message and the reply.
    // Whatever arrives is read off, so that the next attempt starts on an empty line.
    const auto together = [&](QString& seen) {
        CPdu echo(CKey(ITestEcho::ObjectKey), &transport, "Echo");
        echo.GetEncoder().WriteQString(QStringLiteral("together"));
        if (!echo.Send(event)) {
            seen = QStringLiteral("not sent");
            return false;
        }
        char octets[4096];
        qsizetype total = 0;
        bool inOneRead = false;
        for (int read = 0; read < 10; ++read) {
            pollfd entry{transport.GetDescriptor(), POLLIN, 0};
            if (::poll(&entry, 1, 5000) != 1)
                break;
            const ssize_t got = ::recv(transport.GetDescriptor(), octets + total, sizeof octets - total, MSG_DONTWAIT);
            if (got <= 0)
                break;
            total += got;
            if (total < qsizetype(CPdu::HeaderSize))
                continue;
            // The reply starts right after the first message. With a 12-octet header and, say, a
            // body of 12 octets that is at 24, and the reply's type is octet 31.
            const qsizetype second = CPdu::HeaderSize + bodySize(octets, 0);
            if (total < second + qsizetype(CPdu::HeaderSize))
                continue;
            const qsizetype whole = second + CPdu::HeaderSize + bodySize(octets, second);
            if (total < whole)
                continue;
            seen = QStringLiteral("%1 octets in %2 reads").arg(total).arg(read + 1);
            inOneRead = read == 0 && octets[7] == char(CPdu::MSG_ACCEPTED)
                        && octets[second + 7] == char(CPdu::MSG_REPLY) && total == whole;
            return inOneRead;
        }
        seen = QStringLiteral("incomplete: %1 octets").arg(total);
        return false;
    };
    QStringList attempts;
    bool once = false;
    for (int attempt = 0; attempt < 5 && !once; ++attempt) {
        QString seen;
        once = together(seen);
        attempts << seen;
    }
    EXPECT_TRUE(once) << qPrintable(attempts.join(QStringLiteral("; ")));
}

// A request that runs for a while gets its accepted message soon all the same, and meanwhile
// the broker reads and serves other requests.
TEST_F(COrbTest, ALongRequestIsAcceptedSoonAndOthersAreServedMeanwhile)
{
    s_servant->SetGate(false);
    CTcpTransport transport(Address());
    CProcEvent event;
    ASSERT_TRUE(transport.Connect(event));
    CPdu gate(CKey(ITestEcho::ObjectKey), &transport, "Gate");
    ASSERT_TRUE(gate.Send(event));
    QElapsedTimer timer;
    timer.start();
    // The gate is still closed here, so this message cannot have waited for the operation to end.
    ASSERT_EQ(gate.Receive(event, 5000, -1), CPdu::MSG_ACCEPTED) << event.GetCode();
    EXPECT_LT(timer.elapsed(), 1000);

    for (int i = 0; i < 3; ++i) {
        auto request = Request("Echo");
        request->WriteQString(QStringLiteral("meanwhile"));
        ASSERT_TRUE(request->Invoke(event)) << event.GetCode();
        EXPECT_EQ(request->ReadQString(), QStringLiteral("meanwhile"));
    }
    // Still 1 after three echoes: the gated operation ran all the while, and Echo is not counted.
    EXPECT_EQ(s_servant->m_running, 1);

    s_servant->SetGate(true);
    ASSERT_EQ(gate.Receive(event, 5000, -1), CPdu::MSG_REPLY) << event.GetCode();
    EXPECT_TRUE(gate.GetDecoder().ReadBoolean());
    EXPECT_EQ(gate.Receive(event, 5000, -1), -1);
    EXPECT_EQ(event.GetCode(), BrokerError::PeerClosed);
    s_servant->SetGate(false);
}

TEST_F(COrbTest, StartingTwiceFails)
{
    CProcEvent event;
    // Port 0 would give a free port, so the refusal comes from the broker already running and not
    // from a port in use.
    EXPECT_FALSE(COrb::Instance().Start(CInetAddress("127.0.0.1", 0), event));
    EXPECT_TRUE(event.IsSet());
    EXPECT_TRUE(COrb::Instance().IsAccepting());
}

// Requests that a broken or hostile client might send: the worker drops them, the broker
// keeps serving. Run these under the sanitizer build as well.
TEST_F(COrbTest, HostileRequestsAreDroppedAndServingGoesOn)
{
    // Lowest octet first whatever the host's order: 1024 * 1024 + 1 is 0x00100001 and becomes 01
    // 00 10 00.
    auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (8 * i)) & 0xff);
        return b;
    };
    // The first eight octets of a message header: magic, version 1.0, little-endian flag and type
    // 0 for a request. The body size follows as four more octets.
    const QByteArray giop = QByteArray::fromHex("47494F50 0100 01 00");
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool closeAfterSending;
    };
    // Cases with the last flag set stop in mid-message, so the sender closes to show that no more
    // will come. The endless key claims 0xfffffff0 octets in a body of 20: counted from offset 16,
    // its end would wrap to 0 in 32 bits and seem to lie inside the body.
    const std::vector<Case> cases = {
        {"wrong magic", QByteArray("HTTP/1.1 GET /\r\n\r\n"), false},
        {"body over 1 MiB", giop + le32(1024 * 1024 + 1), false},
        {"body cut short", giop + le32(64) + QByteArray(10, '\0'), true},
        {"reply instead of request", QByteArray::fromHex("47494F50 0100 01 01") + le32(12) + QByteArray(12, '\0'),
         false},
        {"endless key",
         giop + le32(20) + le32(0) + le32(1) + QByteArray::fromHex("01000000") + le32(0xfffffff0) + le32(0), false},
        {"header only", giop.left(7), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTcpTransport transport(Address());
        CProcEvent event;
        ASSERT_TRUE(transport.Connect(event));
        CCdrBuffer out;
        out.Append(c.bytes.constData(), quint32(c.bytes.size()));
        ASSERT_EQ(transport.Send(out, event), 0);
        if (c.closeAfterSending)
            transport.Shutdown();
        CCdrBuffer in;
        // The server closes without an answer.
        const int missing = transport.Receive(in, 12, 10000, event);
        // 12 means that all of the 12 octets asked for are still missing, so nothing was answered.
        // A connection closed with unread input may be reset instead, which shows as
        // ReceiveFailed.
        EXPECT_TRUE(missing == 12 || (missing < 0 && event.GetCode() == BrokerError::ReceiveFailed)) << missing;
    }

    // A well-formed request whose argument cannot be read: an exception reply.
    const RawExchange malformed = Exchange("Echo", 0x30, [](IEncoder& e) { e.WriteULong(0x7fffffff); });
    ASSERT_FALSE(malformed.statuses.empty());
    EXPECT_EQ(malformed.statuses.back(), 1u);

    auto request = Request("Echo");
    request->WriteQString(QStringLiteral("still here"));
    CProcEvent event;
    ASSERT_TRUE(request->Invoke(event));
    EXPECT_EQ(request->ReadQString(), QStringLiteral("still here"));
}

namespace
{
// A connection of its own that sends the octets and then nothing more.
std::unique_ptr<CTcpTransport> Silent(const CInetAddress& address, const QByteArray& octets = QByteArray())
{
    auto transport = std::make_unique<CTcpTransport>(address);
    CProcEvent event;
    EXPECT_TRUE(transport->Connect(event));
    if (!octets.isEmpty()) {
        CCdrBuffer out;
        out.Append(octets.constData(), quint32(octets.size()));
        EXPECT_EQ(transport->Send(out, event), 0);
    }
    return transport;
}

// Waits, within a bound, until the broker counts this many open connections.
bool WaitForOpenConnections(int count)
{
    // The count follows a connect or close with some delay, since the broker handles them on its
    // own threads, so it is polled instead of tested once.
    const QDeadlineTimer deadline(10000);
    while (COrb::Instance().GetOpenConnectionCount() != count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

// Whether the server has closed the connection (reading it ends at once).
bool ClosedByServer(CTcpTransport& transport)
{
    CProcEvent event;
    CCdrBuffer in;
    // A read that merely times out after 5 s fails too; the event code tells it apart from a
    // closed or reset connection.
    return transport.Receive(in, 1, 5000, event) != 0
           && (event.GetCode() == BrokerError::PeerClosed || event.GetCode() == BrokerError::ReceiveFailed);
}
} // namespace

TEST_F(COrbTest, ConnectionsThatSendNothingOrTrickleHoldNoWorker)
{
    // Connections of earlier tests may still be closing and would spoil the exact counts below.
    ASSERT_TRUE(WaitForOpenConnections(0));
    // As many silent connections as there are workers, and as many that sent part of a header.
    std::vector<std::unique_ptr<CTcpTransport>> idle;
    for (int i = 0; i < COrb::MaxWorkers; ++i) {
        idle.push_back(Silent(Address()));
        idle.push_back(Silent(Address(), QByteArray("GIOP\x01")));
    }
    ASSERT_TRUE(WaitForOpenConnections(2 * COrb::MaxWorkers));

    // A valid request is answered at once, not after the idle connections' time-out.
    QElapsedTimer timer;
    timer.start();
    auto request = Request("Echo");
    request->WriteQString(QStringLiteral("through"));
    CProcEvent event;
    ASSERT_TRUE(request->Invoke(event)) << event.GetCode();
    EXPECT_EQ(request->ReadQString(), QStringLiteral("through"));
    // Had the idle connections held every worker, the echo would have had to wait for one to time
    // out.
    EXPECT_LT(timer.elapsed(), CServerRequest::HeaderTimeout);

    // The idle connections end after the time-out of their next part.
    for (const auto& transport : idle)
        EXPECT_TRUE(ClosedByServer(*transport));
    EXPECT_TRUE(WaitForOpenConnections(0));
}

TEST_F(COrbTest, APeerHoldsABoundedNumberOfConnections)
{
    ASSERT_TRUE(WaitForOpenConnections(0));
    std::vector<std::unique_ptr<CTcpTransport>> idle;
    for (int i = 0; i < COrb::MaxConnectionsPerPeer; ++i)
        idle.push_back(Silent(Address()));
    ASSERT_TRUE(WaitForOpenConnections(COrb::MaxConnectionsPerPeer));

    // Each newer connection of the peer takes the place of its oldest incomplete one.
    const int more = 3;
    for (int i = 0; i < more; ++i)
        idle.push_back(Silent(Address()));
    // idle is in order of connecting, so the three oldest are its first elements, 0 to 2.
    for (int i = 0; i < more; ++i)
        EXPECT_TRUE(ClosedByServer(*idle[std::size_t(i)])) << i;
    // The broker drops the oldest connection before it counts the newest one.
    EXPECT_TRUE(WaitForOpenConnections(COrb::MaxConnectionsPerPeer));

    // A request of the same peer still gets through.
    auto request = Request("Echo");
    request->WriteQString(QStringLiteral("still served"));
    CProcEvent event;
    ASSERT_TRUE(request->Invoke(event)) << event.GetCode();
    EXPECT_EQ(request->ReadQString(), QStringLiteral("still served"));
    // The echo's own connection also pushed out an idle one, and may itself be closed by now,
    // hence at most and not equal.
    EXPECT_LE(COrb::Instance().GetOpenConnectionCount(), COrb::MaxConnectionsPerPeer);
    idle.clear();
    EXPECT_TRUE(WaitForOpenConnections(0));
}

// Last: stopping ends open requests at once, and the broker starts again afterwards.
TEST_F(COrbTest, StopEndsOpenRequestsAndTheBrokerStartsAgain)
{
    std::atomic<int> code{0};
    std::thread client([&code] {
        // Longer than the 20 s of Sleep, so that the client cannot give up by itself before the
        // stop ends its request.
        CMiddlewareSettings::GetInstance().SetReadTimeout(30000);
        auto request = Request("Sleep");
        CProcEvent event;
        request->Invoke(event);
        code = event.GetCode();
    });
    // Stopping earlier could find no request being served, and the test would show nothing about
    // open ones.
    EXPECT_TRUE(s_servant->WaitUntilRunning(std::chrono::seconds(20)));
    COrb::Instance().Stop();
    client.join();
    EXPECT_FALSE(COrb::Instance().IsAccepting());
    EXPECT_EQ(code, BrokerError::PeerClosed);

    CProcEvent event;
    ASSERT_TRUE(COrb::Instance().Start(CInetAddress("127.0.0.1", 0), event));
    // The restart may get another port, and Address() uses s_port from here on.
    s_port = COrb::Instance().GetListeningAddress().GetPort();
    auto request = Request("Echo");
    request->WriteQString(QStringLiteral("again"));
    // The servant was not registered again, so an answer shows that its registration outlasts the
    // stop.
    ASSERT_TRUE(request->Invoke(event));
    EXPECT_EQ(request->ReadQString(), QStringLiteral("again"));
}
}
