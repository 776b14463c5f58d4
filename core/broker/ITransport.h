#pragma once

#include <QDeadlineTimer>
#include <QtGlobal>

class CCdrBuffer;
class IAddress;
class IProcEvent;

// The byte transport of one request (client) or of the listening end and one accepted
// connection (server). Failures fill the caller's event and answer false, -1 or null.
class ITransport
{
public:
    virtual ~ITransport() = default;
    virtual bool Listen(IProcEvent& event) = 0;
    virtual bool IsListening() const = 0;
    // A new open transport for the next connection, owned by the caller; null on failure.
    virtual ITransport* Accept(IProcEvent& event) = 0;
    virtual bool Connect(IProcEvent& event) = 0;
    // Sends the buffer's unread octets; answers the octets left unsent, or -1.
    virtual int Send(CCdrBuffer& buffer, IProcEvent& event) = 0;
    // Receives exactly length octets behind the buffer's write position, each wait for data at
    // most timeoutMs (0: no limit of its own); answers the octets still missing, or -1.
    virtual int Receive(CCdrBuffer& buffer, quint32 length, int timeoutMs, IProcEvent& event) = 0;
    virtual void Close() = 0;
    virtual const IAddress& GetAddress() const = 0;
    virtual const IAddress& GetPeerAddress() const = 0;
    virtual void CloseIfOpen() = 0;
    // Closes the connection once its exchange has ended in order (the whole reply received, or
    // sent): its peer waits for nothing more from it. Transports that shut a connection down
    // before closing it may leave that out here; the others just close.
    virtual void CloseAfterExchange() { Close(); }

    // Upper bound of connecting and of each wait for the peer to take sent data (0: no limit of
    // its own).
    virtual void SetIoTimeout(int timeoutMs) = 0;
    // A limit for every wait of this transport, on top of the time-out of each call.
    virtual void SetDeadline(const QDeadlineTimer& deadline) = 0;
    // Ends the connection in both directions from any thread, so that a wait in the thread
    // that owns the transport returns; the owner still closes it.
    virtual void Shutdown() = 0;
    virtual bool IsOpen() const = 0;
    // Sends a message: the header's octets, then the body's unread ones, without putting them
    // together first where the transport can; answers the octets left unsent, or -1.
    virtual int SendMessage(const quint8* header, quint32 headerSize, CCdrBuffer& body, IProcEvent& event);
};
