#pragma once

#include "core/broker/ITransport.h"

#include <QByteArray>

#include <memory>

class CTcpTransport;

// An accepted connection whose request message has been read whole already: reads are served
// from that message, replies go out over the connection. Nothing more is read from the peer.
class CReceivedConnection : public ITransport
{
public:
    CReceivedConnection(std::unique_ptr<CTcpTransport> connection, QByteArray message);
    ~CReceivedConnection() override;

    CReceivedConnection(const CReceivedConnection&) = delete;
    CReceivedConnection& operator=(const CReceivedConnection&) = delete;

    bool Listen(IProcEvent& event) override;
    bool IsListening() const override;
    ITransport* Accept(IProcEvent& event) override;
    bool Connect(IProcEvent& event) override;
    int Send(CCdrBuffer& buffer, IProcEvent& event) override;
    int SendMessage(const quint8* header, quint32 headerSize, CCdrBuffer& body, IProcEvent& event) override;
    // Takes the next octets of the received message; a read beyond its end is a peer that
    // closed the connection.
    int Receive(CCdrBuffer& buffer, quint32 length, int timeoutMs, IProcEvent& event) override;
    void Close() override;
    const IAddress& GetAddress() const override;
    const IAddress& GetPeerAddress() const override;
    void CloseIfOpen() override;
    void SetIoTimeout(int timeoutMs) override;
    void SetDeadline(const QDeadlineTimer& deadline) override;
    void Shutdown() override;
    bool IsOpen() const override;

private:
    std::unique_ptr<CTcpTransport> m_pConnection;
    QByteArray m_message;
    qsizetype m_position = 0;
};
