#pragma once

#include "CPdu.h"
#include "CServerlessObject.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <memory>
#include <string>

class CKey;
class CObjectRef;
class IAddress;
class IDecoder;
class IEncoder;
class IProcEvent;
class ITransport;

// One remote call: the request message goes out over a new TCP connection, the replies come
// back on it, the connection closes. The first wait for an answer lasts at most the read
// time-out of CMiddlewareSettings; each "accepted" message (type 7) grants the reply
// time-out for the next. A deadline, when given, bounds the whole call.
class CRequest : public CServerlessObject
{
public:
    static constexpr int DefaultReplyTimeout = 600000;

    CRequest(const CObjectRef& objectRef, const std::string& operation);
    CRequest(const IAddress& address, const CKey& key, const std::string& operation);
    ~CRequest() override;

    // A new request for the same address, key and operation, without arguments.
    CRequest* Clone() const override;

    // Connects, sends, waits for the reply and closes; true when the final message is a reply.
    bool Invoke(IProcEvent& event);
    // The last reply carries a non-zero reply status.
    bool IsException() const;

    void WriteBoolean(bool value);
    void WriteLong(qint32 value);
    void WriteULong(quint32 value);
    void WriteString(const std::string& value);
    void WriteQString(const QString& value);
    // An octet sequence: its length, then the octets.
    void WriteByteArray(const QByteArray& value);
    quint32 ReadULong();
    bool ReadBoolean();
    std::string ReadString();
    QString ReadQString();
    QByteArray ReadByteArray();

    IEncoder* GetEncoder();
    IDecoder* GetDecoder();
    CPdu& GetMessage() { return m_message; }

    // Bounds the whole of Invoke: connecting, sending and every wait.
    void SetDeadline(const QDeadlineTimer& deadline) { m_deadline = deadline; }
    void SetReplyTimeout(int timeoutMs) { m_replyTimeout = timeoutMs; }
    int GetReplyTimeout() const { return m_replyTimeout; }

    // After the results were read: false, with event 210016, when the reply body could not
    // be decoded (it ended early or held values that cannot be read).
    bool CheckReply(IProcEvent& event);

private:
    std::unique_ptr<ITransport> m_pTransport;
    // Declared after the transport: the message goes first, then the transport, which closes
    // a socket still open.
    CPdu m_message;
    int m_replyTimeout = DefaultReplyTimeout;
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
};

// Scoped holder of a request: releases it when the holder goes, deleting it with the last
// reference.
struct CRequestReleaser
{
    void operator()(CRequest* pRequest) const
    {
        if (pRequest && pRequest->Release())
            delete pRequest;
    }
};
using CRequestPtr = std::unique_ptr<CRequest, CRequestReleaser>;
