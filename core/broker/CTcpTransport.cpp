#include "broker/CTcpTransport.h"

#include "broker/BrokerErrors.h"
#include "cdr/CCdrBuffer.h"
#include "procevent/IProcEvent.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Owns a getaddrinfo result.
struct AddrInfoList
{
    addrinfo* list = nullptr;
    ~AddrInfoList()
    {
        if (list)
            ::freeaddrinfo(list);
    }
};

void SetNoDelay(int fd)
{
    // Header and body leave as two sends; without this the body waits for the peer's
    // delayed acknowledgement of the header.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

CTcpTransport::CTcpTransport(const CInetAddress& address)
    : m_address(address)
{
}

CTcpTransport::CTcpTransport(const CInetAddress& listeningAddress, int acceptedSocket, const CInetAddress& peerAddress)
    : m_closed(false)
    , m_address(listeningAddress)
    , m_socket(acceptedSocket)
    , m_peerAddress(peerAddress)
{
}

CTcpTransport::~CTcpTransport()
{
    CloseIfOpen();
}

CTcpTransport::EWait CTcpTransport::WaitFor(int fd, short events, int timeoutMs, int& error) const
{
    const QDeadlineTimer ownLimit = timeoutMs > 0 ? QDeadlineTimer(timeoutMs) : QDeadlineTimer(QDeadlineTimer::Forever);
    for (;;) {
        int wait = -1;
        if (!ownLimit.isForever())
            wait = int(ownLimit.remainingTime());
        if (!m_deadline.isForever()) {
            const int rest = int(std::min<qint64>(m_deadline.remainingTime(), INT_MAX));
            wait = wait < 0 ? rest : std::min(wait, rest);
        }
        pollfd entry{fd, events, 0};
        const int rc = ::poll(&entry, 1, wait);
        if (rc < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return EWait::Failed;
        }
        if (rc == 0)
            return EWait::TimedOut;
        return EWait::Ready;
    }
}

bool CTcpTransport::ConnectOne(int fd, const void* address, unsigned length, int& error) const
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    if (::connect(fd, static_cast<const sockaddr*>(address), socklen_t(length)) != 0) {
        if (errno != EINPROGRESS && errno != EINTR) {
            error = errno;
            return false;
        }
        switch (WaitFor(fd, POLLOUT, m_ioTimeoutMs, error)) {
        case EWait::TimedOut:
            error = ETIMEDOUT;
            return false;
        case EWait::Failed:
            return false;
        case EWait::Ready:
            break;
        }
        int socketError = 0;
        socklen_t size = sizeof(socketError);
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &socketError, &size) != 0)
            socketError = errno;
        if (socketError != 0) {
            error = socketError;
            return false;
        }
    }
    ::fcntl(fd, F_SETFL, flags);
    return true;
}

bool CTcpTransport::Connect(IProcEvent& event)
{
    const std::string host = m_address.GetHostName(false);
    const std::string port = std::to_string(m_address.GetPort());

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    AddrInfoList found;
    const int lookup = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found.list);
    BrokerError::Set(event, BrokerError::Lookup, Text(host), Text(port));
    if (lookup != 0)
        return false;

    int connected = -1;
    for (addrinfo* entry = found.list; entry; entry = entry->ai_next) {
        const int fd = ::socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC, entry->ai_protocol);
        if (fd < 0) {
            BrokerError::Set(event, BrokerError::SocketCreate, errno);
            continue;
        }
        int error = 0;
        if (ConnectOne(fd, entry->ai_addr, entry->ai_addrlen, error)) {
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

    SetNoDelay(connected);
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

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    AddrInfoList found;
    const int lookup = ::getaddrinfo(host.empty() ? nullptr : host.c_str(), port.c_str(), &hints, &found.list);
    BrokerError::Set(event, BrokerError::Lookup, Text(host), Text(port));
    if (lookup != 0)
        return false;

    int bound = -1;
    for (addrinfo* entry = found.list; entry && bound < 0; entry = entry->ai_next) {
        const int fd = ::socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC, entry->ai_protocol);
        if (fd < 0) {
            BrokerError::Set(event, BrokerError::SocketCreate, errno);
            continue;
        }
        // A restarted server may bind its port again while old connections linger.
        int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        int error = 0;
        for (int attempt = 1; attempt <= m_bindAttempts; ++attempt) {
            if (::bind(fd, entry->ai_addr, entry->ai_addrlen) == 0) {
                bound = fd;
                break;
            }
            error = errno;
            if (error != EADDRINUSE || attempt == m_bindAttempts)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(m_bindPauseMs));
        }
        if (bound < 0) {
            BrokerError::Set(event, BrokerError::BindFailed, Text(host), Text(port), error);
            ::close(fd);
        }
    }
    if (bound < 0)
        return false;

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
        SetNoDelay(fd);
        CInetAddress peerAddress;
        peerAddress.SetFromSockaddr(peer);
        return new CTcpTransport(m_address, fd, peerAddress);
    }
}

int CTcpTransport::Send(CCdrBuffer& buffer, IProcEvent& event)
{
    const int fd = m_socket;
    if (fd < 0) {
        BrokerError::Set(event, BrokerError::TransportClosed);
        return -1;
    }
    while (buffer.GetUnreadSize() > 0) {
        const ssize_t sent = ::send(fd, buffer.GetReadPointer(), buffer.GetUnreadSize(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // The peer does not take more: wait, but not for ever unless asked to.
                int error = 0;
                switch (WaitFor(fd, POLLOUT, m_ioTimeoutMs, error)) {
                case EWait::Ready:
                    continue;
                case EWait::TimedOut:
                    error = ETIMEDOUT;
                    break;
                case EWait::Failed:
                    break;
                }
                BrokerError::Set(event, BrokerError::SendFailed, error);
                return -1;
            }
            BrokerError::Set(event, BrokerError::SendFailed, errno);
            return -1;
        }
        if (sent == 0)
            break;
        buffer.Skip(quint32(sent));
    }
    return int(buffer.GetUnreadSize());
}

int CTcpTransport::Receive(CCdrBuffer& buffer, quint32 length, int timeoutMs, IProcEvent& event)
{
    const int fd = m_socket;
    if (fd < 0) {
        BrokerError::Set(event, BrokerError::TransportClosed);
        return -1;
    }
    quint32 received = 0;
    while (received < length) {
        if (timeoutMs > 0 || !m_deadline.isForever()) {
            int error = 0;
            switch (WaitFor(fd, POLLIN, timeoutMs, error)) {
            case EWait::Ready:
                break;
            case EWait::TimedOut:
                BrokerError::Set(event, BrokerError::TimedOut);
                return -1;
            case EWait::Failed:
                BrokerError::Set(event, BrokerError::WaitFailed, error);
                return -1;
            }
        }
        const quint32 chunk = std::min(length - received, ReceiveChunk);
        buffer.Reserve(chunk);
        const ssize_t got = ::recv(fd, buffer.GetWritePointer(), chunk, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            BrokerError::Set(event, BrokerError::ReceiveFailed, errno);
            return -1;
        }
        if (got == 0) {
            BrokerError::Set(event, BrokerError::PeerClosed, received, length);
            return int(length - received);
        }
        buffer.CommitWrite(quint32(got));
        received += quint32(got);
    }
    return 0;
}

void CTcpTransport::CloseSocket()
{
    const int fd = m_socket.exchange(-1);
    if (fd >= 0) {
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
    CloseSocket();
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
