#include "broker/CRequest.h"

#include "broker/BrokerErrors.h"
#include "broker/CMiddlewareSettings.h"
#include "broker/CObjectRef.h"
#include "broker/CPdu.h"
#include "broker/IAddress.h"
#include "broker/ITransport.h"
#include "broker/CInetAddress.h"
#include "procevent/IProcEvent.h"

CRequest::CRequest(const CObjectRef& objectRef, const std::string& operation)
    : CRequest(objectRef.GetAddress(), objectRef.GetKey(), operation)
{
}

CRequest::CRequest(const IAddress& address, const CKey& key, const std::string& operation)
    : m_pTransport(address.CreateTransport())
    , m_pMessage(std::make_unique<CPdu>(key, m_pTransport.get(), operation))
{
}

CRequest::~CRequest()
{
    // The message first, then the transport, which closes a socket still open.
    m_pMessage.reset();
    m_pTransport.reset();
}

CRequest* CRequest::Clone() const
{
    return new CRequest(m_pTransport->GetAddress(), m_pMessage->GetObjectKey(), m_pMessage->GetOperation());
}

bool CRequest::Invoke(IProcEvent& event)
{
    const int readTimeout = CMiddlewareSettings::GetInstance().GetReadTimeout();
    m_pTransport->SetDeadline(m_deadline);
    m_pTransport->SetIoTimeout(readTimeout);

    if (!m_pTransport->Connect(event))
        return false;
    if (!m_pMessage->Send(event))
        return false;

    int timeout = readTimeout;
    int type = -1;
    do {
        type = m_pMessage->Receive(event, timeout, -1);
        if (timeout != 0)
            timeout = m_replyTimeout;
    } while (type == CPdu::MSG_ACCEPTED);

    if (type >= 0 && type != CPdu::MSG_REPLY) {
        // A request where the answer should be: the call did not succeed.
        BrokerError::Set(event, BrokerError::MalformedMessage,
                         QString::fromStdString(m_pTransport->GetPeerAddress().ToString()));
    }
    m_pTransport->Close();
    return type == CPdu::MSG_REPLY;
}

bool CRequest::IsException() const
{
    return m_pMessage->GetReplyStatus() != 0;
}

void CRequest::WriteBoolean(bool value)
{
    m_pMessage->GetEncoder().WriteBoolean(value);
}

void CRequest::WriteString(const std::string& value)
{
    m_pMessage->GetEncoder().WriteString(value);
}

void CRequest::WriteQString(const QString& value)
{
    m_pMessage->GetEncoder().WriteQString(value);
}

quint32 CRequest::ReadULong()
{
    return m_pMessage->GetDecoder().ReadULong();
}

bool CRequest::ReadBoolean()
{
    return m_pMessage->GetDecoder().ReadBoolean();
}

std::string CRequest::ReadString()
{
    return m_pMessage->GetDecoder().ReadString();
}

QString CRequest::ReadQString()
{
    return m_pMessage->GetDecoder().ReadQString();
}

IEncoder* CRequest::GetEncoder()
{
    return &m_pMessage->GetEncoder();
}

IDecoder* CRequest::GetDecoder()
{
    return &m_pMessage->GetDecoder();
}

bool CRequest::CheckReply(IProcEvent& event)
{
    if (!m_pMessage->GetDecoder().HasFailed())
        return true;
    BrokerError::Set(event, BrokerError::MalformedMessage,
                     QString::fromStdString(m_pTransport->GetPeerAddress().ToString()));
    return false;
}
