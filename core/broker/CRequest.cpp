/*
 * Carries one remote call: arguments are encoded into the message, Invoke connects, sends and
 * waits for the final reply, and the results are then decoded from that same message. Write the
 * arguments before Invoke and read the results after it returns true, in the order the operation
 * defines. Reading works after the connection is closed because the reply body lies in the
 * message's buffer. The read methods return no error themselves, so CheckReply comes last.
 */
#include "CRequest.h"

#include "BrokerErrors.h"
#include "CInetAddress.h"
#include "CObjectRef.h"
#include "CPdu.h"
#include "IAddress.h"
#include "ITransport.h"
#include "core/procevent/IProcEvent.h"
#include "platform/process/CMiddlewareSettings.h"

CRequest::CRequest(const CObjectRef& objectRef, const std::string& operation)
    : CRequest(objectRef.GetAddress(), objectRef.GetKey(), operation)
{}

CRequest::CRequest(const IAddress& address, const CKey& key, const std::string& operation)
    : m_pTransport(address.CreateTransport()), m_message(key, m_pTransport.get(), operation)
{}

CRequest::~CRequest() = default;

CRequest* CRequest::Clone() const
{
    // Arguments, reply time-out and deadline are not carried over; the clone starts with the
    // defaults.
    return new CRequest(m_pTransport->GetAddress(), m_message.GetObjectKey(), m_message.GetOperation());
}

bool CRequest::Invoke(IProcEvent& event)
{
    const int readTimeout = CMiddlewareSettings::GetInstance().GetReadTimeout();
    // Both limits must be in place before Connect, which they bound too.
    m_pTransport->SetDeadline(m_deadline);
    m_pTransport->SetIoTimeout(readTimeout);

    if (!m_pTransport->Connect(event))
        return false;
    if (!m_message.Send(event))
        return false;

    int timeout = readTimeout;
    int type = -1;
    do {
        type = m_message.Receive(event, timeout, -1);
        // With the default settings the first wait is 5000 ms and each later one 600000; a read
        // time-out of 0 stays 0, so no wait gets a limit of its own.
        if (timeout != 0)
            timeout = m_replyTimeout;
    } while (type == CPdu::MSG_ACCEPTED);

    if (type >= 0 && type != CPdu::MSG_REPLY) {
        // A request where the answer should be: the call did not succeed.
        BrokerError::Set(event, BrokerError::MalformedMessage,
                         QString::fromStdString(m_pTransport->GetPeerAddress().ToString()));
    }
    // Only a finished exchange is closed without shutting the socket down first; after a failure
    // Close shuts both directions down.
    if (type == CPdu::MSG_REPLY)
        m_pTransport->CloseAfterExchange();
    else
        m_pTransport->Close();
    return type == CPdu::MSG_REPLY;
}

bool CRequest::IsException() const
{
    return m_message.GetReplyStatus() != 0;
}

void CRequest::WriteBoolean(bool value)
{
    m_message.GetEncoder().WriteBoolean(value);
}

void CRequest::WriteLong(qint32 value)
{
    m_message.GetEncoder().WriteLong(value);
}

void CRequest::WriteULong(quint32 value)
{
    m_message.GetEncoder().WriteULong(value);
}

void CRequest::WriteByteArray(const QByteArray& value)
{
    m_message.GetEncoder().WriteByteArray(value);
}

void CRequest::WriteString(const std::string& value)
{
    m_message.GetEncoder().WriteString(value);
}

void CRequest::WriteQString(const QString& value)
{
    m_message.GetEncoder().WriteQString(value);
}

quint32 CRequest::ReadULong()
{
    return m_message.GetDecoder().ReadULong();
}

bool CRequest::ReadBoolean()
{
    return m_message.GetDecoder().ReadBoolean();
}

std::string CRequest::ReadString()
{
    return m_message.GetDecoder().ReadString();
}

QString CRequest::ReadQString()
{
    return m_message.GetDecoder().ReadQString();
}

QByteArray CRequest::ReadByteArray()
{
    return m_message.GetDecoder().ReadByteArray();
}

IEncoder* CRequest::GetEncoder()
{
    return &m_message.GetEncoder();
}

IDecoder* CRequest::GetDecoder()
{
    return &m_message.GetDecoder();
}

bool CRequest::CheckReply(IProcEvent& event)
{
    if (!m_message.GetDecoder().HasFailed())
        return true;
    BrokerError::Set(event, BrokerError::MalformedMessage,
                     QString::fromStdString(m_pTransport->GetPeerAddress().ToString()));
    return false;
}
