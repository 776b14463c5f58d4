/*
 * Accepts connections and gathers one GIOP request from each, on whichever thread calls Next. A
 * connection goes from accept through admission into m_pending, where ReadFrom fills its message,
 * and then either into m_read, from which Next hands it out, or to Drop. With nothing pending the
 * thread waits in accept itself, otherwise in poll. The state has no lock, so one thread at a time
 * may read; Wake is the call meant for other threads, and the stop must be requested before it.
 */
#include "CRequestReader.h"

#include "COrb.h"
#include "CReceivedRequest.h"
#include "CServerRequest.h"

#include "core/broker/CPdu.h"
#include "core/broker/CTcpTransport.h"
#include "platform/klog/CKTracer.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
constexpr quint8 GiopMagic[6] = {'G', 'I', 'O', 'P', 1, 0};
// Connections accepted per wait: one, so that no accept comes back empty after the last one;
// another connection waiting makes the next wait return at once.
constexpr int AcceptBatch = 1;
// The first read of a connection asks for this many octets, so that a small request arrives
// with its header in one read.
constexpr qsizetype FirstReadSize = 4096;
// A pause of accepting when the process is out of descriptors.
constexpr int AcceptPauseMs = 100;

// The body size of a GIOP 1.0 request header, or -1 when the header is not one.
qint64 RequestBodySize(const QByteArray& header)
{
    // Needs the whole header, as octets up to index 11 are read. Octet 6 gives the byte order,
    // octet 7 the message type and octets 8 to 11 the size.
    const auto* raw = reinterpret_cast<const quint8*>(header.constData());
    if (!std::equal(std::begin(GiopMagic), std::end(GiopMagic), raw))
        return -1;
    if (raw[7] != CPdu::MSG_REQUEST)
        return -1;
    const bool little = raw[6] == 1;
    // A size of 300 arrives as 2C 01 00 00 in little-endian order and as 00 00 01 2C otherwise.
    // Widening from quint32 keeps sizes above INT_MAX positive, so they cannot be mistaken for the
    // -1 of a bad header.
    return little ? qint64(quint32(raw[8]) | quint32(raw[9]) << 8 | quint32(raw[10]) << 16 | quint32(raw[11]) << 24)
                  : qint64(quint32(raw[11]) | quint32(raw[10]) << 8 | quint32(raw[9]) << 16 | quint32(raw[8]) << 24);
}

int Remaining(const QDeadlineTimer& timer)
{
    // Kept within the int range poll accepts; an expired timer gives 0, which makes poll return at
    // once.
    return int(std::clamp<qint64>(timer.remainingTime(), 0, INT_MAX));
}
} // namespace

CRequestReader::CRequestReader(COrb& orb, CTcpTransport& listening) : m_orb(orb), m_listening(listening)
{
    // Non-blocking at both ends: draining stops when the pipe is empty, and Wake cannot get stuck
    // on a full one. Without a pipe both ends stay -1, which poll ignores and Wake skips.
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_wake[0] = -1;
        m_wake[1] = -1;
    }
}

CRequestReader::~CRequestReader()
{
    for (int fd : m_wake) {
        if (fd >= 0)
            ::close(fd);
    }
}

const char* CRequestReader::GetTracerCategory() const
{
    return "Network.Orb";
}

void CRequestReader::Wake()
{
    // A wait in accept ends as the listening socket is shut down; one in poll with the signal.
    if (m_orb.IsStopRequested())
        m_listening.Shutdown();
    const char signal = 1;
    if (m_wake[1] >= 0) {
        // Only an interrupted write is repeated. A full pipe needs no further octet, since those
        // already in it wake the poll.
        while (::write(m_wake[1], &signal, 1) < 0 && errno == EINTR)
            ;
    }
}

std::optional<CReceivedRequest> CRequestReader::Next()
{
    if (m_listeningSocket < 0) {
        if (const auto* address = dynamic_cast<const CInetAddress*>(&m_listening.GetAddress()))
            m_listeningAddress = *address;
        m_listeningSocket = m_listening.GetDescriptor();
    }
    // Requests already read whole are handed out first; the stop and a failed wait are looked at
    // only when none is left.
    while (m_read.empty()) {
        if (m_failed || m_orb.IsStopRequested() || !ReadOnce())
            return std::nullopt;
    }
    CReceivedRequest request = std::move(m_read.front());
    m_read.pop_front();
    return request;
}

bool CRequestReader::ReadOnce()
{
    if (m_pending.empty() && m_acceptPause.hasExpired())
        return AcceptWaiting();
    // Slot 0 is the wake pipe, slot 1 the listening socket, and m_pending[i] sits in slot i + 2.
    // m_pending must keep its order until the slots have been evaluated.
    m_watched.clear();
    m_watched.push_back({m_wake[0], POLLIN, 0});
    const bool accepting = m_acceptPause.hasExpired();
    // During a pause the slot stays in place with descriptor -1, which poll skips, so the places
    // behind it do not shift.
    m_watched.push_back({accepting ? m_listeningSocket : -1, POLLIN, 0});
    for (const SPending& pending : m_pending)
        m_watched.push_back({pending.connection->GetDescriptor(), POLLIN, 0});
    int timeout = NextTimeout();
    // The wait must also end with the pause: 60 ms of pause against 2000 ms until the next
    // time-out gives 60, and without any time-out the pause alone counts.
    if (!accepting)
        timeout = timeout < 0 ? Remaining(m_acceptPause) : std::min(timeout, Remaining(m_acceptPause));

    const int ready = ::poll(m_watched.data(), nfds_t(m_watched.size()), timeout);
    if (ready < 0 && errno != EINTR) {
        GetTracer().Error("Waiting for connections failed (error %d)", errno);
        m_failed = true;
        return false;
    }
    // The pipe is emptied because poll would otherwise report the same signal on each later wait.
    if (m_watched[0].revents != 0) {
        char drained[64];
        while (::read(m_wake[0], drained, sizeof drained) > 0)
            ;
    }
    if (m_orb.IsStopRequested())
        return false;
    if (ready > 0) {
        // From the back, so that handing over or dropping one leaves the others' places.
        for (std::size_t i = m_pending.size(); i-- > 0;) {
            if (m_watched[i + 2].revents != 0)
                ReadAt(i);
        }
    }
    // Expiry comes after reading, so octets that arrived just in time still count.
    DropExpired();
    // Accepting comes last because it may append to m_pending or drop from it, after which the
    // slots no longer match.
    if (accepting && (m_watched[1].revents & (POLLIN | POLLERR | POLLHUP)) != 0)
        AcceptConnections();
    return true;
}

void CRequestReader::ReadAt(std::size_t index)
{
    const char* problem = nullptr;
    switch (ReadFrom(m_pending[index], problem)) {
    case ERead::More: break;
    case ERead::Complete:
        // The admission is not released here: it stays with the request that is handed on.
        m_read.push_back(CReceivedRequest{std::move(m_pending[index].connection), std::move(m_pending[index].message),
                                          m_pending[index].peer});
        m_pending.erase(m_pending.begin() + std::ptrdiff_t(index));
        break;
    case ERead::Drop: Drop(index, problem); break;
    }
}

void CRequestReader::DropAll()
{
    while (!m_pending.empty())
        Drop(m_pending.size() - 1, nullptr);
    // Requests read whole still count as admitted, so each is released here just like a pending
    // one.
    for (CReceivedRequest& request : m_read) {
        request.connection->Close();
        m_orb.ReleaseConnection(request.peer);
    }
    m_read.clear();
}

bool CRequestReader::AcceptWaiting()
{
    // Nothing but the listening socket to watch: the accept itself waits, and the broker's stop
    // ends that wait by shutting the listening socket down (Wake).
    sockaddr_in peer{};
    socklen_t size = sizeof(peer);
    int fd = -1;
    do {
        fd = ::accept4(m_listeningSocket, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC | SOCK_NONBLOCK);
    } while (fd < 0 && (errno == EINTR || errno == ECONNABORTED) && !m_orb.IsStopRequested());
    // Checked before the result, as a connection may still be accepted while the stop comes in; it
    // has no owner yet and is closed directly.
    if (m_orb.IsStopRequested()) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (fd < 0) {
        GetTracer().Warn("Socket error: could not accept (error %d)", errno);
        // The pause sends the next ReadOnce into poll, where Wake can end the wait, instead of
        // repeating a failing accept without a break.
        m_acceptPause = QDeadlineTimer(AcceptPauseMs);
        return true;
    }
    TakeConnection(fd, peer);
    return true;
}

void CRequestReader::AcceptConnections()
{
    for (int i = 0; i < AcceptBatch; ++i) {
        sockaddr_in peer{};
        socklen_t size = sizeof(peer);
        const int fd = ::accept4(m_listeningSocket, reinterpret_cast<sockaddr*>(&peer), &size,
                                 SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            // This uses up one turn of the batch; a connection still waiting is reported by the
            // next poll.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                GetTracer().Warn("Socket error: could not accept (error %d)", errno);
                m_acceptPause = QDeadlineTimer(AcceptPauseMs);
            }
            return;
        }
        TakeConnection(fd, peer);
    }
}

void CRequestReader::TakeConnection(int fd, const sockaddr_in& peer)
{
    CInetAddress peerAddress;
    peerAddress.SetFromSockaddr(peer);
    auto connection = std::make_unique<CTcpTransport>(m_listeningAddress, fd, peerAddress);
    const std::string host = peerAddress.GetHostName();
    if (!Admit(host)) {
        GetTracer().Warn("Refused a connection from %s: it holds as many connections as it may",
                         peerAddress.ToString().c_str());
        // Closed without ReleaseConnection, unlike in Drop, because this connection was never
        // admitted.
        connection->Close();
        return;
    }
    SPending pending;
    pending.connection = std::move(connection);
    // The same string that was admitted must be released later, or the broker's count for this
    // peer would be off.
    pending.peer = host;
    pending.deadline = QDeadlineTimer(CServerRequest::RequestDeadline);
    pending.idle = QDeadlineTimer(CServerRequest::HeaderTimeout);
    m_pending.push_back(std::move(pending));
    // A client sends its request right after connecting: it is often there already.
    ReadAt(m_pending.size() - 1);
}

// Each refusal costs one pending connection before the broker is asked again, so the loop ends at
// the latest when none is left. The new connection is not in m_pending yet and cannot be dropped
// for itself.
bool CRequestReader::Admit(const std::string& peer)
{
    for (;;) {
        switch (m_orb.AdmitConnection(peer)) {
        case COrb::EAdmission::Admitted: return true;
        case COrb::EAdmission::PeerFull:
            if (!DropOldest(&peer))
                return false;
            break;
        case COrb::EAdmission::AllFull:
            if (!DropOldest(nullptr))
                return false;
            break;
        }
    }
}

bool CRequestReader::DropOldest(const std::string* peer)
{
    // m_pending is in order of acceptance, so the first match is the oldest.
    const auto oldest = std::find_if(m_pending.begin(), m_pending.end(),
                                     [peer](const SPending& pending) { return !peer || pending.peer == *peer; });
    if (oldest == m_pending.end())
        return false;
    Drop(std::size_t(oldest - m_pending.begin()), "it makes room for a newer connection");
    return true;
}

CRequestReader::ERead CRequestReader::ReadFrom(SPending& pending, const char*& problem)
{
    // Header and body are read on as long as the socket has octets, without waiting in between.
    for (;;) {
        const qsizetype had = pending.message.size();
        // Before the header is complete, a read fills up to FirstReadSize: after 3 octets it asks
        // for 4093. Afterwards it asks for the missing rest, at most 64 KiB at a time. It is never
        // 0, which matters because recv would then return 0 and look like a closed peer.
        const qsizetype wanted = pending.sized ? std::min<qsizetype>(pending.expected - had, 64 * 1024)
                                               : FirstReadSize - had;
        pending.message.resize(had + wanted);
        ssize_t got = -1;
        do {
            got = ::recv(pending.connection->GetDescriptor(), pending.message.data() + had, size_t(wanted),
                         MSG_DONTWAIT);
        } while (got < 0 && errno == EINTR);
        // Cuts off the room that recv did not fill, so the message's size is again the number of
        // octets received.
        pending.message.resize(had + std::max<qsizetype>(got, 0));
        if (got < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return ERead::More;
            problem = "it cannot be read";
            return ERead::Drop;
        }
        if (got == 0) {
            problem = "the peer closed it before its request was complete";
            return ERead::Drop;
        }
        // Only the idle timer starts again; the deadline runs on, so a peer sending single octets
        // still runs out of time.
        pending.idle = QDeadlineTimer(CServerRequest::HeaderTimeout);

        if (!pending.sized && pending.message.size() >= qsizetype(CPdu::HeaderSize)) {
            const qint64 body = RequestBodySize(pending.message);
            if (body < 0) {
                problem = "it does not carry a GIOP 1.0 request";
                return ERead::Drop;
            }
            // Checked before any room is reserved, so an announced size above the limit costs no
            // memory.
            if (body > qint64(CServerRequest::MaxRequestBody)) {
                problem = "its request is too large";
                return ERead::Drop;
            }
            // A body of 300 behind the 12-octet header makes 312: a first read of 400 is cut to
            // 312 and complete, while one of 100 leaves 212 to read.
            pending.expected = CPdu::HeaderSize + qsizetype(body);
            pending.sized = true;
            // A connection carries one request: octets behind it are not read as part of it.
            if (pending.message.size() > pending.expected)
                pending.message.truncate(pending.expected);
            else
                pending.message.reserve(pending.expected);
        }
        if (pending.sized && pending.message.size() == pending.expected)
            return ERead::Complete;
        // A short read means the socket is empty for now, which saves a recv that would only
        // report EAGAIN.
        if (got < wanted)
            return ERead::More; // the rest is still on its way
    }
}

// Closes the connection, gives its admission back and removes it; entries behind index move down
// by one. A null reason drops it without a warning.
void CRequestReader::Drop(std::size_t index, const char* reason)
{
    SPending& pending = m_pending[index];
    if (reason)
        GetTracer().Warn("Closed the connection from %s: %s", pending.connection->GetPeerAddress().ToString().c_str(),
                         reason);
    pending.connection->Close();
    m_orb.ReleaseConnection(pending.peer);
    m_pending.erase(m_pending.begin() + std::ptrdiff_t(index));
}

void CRequestReader::DropExpired()
{
    for (std::size_t i = m_pending.size(); i-- > 0;) {
        if (m_pending[i].deadline.hasExpired() || m_pending[i].idle.hasExpired())
            Drop(i, "its request did not arrive in time");
    }
}

int CRequestReader::NextTimeout() const
{
    // -1 is also poll's value for waiting without limit. With 5000 ms to the deadline and 800 to
    // the idle limit a connection is due in 800; another due in 300 lowers the result to 300.
    int next = -1;
    for (const SPending& pending : m_pending) {
        const int due = std::min(Remaining(pending.deadline), Remaining(pending.idle));
        next = next < 0 ? due : std::min(next, due);
    }
    return next;
}
