#pragma once

#include "core/broker/CPdu.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

class CKey;
class COrb;
class CReceivedConnection;
class IDecoder;
class IEncoder;
class IProcEvent;
class ITransport;

// One accepted connection and its one request: Serve reads the request, lets the servant of
// its object key dispatch it, sends the reply and closes the connection. Servants read the
// arguments and write the results through it.
class CServerRequest : public CKTracerSupport
{
public:
    // Request bodies above this size are refused.
    static constexpr quint32 MaxRequestBody = 1024 * 1024;
    // Each wait for a part of the request, and the whole request.
    static constexpr int HeaderTimeout = 3000;
    static constexpr int RequestDeadline = 30000;

    // Takes the connection; failures of the request are written to the worker's event.
    CServerRequest(ITransport* pConnection, COrb& orb, IProcEvent& event);
    ~CServerRequest() override;

    CServerRequest(const CServerRequest&) = delete;
    CServerRequest& operator=(const CServerRequest&) = delete;

    void Serve();

    // For servants, while they dispatch.
    std::string GetOperation() const;
    qint32 GetRequestId() const;
    const CKey& GetObjectKey() const;
    IEncoder* GetReplyStream();
    IDecoder* GetRequestStream();
    std::string ReadString();
    QString ReadQString();
    // The next boolean and string list arguments; false and the empty list without a request.
    bool ReadBool();
    QStringList ReadStringList();
    void WriteBool(bool value);
    void WriteString(const std::string& value);
    void WriteQString(const QString& value);
    // Nothing is written without a reply.
    void WriteStringList(const QStringList& value);
    // Tells the client that the request was accepted (message type 7), so that it keeps waiting.
    // On a connection the broker read, the message leaves with a reply that follows soon, or on
    // its own once FlushAccepted finds it old enough; the client sees the same octets.
    bool SendAccepted(IProcEvent& event);
    // From any thread: sends an accepted message that has waited at least minimumAgeMs.
    void FlushAccepted(int minimumAgeMs);
    // False once an argument could not be read (the request body was malformed).
    bool ArgumentsValid() const;

    // Ends the connection, from any thread; a wait of the request then returns.
    void Abort();

    const char* GetTracerCategory() const override;

private:
    // Answers whether the reply went out whole.
    bool Dispatch();

    COrb& m_orb;
    IProcEvent& m_event;
    std::unique_ptr<ITransport> m_pConnection;
    CReceivedConnection* m_pReceived = nullptr; // m_pConnection, when the broker read its request
    // The request and its reply live in the request object itself, built in place when used.
    std::optional<CPdu> m_request;
    std::optional<CPdu> m_reply;
    CPdu* m_pRequest = nullptr;
    CPdu* m_pReply = nullptr;
};
