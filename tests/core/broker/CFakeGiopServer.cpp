/*
 * Plays the server side of GIOP 1.0 on a background thread, one connection and one request at a
 * time. Run reads and parses a request, records it under the lock and then calls the handler,
 * which answers with SendAll, Reply and Message or leaves the client without an answer. Tests read
 * the recorded requests from their own thread through copies. Scripted builds a ready-made handler
 * from a table of answers.
 */
#include "CFakeGiopServer.h"

#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
bool ReadExactly(int socket, char* target, int length)
{
    int got = 0;
    // TCP may deliver the bytes in pieces, so reading goes on until the length is reached. The
    // 5000 ms limit applies to each wait, not to the whole read; a timeout, an error or a closed
    // connection gives false.
    while (got < length) {
        pollfd entry{socket, POLLIN, 0};
        if (::poll(&entry, 1, 5000) <= 0)
            return false;
        const ssize_t n = ::recv(socket, target + got, size_t(length - got), 0);
        if (n <= 0)
            return false;
        got += int(n);
    }
    return true;
}
} // namespace

CFakeGiopServer::CFakeGiopServer(Handler handler) : m_handler(std::move(handler))
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(m_listen, 16);
    // The address was bound with port 0, which lets the system choose a free port; getsockname
    // tells which one it was.
    socklen_t size = sizeof(address);
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    // Started last, because Run uses the listening socket at once.
    m_thread = std::thread([this] { Run(); });
}

CFakeGiopServer::~CFakeGiopServer()
{
    // The flag is set before the shutdown, so that when accept4 fails, Run sees that it should
    // end. The socket is closed only after the join, as the thread uses it until then. A handler
    // still at work delays the join until it returns.
    m_stop = true;
    ::shutdown(m_listen, SHUT_RDWR);
    m_thread.join();
    ::close(m_listen);
}

void CFakeGiopServer::Run()
{
    while (!m_stop) {
        const int socket = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            if (m_stop)
                break;
            continue;
        }
        Request request;
        QByteArray header(12, '\0');
        if (ReadExactly(socket, header.data(), 12)) {
            // Octet 6 of the header gives the byte order and octets 8 to 11 the body size, which
            // can be decoded only once the order is known.
            const bool little = header[6] == 1;
            CCdrBuffer sizeBuffer;
            sizeBuffer.Append(header.constData() + 8, 4);
            CCdrDecoder sizeDecoder(&sizeBuffer, false, little ? CCdrDecoder::LittleEndian : CCdrDecoder::BigEndian);
            const quint32 size = sizeDecoder.ReadULong();
            // The announced size is limited to 1 MiB, so a wrong size cannot cause a huge
            // allocation; of a larger body only the first 1 MiB is read and parsed.
            QByteArray body(int(std::min<quint32>(size, 1 << 20)), '\0');
            if (ReadExactly(socket, body.data(), body.size())) {
                CCdrBuffer buffer;
                buffer.Append(body.constData(), quint32(body.size()));
                CCdrDecoder decoder(&buffer, false, little ? CCdrDecoder::LittleEndian : CCdrDecoder::BigEndian);
                const quint32 contexts = decoder.ReadULong();
                // Each service context is an identifier followed by data with its length in front.
                // The decoder reads from the same buffer, so Skip moves it past the data. The
                // failure check ends the loop early if the count is larger than the data allows.
                for (quint32 i = 0; i < contexts && !decoder.HasFailed(); ++i) {
                    decoder.ReadULong();
                    buffer.Skip(decoder.ReadULong());
                }
                request.requestId = decoder.ReadLong();
                decoder.ReadOctet();
                const quint32 keyLength = decoder.ReadULong();
                for (quint32 i = 0; i < keyLength && !decoder.HasFailed(); ++i)
                    request.key.push_back(decoder.ReadOctet());
                request.operation = decoder.ReadString();
                // Skips the requesting principal, the last header field before the arguments in
                // GIOP 1.0.
                buffer.Skip(decoder.ReadULong());
                // Needed to decode the arguments with the right alignment: at offset 42, a
                // four-octet number starts at 44, two octets into the arguments.
                request.argumentsOffset = int(buffer.GetReadPosition());
                request.arguments = body.mid(request.argumentsOffset);
                request.message = header + body;
            }
        }
        {
            // Recorded before the handler runs, so a client that has its answer finds the request
            // already listed. A connection whose request could not be read is recorded too, with
            // request id 0 and an empty operation. The lock is released before the handler, which
            // may therefore call GetRequests itself.
            std::lock_guard<std::mutex> guard(m_lock);
            m_requests.push_back(request);
        }
        if (m_handler)
            m_handler(socket, request);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }
}

std::vector<CFakeGiopServer::Request> CFakeGiopServer::GetRequests() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_requests;
}

std::vector<std::string> CFakeGiopServer::GetOperations() const
{
    std::vector<std::string> operations;
    // GetRequests takes the lock and returns a copy; locking here as well would deadlock, as the
    // mutex is not recursive.
    for (const Request& request : GetRequests())
        operations.push_back(request.operation);
    return operations;
}

void CFakeGiopServer::SendAll(int socket, const QByteArray& bytes)
{
    int sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns writing to a closed connection into an error instead of a SIGPIPE
        // that would end the test process.
        const ssize_t n = ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += int(n);
    }
}

QByteArray CFakeGiopServer::Message(int type, const QByteArray& body, bool littleEndian)
{
    // The byte order applies to the header only, so the body must already be encoded in the same
    // order. The size field counts the body without the 12 header octets.
    CCdrEncoder header(new CCdrBuffer, true, littleEndian ? CCdrEncoder::LittleEndian : CCdrEncoder::BigEndian);
    for (char c : {'G', 'I', 'O', 'P'})
        header.WriteOctet(quint8(c));
    header.WriteOctet(1);
    header.WriteOctet(0);
    header.WriteOctet(littleEndian ? 1 : 0);
    header.WriteOctet(quint8(type));
    header.WriteULong(quint32(body.size()));
    const CCdrBuffer& buffer = *header.GetBuffer();
    return QByteArray(reinterpret_cast<const char*>(buffer.GetReadPointer()), int(buffer.GetUnreadSize())) + body;
}

QByteArray CFakeGiopServer::Reply(int requestId, unsigned status, const std::function<void(IEncoder&)>& results,
                                  int type)
{
    CCdrEncoder body;
    // No service contexts, the request id and the status take 12 octets, so a reply without
    // results is 24 octets long with its message header.
    body.WriteULong(0);
    body.WriteLong(requestId);
    body.WriteULong(status);
    if (results)
        results(body);
    const CCdrBuffer& buffer = *body.GetBuffer();
    return Message(type,
                   QByteArray(reinterpret_cast<const char*>(buffer.GetReadPointer()), int(buffer.GetUnreadSize())));
}

CFakeGiopServer::Handler CFakeGiopServer::Scripted(const Script& script)
{
    // The script is captured by value, so the handler stays usable after the caller's script is
    // gone.
    return [script](int socket, const Request& request) {
        auto found = script.answers.find(request.operation);
        if (found == script.answers.end()) {
            if (request.operation == "_is_a")
                SendAll(socket, Reply(request.requestId, 0, [](IEncoder& e) { e.WriteBoolean(true); }));
            // Returning without an answer makes Run close the socket, which the client sees as a
            // lost connection.
            return;
        }
        // The acceptance carries status 0 and no results; the scripted status and results follow
        // in a second message of type 1 with the same request id.
        if (request.operation != "_is_a" && request.operation != "GetTypeId")
            SendAll(socket, Reply(request.requestId, 0, {}, 7));
        SendAll(socket, Reply(request.requestId, found->second.first, found->second.second));
    };
}
