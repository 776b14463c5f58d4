#pragma once

#include "CInetAddress.h"
#include "ITransport.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// One TCP connection over POSIX sockets, or a listening socket and the connections it accepts.
// Sends never raise SIGPIPE. Reads wait with the socket's receive time-out, connecting with its
// send time-out and blocked sends with poll(); all honour the deadline. While the process's stop
// request (platform/process/CStopRequest.h) is armed, connecting and reads wait with poll() too,
// and a raised request ends every wait at once with 210008 (EINTR) (a connection being made with
// 210006).
class CTcpTransport : public ITransport
{
public:
    explicit CTcpTransport(const CInetAddress& address);
    // An open transport for a socket that Accept returned.
    CTcpTransport(const CInetAddress& listeningAddress, int acceptedSocket, const CInetAddress& peerAddress);
    ~CTcpTransport() override;

    CTcpTransport(const CTcpTransport&) = delete;
    CTcpTransport& operator=(const CTcpTransport&) = delete;

    bool Listen(IProcEvent& event) override;
    bool IsListening() const override;
    ITransport* Accept(IProcEvent& event) override;
    bool Connect(IProcEvent& event) override;
    int Send(CCdrBuffer& buffer, IProcEvent& event) override;
    // Header and body go out in one gathered send, without a copy of the body.
    int SendMessage(const quint8* header, quint32 headerSize, CCdrBuffer& body, IProcEvent& event) override;
    int Receive(CCdrBuffer& buffer, quint32 length, int timeoutMs, IProcEvent& event) override;
    void Close() override;
    const IAddress& GetAddress() const override;
    const IAddress& GetPeerAddress() const override;
    void CloseIfOpen() override;
    // Closes without shutting the connection down first: its peer has all it waits for. With
    // the transport's descriptor the only one, closing sends the same end as shutting down;
    // where another descriptor (a child process's) still refers to the socket, the end follows
    // when that one closes.
    void CloseAfterExchange() override;

    void SetIoTimeout(int timeoutMs) override;
    void SetDeadline(const QDeadlineTimer& deadline) override;
    void Shutdown() override;
    bool IsOpen() const override;

    // The socket's descriptor, -1 when there is none; for a server that waits on several
    // connections at once. The transport keeps owning it.
    int GetDescriptor() const { return m_socket; }

    // Binding a port that is in use is tried this often, with this pause after each failure.
    void SetBindRetries(int attempts, int pauseMs);

    // Octets received per read call at most: beyond the storage the caller gave, a body is
    // stored as it arrives, never reserved up front at the size the peer announced.
    static constexpr quint32 ReceiveChunk = 64 * 1024;
    // Reads of fewer octets than this fetch up to this many and keep the rest for the next read.
    static constexpr quint32 ReadAheadSize = 4096;

private:
    // Sends the rest of the header (none without one) and then the body's unread octets; the
    // header's count goes down as it leaves. Answers the body's octets left unsent, or -1.
    int SendParts(const quint8* header, quint32& headerLeft, CCdrBuffer& body, IProcEvent& event);
    enum class EWait
    {
        Ready,
        TimedOut,
        Stopped,
        Failed
    };
    // Waits until the socket is readable (or writable); timeoutMs 0 waits without a limit of
    // its own; the deadline limits every wait, and the process's stop request while it is armed.
    EWait WaitFor(int fd, short events, int timeoutMs, int& error) const;
    bool ConnectOne(int fd, const void* address, unsigned length, int& error) const;
    // Connects without blocking and waits with poll(), which the process's stop request ends.
    bool ConnectWatchingStop(int fd, const void* address, unsigned length, int& error) const;
    // Shuts the socket down in both directions (unless told not to) and closes it.
    void CloseSocket(bool shutDown = true);
    // Moves up to length octets of the read-ahead store into the buffer; answers how many.
    quint32 TakeReadAhead(CCdrBuffer& buffer, quint32 length);

    std::atomic<bool> m_closed{true};
    CInetAddress m_address;
    std::atomic<int> m_socket{-1};
    std::atomic<bool> m_listening{false};
    CInetAddress m_peerAddress;

    int m_ioTimeoutMs = 0;
    int m_receiveTimeoutMs = 0;     // the socket's receive time-out as last set (0: none)
    bool m_bFilledLastRead = false; // the last read got all the octets it asked for
    // Octets received beyond what a read asked for: m_readAheadSize octets in the store, of
    // which those from m_readAheadPosition on are not taken yet. The store is part of the
    // transport and never cleared to zeros.
    char m_readAhead[ReadAheadSize];
    quint32 m_readAheadSize = 0;
    quint32 m_readAheadPosition = 0;
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
    int m_bindAttempts = 4;
    int m_bindPauseMs = 10000;
    mutable std::mutex m_socketLock; // orders Close against Shutdown from another thread
};
