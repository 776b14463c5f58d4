#pragma once

#include "CReceivedRequest.h"
#include "core/broker/CInetAddress.h"
#include "core/broker/CKey.h"
#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracerSupport.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class CRequestReader;
class CServerRequest;
class CTcpTransport;
class IImpl;
class IProcEvent;

// The object request broker of this program: servants register under their object keys. Once
// started on a listening address, the broker's threads (the server thread and MaxWorkers request
// workers) take turns at reading: one of them accepts the connections and reads their requests
// (CRequestReader) until a request message has arrived whole and serves that request itself
// (CServerRequest), so a request is served without waiting for another thread to wake. The
// reading passes to an idle thread at once when more requests are complete already, otherwise
// when the request has been served for WatchIntervalMs (the watch thread sees to that) or the
// thread goes back to reading first; a quick request costs no hand-over. At most MaxWorkers
// requests are served at once: while that many are, the reading thread keeps reading and the
// complete requests wait in line for the first thread that is done. A connection that is slow to
// send its request never holds a thread.
//
// An accepted message waits in the connection for the reply that follows it, so that both leave
// in one send; the watch thread sends one that has waited WatchIntervalMs on its own.
//
// A peer holds at most MaxConnectionsPerPeer connections at once (being read, waiting or being
// served), all peers together MaxOpenConnections.
//
// Lock order: m_controlLock, then m_serviceLock, then m_useLock; a thread may skip
// any of them but never takes an earlier one while it holds a later one.
// m_requestLock, m_queueLock, m_connectionLock and m_watchLock are each taken alone, or under
// m_controlLock only (Stop waking the reader and ending the running requests).
class COrb : public QThread, public CKTracerSupport
{
public:
    static constexpr int MaxWorkers = 5;
    static constexpr int MaxConnectionsPerPeer = 16;
    static constexpr int MaxOpenConnections = 256;
    // How long a request is served before the reading passes on, and an accepted message waits
    // for its reply, at least; the watch thread looks this often while requests are served.
    static constexpr int WatchIntervalMs = 2;
    // The watch thread sleeps until the next request once none has been served for this long.
    static constexpr int WatchLingerMs = 500;

    enum class EAdmission
    {
        Admitted,
        PeerFull, // the peer holds MaxConnectionsPerPeer already
        AllFull   // MaxOpenConnections are open
    };

    static COrb& Instance();
    // Registration through the broker of the program, when it exists.
    static bool RegisterService(const CKey& key, IImpl* pServant);
    static bool UnregisterService(IImpl* pServant);

    // A key already present keeps its first servant (false).
    bool AddService(const CKey& key, IImpl* pServant);
    // Removes the servant and waits until no worker uses it any more.
    bool RemoveService(IImpl* pServant);
    // The servant of the key, marked as in use until ReleaseService; null when missing.
    IImpl* FindService(const CKey& key);
    void ReleaseService(IImpl* pServant);
    int GetServiceCount() const;

    // The listening transport's address (with the port the system chose for port 0), or the
    // invalid address (no host, port 0) when the broker has none.
    CInetAddress GetListeningAddress() const;

    // Listens on the address (port 0 picks a free port) and starts the server thread; answers
    // whether the broker accepts connections, with the failure in the event. A port in use
    // fails at once.
    bool Start(const CInetAddress& address, IProcEvent& event);
    // Closes the listening socket and every open connection and joins the server thread and
    // the workers. The broker can be started again afterwards.
    void Stop();
    bool IsAccepting() const { return m_running; }
    // Long-running servant work checks this to end early when the broker stops.
    bool IsStopRequested() const { return m_stopRequested; }

    // Workers announce the request they serve, so that Stop can end it.
    void BeginRequest(CServerRequest& request);
    void EndRequest(CServerRequest& request);

    // The reader counts each connection it takes against its peer; the one who closes it gives
    // the count back.
    EAdmission AdmitConnection(const std::string& peer);
    void ReleaseConnection(const std::string& peer);
    int GetOpenConnectionCount() const;
    // The loop of each of the broker's threads: reads in turn and serves requests until the
    // broker stops.
    void ServeRequests(CRequestReader& reader);

    const char* GetTracerCategory() const override;

protected:
    void run() override;

private:
    COrb();
    ~COrb() override;

    void AbortRequests();
    // Closes the connections waiting for a thread.
    void DropQueuedRequests();
    void Serve(CReceivedRequest& received);
    // The watch thread: sends accepted messages that waited long enough and passes the reading
    // on when its thread has been serving for long enough.
    void Watch();
    void WakeWatch();
    void EndWatch();

    std::unique_ptr<CTcpTransport> m_pListeningTransport;
    std::unique_ptr<CRequestReader> m_pReader;
    QSemaphore m_startSemaphore{0};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopRequested{false};
    mutable std::mutex m_serviceLock; // guards m_services and m_pListeningTransport
    std::map<CKey, IImpl*> m_services;

    CProcEvent m_threadEvent;                // the server thread's start failure
    std::mutex m_controlLock;                // one Start or Stop at a time
    std::mutex m_requestLock;                // guards m_requests
    std::vector<CServerRequest*> m_requests; // requests being served (keeps its storage)
    std::mutex m_useLock;                    // guards m_inUse
    std::condition_variable m_useChanged;
    std::map<IImpl*, int> m_inUse; // dispatches running per servant (an entry stays at 0 until it is unregistered)
    mutable std::mutex m_connectionLock; // guards the two connection counts
    std::map<std::string, int> m_connectionsPerPeer;
    int m_openConnections = 0;
    std::mutex m_queueLock; // guards m_queue, m_reading, m_serving and m_readerEnded
    std::condition_variable m_queueChanged;
    std::deque<CReceivedRequest> m_queue; // complete requests waiting for a thread
    bool m_reading = false;               // one of the threads reads
    bool m_readerEnded = false;           // the reader stopped (stop or failure)
    int m_serving = 0;                    // threads serving a request
    bool m_readerWanted = false;          // nobody reads since m_readerWantedSince
    std::chrono::steady_clock::time_point m_readerWantedSince;
    std::mutex m_watchLock; // guards m_watchAsleep and m_watchEnd
    std::condition_variable m_watchChanged;
    bool m_watchAsleep = false; // the watch thread waits for the next request without a limit
    bool m_watchEnd = false;
    std::thread m_watch;
};
