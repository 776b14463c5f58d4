#pragma once

#include "CReceivedRequest.h"
#include "core/broker/CInetAddress.h"
#include "platform/klog/CKTracerSupport.h"

#include <QByteArray>
#include <QDeadlineTimer>

#include <netinet/in.h>
#include <poll.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class COrb;
class CTcpTransport;

// The one place where the broker reads requests: it accepts the connections of the listening
// socket and collects the octets of every open connection as they arrive, waiting for none of
// them in particular. A connection is handed out only once its whole request message is there,
// so a peer that sends nothing, or a byte now and then, never holds a worker. One of the broker's
// threads at a time reads (the broker hands the reading on); the reader itself keeps no thread.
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

    // Reads until a request message has arrived whole and answers its connection; nothing once
    // the broker's stop was requested (and Wake called) or waiting failed.
    std::optional<CReceivedRequest> Next();
    // More requests were read whole and wait to be handed out.
    bool HasReady() const { return !m_read.empty(); }
    // Closes the connections still being read and those read whole but not handed out.
    void DropAll();
    // From any thread: makes Next look at the broker's stop request; once the stop is requested
    // the listening socket is shut down as well.
    void Wake();

    const char* GetTracerCategory() const override;

private:
    struct SPending
    {
        std::unique_ptr<CTcpTransport> connection;
        std::string peer;
        QByteArray message;
        qsizetype expected = 0; // the message's size, once its header is there (sized)
        bool sized = false;
        QDeadlineTimer deadline; // for the whole request
        QDeadlineTimer idle;     // for the next octets
    };
    enum class ERead
    {
        More,
        Complete,
        Drop
    };

    // One wait for the listening socket and the connections being read, then what arrived.
    bool ReadOnce();
    // The wait when no connection is being read: in accept itself, for the next connection.
    bool AcceptWaiting();
    void AcceptConnections();
    // Admits an accepted connection and reads what it holds already.
    void TakeConnection(int fd, const sockaddr_in& peer);
    // Reads what the connection at index holds and hands it on or drops it when that is due.
    void ReadAt(std::size_t index);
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
    int m_listeningSocket = -1;
    int m_wake[2] = {-1, -1};
    std::vector<pollfd> m_watched;
    std::vector<SPending> m_pending;     // in the order they were accepted
    std::deque<CReceivedRequest> m_read; // read whole, not handed out yet
    bool m_failed = false;               // waiting failed: nothing more is read
    QDeadlineTimer m_acceptPause{0};     // no accepting before this (out of descriptors)
};
