/*
 * Serves the reads of one exchange from a message already in memory and passes sends on to the TCP
 * transport. Receive moves m_position through m_message, while Send and SendMessage first pick up
 * what m_held contains, so an earlier held message goes out ahead of the later one. The held
 * message changes only under m_heldLock, because FlushHeld may run in another thread. Close,
 * CloseAfterExchange and Shutdown send it before they end the connection.
 */
#include "CReceivedConnection.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CTcpTransport.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/procevent/CProcEvent.h"

#include <algorithm>
#include <cerrno>
#include <utility>

// The connection must not be null: even the destructor calls IsOpen on it.
CReceivedConnection::CReceivedConnection(std::unique_ptr<CTcpTransport> connection, QByteArray message)
    : m_pConnection(std::move(connection)), m_message(std::move(message))
{}

CReceivedConnection::~CReceivedConnection()
{
    // An open connection ends through Close, so a message still held leaves before the transport
    // is destroyed.
    CloseIfOpen();
}

// The connection is already established, so Listen and Accept fail with EINVAL and Connect with
// EISCONN, without touching the transport.
bool CReceivedConnection::Listen(IProcEvent& event)
{
    BrokerError::Set(event, BrokerError::ListenFailed, EINVAL);
    return false;
}

bool CReceivedConnection::IsListening() const
{
    return false;
}

ITransport* CReceivedConnection::Accept(IProcEvent& event)
{
    BrokerError::Set(event, BrokerError::AcceptFailed, EINVAL);
    return nullptr;
}

bool CReceivedConnection::Connect(IProcEvent& event)
{
    BrokerError::Set(event, BrokerError::ConnectFailed, EISCONN);
    return false;
}

// Returns 0 for a message that is only held, before any octet has left. With holding on and
// nothing held yet, 40 octets are kept, while 65 exceed HeldCapacity and go out directly.
int CReceivedConnection::Send(CCdrBuffer& buffer, IProcEvent& event)
{
    // The local copy lets the socket send below run without m_heldLock, so Shutdown need not wait
    // for a send that blocks.
    std::array<quint8, HeldCapacity> held;
    quint32 heldSize = 0;
    {
        std::lock_guard<std::mutex> lock(m_heldLock);
        const quint32 size = buffer.GetUnreadSize();
        if (m_holdNext && m_heldSize == 0 && size <= HeldCapacity) {
            // The switch works once: the following message goes out unless SetHoldNextSend is
            // called again.
            m_holdNext = false;
            if (m_shutDown) {
                // As a send on the shut-down socket would have failed.
                BrokerError::Set(event, BrokerError::SendFailed, EPIPE);
                return -1;
            }
            std::copy_n(buffer.GetReadPointer(), size, m_held.begin());
            m_heldSize = size;
            m_heldSince = std::chrono::steady_clock::now();
            buffer.Skip(size);
            return 0;
        }
        // Once taken here, the held message leaves with this one and no flush can send it.
        heldSize = std::exchange(m_heldSize, 0);
        std::copy_n(m_held.begin(), heldSize, held.begin());
    }
    if (heldSize == 0)
        return m_pConnection->Send(buffer, event);
    return m_pConnection->SendMessage(held.data(), heldSize, buffer, event);
}

int CReceivedConnection::SendMessage(const quint8* header, quint32 headerSize, CCdrBuffer& body, IProcEvent& event)
{
    QByteArray joined;
    {
        std::lock_guard<std::mutex> lock(m_heldLock);
        if (m_heldSize > 0) {
            // The held octets become part of the header: 20 held octets and a header of 12 are
            // passed on as one header of 32, in a single call.
            joined.reserve(qsizetype(m_heldSize + headerSize));
            joined.append(reinterpret_cast<const char*>(m_held.data()), qsizetype(m_heldSize));
            joined.append(reinterpret_cast<const char*>(header), qsizetype(headerSize));
            m_heldSize = 0;
        }
    }
    if (joined.isEmpty())
        return m_pConnection->SendMessage(header, headerSize, body, event);
    return m_pConnection->SendMessage(reinterpret_cast<const quint8*>(joined.constData()), quint32(joined.size()), body,
                                      event);
}

void CReceivedConnection::SetHoldNextSend(bool hold)
{
    std::lock_guard<std::mutex> lock(m_heldLock);
    m_holdNext = hold;
}

void CReceivedConnection::FlushHeld(int minimumAgeMs)
{
    std::unique_lock<std::mutex> lock(m_heldLock, std::try_to_lock);
    if (!lock.owns_lock() || m_heldSize == 0)
        return;
    // With a minimum of 5 ms, a message held for 3 ms stays; a minimum of 0 sends whatever is
    // held.
    if (std::chrono::steady_clock::now() - m_heldSince < std::chrono::milliseconds(minimumAgeMs))
        return;
    SendHeldLocked();
}

void CReceivedConnection::SendHeldLocked()
{
    if (m_heldSize == 0)
        return;
    CCdrBuffer message(m_held.data(), m_heldSize);
    // Emptied before the send, so a message whose send fails is not sent a second time.
    m_heldSize = 0;
    // A failure shows again when the next message is sent; the connection is not ended here.
    CProcEvent event;
    m_pConnection->Send(message, event);
}

int CReceivedConnection::Receive(CCdrBuffer& buffer, quint32 length, int /*timeoutMs*/, IProcEvent& event)
{
    if (!m_pConnection->IsOpen()) {
        BrokerError::Set(event, BrokerError::TransportClosed);
        return -1;
    }
    const quint32 available = quint32(m_message.size() - m_position);
    const quint32 taken = std::min(available, length);
    if (taken > 0 && !buffer.Append(m_message.constData() + m_position, taken)) {
        BrokerError::Set(event, BrokerError::ReceiveFailed, ENOMEM);
        return -1;
    }
    // Moves on only after Append succeeded; running out of memory leaves the position where it
    // was.
    m_position += taken;
    if (taken < length) {
        // With 10 octets left and 20 asked for, the 10 are already in the buffer and the result is
        // 10, the number missing.
        BrokerError::Set(event, BrokerError::PeerClosed, taken, length);
        return int(length - taken);
    }
    return 0;
}

void CReceivedConnection::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_heldLock);
        SendHeldLocked();
    }
    m_pConnection->Close();
}

void CReceivedConnection::CloseAfterExchange()
{
    {
        std::lock_guard<std::mutex> lock(m_heldLock);
        SendHeldLocked();
    }
    m_pConnection->CloseAfterExchange();
}

const IAddress& CReceivedConnection::GetAddress() const
{
    return m_pConnection->GetAddress();
}

const IAddress& CReceivedConnection::GetPeerAddress() const
{
    return m_pConnection->GetPeerAddress();
}

void CReceivedConnection::CloseIfOpen()
{
    if (m_pConnection->IsOpen())
        Close();
}

void CReceivedConnection::SetIoTimeout(int timeoutMs)
{
    m_pConnection->SetIoTimeout(timeoutMs);
}

void CReceivedConnection::SetDeadline(const QDeadlineTimer& deadline)
{
    m_pConnection->SetDeadline(deadline);
}

void CReceivedConnection::Shutdown()
{
    // Flag, last send and shutdown share one lock, so a later Send that would hold its message
    // finds m_shutDown set and fails, instead of keeping octets that can no longer leave.
    std::lock_guard<std::mutex> lock(m_heldLock);
    m_shutDown = true;
    SendHeldLocked();
    m_pConnection->Shutdown();
}

bool CReceivedConnection::IsOpen() const
{
    return m_pConnection->IsOpen();
}
