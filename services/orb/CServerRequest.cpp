/*
 * Receives one request on a connection, has the servant registered for its object key dispatch it,
 * sends the reply and closes the connection. Dispatch builds the request from the connection and
 * the reply from the request, so both stay empty until it runs. The servant gets this object back
 * and uses its Read and Write methods, which share one decoder and one encoder. Without a request
 * or reply these accessors fall back to defaults instead of failing. FlushAccepted and Abort may
 * come from other threads and touch only the connection.
 */
#include "CServerRequest.h"

#include "COrb.h"
#include "CReceivedConnection.h"
#include "IImpl.h"
#include "core/broker/CKey.h"
#include "core/broker/CPdu.h"
#include "core/broker/IAddress.h"
#include "core/broker/ITransport.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"
#include "core/procevent/IProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KSoftCheck.h"

namespace
{
// Static because GetObjectKey answers a reference, which must outlive the call.
const CKey& EmptyKey()
{
    static const CKey key;
    return key;
}
} // namespace

// The cast gives null for other kinds of transport; m_pReceived points to the object that
// m_pConnection owns and must not be deleted.
CServerRequest::CServerRequest(ITransport* pConnection, COrb& orb, IProcEvent& event)
    : m_orb(orb)
    , m_event(event)
    , m_pConnection(pConnection)
    , m_pReceived(dynamic_cast<CReceivedConnection*>(pConnection))
{}

// The reply was built from the request and the request from the connection, so they go in the
// reverse order.
CServerRequest::~CServerRequest()
{
    m_pReply = nullptr;
    m_pRequest = nullptr;
    m_reply.reset();
    m_request.reset();
    m_pConnection.reset();
}

const char* CServerRequest::GetTracerCategory() const
{
    return "Network.Orb.Server";
}

void CServerRequest::Serve()
{
    // After the whole reply the client waits for nothing more: the connection just closes.
    if (Dispatch())
        m_pConnection->CloseAfterExchange();
    else
        m_pConnection->Close();
}

bool CServerRequest::Dispatch()
{
    IProcEvent& event = m_event;
    m_pRequest = &m_request.emplace(m_pConnection.get());
    m_pRequest->SetMaxBodySize(MaxRequestBody);
    // A client that trickles its request in cannot hold the worker for ever.
    m_pConnection->SetDeadline(QDeadlineTimer(RequestDeadline));
    m_pConnection->SetIoTimeout(RequestDeadline);
    // The deadline bounds the whole request at 30 s, while each wait inside it gets 3 s: a client
    // sending a little every 2 s passes the waits but not the deadline.
    const int type = m_pRequest->Receive(event, HeaderTimeout, HeaderTimeout);
    // Lifted again so that neither the servant's work nor the reply runs against the time allowed
    // for the request.
    m_pConnection->SetDeadline(QDeadlineTimer(QDeadlineTimer::Forever));
    // An event that is not set means a message arrived but was of another type. Either way no
    // reply is built, and Serve closes the connection.
    if (type != CPdu::MSG_REQUEST) {
        if (!event.IsSet())
            GetTracer().Warn("Received a message of type %d from %s where a request was expected", type,
                             m_pConnection->GetPeerAddress().ToString().c_str());
        else
            TraceEvent(GetTracer(), EKLogLevel::Warn, event);
        return false;
    }

    // Built before the lookup, so that an unknown object key can be answered with status 1 too.
    m_pReply = &m_reply.emplace(*m_pRequest, CPdu::MSG_REPLY, 0);
    IImpl* servant = m_orb.FindService(m_pRequest->GetObjectKey());
    if (servant) {
        bool dispatched = false;
        try {
            dispatched = servant->Dispatch(*this);
        } catch (...) {
            GetTracer().Error("Operation '%s' of service '%s' ended in an exception",
                              CKTracer::Printable(QString::fromStdString(m_pRequest->GetOperation())).constData(),
                              servant->GetTypeId().c_str());
            dispatched = false;
        }
        if (!dispatched)
            m_pReply->ResetReplyBody(1);
        // Each servant found must be released once. The catch above lets no exception skip this,
        // and the servant is given back before the reply is sent.
        m_orb.ReleaseService(servant);
    } else {
        m_pReply->ResetReplyBody(1);
    }

    // Only the sending counts for the result: a status 1 reply that went out whole still answers
    // true.
    if (m_pReply->Send(event))
        return true;
    TraceEvent(GetTracer(), EKLogLevel::Warn, event);
    return false;
}

std::string CServerRequest::GetOperation() const
{
    return m_pRequest ? m_pRequest->GetOperation() : std::string();
}

qint32 CServerRequest::GetRequestId() const
{
    return m_pRequest ? m_pRequest->GetRequestId() : 0;
}

const CKey& CServerRequest::GetObjectKey() const
{
    return m_pRequest ? m_pRequest->GetObjectKey() : EmptyKey();
}

IEncoder* CServerRequest::GetReplyStream()
{
    if (m_pReply)
        return &m_pReply->GetEncoder();
    // Outside a request what is written goes nowhere.
    thread_local CCdrEncoder discarded;
    // One encoder serves the whole thread, so it is emptied at each call to keep discarded output
    // from piling up.
    discarded.GetBuffer()->Reset();
    return &discarded;
}

IDecoder* CServerRequest::GetRequestStream()
{
    if (m_pRequest)
        return &m_pRequest->GetDecoder();
    thread_local CCdrDecoder nothing;
    // Marked as failed at each call, so that a caller can tell it from a request with arguments.
    nothing.SetFailed();
    return &nothing;
}

// Each read moves the one decoder on, so arguments must be read in the order the client wrote
// them.
std::string CServerRequest::ReadString()
{
    return m_pRequest ? m_pRequest->GetDecoder().ReadString() : std::string();
}

QString CServerRequest::ReadQString()
{
    return m_pRequest ? m_pRequest->GetDecoder().ReadQString() : QString();
}

bool CServerRequest::ReadBool()
{
    return m_pRequest ? m_pRequest->GetDecoder().ReadBoolean() : false;
}

QStringList CServerRequest::ReadStringList()
{
    return m_pRequest ? m_pRequest->GetDecoder().ReadStringList() : QStringList();
}

void CServerRequest::WriteStringList(const QStringList& value)
{
    GetReplyStream()->WriteStringList(value);
}

void CServerRequest::WriteBool(bool value)
{
    GetReplyStream()->WriteBoolean(value);
}

void CServerRequest::WriteString(const std::string& value)
{
    GetReplyStream()->WriteString(value);
}

void CServerRequest::WriteQString(const QString& value)
{
    GetReplyStream()->WriteQString(value);
}

bool CServerRequest::SendAccepted(IProcEvent& event)
{
    if (!KSOFT_CHECK(m_pRequest))
        return false;
    CPdu accepted(*m_pRequest, CPdu::MSG_ACCEPTED, 0);
    if (!m_pReceived)
        return accepted.Send(event);
    // The hold covers just this message; left on, it would hold back the reply as well. True may
    // therefore mean held, not yet sent.
    m_pReceived->SetHoldNextSend(true);
    const bool sent = accepted.Send(event);
    m_pReceived->SetHoldNextSend(false);
    return sent;
}

void CServerRequest::FlushAccepted(int minimumAgeMs)
{
    if (m_pReceived)
        m_pReceived->FlushHeld(minimumAgeMs);
}

// The Read methods return no success flag, so a servant reads its arguments first and asks here
// before acting on them.
bool CServerRequest::ArgumentsValid() const
{
    return m_pRequest && !m_pRequest->GetDecoder().HasFailed();
}

void CServerRequest::Abort()
{
    m_pConnection->Shutdown();
}
