#pragma once

#include "core/broker/CInetAddress.h"
#include "platform/klog/CKTracerSupport.h"

#include <QByteArray>
#include <QDeadlineTimer>

#include <memory>
#include <string>
#include <vector>

class COrb;
class CTcpTransport;

// The one place where the broker reads requests: it accepts the connections of the listening
// socket and collects the octets of every open connection as they arrive, waiting for none of
// them in particular. A connection goes to the broker's workers only once its whole request
// message is there, so a peer that sends nothing, or a byte now and then, never holds a worker.
//
// A connection must deliver its request within the broker's time-outs (each part within
// CServerRequest::HeaderTimeout, the whole within CServerRequest::RequestDeadline); a message
// that is not a GIOP 1.0 request, or announces a body above CServerRequest::MaxRequestBody, is
// dropped as soon as its header is there. When a peer (or all peers together) holds as many
// connections as the broker admits, the oldest connection of that peer (or of any peer) whose
// request is still incomplete makes room for the new one; without such a connection the new
// one is closed at once.
class CRequestReader : public CKTracerSupport
{
public:
    CRequestReader(COrb& orb, CTcpTransport& listening);
    ~CRequestReader() override;

    CRequestReader(const CRequestReader&) = delete;
    CRequestReader& operator=(const CRequestReader&) = delete;

    // Reads until the broker's stop was requested and Wake was called; closes the connections
    // still being read when it ends.
    void Run();
    // From any thread: makes Run look at the broker's stop request.
    void Wake();

    const char* GetTracerCategory() const override;

private:
    struct SPending
    {
        std::unique_ptr<CTcpTransport> connection;
        std::string peer;
        QByteArray message;
        qsizetype expected = 0;  // the header's size until the header is there, then the message's
        QDeadlineTimer deadline; // for the whole request
        QDeadlineTimer idle;     // for the next octets
    };
    enum class ERead
    {
        More,
        Complete,
        Drop
    };

    void AcceptConnections();
    // Makes room for a connection of the peer; false when there is none to be made.
    bool Admit(const std::string& peer);
    // Drops the oldest connection still being read, of the peer or (peer null) of any peer.
    bool DropOldest(const std::string* peer);
    ERead ReadFrom(SPending& pending, const char*& problem);
    void Drop(std::size_t index, const char* reason);
    void DropExpired();
    // Milliseconds until the next time-out of a connection being read, -1 for none.
    int NextTimeout() const;

    COrb& m_orb;
    CTcpTransport& m_listening;
    CInetAddress m_listeningAddress;
    int m_wake[2] = {-1, -1};
    std::vector<SPending> m_pending; // in the order they were accepted
    QDeadlineTimer m_acceptPause{0}; // no accepting before this (out of descriptors)
};
