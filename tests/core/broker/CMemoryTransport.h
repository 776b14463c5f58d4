/*
 * Stands in for a socket in tests of the message code, with no thread, port or waiting involved.
 * Send moves the buffer's unread octets to the end of one byte string, and Receive serves octets
 * from another, which the test fills before it reads. One test can feed the output of one
 * transport to a second one and so play both ends of a connection.
 */
#pragma once

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/broker/ITransport.h"
#include "core/cdr/CCdrBuffer.h"

#include <QByteArray>

// A transport in memory: what is sent is recorded, what is received comes from a prepared
// byte string (the peer "closes" at its end).
class CMemoryTransport : public ITransport
{
public:
    QByteArray sent;
    QByteArray incoming;
    // Receive advances this and nothing here sets it back. It must not pass the size of incoming,
    // because the difference of the two is taken as unsigned.
    int readPosition = 0;
    bool open = true;

    bool Listen(IProcEvent&) override { return false; }
    bool IsListening() const override { return false; }
    ITransport* Accept(IProcEvent&) override { return nullptr; }
    bool Connect(IProcEvent&) override { return open = true; }
    int Send(CCdrBuffer& buffer, IProcEvent&) override
    {
        sent.append(reinterpret_cast<const char*>(buffer.GetReadPointer()), int(buffer.GetUnreadSize()));
        // Consuming the octets leaves the buffer with nothing unread, which is how a complete send
        // looks to the caller.
        buffer.Skip(buffer.GetUnreadSize());
        return 0;
    }
    // Returns the number of octets still missing, with 0 for a full read. With 5 octets left and
    // 12 asked for, the 5 are appended, the event gets PeerClosed with 5 and 12, and the result is
    // 7. The time-out plays no part.
    int Receive(CCdrBuffer& buffer, quint32 length, int, IProcEvent& event) override
    {
        const quint32 available = quint32(incoming.size() - readPosition);
        const quint32 taken = std::min(available, length);
        buffer.Append(incoming.constData() + readPosition, taken);
        readPosition += int(taken);
        if (taken < length) {
            BrokerError::Set(event, BrokerError::PeerClosed, taken, length);
            return int(length - taken);
        }
        return 0;
    }
    void Close() override { open = false; }
    const IAddress& GetAddress() const override { return m_address; }
    const IAddress& GetPeerAddress() const override { return m_peer; }
    void CloseIfOpen() override { open = false; }
    void SetIoTimeout(int) override {}
    void SetDeadline(const QDeadlineTimer&) override {}
    void Shutdown() override {}
    bool IsOpen() const override { return open; }

private:
    CInetAddress m_address{"127.0.0.1", 1};
    CInetAddress m_peer;
};
