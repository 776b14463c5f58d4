/*
 * Builds, sends, receives and parses GIOP 1.0 messages over a transport that the message does not
 * own. Outgoing bodies begin with a request or reply header written by the constructors, and Send
 * puts the 12-octet message header in front once the body's size is final. Receive checks that
 * message header before it takes the body, then parses the request or reply header so that the
 * decoder is left at the first argument or result. The request id ties both directions together: a
 * reply repeats it, and a reply with another id is refused.
 */
#include "CPdu.h"

#include "BrokerErrors.h"
#include "IAddress.h"
#include "ITransport.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CdrByteOrder.h"
#include "core/procevent/IProcEvent.h"
#include "platform/klog/KFileTrace.h"
#include "platform/process/CRequestIds.h"

#include <algorithm>
#include <iterator>

KLOG_FILE_CATEGORY("Network.Pdu")

namespace
{
constexpr quint8 Magic[6] = {'G', 'I', 'O', 'P', 1, 0};
} // namespace

CPdu::CPdu(const CKey& key, ITransport* pTransport, const std::string& operation)
    : m_messageType(MSG_REQUEST)
    , m_pTransport(pTransport)
    , m_requestId(NextRequestId())
    , m_key(key)
    , m_operation(operation)
{
    // Room for the request header and a few arguments from the start.
    m_encoder.GetBuffer()->Reset(InitialBodySize);
    WriteRequestHeader();
}

CPdu::CPdu(ITransport* pTransport) : m_messageType(MSG_REQUEST), m_pTransport(pTransport), m_requestId(0) {}

CPdu::CPdu(const CPdu& request, int messageType, quint32 replyStatus)
    : m_messageType(messageType)
    , m_pTransport(request.m_pTransport)
    , m_requestId(request.m_requestId)
    , m_key(request.m_key)
    , m_operation(request.m_operation)
{
    m_encoder.GetBuffer()->Reset(InitialBodySize);
    WriteReplyHeader(replyStatus);
}

CPdu::~CPdu() = default;

qint32 CPdu::NextRequestId()
{
    return platform::CRequestIds::Next();
}

// The order of these fields is the wire format, and ReadRequestHeader takes them in the same
// order; arguments follow directly, so nothing may be written before this.
void CPdu::WriteRequestHeader()
{
    m_encoder.WriteULong(0); // no service contexts
    m_encoder.WriteLong(m_requestId);
    m_encoder.WriteOctet(1); // response expected
    m_encoder.WriteULong(quint32(m_key.GetLength()));
    for (std::uint8_t octet : m_key.GetOctets())
        m_encoder.WriteOctet(octet);
    m_encoder.WriteString(m_operation);
    m_encoder.WriteULong(0); // no requesting principal
}

void CPdu::WriteReplyHeader(quint32 replyStatus)
{
    m_encoder.WriteULong(0); // no service contexts
    m_encoder.WriteLong(m_requestId);
    m_encoder.WriteULong(replyStatus);
}

void CPdu::ResetReplyBody(quint32 replyStatus)
{
    m_encoder.GetBuffer()->Reset();
    WriteReplyHeader(replyStatus);
}

void CPdu::SetMaxBodySize(quint32 size)
{
    m_maxBodySize = std::min(size, MaxBodySize);
}

bool CPdu::Send(IProcEvent& event)
{
    if (!m_pTransport || !m_pTransport->IsOpen()) {
        BrokerError::Set(event, BrokerError::TransportClosed);
        return false;
    }
    CCdrBuffer& body = *m_encoder.GetBuffer();
    if (m_encoder.HasFailed()) {
        // A body that could not be encoded never goes out.
        BrokerError::Set(event, BrokerError::SendIncomplete, HeaderSize + body.GetUnreadSize());
        return false;
    }

    // The header in the coders' byte order, which is the host's.
    const quint32 bodySize = body.GetUnreadSize();
    quint8 header[HeaderSize];
    std::copy(std::begin(Magic), std::end(Magic), header);
    header[sizeof(Magic)] = CdrByteOrder::HostOrder == CdrByteOrder::Little ? 1 : 0;
    header[sizeof(Magic) + 1] = quint8(m_messageType);
    // The size sits in octets 8 to 11 and counts the body alone: 40 octets of body on a
    // little-endian host give 28 00 00 00.
    CdrByteOrder::Store(bodySize, CdrByteOrder::HostOrder, header + sizeof(Magic) + 2);

    // Header and body leave together: a small message is put together on the stack and sent in
    // one segment, a larger one leaves from where it lies (header and body gathered by the
    // transport).
    int left = 0;
    // With 512 and 12 octets the border is a body of 500: that one is copied to the stack, one of
    // 501 goes through SendMessage.
    if (bodySize <= SmallMessageSize - HeaderSize) {
        quint8 small[SmallMessageSize];
        std::copy_n(header, HeaderSize, small);
        std::copy_n(body.GetReadPointer(), bodySize, small + HeaderSize);
        // Marks the body as consumed, as the transport does on the other path, so a second Send
        // would not repeat it.
        body.Skip(bodySize);
        CCdrBuffer message(small, HeaderSize + bodySize);
        left = m_pTransport->Send(message, event);
    } else if (bodySize <= MaxBodySize) {
        left = m_pTransport->SendMessage(header, HeaderSize, body, event);
    } else {
        BrokerError::Set(event, BrokerError::SendIncomplete, HeaderSize + bodySize);
        return false;
    }
    // For a negative result the transport has set the event already; a positive one is the number
    // of octets that did not go out, which the event then reports.
    if (left < 0)
        return false;
    if (left > 0) {
        BrokerError::Set(event, BrokerError::SendIncomplete, left);
        return false;
    }
    return true;
}

int CPdu::Receive(IProcEvent& event, int timeoutMs, int headerTimeoutMs)
{
    if (!m_pTransport) {
        BrokerError::Set(event, BrokerError::TransportClosed);
        return -1;
    }
    // The header passes through the body's buffer, which then takes the body.
    CCdrBuffer& buffer = *m_decoder.GetBuffer();
    buffer.Reset(InitialBodySize);
    // Any non-zero result ends the call: -1 is a failure, a positive count means the peer closed
    // before the header was whole.
    if (m_pTransport->Receive(buffer, HeaderSize, headerTimeoutMs >= 0 ? headerTimeoutMs : timeoutMs, event) != 0) {
        buffer.Reset();
        return -1;
    }

    // The header is copied out because the same buffer is reset for the body below.
    quint8 raw[HeaderSize];
    std::copy_n(buffer.GetReadPointer(), HeaderSize, raw);
    const bool valid = std::equal(std::begin(Magic), std::end(Magic), raw);
    // Only a flag of exactly 1 means little-endian; any other value is taken as big-endian.
    const bool little = raw[6] == 1;
    const int byteOrder = little ? CCdrDecoder::LittleEndian : CCdrDecoder::BigEndian;
    const qint32 type = qint8(raw[7]);
    // Putting the size together octet by octet makes it independent of the host: 00 00 01 00 in a
    // big-endian message gives 256.
    const quint32 size = little
                             ? quint32(raw[8]) | quint32(raw[9]) << 8 | quint32(raw[10]) << 16 | quint32(raw[11]) << 24
                             : quint32(raw[11]) | quint32(raw[10]) << 8 | quint32(raw[9]) << 16 | quint32(raw[8]) << 24;
    m_messageType = type;

    if (!valid || (type != MSG_REQUEST && type != MSG_REPLY && type != MSG_ACCEPTED) || size > m_maxBodySize) {
        const std::string peer = m_pTransport->GetPeerAddress().ToString();
        KLOG_FILE_TRACER().Info(
            "Invalid PDU received from %s (data:%.2X %.2X %.2X %.2X %.2X %.2X %.2X %.2X %.2X %.2X %.2X %.2X)",
            peer.c_str(), raw[0], raw[1], raw[2], raw[3], raw[4], raw[5], raw[6], raw[7], raw[8], raw[9], raw[10],
            raw[11]);
        BrokerError::Set(event, BrokerError::MalformedMessage, QString::fromStdString(peer));
        buffer.Reset();
        return -1;
    }

    // The body's storage is sized once for all but large messages, whose announced size is not
    // taken on trust before their octets arrive.
    buffer.Reset(std::min(size, ReserveBodySize));
    // The same decoder serves each message of a call, so a failure left from an earlier one must
    // not count against this body.
    m_decoder.ResetFailure();
    if (m_pTransport->Receive(buffer, size, timeoutMs, event) != 0)
        return -1;
    // The byte order must be set before the header is parsed, since its numbers are in the
    // sender's order.
    m_decoder.SetByteOrder(byteOrder);

    if (type == MSG_REQUEST) {
        if (!ReadRequestHeader())
            return Invalid(event, "request header");
    } else if (!ReadReplyHeader()) {
        return Invalid(event, "reply header");
    }
    return type;
}

bool CPdu::SkipServiceContexts()
{
    const quint32 count = m_decoder.ReadULong();
    // The loop stops at the first failed read, so a count far larger than the body holds cannot
    // keep it running.
    for (quint32 i = 0; i < count && !m_decoder.HasFailed(); ++i) {
        m_decoder.ReadULong(); // context id
        const quint32 length = m_decoder.ReadULong();
        if (!m_decoder.HasFailed() && !m_decoder.GetBuffer()->Skip(length))
            m_decoder.SetFailed();
    }
    return !m_decoder.HasFailed();
}

bool CPdu::ReadRequestHeader()
{
    if (!SkipServiceContexts())
        return false;
    // The server side takes over the caller's id here, and the reply constructor copies it so that
    // the caller can match the answer.
    m_requestId = m_decoder.ReadLong();
    if (m_decoder.ReadOctet() != 1 && !m_decoder.HasFailed())
        KLOG_FILE_TRACER().Warn("Received a PDU that expects no response, continuing anyway");
    const quint32 keyLength = m_decoder.ReadULong();
    // Checking the length against the octets left bounds the loop below and keeps the key from
    // growing past what arrived.
    if (m_decoder.HasFailed() || keyLength > m_decoder.GetBuffer()->GetUnreadSize())
        return false;
    m_key.Clear();
    for (quint32 i = 0; i < keyLength; ++i)
        m_key.Append(m_decoder.ReadOctet());
    m_operation = m_decoder.ReadString();
    const quint32 principal = m_decoder.ReadULong();
    if (m_decoder.HasFailed())
        return false;
    if (principal != 0) {
        KLOG_FILE_TRACER().Warn("Received a PDU with a requesting principal, continuing anyway");
        // Step over it, so that the arguments are read from where they start.
        if (!m_decoder.GetBuffer()->Skip(principal))
            return false;
    }
    return true;
}

bool CPdu::ReadReplyHeader()
{
    if (!SkipServiceContexts())
        return false;
    const qint32 requestId = m_decoder.ReadLong();
    const quint32 status = m_decoder.ReadULong();
    if (m_decoder.HasFailed())
        return false;
    if (requestId != m_requestId) {
        // An answer to another request is not an answer to this one.
        KLOG_FILE_TRACER().Warn("Received a response PDU with non-matching request ID %d (expected %d), dropping it",
                                requestId, m_requestId);
        return false;
    }
    // Stored only once the id matched; a status above 1 is logged but still counts as a reply, and
    // the caller sees it through GetReplyStatus.
    m_replyStatus = status;
    if (status != 0 && status != 1)
        KLOG_FILE_TRACER().Warn("Received a response PDU with unexpected exception, continuing anyway");
    return true;
}

int CPdu::Invalid(IProcEvent& event, const char* what)
{
    const std::string peer = m_pTransport->GetPeerAddress().ToString();
    KLOG_FILE_TRACER().Info("Invalid PDU received from %s (malformed %s)", peer.c_str(), what);
    BrokerError::Set(event, BrokerError::MalformedMessage, QString::fromStdString(peer));
    return -1;
}
