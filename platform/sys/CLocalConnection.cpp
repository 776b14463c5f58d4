/*
 * Carries octets over one connected local socket, watched by a notifier. OnReadable empties the
 * socket into m_received and then signals; the receiver looks at Received and removes what it has
 * used with Take. Send writes directly on the calling thread, and a failure there or the peer's
 * end leads to Close.
 */
#include "CLocalConnection.h"

#include "LocalSocketSupport.h"

#include <QSocketNotifier>

#include <cerrno>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform
{
namespace
{
// How long Send waits for a peer that takes nothing.
constexpr int kSendTimeoutMs = 5000;
}

CLocalConnection::CLocalConnection(int socket, QObject* parent) : QObject(parent), m_socket(socket)
{
    m_pNotifier = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CLocalConnection::OnReadable);
}

CLocalConnection::~CLocalConnection()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

// Asking for more than has arrived gives just what is there.
QByteArray CLocalConnection::Take(qsizetype bytes)
{
    const QByteArray taken = m_received.left(bytes);
    m_received.remove(0, taken.size());
    return taken;
}

bool CLocalConnection::Send(const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (m_socket >= 0 && sent < bytes.size()) {
        const ssize_t written = ::send(m_socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        // A full socket is waited for without the event loop, so the thread stands still
        // meanwhile. The time limit starts anew after any progress.
        pollfd wait{m_socket, POLLOUT, 0};
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && ::poll(&wait, 1, kSendTimeoutMs) > 0)
            continue;
        Close();
        return false;
    }
    return m_socket >= 0;
}

void CLocalConnection::Close()
{
    if (CloseWatchedSocket(m_socket, m_pNotifier))
        deleteLater();
}

void CLocalConnection::OnReadable()
{
    bool arrived = false;
    bool ended = false;
    char buffer[4096];
    // Reads until EAGAIN, so the socket must be non-blocking or the event loop would hang here.
    for (;;) {
        const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (got > 0) {
            m_received.append(buffer, got);
            arrived = true;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    // Told before the close, so the last octets of a peer that sends and hangs up still reach the
    // receiver.
    if (arrived)
        emit ReadyRead();
    if (ended)
        Close();
}
}

#include "moc_CLocalConnection.cpp"
