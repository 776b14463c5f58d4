#include "CTcpTransport.h"

#include "BrokerErrors.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/procevent/IProcEvent.h"
#include "platform/process/CStopRequest.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <span>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <unistd.h>

namespace
{
// The IPv4 addresses of host and port, or an empty list when the look-up fails. A dotted
// address needs no look-up and is kept in numeric, not in a heap list; an empty host stands
// for every local address when listening.
std::span<const sockaddr_in> Resolve(const std::string& host, int portNumber, const std::string& port, bool passive,
                                     sockaddr_in& numeric, std::vector<sockaddr_in>& found)
{
    numeric = sockaddr_in{};
    numeric.sin_family = AF_INET;
    bool ok = false;
    if (portNumber >= 0 && portNumber <= 65535) {
        numeric.sin_port = htons(quint16(portNumber));
        if (passive && host.empty()) {
            numeric.sin_addr.s_addr = htonl(INADDR_ANY);
            ok = true;
        } else if (!host.empty() && ::inet_pton(AF_INET, host.c_str(), &numeric.sin_addr) == 1) {
            ok = true;
        }
    }
    if (ok)
        return {&numeric, 1};

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = passive ? AI_PASSIVE : 0;
    addrinfo* result = nullptr;
    if (::getaddrinfo(host.empty() && passive ? nullptr : host.c_str(), port.c_str(), &hints, &result) != 0)
        return {};
    for (addrinfo* entry = result; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addrlen >= sizeof(sockaddr_in))
            found.push_back(*reinterpret_cast<const sockaddr_in*>(entry->ai_addr));
    }
    ::freeaddrinfo(result);
    return found;
}

void SetNoDelay(int fd)
{
    // A reply may follow the accepted message at once; without this it waits for the peer's
    // delayed acknowledgement. Set on the listening socket, whose connections inherit it.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

CTcpTransport::CTcpTransport(const CInetAddress& address) : m_address(address) {}

CTcpTransport::CTcpTransport(const CInetAddress& listeningAddress, int acceptedSocket, const CInetAddress& peerAddress)
    : m_closed(false), m_address(listeningAddress), m_socket(acceptedSocket), m_peerAddress(peerAddress)
{}

CTcpTransport::~CTcpTransport()
{
    CloseIfOpen();
}

CTcpTransport::EWait CTcpTransport::WaitFor(int fd, short events, int timeoutMs, int& error) const
{
    const QDeadlineTimer ownLimit = timeoutMs > 0 ? QDeadlineTimer(timeoutMs) : QDeadlineTimer(QDeadlineTimer::Forever);
    // While the process's stop request is armed, its descriptor ends the wait as well.
    const bool watchStop = platform::CStopRequest::IsArmed();
    const int stop = watchStop ? platform::CStopRequest::Descriptor() : -1;
    for (;;) {
        if (watchStop && platform::CStopRequest::IsRaised())
            return EWait::Stopped;
        int wait = -1;
        if (!ownLimit.isForever())
            wait = int(ownLimit.remainingTime());
        if (!m_deadline.isForever()) {
            const int rest = int(std::min<qint64>(m_deadline.remainingTime(), INT_MAX));
            wait = wait < 0 ? rest : std::min(wait, rest);
        }
        pollfd entries[2] = {{fd, events, 0}, {stop, POLLIN, 0}};
        const int rc = ::poll(entries, stop >= 0 ? 2 : 1, wait);
        if (rc < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return EWait::Failed;
        }
        if (rc == 0)
            return EWait::TimedOut;
        if (entries[0].revents == 0)
            continue; // only the stop descriptor: the check above answers
        return EWait::Ready;
    }
}

bool CTcpTransport::ConnectOne(int fd, const void* address, unsigned length, int& error) const
{
    // While the process's stop request is armed, the connection is waited for with poll(), which
    // the request ends as well: a stop never waits for an instrument that does not answer.
    if (platform::CStopRequest::IsArmed())
        return ConnectWatchingStop(fd, address, length, error);
    // A blocking connect gives up after the socket's send time-out.
    int limit = m_ioTimeoutMs;
    if (!m_deadline.isForever()) {
        const int rest = int(std::clamp<qint64>(m_deadline.remainingTime(), 1, INT_MAX));
        limit = limit > 0 ? std::min(limit, rest) : rest;
    }
    if (limit > 0) {
        timeval bound{limit / 1000, (limit % 1000) * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof(bound));
    }
    for (;;) {
        if (::connect(fd, static_cast<const sockaddr*>(address), socklen_t(length)) == 0)
            return true;
        if (errno == EINTR)
            continue;
        // Linux reports a connect that ran out of time as still in progress.
        error = errno == EINPROGRESS || errno == EAGAIN ? ETIMEDOUT : errno;
        return false;
    }
}

bool CTcpTransport::ConnectWatchingStop(int fd, const void* address, unsigned length, int& error) const
{
    if (platform::CStopRequest::IsRaised()) {
        error = EINTR;
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        error = errno;
        return false;
    }
    bool connected = ::connect(fd, static_cast<const sockaddr*>(address), socklen_t(length)) == 0;
    // Interrupted, a connection that does not block goes on being made all the same.
    if (!connected && errno != EINPROGRESS && errno != EINTR) {
        error = errno;
    } else if (!connected) {
        switch (WaitFor(fd, POLLOUT, m_ioTimeoutMs, error)) {
        case EWait::Ready: {
            int outcome = 0;
            socklen_t size = sizeof(outcome);
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &outcome, &size) != 0)
                outcome = errno;
            connected = outcome == 0;
            error = outcome;
            break;
        }
        case EWait::TimedOut: error = ETIMEDOUT; break;
        case EWait::Stopped: error = EINTR; break;
        case EWait::Failed: break;
        }
    }
    ::fcntl(fd, F_SETFL, flags);
    return connected;
}

bool CTcpTransport::Connect(IProcEvent& event)
{
    const std::string host = m_address.GetHostName(false);
    const std::string port = std::to_string(m_address.GetPort());

    // A failed look-up, or one without any address, ends here; otherwise the last failure of the
    // addresses tried is the result.
    sockaddr_in numeric;
    std::vector<sockaddr_in> found;
    const std::span<const sockaddr_in> addresses = Resolve(host, m_address.GetPort(), port, false, numeric, found);
    if (addresses.empty()) {
        BrokerError::Set(event, BrokerError::Lookup, Text(host), Text(port));
        return false;
    }

    int connected = -1;
    for (const sockaddr_in& address : addresses) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            BrokerError::Set(event, BrokerError::SocketCreate, errno);
            continue;
        }
        int error = 0;
        if (ConnectOne(fd, &address, sizeof(address), error)) {
            event.Reset();
            connected = fd;
            break;
        }
        BrokerError::Set(event, BrokerError::ConnectFailed, error);
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
    if (connected < 0)
        return false;

    // A client sends one message per connection: nothing for Nagle's algorithm to hold back.
    std::lock_guard<std::mutex> lock(m_socketLock);
    m_socket = connected;
    m_closed = false;
    m_listening = false;
    return true;
}

bool CTcpTransport::Listen(IProcEvent& event)
{
    const std::string host = m_address.GetHostName(false);
    const std::string port = std::to_string(m_address.GetPort());

    sockaddr_in numeric;
    std::vector<sockaddr_in> found;
    const std::span<const sockaddr_in> addresses = Resolve(host, m_address.GetPort(), port, true, numeric, found);
    if (addresses.empty()) {
        BrokerError::Set(event, BrokerError::Lookup, Text(host), Text(port));
        return false;
    }

    int bound = -1;
    for (const sockaddr_in& address : addresses) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            BrokerError::Set(event, BrokerError::SocketCreate, errno);
            continue;
        }
        // A restarted server may bind its port again while old connections linger.
        int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        int error = 0;
        for (int attempt = 1; attempt <= m_bindAttempts; ++attempt) {
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
                bound = fd;
                break;
            }
            error = errno;
            if (error != EADDRINUSE || attempt == m_bindAttempts)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(m_bindPauseMs));
        }
        if (bound >= 0)
            break;
        BrokerError::Set(event, BrokerError::BindFailed, Text(host), Text(port), error);
        ::close(fd);
    }
    if (bound < 0)
        return false;

    SetNoDelay(bound);
    if (::listen(bound, SOMAXCONN) != 0) {
        BrokerError::Set(event, BrokerError::ListenFailed, errno);
        ::close(bound);
        return false;
    }
    // Port 0 asks the system for a free port: keep the one it gave.
    sockaddr_in local{};
    socklen_t size = sizeof(local);
    if (::getsockname(bound, reinterpret_cast<sockaddr*>(&local), &size) == 0)
        m_address.SetPort(ntohs(local.sin_port));

    event.Reset();
    std::lock_guard<std::mutex> lock(m_socketLock);
    m_socket = bound;
    m_closed = false;
    m_listening = true;
    return true;
}

bool CTcpTransport::IsListening() const
{
    return m_listening;
}

ITransport* CTcpTransport::Accept(IProcEvent& event)
{
    if (!m_listening) {
        BrokerError::Set(event, BrokerError::AcceptFailed, 22); // the number the caller knows for "not listening"
        return nullptr;
    }
    for (;;) {
        sockaddr_in peer{};
        socklen_t size = sizeof(peer);
        const int fd = ::accept4(m_socket, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            BrokerError::Set(event, BrokerError::AcceptFailed, errno);
            return nullptr;
        }
        CInetAddress peerAddress;
        peerAddress.SetFromSockaddr(peer);
        return new CTcpTransport(m_address, fd, peerAddress);
    }
}

int CTcpTransport::Send(CCdrBuffer& buffer, IProcEvent& event)
{
    quint32 headerLeft = 0;
    return SendParts(nullptr, headerLeft, buffer, event);
}

int CTcpTransport::SendMessage(const quint8* header, quint32 headerSize, CCdrBuffer& body, IProcEvent& event)
{
    quint32 headerLeft = headerSize;
    const int left = SendParts(header, headerLeft, body, event);
    return left < 0 ? left : left + int(headerLeft);
}

int CTcpTransport::SendParts(const quint8* header, quint32& headerLeft, CCdrBuffer& body, IProcEvent& event)
{
    const int fd = m_socket;
    if (fd < 0) {
        BrokerError::Set(event, BrokerError::TransportClosed);
        return -1;
    }
    while (headerLeft > 0 || body.GetUnreadSize() > 0) {
        iovec parts[2];
        int count = 0;
        if (headerLeft > 0)
            parts[count++] = {const_cast<quint8*>(header), headerLeft};
        if (body.GetUnreadSize() > 0)
            parts[count++] = {const_cast<quint8*>(body.GetReadPointer()), body.GetUnreadSize()};
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = size_t(count);
        const ssize_t sent = ::sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // The peer does not take more: wait, but not for ever unless asked to.
                int error = 0;
                switch (WaitFor(fd, POLLOUT, m_ioTimeoutMs, error)) {
                case EWait::Ready: continue;
                case EWait::TimedOut: error = ETIMEDOUT; break;
                case EWait::Stopped: error = EINTR; break;
                case EWait::Failed: break;
                }
                BrokerError::Set(event, BrokerError::SendFailed, error);
                return -1;
            }
            BrokerError::Set(event, BrokerError::SendFailed, errno);
            return -1;
        }
        if (sent == 0)
            break;
        quint32 done = quint32(sent);
        const quint32 ofHeader = std::min(done, headerLeft);
        header += ofHeader;
        headerLeft -= ofHeader;
        done -= ofHeader;
        body.Skip(done);
    }
    return int(body.GetUnreadSize());
}

int CTcpTransport::Receive(CCdrBuffer& buffer, quint32 length, int timeoutMs, IProcEvent& event)
{
    const int fd = m_socket;
    if (fd < 0) {
        BrokerError::Set(event, BrokerError::TransportClosed);
        return -1;
    }
    const bool limited = timeoutMs > 0 || !m_deadline.isForever();
    // With the process's stop request armed, every wait is a poll that the request ends too.
    const bool watchStop = platform::CStopRequest::IsArmed();
    quint32 received = TakeReadAhead(buffer, length);
    while (received < length) {
        if (watchStop && platform::CStopRequest::IsRaised()) {
            BrokerError::Set(event, BrokerError::WaitFailed, EINTR);
            return -1;
        }
        const quint32 missing = length - received;
        // Small reads go through the read-ahead store, so that a message that arrived whole
        // (header, body, the next message) takes one read; large ones go straight to the buffer.
        const bool direct = missing >= ReadAheadSize;
        // A direct read fills the storage the buffer has already, or takes ReceiveChunk more.
        const quint32 room = buffer.GetCapacity() - buffer.GetWritePosition();
        const quint32 chunk = direct ? std::min(missing, std::max(room, ReceiveChunk)) : ReadAheadSize;
        if (direct && !buffer.Reserve(chunk)) {
            BrokerError::Set(event, BrokerError::ReceiveFailed, ENOMEM);
            return -1;
        }
        // The socket's receive time-out bounds this wait for data (none: wait as long as it takes).
        int wait = timeoutMs > 0 ? timeoutMs : 0;
        if (!m_deadline.isForever()) {
            const qint64 rest = m_deadline.remainingTime();
            if (rest <= 0) {
                BrokerError::Set(event, BrokerError::TimedOut);
                return -1;
            }
            wait = wait > 0 ? int(std::min<qint64>(wait, rest)) : int(std::min<qint64>(rest, INT_MAX));
        }
        if (!direct) {
            // The store is empty here: TakeReadAhead emptied it or the read was satisfied.
            m_readAheadSize = 0;
            m_readAheadPosition = 0;
        }
        char* target = direct ? reinterpret_cast<char*>(buffer.GetWritePointer()) : m_readAhead;
        ssize_t got = -1;
        bool mustWait = true;
        if (watchStop) {
            got = ::recv(fd, target, chunk, MSG_DONTWAIT);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                int error = 0;
                switch (WaitFor(fd, POLLIN, wait, error)) {
                case EWait::Ready: continue;
                case EWait::TimedOut: BrokerError::Set(event, BrokerError::TimedOut); return -1;
                case EWait::Stopped: BrokerError::Set(event, BrokerError::WaitFailed, EINTR); return -1;
                case EWait::Failed: BrokerError::Set(event, BrokerError::WaitFailed, error); return -1;
                }
            }
            mustWait = false;
        }
        // After a read that filled all it asked for, the rest has mostly arrived already: it is
        // taken without waiting, and the time-out is only changed when it has to be waited for.
        if (!watchStop && m_bFilledLastRead && wait != m_receiveTimeoutMs) {
            got = ::recv(fd, target, chunk, MSG_DONTWAIT);
            if (got < 0 && errno == EINTR)
                continue;
            mustWait = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
        if (mustWait && wait != m_receiveTimeoutMs) {
            const timeval bound{wait / 1000, (wait % 1000) * 1000};
            if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound)) != 0) {
                BrokerError::Set(event, BrokerError::WaitFailed, errno);
                return -1;
            }
            m_receiveTimeoutMs = wait;
        }
        if (mustWait)
            got = ::recv(fd, target, chunk, 0);
        m_bFilledLastRead = got == ssize_t(chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (limited && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                BrokerError::Set(event, BrokerError::TimedOut);
                return -1;
            }
            BrokerError::Set(event, BrokerError::ReceiveFailed, errno);
            return -1;
        }
        if (got == 0) {
            BrokerError::Set(event, BrokerError::PeerClosed, received, length);
            return int(length - received);
        }
        if (direct) {
            buffer.CommitWrite(quint32(got));
            received += quint32(got);
        } else {
            m_readAheadSize = quint32(got);
            received += TakeReadAhead(buffer, missing);
        }
    }
    return 0;
}

quint32 CTcpTransport::TakeReadAhead(CCdrBuffer& buffer, quint32 length)
{
    const quint32 available = m_readAheadSize - m_readAheadPosition;
    const quint32 taken = std::min(available, length);
    if (taken > 0) {
        buffer.Append(m_readAhead + m_readAheadPosition, taken);
        m_readAheadPosition += taken;
    }
    if (m_readAheadPosition >= m_readAheadSize) {
        m_readAheadSize = 0;
        m_readAheadPosition = 0;
    }
    return taken;
}

void CTcpTransport::CloseSocket(bool shutDown)
{
    const int fd = m_socket.exchange(-1);
    if (fd >= 0) {
        if (shutDown)
            ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
}

void CTcpTransport::Close()
{
    std::lock_guard<std::mutex> lock(m_socketLock);
    if (m_closed)
        return;
    m_closed = true;
    m_listening = false;
    // Both directions are shut down first: that ends the connection (and wakes threads waiting
    // in accept on a listening socket) even where another descriptor still refers to it.
    CloseSocket();
}

void CTcpTransport::CloseAfterExchange()
{
    std::lock_guard<std::mutex> lock(m_socketLock);
    if (m_closed)
        return;
    m_closed = true;
    // A listening socket is always shut down: that wakes threads waiting in accept.
    const bool listening = m_listening.exchange(false);
    CloseSocket(listening);
}

void CTcpTransport::CloseIfOpen()
{
    if (m_socket >= 0)
        Close();
}

const IAddress& CTcpTransport::GetAddress() const
{
    return m_address;
}

const IAddress& CTcpTransport::GetPeerAddress() const
{
    return m_peerAddress;
}

void CTcpTransport::SetIoTimeout(int timeoutMs)
{
    m_ioTimeoutMs = std::max(0, timeoutMs);
}

void CTcpTransport::SetDeadline(const QDeadlineTimer& deadline)
{
    m_deadline = deadline;
}

void CTcpTransport::Shutdown()
{
    std::lock_guard<std::mutex> lock(m_socketLock);
    const int fd = m_socket;
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
}

bool CTcpTransport::IsOpen() const
{
    return m_socket >= 0;
}

void CTcpTransport::SetBindRetries(int attempts, int pauseMs)
{
    m_bindAttempts = std::max(1, attempts);
    m_bindPauseMs = std::max(0, pauseMs);
}
