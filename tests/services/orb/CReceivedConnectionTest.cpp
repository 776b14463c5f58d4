/*
 * Checks when a connection that may hold a message back really puts its octets on the wire. Each
 * test works on one end of a local socket pair through the fixture and reads the other end with a
 * bounded wait. The usual path is to raise the hold flag, send a short message, and then give the
 * connection a reason to let it go: another send, a flush by age, a close, a shutdown or
 * destruction. What the peer reads shows both the moment of leaving and the order of the octets.
 */
#include "services/orb/CReceivedConnection.h"
#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/broker/CTcpTransport.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/procevent/CProcEvent.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace CReceivedConnectionTests
{
// A connection over one end of a socket pair; the test reads the other end.
class CReceivedConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        int ends[2] = {-1, -1};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        m_peer = ends[1];
        m_connection = std::make_unique<CReceivedConnection>(
            std::make_unique<CTcpTransport>(CInetAddress("127.0.0.1", 1), ends[0], CInetAddress("127.0.0.1", 2)),
            QByteArray());
    }
    void TearDown() override
    {
        // The connection goes first and takes its own end of the pair with it, since that
        // descriptor was handed to the transport; only the peer end is closed here.
        m_connection.reset();
        ::close(m_peer);
    }

    int Send(const QByteArray& octets)
    {
        // The buffer wants writable octets, so it works on a detached copy that lives until the
        // send has returned.
        QByteArray copy = octets;
        CCdrBuffer buffer(reinterpret_cast<quint8*>(copy.data()), quint32(copy.size()));
        return m_connection->Send(buffer, m_event);
    }
    // What one read of the peer finds within the wait ("" when nothing came).
    QByteArray ReadOnce(int waitMs = 0)
    {
        pollfd entry{m_peer, POLLIN, 0};
        if (::poll(&entry, 1, waitMs) <= 0)
            return {};
        char octets[512];
        const ssize_t got = ::recv(m_peer, octets, sizeof octets, MSG_DONTWAIT);
        // A timeout, an error and the end of the stream all come back as an empty array, so
        // callers must know which one they expect.
        return got > 0 ? QByteArray(octets, int(got)) : QByteArray();
    }

    int m_peer = -1;
    std::unique_ptr<CReceivedConnection> m_connection;
    CProcEvent m_event;
};

const QByteArray Accepted(24, 'a');
const QByteArray Reply(40, 'r');

TEST_F(CReceivedConnectionTest, AHeldMessageLeavesWithTheNextInOneSend)
{
    m_connection->SetHoldNextSend(true);
    EXPECT_EQ(Send(Accepted), 0);
    m_connection->SetHoldNextSend(false);
    // Lowering the flag does not release what is already held; it only lets the next message go
    // out directly.
    EXPECT_TRUE(ReadOnce().isEmpty());
    // Too young for the flush.
    m_connection->FlushHeld(60000);
    EXPECT_TRUE(ReadOnce().isEmpty());

    EXPECT_EQ(Send(Reply), 0);
    EXPECT_EQ(ReadOnce(1000), Accepted + Reply);
    // Nothing is held any more: the next message goes alone.
    EXPECT_EQ(Send(Reply), 0);
    EXPECT_EQ(ReadOnce(1000), Reply);
}

TEST_F(CReceivedConnectionTest, AHeldMessageLeavesBeforeALargeOne)
{
    m_connection->SetHoldNextSend(true);
    EXPECT_EQ(Send(Accepted), 0);
    const QByteArray header(12, 'h');
    QByteArray body(100000, 'b');
    CCdrBuffer buffer(reinterpret_cast<quint8*>(body.data()), quint32(body.size()));
    // The body may exceed what the socket takes at once, so the send could block until the peer
    // reads. It therefore runs on its own thread while this one drains 24 + 12 + 100000 = 100036
    // octets, at most 512 per read.
    std::thread writer([&] {
        EXPECT_EQ(m_connection->SendMessage(reinterpret_cast<const quint8*>(header.constData()), 12, buffer, m_event),
                  0);
    });
    QByteArray received;
    while (received.size() < Accepted.size() + header.size() + body.size()) {
        const QByteArray more = ReadOnce(5000);
        ASSERT_FALSE(more.isEmpty());
        received += more;
    }
    writer.join();
    EXPECT_EQ(received, Accepted + header + body);
}

TEST_F(CReceivedConnectionTest, AHeldMessageLeavesWhenItIsOldEnoughOrTheConnectionEnds)
{
    struct Case
    {
        const char* name;
        void (*end)(CReceivedConnection&);
        bool shutDown;
    };
    const Case cases[] = {
        {"flush", [](CReceivedConnection& c) { c.FlushHeld(0); }, false},
        {"close", [](CReceivedConnection& c) { c.Close(); }, true},
        {"shutdown", [](CReceivedConnection& c) { c.Shutdown(); }, true},
        {"destroyed", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt by hand for each case, because three of the four endings leave a
        // connection that cannot be used again.
        TearDown();
        SetUp();
        m_connection->SetHoldNextSend(true);
        EXPECT_EQ(Send(Accepted), 0);
        if (c.end)
            c.end(*m_connection);
        else
            m_connection.reset();
        EXPECT_EQ(ReadOnce(1000), Accepted);
        if (c.shutDown) {
            EXPECT_TRUE(ReadOnce(1000).isEmpty()); // end of the stream
        }
    }
}

TEST_F(CReceivedConnectionTest, NothingIsHeldOnAShutDownConnection)
{
    m_connection->Shutdown();
    m_connection->SetHoldNextSend(true);
    // The send must report its failure at once; holding the message would have returned success
    // for octets that can never leave.
    EXPECT_EQ(Send(Accepted), -1);
    EXPECT_EQ(m_event.GetCode(), BrokerError::SendFailed);
}
} // namespace CReceivedConnectionTests
