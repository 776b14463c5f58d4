/*
 * Exercises the TCP transport on real loopback sockets: listening, connecting, accepting, exact
 * reads and writes, time-outs and closing. Listeners bind to port 0 and are asked for the port the
 * system chose, so the tests do not depend on fixed port numbers. Many tests start from a
 * connected pair and use one end to provoke what the other must report. Receive has three kinds of
 * result: 0 for a full read, a positive count of octets missing when the peer closed, and -1 for a
 * time-out. The event then carries the reason, with error numbers or counts as parameters.
 */
#include "core/broker/CTcpTransport.h"
#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/procevent/CProcEvent.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cerrno>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// A port on which nothing listens.
int ClosedPort()
{
    // Listening for a moment makes the system choose a free port; after Close a connection to it
    // is refused.
    CTcpTransport probe(CInetAddress("127.0.0.1", 0));
    CProcEvent event;
    EXPECT_TRUE(probe.Listen(event));
    const int port = static_cast<const CInetAddress&>(probe.GetAddress()).GetPort();
    probe.Close();
    return port;
}

// Owns both ends of a connection and the listener it came from. The accepted end is held as an
// ITransport, the type Accept returns.
struct ConnectedPair
{
    std::unique_ptr<CTcpTransport> listening;
    std::unique_ptr<CTcpTransport> client;
    std::unique_ptr<ITransport> server;
};

ConnectedPair Connect()
{
    ConnectedPair pair;
    CProcEvent event;
    pair.listening = std::make_unique<CTcpTransport>(CInetAddress("127.0.0.1", 0));
    EXPECT_TRUE(pair.listening->Listen(event));
    const int port = static_cast<const CInetAddress&>(pair.listening->GetAddress()).GetPort();
    pair.client = std::make_unique<CTcpTransport>(CInetAddress("127.0.0.1", port));
    // Connecting before Accept works on one thread because the system completes the connection for
    // the listener's queue. The checks are EXPECTs since ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(pair.client->Connect(event));
    // Accept hands over a new transport that the caller owns, or null on failure.
    pair.server.reset(pair.listening->Accept(event));
    EXPECT_TRUE(pair.server);
    return pair;
}
} // namespace

TEST(CTcpTransport, ListenOnPortZeroReportsTheChosenPort)
{
    CTcpTransport transport(CInetAddress("127.0.0.1", 0));
    CProcEvent event(1, ERROR);
    ASSERT_TRUE(transport.Listen(event));
    EXPECT_TRUE(transport.IsListening());
    EXPECT_FALSE(event.IsSet());
    EXPECT_GT(static_cast<const CInetAddress&>(transport.GetAddress()).GetPort(), 0);
}

TEST(CTcpTransport, PortInUseGives210014)
{
    CTcpTransport first(CInetAddress("127.0.0.1", 0));
    CProcEvent event;
    ASSERT_TRUE(first.Listen(event));
    const int port = static_cast<const CInetAddress&>(first.GetAddress()).GetPort();
    CTcpTransport second(CInetAddress("127.0.0.1", port));
    second.SetBindRetries(1, 0);
    EXPECT_FALSE(second.Listen(event));
    EXPECT_EQ(event.GetCode(), BrokerError::BindFailed);
    // The parameters are the host, the port as text and the system's error number, in this order.
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(event.GetParameter(1).toString(), QString::number(port));
    EXPECT_EQ(event.GetParameter(2).toInt(), EADDRINUSE);
    EXPECT_FALSE(second.IsOpen());
}

TEST(CTcpTransport, HostThatCannotBeLookedUpGives210004)
{
    CTcpTransport transport(CInetAddress("", 4711));
    CProcEvent event;
    EXPECT_FALSE(transport.Connect(event));
    EXPECT_EQ(event.GetCode(), BrokerError::Lookup);
    EXPECT_EQ(event.GetType(), ERROR);
    EXPECT_EQ(event.GetParameter(0).toString(), QString());
    EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("4711"));
}

TEST(CTcpTransport, RefusedConnectionGives210006)
{
    CTcpTransport transport(CInetAddress("127.0.0.1", ClosedPort()));
    transport.SetIoTimeout(2000);
    CProcEvent event;
    EXPECT_FALSE(transport.Connect(event));
    EXPECT_EQ(event.GetCode(), BrokerError::ConnectFailed);
    // ConnectFailed covers several causes, so the error number in the first parameter is what
    // tells a refusal from the ETIMEDOUT of the next test.
    EXPECT_EQ(event.GetParameter(0).toInt(), ECONNREFUSED);
    EXPECT_FALSE(transport.IsOpen());
}

TEST(CTcpTransport, ConnectToAPeerThatNeverCompletesGivesUpAfterTheIoTimeOut)
{
    // A listener that never accepts, with its queue filled: further connects stay unanswered.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof(address);
    // The bind left the port at 0; this writes the chosen one into the address, which the connects
    // below use.
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::vector<int> fillers;
    bool full = false;
    // How many connections a queue of length 0 takes depends on the system, so connections are
    // added until one fails, 32 at most.
    for (int i = 0; i < 32 && !full; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        fillers.push_back(fd);
        // On Linux the send time-out also bounds a blocking connect, so the attempt that finds the
        // queue full gives up after 200 ms and does not hang the test.
        const timeval bound{0, 200 * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof(bound));
        full = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0;
    }
    if (full) {
        CTcpTransport transport(CInetAddress("127.0.0.1", ntohs(address.sin_port)));
        transport.SetIoTimeout(300);
        CProcEvent event;
        EXPECT_FALSE(transport.Connect(event));
        EXPECT_EQ(event.GetCode(), BrokerError::ConnectFailed);
        EXPECT_EQ(event.GetParameter(0).toInt(), ETIMEDOUT);
        EXPECT_FALSE(transport.IsOpen());
    }
    // The descriptors are closed before the skip, because GTEST_SKIP returns from the test at
    // once.
    for (int fd : fillers)
        ::close(fd);
    ::close(listener);
    if (!full)
        GTEST_SKIP() << "this system answers every connect to a full listening queue";
}

TEST(CTcpTransport, SuccessfulConnectionResetsTheEvent)
{
    CTcpTransport listening(CInetAddress("127.0.0.1", 0));
    CProcEvent event;
    ASSERT_TRUE(listening.Listen(event));
    CTcpTransport client(CInetAddress("127.0.0.1", static_cast<const CInetAddress&>(listening.GetAddress()).GetPort()));
    // Leaves a code and a parameter behind on purpose. A successful Connect has to clear both, or
    // a caller that reuses its event would take the old error for a new one.
    event.Set(BrokerError::TimedOut, ERROR, QStringLiteral("left over"));
    ASSERT_TRUE(client.Connect(event));
    EXPECT_FALSE(event.IsSet());
    EXPECT_FALSE(event.GetParameter(0).isValid());
}

TEST(CTcpTransport, AcceptOnATransportThatDoesNotListenGives210013With22)
{
    CTcpTransport transport(CInetAddress("127.0.0.1", 0));
    CProcEvent event;
    EXPECT_EQ(transport.Accept(event), nullptr);
    EXPECT_EQ(event.GetCode(), BrokerError::AcceptFailed);
    EXPECT_EQ(event.GetParameter(0).toInt(), 22);
}

TEST(CTcpTransport, AcceptedTransportKnowsItsPeer)
{
    ConnectedPair pair = Connect();
    const auto& peer = static_cast<const CInetAddress&>(pair.server->GetPeerAddress());
    EXPECT_EQ(peer.GetHostName(), "127.0.0.1");
    EXPECT_GT(peer.GetPort(), 0);
    // The peer address is filled in on the accepting side. The connecting end keeps an empty one,
    // which prints as an empty host and port 0.
    EXPECT_EQ(pair.client->GetPeerAddress().ToString(), "inet::0");
}

TEST(CTcpTransport, SendAndReceiveExactly)
{
    ConnectedPair pair = Connect();
    CProcEvent event;
    CCdrBuffer out;
    out.Append("0123456789", 10);
    EXPECT_EQ(pair.client->Send(out, event), 0);
    EXPECT_EQ(out.GetUnreadSize(), 0u);

    CCdrBuffer in;
    // Each read takes exactly what it asks for and appends it, so 4 and then 6 octets join up to
    // the original ten. The second read must find what the first left behind.
    EXPECT_EQ(pair.server->Receive(in, 4, 1000, event), 0);
    EXPECT_EQ(pair.server->Receive(in, 6, 1000, event), 0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(in.GetReadPointer()), int(in.GetUnreadSize())),
              QByteArray("0123456789"));
}

TEST(CTcpTransport, NothingWithinTheTimeOutGives210009)
{
    ConnectedPair pair = Connect();
    CProcEvent event;
    CCdrBuffer in;
    QElapsedTimer clock;
    clock.start();
    // The result is -1 and not 12: a count of missing octets is given for a closed peer, while
    // here the connection still stands.
    EXPECT_EQ(pair.client->Receive(in, 12, 150, event), -1);
    // The kernel counts the socket's time-out in timer ticks; on a busy virtual machine the ticks
    // can catch up in a burst and end the wait a little early. What matters is that it waited.
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_EQ(event.GetCode(), BrokerError::TimedOut);
    EXPECT_FALSE(event.GetParameter(0).isValid());
}

// A read that filled all it asked for is followed by one with another time-out: what has
// arrived is taken, what comes later is waited for within the new time-out, a closed peer is
// reported as closed.
TEST(CTcpTransport, AReadAfterAFullOneWaitsOnlyWhenNothingIsThere)
{
    enum class ELater
    {
        Nothing,
        Arrives,
        PeerCloses,
        AlreadyThere
    };
    for (const ELater later : {ELater::Nothing, ELater::Arrives, ELater::PeerCloses, ELater::AlreadyThere}) {
        SCOPED_TRACE(int(later));
        ConnectedPair pair = Connect();
        CProcEvent event;
        CCdrBuffer out;
        // For AlreadyThere 4104 octets are sent at once. The first read takes 4096, and the
        // remaining 8 are there before the second read begins.
        const QByteArray first(4096 + (later == ELater::AlreadyThere ? 8 : 0), 'a');
        out.Append(first.constData(), quint32(first.size()));
        ASSERT_EQ(pair.server->Send(out, event), 0);
        CCdrBuffer in;
        // An ASSERT may return here because the thread has not been started yet.
        ASSERT_EQ(pair.client->Receive(in, 4096, 5000, event), 0);
        // The thread waits 50 ms so that the second read is already waiting when data or the close
        // arrives, well within its 300 ms. It uses the pair by reference and is joined before the
        // pair goes away.
        std::thread peer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            CProcEvent sent;
            CCdrBuffer rest;
            if (later == ELater::Arrives) {
                rest.Append("bbbbbbbb", 8);
                pair.server->Send(rest, sent);
            } else if (later == ELater::PeerCloses) {
                pair.server->Close();
            }
        });
        QElapsedTimer clock;
        clock.start();
        const int left = pair.client->Receive(in, 8, 300, event);
        peer.join();
        switch (later) {
        case ELater::Nothing:
            EXPECT_EQ(left, -1);
            // The bound is below the 300 ms asked for because the wait may end a little early, but
            // far above the 50 ms after which the other cases act.
            EXPECT_GE(clock.elapsed(), 200);
            EXPECT_EQ(event.GetCode(), BrokerError::TimedOut);
            break;
        case ELater::Arrives:
            EXPECT_EQ(left, 0);
            // The buffer still holds the 4096 octets of the first read, so the new ones start
            // right behind them.
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(in.GetData()) + 4096, 8), QByteArray("bbbbbbbb"));
            break;
        case ELater::PeerCloses:
            // None of the 8 octets came, so all of them are reported missing.
            EXPECT_EQ(left, 8);
            EXPECT_EQ(event.GetCode(), BrokerError::PeerClosed);
            break;
        case ELater::AlreadyThere:
            EXPECT_EQ(left, 0);
            EXPECT_EQ(in.GetWritePosition(), 4104u);
            break;
        }
    }
}

TEST(CTcpTransport, DeadlineEndsAWaitWithoutTimeOut)
{
    ConnectedPair pair = Connect();
    CProcEvent event;
    CCdrBuffer in;
    // The time-out 0 passed to Receive means no limit, so the deadline is the one thing that can
    // end this wait. It is reported with the same code as a time-out.
    pair.client->SetDeadline(QDeadlineTimer(100));
    EXPECT_EQ(pair.client->Receive(in, 12, 0, event), -1);
    EXPECT_EQ(event.GetCode(), BrokerError::TimedOut);
}

TEST(CTcpTransport, PeerClosingCountsWhatArrived)
{
    ConnectedPair pair = Connect();
    CProcEvent event;
    CCdrBuffer out;
    out.Append("GIOP\x01", 5);
    ASSERT_EQ(pair.server->Send(out, event), 0);
    pair.server->Close();
    CCdrBuffer in;
    // The 5 octets sent before the close are still delivered, which leaves 12 - 5 = 7 missing. The
    // event names both the 5 that came and the 12 that were asked for.
    EXPECT_EQ(pair.client->Receive(in, 12, 1000, event), 7);
    EXPECT_EQ(event.GetCode(), BrokerError::PeerClosed);
    EXPECT_EQ(event.GetParameter(0).toInt(), 5);
    EXPECT_EQ(event.GetParameter(1).toInt(), 12);
}

TEST(CTcpTransport, ShutdownFromAnotherThreadEndsAnUnlimitedWait)
{
    ConnectedPair pair = Connect();
    std::thread stopper([&] {
        // The pause lets Receive start waiting first, so that Shutdown has to wake a blocked read.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pair.client->Shutdown();
    });
    CProcEvent event;
    CCdrBuffer in;
    // Any result but 0 will do here; the code below says how the end is reported, namely as a
    // closed connection.
    EXPECT_NE(pair.client->Receive(in, 12, 0, event), 0);
    stopper.join();
    EXPECT_EQ(event.GetCode(), BrokerError::PeerClosed);
}

// Writing to a connection the peer has reset raises SIGPIPE by default, which would end the whole
// test program. Send has to turn this into -1 and an event. The loop stops at the first failure or
// after 200 blocks of 64 KiB, with a short pause after each so that the reset can arrive.
TEST(CTcpTransport, SendingToAClosedPeerFailsWithoutSignal)
{
    ConnectedPair pair = Connect();
    pair.server->Close();
    CProcEvent event;
    QByteArray block(64 * 1024, 'x');
    int result = 0;
    // The first sends may still be buffered; the peer's reset makes a later one fail.
    for (int i = 0; i < 200 && result >= 0; ++i) {
        CCdrBuffer out;
        out.Append(block.constData(), quint32(block.size()));
        result = pair.client->Send(out, event);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(event.GetCode(), BrokerError::SendFailed);
}

TEST(CTcpTransport, CloseEndsTheConnectionInBothDirections)
{
    ConnectedPair pair = Connect();
    // Another descriptor of the same connection (as a child process would hold one) does not
    // keep it open: the peer sees the end at once.
    auto* client = static_cast<CTcpTransport*>(pair.client.get());
    // Closing one descriptor does not end a connection while a duplicate is open, so Close has to
    // shut the connection down as well. Without that the peer's Receive would wait out its 5
    // seconds and return -1, not 1.
    const int other = ::dup(client->GetDescriptor());
    ASSERT_GE(other, 0);
    client->Close();
    EXPECT_EQ(client->GetDescriptor(), -1);
    CProcEvent event;
    CCdrBuffer in;
    EXPECT_EQ(pair.server->Receive(in, 1, 5000, event), 1);
    EXPECT_EQ(event.GetCode(), BrokerError::PeerClosed);
    ::close(other);
}

TEST(CTcpTransport, ClosedTransportRefusesIo)
{
    // Never connected, so Send must refuse at once with an event and not try the socket.
    CTcpTransport transport(CInetAddress("127.0.0.1", 1));
    CProcEvent event;
    CCdrBuffer buffer;
    buffer.Append("x", 1);
    EXPECT_EQ(transport.Send(buffer, event), -1);
    EXPECT_EQ(event.GetCode(), BrokerError::TransportClosed);
    // Closing a transport that was never opened, and closing it again, must do no harm.
    transport.Close();
    transport.CloseIfOpen();
    EXPECT_FALSE(transport.IsOpen());
}

TEST(CInetAddress, TextKindAndCopies)
{
    CInetAddress address("10.0.0.7", 8000);
    EXPECT_EQ(address.ToString(), "inet:10.0.0.7:8000");
    EXPECT_EQ(address.GetKind(), "inet");
    address.SetKindValue(CInetAddress::KIND_INET_DGRAM);
    EXPECT_EQ(address.GetKind(), "inet-dgram");
    // A kind value that has no name gives an empty text.
    address.SetKindValue(5);
    EXPECT_EQ(address.GetKind(), "");
    EXPECT_FALSE(address.IsSecure());
    CInetAddress copy(address);
    EXPECT_EQ(copy.ToString(), address.ToString());
    // A null host is taken as an empty one.
    EXPECT_EQ(CInetAddress(nullptr, 0).ToString(), "inet::0");

    sockaddr_in raw{};
    raw.sin_family = AF_INET;
    raw.sin_port = htons(4321);
    raw.sin_addr.s_addr = htonl(0x7f000001);
    CInetAddress fromSocket;
    fromSocket.SetFromSockaddr(raw);
    EXPECT_EQ(fromSocket.ToString(), "inet:127.0.0.1:4321");
    // CreateTransport returns a new object that the caller owns; for an internet address it is a
    // TCP transport.
    std::unique_ptr<ITransport> transport(fromSocket.CreateTransport());
    EXPECT_NE(dynamic_cast<CTcpTransport*>(transport.get()), nullptr);
}
