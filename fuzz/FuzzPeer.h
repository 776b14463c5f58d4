#pragma once

// A transport and an address in memory that hand the fuzzer's octets to the broker as the
// bytes of a peer.

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/broker/IAddress.h"
#include "core/broker/ITransport.h"
#include "core/cdr/CCdrBuffer.h"

#include <QByteArray>

#include <algorithm>
#include <memory>

namespace FuzzSupport
{
// The octets the peer sends, shared by the connections made one after another.
struct SPeerOctets
{
    QByteArray octets;
    qsizetype position = 0;
};

// The peer's side of a connection: what the program sends is dropped, what it receives
// comes from the fuzzer's octets (each connection goes on where the one before stopped),
// after which the peer has closed the connection.
// The first request id the program sends is written into the id field of each reply
// whose body starts with an empty service context list, so that the fuzzer reaches past
// the id check; other replies keep their octets as they are.
class CPeerTransport : public ITransport
{
public:
    CPeerTransport(std::shared_ptr<SPeerOctets> incoming, bool patchRequestId)
        : m_pIncoming(std::move(incoming)), m_bPatchRequestId(patchRequestId)
    {}
    explicit CPeerTransport(QByteArray incoming)
        : CPeerTransport(std::make_shared<SPeerOctets>(SPeerOctets{std::move(incoming)}), false)
    {}

    bool Listen(IProcEvent&) override { return false; }
    bool IsListening() const override { return false; }
    ITransport* Accept(IProcEvent&) override { return nullptr; }
    bool Connect(IProcEvent&) override { return m_bOpen = true; }
    int Send(CCdrBuffer& buffer, IProcEvent&) override
    {
        // A request: GIOP header, no service contexts, then the request id.
        if (m_requestId.isEmpty() && buffer.GetUnreadSize() >= 20)
            m_requestId = QByteArray(reinterpret_cast<const char*>(buffer.GetReadPointer()) + 16, 4);
        buffer.Skip(buffer.GetUnreadSize());
        return 0;
    }
    int Receive(CCdrBuffer& buffer, quint32 length, int, IProcEvent& event) override
    {
        const QByteArray& incoming = m_pIncoming->octets;
        qsizetype& position = m_pIncoming->position;
        const quint32 available = quint32(incoming.size() - position);
        const quint32 taken = std::min(available, length);
        const qsizetype start = buffer.GetWritePosition();
        if (!buffer.Append(incoming.constData() + position, taken)) {
            BrokerError::Set(event, BrokerError::PeerClosed, 0, length);
            return int(length);
        }
        position += taken;
        if (taken < length) {
            BrokerError::Set(event, BrokerError::PeerClosed, taken, length);
            return int(length - taken);
        }
        const quint8* pData = buffer.GetData() + start;
        if (m_bHeaderRead && m_bPatchRequestId && m_requestId.size() == 4 && length >= 8 && pData[0] == 0
            && pData[1] == 0 && pData[2] == 0 && pData[3] == 0)
            std::copy_n(m_requestId.constData(), 4, const_cast<quint8*>(pData) + 4);
        m_bHeaderRead = length == 12 && std::equal(pData, pData + 4, "GIOP");
        return 0;
    }
    void Close() override { m_bOpen = false; }
    const IAddress& GetAddress() const override { return m_address; }
    const IAddress& GetPeerAddress() const override { return m_address; }
    void CloseIfOpen() override { m_bOpen = false; }
    void SetIoTimeout(int) override {}
    void SetDeadline(const QDeadlineTimer&) override {}
    void Shutdown() override {}
    bool IsOpen() const override { return m_bOpen; }

private:
    std::shared_ptr<SPeerOctets> m_pIncoming;
    bool m_bPatchRequestId;
    bool m_bHeaderRead = false;
    bool m_bOpen = true;
    QByteArray m_requestId;
    CInetAddress m_address{"127.0.0.1", 1};
};

// An address whose connections are a peer answering with the given octets.
class CPeerAddress : public IAddress
{
public:
    explicit CPeerAddress(QByteArray incoming)
        : m_pIncoming(std::make_shared<SPeerOctets>(SPeerOctets{std::move(incoming)}))
    {}
    std::string GetKind() const override { return "inet"; }
    std::string ToString() const override { return "inet:fuzz:0"; }
    ITransport* CreateTransport() const override { return new CPeerTransport(m_pIncoming, true); }
    bool IsSecure() const override { return false; }
    bool IsLocal() const override { return true; }

private:
    std::shared_ptr<SPeerOctets> m_pIncoming;
};
} // namespace FuzzSupport
