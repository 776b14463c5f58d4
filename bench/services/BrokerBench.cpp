// One remote operation of a stub (type check and operation: two TCP connections, with the
// accepted message before the reply) against the broker's server half on loopback, and as
// baseline the same two exchanges over bare TCP: connect, send, receive, close, with the same
// octet counts and a plain accept loop on the other side.

#include "broker/CInetAddress.h"
#include "cdr/IEncoder.h"
#include "orb/COrb.h"
#include "orb/CRemoteComponentSkel.h"
#include "procevent/CProcEvent.h"
#include "stubs/CRemoteSystemManagementStub.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
class CBenchSystemManagement : public CRemoteComponentSkel<IRemoteSystemManagement>
{
public:
    ~CBenchSystemManagement() override { COrb::UnregisterService(this); }
    bool ReloadAdapterCountList(IProcEvent&) override { return true; }
    bool GetVersion(quint32& major, quint32& minor, quint32& patch, quint32& build, IProcEvent&) override
    {
        major = 4;
        minor = 1;
        patch = 0;
        build = 33;
        return true;
    }

protected:
    bool DispatchOperation(CServerRequest& request) override
    {
        if (request.GetOperation() != "GetVersion")
            return false;
        CProcEvent event;
        quint32 n[4];
        GetVersion(n[0], n[1], n[2], n[3], event);
        for (quint32 value : n)
            request.GetReplyStream()->WriteULong(value);
        return true;
    }
};

// Octets of the two exchanges of GetVersion on the wire: type check (request 12 + 71,
// reply 12 + 13) and operation (request 12 + 40, accepted 12 + 12 and reply 12 + 28).
constexpr int Exchanges[2][2] = {{83, 25}, {52, 64}};

bool ReadExactly(int fd, char* buffer, int length)
{
    for (int got = 0; got < length;) {
        const ssize_t n = ::recv(fd, buffer + got, size_t(length - got), 0);
        if (n <= 0)
            return false;
        got += int(n);
    }
    return true;
}

bool SendAll(int fd, const char* buffer, int length)
{
    for (int sent = 0; sent < length;) {
        const ssize_t n = ::send(fd, buffer + sent, size_t(length - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += int(n);
    }
    return true;
}

// The baseline's peer: one thread that accepts, reads the request, answers and closes.
class CBareServer
{
public:
    CBareServer()
    {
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
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            char buffer[256] = {};
            for (int exchange = 0; !m_stop; exchange ^= 1) {
                const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd < 0)
                    continue;
                int one = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
                if (ReadExactly(fd, buffer, Exchanges[exchange][0]))
                    SendAll(fd, buffer, Exchanges[exchange][1]);
                ::close(fd);
            }
        });
    }
    ~CBareServer()
    {
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        m_thread.join();
        ::close(m_listen);
    }
    int GetPort() const { return m_port; }

private:
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void BM_BareTcpTwoExchanges(benchmark::State& state)
{
    CBareServer server;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(server.GetPort()));
    char buffer[256] = {};
    for (auto _ : state) {
        for (const auto& exchange : Exchanges) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || !SendAll(fd, buffer, exchange[0]) ||
                !ReadExactly(fd, buffer, exchange[1])) {
                state.SkipWithError("bare exchange failed");
            }
            ::close(fd);
        }
    }
}

void BM_StubGetVersion(benchmark::State& state)
{
    CBenchSystemManagement servant;
    CProcEvent event;
    if (!COrb::Instance().Start(CInetAddress("127.0.0.1", 0), event)) {
        state.SkipWithError("the broker does not listen");
        return;
    }
    const CInetAddress address("127.0.0.1", COrb::Instance().GetListeningAddress().GetPort());
    quint32 n[4];
    for (auto _ : state) {
        CRemoteSystemManagementStub stub(address);
        if (!stub.GetVersion(n[0], n[1], n[2], n[3], event))
            state.SkipWithError("GetVersion failed");
        benchmark::DoNotOptimize(n);
    }
    COrb::Instance().Stop();
}
} // namespace

BENCHMARK(BM_BareTcpTwoExchanges)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_StubGetVersion)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
