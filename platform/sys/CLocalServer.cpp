/*
 * Holds both ends of local socket traffic: a server that accepts on the event loop, and
 * LocalExchange, a client that blocks its caller for one request and answer. Listen binds the path
 * and starts a notifier; OnAcceptable wraps accepted sockets in CLocalConnection objects and hands
 * them out by NewConnection. Both ends use non-blocking sockets, and the client waits with poll
 * against a single deadline.
 */
#include "CLocalServer.h"

#include "CLocalConnection.h"
#include "LocalSocketSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform
{
namespace
{
// The address of the path; false when the path does not fit.
bool AddressOf(const QString& path, sockaddr_un& address)
{
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // One octet is left for the closing zero: with the 108 octets sun_path has on Linux, a path of
    // 107 still fits.
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

// Reads errno, so it must be called right after the call that failed.
QString SystemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// A socket that closes itself when the scope is left, unless released.
struct CSocket
{
    int fd = -1;
    ~CSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Leaves -1 behind, so the destructor does not close a socket that has a new owner.
    int Release() { return std::exchange(fd, -1); }
};

// Waits for the event on the socket until the deadline; false when it did not come.
bool WaitFor(int fd, short event, const QDeadlineTimer& deadline)
{
    // The time left is worked out again after an interrupting signal, so signals do not lengthen
    // the wait.
    for (;;) {
        pollfd wait{fd, event, 0};
        const int ready = ::poll(&wait, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}
}

CLocalServer::CLocalServer(QObject* parent) : QObject(parent) {}

CLocalServer::~CLocalServer()
{
    Close();
}

// Ends any earlier listening first, even if the new one then fails. The socket stays in a local
// CSocket until all steps have worked, so a failure leaves the object not listening.
bool CLocalServer::Listen(const QString& path, bool userOnly)
{
    Close();
    m_errorString.clear();
    sockaddr_un address;
    if (!AddressOf(path, address)) {
        m_errorString = QStringLiteral("the socket path is too long");
        return false;
    }
    CSocket server{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (server.fd < 0) {
        m_errorString = SystemError("socket");
        return false;
    }
    if (::bind(server.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        m_errorString = SystemError("bind");
        return false;
    }
    // Nobody can connect before listen(): the file is private before it can be reached.
    if ((userOnly && ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0) || ::listen(server.fd, SOMAXCONN) != 0) {
        // The text is made before unlink can change errno. The file has to go because bind made
        // it, and a later bind to the same path would fail with EADDRINUSE.
        m_errorString = SystemError(userOnly ? "chmod/listen" : "listen");
        ::unlink(address.sun_path);
        return false;
    }
    m_socket = server.Release();
    m_path = path;
    m_pNotifier = new QSocketNotifier(qintptr(m_socket), QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CLocalServer::OnAcceptable);
    return true;
}

void CLocalServer::Close()
{
    if (!CloseWatchedSocket(m_socket, m_pNotifier))
        return;
    // m_path is set only by a Listen that worked, so the file removed is at the path this object
    // bound.
    QFile::remove(m_path);
    m_path.clear();
}

void CLocalServer::OnAcceptable()
{
    // Takes all connections waiting, not just one, until accept4 has no more to give.
    for (;;) {
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            // The peer gave up before it was accepted; others may still wait behind it.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        emit NewConnection(new CLocalConnection(connection, this));
        // A receiver of NewConnection may have closed the server, and then there is nothing left
        // to accept on.
        if (m_socket < 0)
            return;
    }
}

// The deadline is shared by connecting, sending and reading: with 1000 ms, 300 spent on connecting
// leave 700 for the rest. After Failed, answer may hold the part that came.
ELocalExchange LocalExchange(const QString& path, const QByteArray& request, qsizetype answerBytes, int timeoutMs,
                             QByteArray& answer)
{
    answer.clear();
    const QDeadlineTimer deadline(timeoutMs);
    sockaddr_un address;
    if (!AddressOf(path, address))
        return ELocalExchange::NoListener;
    CSocket client{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (client.fd < 0)
        return ELocalExchange::NoListener;
    while (::connect(client.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // A full backlog: the listener is there but busy, so try again shortly.
        if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired())
            return ELocalExchange::NoListener;
        ::poll(nullptr, 0, 10);
    }
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t written = ::send(client.fd, request.constData() + sent, size_t(request.size() - sent),
                                       MSG_NOSIGNAL);
        if (written > 0)
            sent += written;
        else if (written < 0 && errno != EINTR
                 && ((errno != EAGAIN && errno != EWOULDBLOCK) || !WaitFor(client.fd, POLLOUT, deadline)))
            return ELocalExchange::Failed;
    }
    char buffer[256];
    // Asks for no more than is missing: an answer of 300 octets is read as at most 256 and then
    // the rest. A peer that closes before the full length makes it Failed.
    while (answer.size() < answerBytes) {
        const ssize_t got = ::recv(client.fd, buffer,
                                   size_t(qMin<qsizetype>(sizeof buffer, answerBytes - answer.size())), 0);
        if (got > 0)
            answer.append(buffer, got);
        else if (got == 0
                 || (errno != EINTR
                     && ((errno != EAGAIN && errno != EWOULDBLOCK) || !WaitFor(client.fd, POLLIN, deadline))))
            return ELocalExchange::Failed;
    }
    return ELocalExchange::Answered;
}
}

#include "moc_CLocalServer.cpp"
