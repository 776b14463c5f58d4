#pragma once

// Bare TCP exchanges on loopback, the baseline of the benchmarks of remote operations: a peer
// that accepts, reads a request of a known size, answers with a reply of a known size and closes,
// and a client side that does the same from the other end. Both set TCP_NODELAY, as the broker
// does.

#include <QByteArray>

#include <algorithm>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace BareTcp
{
// Octets of one exchange: the request, then the reply.
using Exchange = std::pair<int, int>;

inline bool ReadExactly(int fd, char* buffer, int length)
{
    for (int got = 0; got < length;) {
        const ssize_t n = ::recv(fd, buffer + got, size_t(length - got), 0);
        if (n <= 0)
            return false;
        got += int(n);
    }
    return true;
}

inline bool SendAll(int fd, const char* buffer, int length)
{
    for (int sent = 0; sent < length;) {
        const ssize_t n = ::send(fd, buffer + sent, size_t(length - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += int(n);
    }
    return true;
}

// The peer: one thread that serves the exchanges in turn, one connection each.
class CServer
{
public:
    explicit CServer(std::vector<Exchange> exchanges) : m_exchanges(std::move(exchanges))
    {
        int largest = 0;
        for (const Exchange& exchange : m_exchanges)
            largest = std::max({largest, exchange.first, exchange.second});
        m_buffer = QByteArray(largest, 'x');
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(m_listen, SOMAXCONN);
        socklen_t size = sizeof(address);
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size);
        m_address = address;
        m_thread = std::thread([this] {
            for (size_t next = 0; !m_stop; next = (next + 1) % m_exchanges.size()) {
                const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd < 0)
                    continue;
                int one = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
                const Exchange& exchange = m_exchanges[next];
                if (ReadExactly(fd, m_buffer.data(), exchange.first))
                    SendAll(fd, m_buffer.constData(), exchange.second);
                ::close(fd);
            }
        });
    }
    ~CServer()
    {
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        m_thread.join();
        ::close(m_listen);
    }
    const sockaddr_in& Address() const { return m_address; }

private:
    std::vector<Exchange> m_exchanges;
    QByteArray m_buffer;
    int m_listen = -1;
    sockaddr_in m_address{};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// One exchange from the client side: connect, send the request, receive the reply, close.
inline bool Run(const sockaddr_in& address, const Exchange& exchange, char* buffer)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
                    && SendAll(fd, buffer, exchange.first) && ReadExactly(fd, buffer, exchange.second);
    ::close(fd);
    return ok;
}
}
