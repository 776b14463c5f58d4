#pragma once

#include "CKey.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"

#include <string>

class IProcEvent;
class ITransport;

// One GIOP 1.0 message: a 12-octet header and a CDR body. An outgoing request writes its
// request header at construction; the caller appends the arguments through the encoder.
// Received messages are read into the body decoder, which then stands at the first result
// (or, for a request, the first argument).
class CPdu
{
public:
    enum EMessageType
    {
        MSG_REQUEST = 0,
        MSG_REPLY = 1,
        MSG_ACCEPTED = 7 // the request was accepted; the reply follows on the same connection
    };
    static constexpr quint32 HeaderSize = 12;
    // Largest body a message may announce.
    static constexpr quint32 MaxBodySize = 0x20000000;
    // Bodies start with room for this many octets and grow from there.
    static constexpr quint32 InitialBodySize = 128;
    // Messages up to this size are put together for sending without a heap buffer.
    static constexpr quint32 SmallMessageSize = 512;
    // Received bodies get storage for up to this many octets in one piece before they arrive;
    // beyond it a body's storage grows only as its octets arrive.
    static constexpr quint32 ReserveBodySize = 256 * 1024;

    // An outgoing request with a new request id; the transport is not owned.
    CPdu(const CKey& key, ITransport* pTransport, const std::string& operation);
    // An empty message that receives a request (the server side).
    explicit CPdu(ITransport* pTransport);
    // A reply (type 1) or accepted message (type 7) to a received request: same request id,
    // key and transport; the body starts with the reply header.
    CPdu(const CPdu& request, int messageType, quint32 replyStatus = 0);
    virtual ~CPdu();

    CPdu(const CPdu&) = delete;
    CPdu& operator=(const CPdu&) = delete;

    // The next id of the process-wide counter (platform::CRequestIds, one for every library of the
    // process); the first is 1.
    static qint32 NextRequestId();

    bool Send(IProcEvent& event);
    // Receives one message: answers its type (0, 1 or 7) or -1 with the event set. A negative
    // header time-out applies the time-out to the header too.
    int Receive(IProcEvent& event, int timeoutMs, int headerTimeoutMs);

    // Drops the body written so far and writes a fresh reply header with the status.
    void ResetReplyBody(quint32 replyStatus);
    // Limits the body that Receive accepts (at most MaxBodySize).
    void SetMaxBodySize(quint32 size);

    int GetMessageType() const { return m_messageType; }
    qint32 GetRequestId() const { return m_requestId; }
    CCdrEncoder& GetEncoder() { return m_encoder; }
    CCdrDecoder& GetDecoder() { return m_decoder; }
    const CKey& GetObjectKey() const { return m_key; }
    const std::string& GetOperation() const { return m_operation; }
    quint32 GetReplyStatus() const { return m_replyStatus; }
    ITransport* GetTransport() const { return m_pTransport; }

private:
    void WriteRequestHeader();
    void WriteReplyHeader(quint32 replyStatus);
    // Read the header at the start of a received body; false when it is malformed.
    bool ReadRequestHeader();
    bool ReadReplyHeader();
    bool SkipServiceContexts();
    int Invalid(IProcEvent& event, const char* what);

    qint32 m_messageType;
    ITransport* m_pTransport;
    // The coders work on these buffers of the message itself (no storage of their own); a
    // body of up to InitialBodySize octets stays in the message's own storage.
    quint8 m_encodeStore[InitialBodySize];
    quint8 m_decodeStore[InitialBodySize];
    CCdrBuffer m_encodeBuffer{CCdrBuffer::StartIn, m_encodeStore, InitialBodySize};
    CCdrBuffer m_decodeBuffer{CCdrBuffer::StartIn, m_decodeStore, InitialBodySize};
    CCdrEncoder m_encoder{&m_encodeBuffer, false};
    CCdrDecoder m_decoder{&m_decodeBuffer, false};
    qint32 m_requestId;
    CKey m_key;
    std::string m_operation;
    quint32 m_replyStatus = 0;
    quint32 m_maxBodySize = MaxBodySize;
};
