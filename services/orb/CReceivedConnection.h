#pragma once

#include "core/broker/ITransport.h"

#include <QByteArray>

#include <array>
#include <chrono>
#include <memory>
#include <mutex>

class CTcpTransport;

// An accepted connection whose request message has been read whole already: reads are served
// from that message, replies go out over the connection. Nothing more is read from the peer.
//
// A small message can be held back (SetHoldNextSend): it then leaves together with the next
// message in one send, or on its own once FlushHeld finds it old enough, or before the
// connection closes or is shut down. The octets on the wire and their order stay the same.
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
    void CloseAfterExchange() override;
    void SetIoTimeout(int timeoutMs) override;
    void SetDeadline(const QDeadlineTimer& deadline) override;
    void Shutdown() override;
    bool IsOpen() const override;

    // While on, the next Send keeps its message (up to HeldCapacity octets) instead of sending it.
    void SetHoldNextSend(bool hold);
    // From any thread: sends the held message when it has waited at least minimumAgeMs. A send
    // of this connection under way makes it wait for the next call.
    void FlushHeld(int minimumAgeMs);

    static constexpr std::size_t HeldCapacity = 64;

private:
    // Sends the held message, if any; the caller holds m_heldLock.
    void SendHeldLocked();

    std::unique_ptr<CTcpTransport> m_pConnection;
    std::mutex m_heldLock; // guards the held message and m_shutDown; taken for each send
    bool m_holdNext = false;
    bool m_shutDown = false;
    std::array<quint8, HeldCapacity> m_held{};
    quint32 m_heldSize = 0;
    std::chrono::steady_clock::time_point m_heldSince;
    QByteArray m_message;
    qsizetype m_position = 0;
};
