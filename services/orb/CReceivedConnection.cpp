#include "CReceivedConnection.h"

#include "core/broker/BrokerErrors.h"
#include "core/broker/CTcpTransport.h"
#include "core/cdr/CCdrBuffer.h"

#include <algorithm>
#include <cerrno>

CReceivedConnection::CReceivedConnection(std::unique_ptr<CTcpTransport> connection, QByteArray message)
    : m_pConnection(std::move(connection)), m_message(std::move(message))
{}

CReceivedConnection::~CReceivedConnection() = default;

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

int CReceivedConnection::Send(CCdrBuffer& buffer, IProcEvent& event)
{
    return m_pConnection->Send(buffer, event);
}

int CReceivedConnection::SendMessage(const quint8* header, quint32 headerSize, CCdrBuffer& body, IProcEvent& event)
{
    return m_pConnection->SendMessage(header, headerSize, body, event);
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
    m_position += taken;
    if (taken < length) {
        BrokerError::Set(event, BrokerError::PeerClosed, taken, length);
        return int(length - taken);
    }
    return 0;
}

void CReceivedConnection::Close()
{
    m_pConnection->Close();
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
    m_pConnection->CloseIfOpen();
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
    m_pConnection->Shutdown();
}

bool CReceivedConnection::IsOpen() const
{
    return m_pConnection->IsOpen();
}
