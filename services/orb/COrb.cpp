/*
 * Runs the server side of the broker: a registry of servants with use counts, and a pool of
 * threads that read and serve requests in turn. Start launches the server thread, whose run()
 * opens the port, starts the watch thread and the workers, reports back through a semaphore and
 * then joins in the serving itself. A request goes from the reader to Serve, which announces it,
 * runs it and gives its connection count back. Stop raises a flag, aborts what is being served,
 * wakes the sleepers and waits until run() has cleaned up.
 */
#include "COrb.h"

#include "CReceivedConnection.h"
#include "CRequestReader.h"
#include "CRequestWorker.h"
#include "CServerRequest.h"
#include "IImpl.h"
#include "core/broker/BrokerErrors.h"
#include "core/broker/CTcpTransport.h"
#include "core/procevent/ProcEventLog.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

KLOG_FILE_CATEGORY("Network.Orb")

namespace
{
// Set by the constructor and cleared by the destructor. The static registration functions look
// here instead of calling Instance(), so that registering a servant never creates a broker.
std::atomic<COrb*> g_pOrb{nullptr};

// The returned pointer refers to the text in storage, so the caller must keep storage alive and
// unchanged while it uses the result. A null servant gives an empty text.
const char* TypeIdOf(IImpl* pServant, std::string& storage)
{
    storage = pServant ? pServant->GetTypeId() : std::string();
    return storage.c_str();
}
} // namespace

COrb& COrb::Instance()
{
    // Kept per library that links the services: the broker's server half is made only by a
    // program that serves objects (the stand-in instrument, tests), which is one program with one
    // copy. None of the product's programs and plug-ins makes it: they only call, through the
    // core's requests, whose process-wide state (read time-out, request ids) is in kProcess.
    static COrb orb;
    return orb;
}

COrb::COrb()
{
    g_pOrb = this;
    GetTracer().Debug("COrb constructed, maximum number of worker threads is %i", MaxWorkers);
}

// The global pointer goes first, so that static registrations fail from here on. Stop must run
// before m_serviceLock is taken, because it takes that lock itself and the mutex is not recursive.
// The reader is destroyed before the transport it was built on. Servants still registered are only
// traced and forgotten, not released.
COrb::~COrb()
{
    GetTracer().Debug("destructing COrb");
    g_pOrb = nullptr;
    Stop();
    std::lock_guard<std::mutex> guard(m_serviceLock);
    if (!m_services.empty()) {
        GetTracer().Fatal("Not all services unregistered! (%i)", int(m_services.size()));
        for (const auto& [key, servant] : m_services) {
            std::string typeId;
            GetTracer().Debug("service '%s' not unregistered!", TypeIdOf(servant, typeId));
        }
    }
    m_pReader.reset();
    m_pListeningTransport.reset();
    m_services.clear();
}

const char* COrb::GetTracerCategory() const
{
    return "Network.Orb";
}

bool COrb::RegisterService(const CKey& key, IImpl* pServant)
{
    COrb* orb = g_pOrb;
    if (!orb) {
        std::string typeId;
        KLOG_FILE_TRACER().Warn("Orb not instantiated, register service '%s' failed", TypeIdOf(pServant, typeId));
        return false;
    }
    return orb->AddService(key, pServant);
}

bool COrb::UnregisterService(IImpl* pServant)
{
    COrb* orb = g_pOrb;
    if (!orb) {
        std::string typeId;
        KLOG_FILE_TRACER().Warn("Orb object missing, cannot unregister service '%s'", TypeIdOf(pServant, typeId));
        return false;
    }
    return orb->RemoveService(pServant);
}

bool COrb::AddService(const CKey& key, IImpl* pServant)
{
    std::string typeId;
    GetTracer().Info("Register service '%s'", TypeIdOf(pServant, typeId));
    std::lock_guard<std::mutex> guard(m_serviceLock);
    // The map stores the plain pointer and takes no reference, so the servant must stay alive
    // until it is unregistered.
    return m_services.emplace(key, pServant).second;
}

// Works in two steps: the entry is erased under m_serviceLock, then the call blocks until the
// servant's use count is 0. A thread that holds the servant from FindService must not call this
// before ReleaseService, since its own count would keep the wait from ending. An unknown servant
// answers false without waiting.
bool COrb::RemoveService(IImpl* pServant)
{
    {
        std::lock_guard<std::mutex> guard(m_serviceLock);
        auto found = std::find_if(m_services.begin(), m_services.end(),
                                  [pServant](const auto& entry) { return entry.second == pServant; });
        if (found == m_services.end())
            return false;
        std::string typeId;
        GetTracer().Info("Unregister service '%s'", TypeIdOf(pServant, typeId));
        m_services.erase(found);
    }
    // No new dispatch can find the servant now; let those running end.
    std::unique_lock<std::mutex> use(m_useLock);
    m_useChanged.wait(use, [&] {
        const auto found = m_inUse.find(pServant);
        return found == m_inUse.end() || found->second <= 0;
    });
    m_inUse.erase(pServant);
    return true;
}

IImpl* COrb::FindService(const CKey& key)
{
    std::lock_guard<std::mutex> guard(m_serviceLock);
    auto found = m_services.find(key);
    if (found == m_services.end()) {
        // The trace shows the first element of the key, or -1 for an empty key.
        GetTracer().Error("Failed to access service with key %d, Orb missing",
                          key.GetLength() ? int(key.GetAt(0)) : -1);
        return nullptr;
    }
    IImpl* servant = found->second;
    {
        // The count rises while m_serviceLock is still held. RemoveService therefore either erases
        // the entry before this lookup or sees the count and waits; released earlier, the lock
        // would leave a gap in which the servant could be given up between lookup and count.
        std::lock_guard<std::mutex> use(m_useLock);
        ++m_inUse[servant];
    }
    servant->AddRef();
    return servant;
}

// The reference is dropped before the count, so that once RemoveService returns no worker touches
// the servant any more. After Release the pointer serves only as a map key.
void COrb::ReleaseService(IImpl* pServant)
{
    pServant->Release();
    std::lock_guard<std::mutex> use(m_useLock);
    auto found = m_inUse.find(pServant);
    if (found != m_inUse.end() && --found->second <= 0)
        m_useChanged.notify_all();
}

int COrb::GetServiceCount() const
{
    std::lock_guard<std::mutex> guard(m_serviceLock);
    return int(m_services.size());
}

CInetAddress COrb::GetListeningAddress() const
{
    std::lock_guard<std::mutex> guard(m_serviceLock);
    if (m_pListeningTransport) {
        if (const auto* inet = dynamic_cast<const CInetAddress*>(&m_pListeningTransport->GetAddress()))
            return *inet;
    }
    GetTracer().Warn("Orb listening address not set, returning invalid address.");
    return CInetAddress(nullptr, 0);
}

// Blocks until the server thread has reported whether it listens. The counters and flags are reset
// without their locks, which works because no thread of the broker runs between a finished run()
// and start().
bool COrb::Start(const CInetAddress& address, IProcEvent& event)
{
    std::lock_guard<std::mutex> control(m_controlLock);
    if (isRunning()) {
        GetTracer().Warn("Orb already started on %s", GetListeningAddress().ToString().c_str());
        BrokerError::Set(event, BrokerError::BindFailed, QString::fromStdString(address.GetHostName()),
                         QString::number(address.GetPort()), EBUSY);
        return false;
    }
    {
        auto transport = std::make_unique<CTcpTransport>(address);
        // The caller named the port: one that is in use fails now rather than after retries.
        transport->SetBindRetries(1, 0);
        std::lock_guard<std::mutex> guard(m_serviceLock);
        m_pListeningTransport = std::move(transport);
        m_pReader = std::make_unique<CRequestReader>(*this, *m_pListeningTransport);
    }
    m_stopRequested = false;
    m_running = false;
    m_reading = false;
    m_readerEnded = false;
    m_readerWanted = false;
    m_serving = 0;
    m_threadEvent.Reset();

    start();
    m_startSemaphore.acquire();
    if (!m_running) {
        // The thread has already written its failure to m_threadEvent; joining it here lets the
        // next Start find the broker stopped.
        wait();
        event.Assign(m_threadEvent);
        return false;
    }
    event.Reset();
    return true;
}

void COrb::run()
{
    CTcpTransport* listening = nullptr;
    CRequestReader* reader = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_serviceLock);
        listening = m_pListeningTransport.get();
        reader = m_pReader.get();
    }
    std::vector<std::unique_ptr<CRequestWorker>> workers;
    if (!listening || !reader) {
        GetTracer().Error("Cannot start, listening address not set.");
        BrokerError::Set(m_threadEvent, BrokerError::NoListeningAddress);
    } else {
        GetTracer().Info("Accepting connections on %s", listening->GetAddress().ToString().c_str());
        if (listening->Listen(m_threadEvent)) {
            m_running = true;
            {
                std::lock_guard<std::mutex> watch(m_watchLock);
                m_watchEnd = false;
                m_watchAsleep = false;
            }
            m_watch = std::thread([this] { Watch(); });
            for (int i = 0; i < MaxWorkers; ++i) {
                workers.push_back(std::make_unique<CRequestWorker>(*this, *reader));
                workers.back()->start();
            }
        } else {
            GetTracer().Error("Socket error: could not open listening port.");
            TraceEvent(GetTracer(), m_threadEvent);
        }
    }
    // Released exactly once per run, on success and on failure alike, because Start waits for it.
    // m_running and m_threadEvent must be final before this point.
    m_startSemaphore.release();

    if (m_running)
        ServeRequests(*reader);
    // The cleanup order matters: the workers end first, so no request is being served when the
    // watch thread is joined, and nobody adds to the queue or uses the reader when their remaining
    // connections are dropped.
    for (const auto& worker : workers)
        worker->wait();
    workers.clear();
    EndWatch();
    DropQueuedRequests();
    if (reader)
        reader->DropAll();
    m_running = false;

    GetTracer().Debug("Orb server thread cleanup");
    if (listening)
        listening->CloseIfOpen();
    GetTracer().Info("Exiting Orb server");
}

// The peer's own limit is tested first, so a peer with 16 connections gets PeerFull even when all
// 256 are taken. A peer with 15 is admitted as its 16th if the total allows it.
COrb::EAdmission COrb::AdmitConnection(const std::string& peer)
{
    std::lock_guard<std::mutex> guard(m_connectionLock);
    int& ofPeer = m_connectionsPerPeer[peer];
    if (ofPeer >= MaxConnectionsPerPeer)
        return EAdmission::PeerFull;
    if (m_openConnections >= MaxOpenConnections)
        return EAdmission::AllFull;
    ++ofPeer;
    ++m_openConnections;
    return EAdmission::Admitted;
}

void COrb::ReleaseConnection(const std::string& peer)
{
    std::lock_guard<std::mutex> guard(m_connectionLock);
    const auto found = m_connectionsPerPeer.find(peer);
    if (found == m_connectionsPerPeer.end())
        return;
    // An entry that reaches 0 is erased, so departed peers do not pile up in the map.
    if (--found->second <= 0)
        m_connectionsPerPeer.erase(found);
    --m_openConnections;
}

int COrb::GetOpenConnectionCount() const
{
    std::lock_guard<std::mutex> guard(m_connectionLock);
    return m_openConnections;
}

// The server thread and the 5 workers make 6 threads for at most 5 served requests, so one is left
// to read under full load. Each round takes a waiting request if there is a free place, otherwise
// the reading if nobody has it, otherwise sleeps. With 5 being served, a sixth complete request is
// queued without a notification: no thread is idle, and the first to finish finds it in its next
// round.
void COrb::ServeRequests(CRequestReader& reader)
{
    std::unique_lock<std::mutex> queue(m_queueLock);
    for (;;) {
        std::optional<CReceivedRequest> received;
        bool handOver = false;
        if (m_stopRequested || m_readerEnded)
            return;
        if (!m_queue.empty() && m_serving < MaxWorkers) {
            received = std::move(m_queue.front());
            m_queue.pop_front();
        } else if (!m_reading) {
            m_reading = true;
            m_readerWanted = false;
            for (;;) {
                // Reading can block for long, so the queue lock is free meanwhile; the others need
                // it to finish their requests and take queued ones.
                queue.unlock();
                received = reader.Next();
                queue.lock();
                // With MaxWorkers requests being served this thread reads on; the request waits.
                if (!received || m_serving < MaxWorkers)
                    break;
                m_queue.push_back(std::move(*received));
            }
            m_reading = false;
            if (!received) {
                m_readerEnded = true;
                m_queueChanged.notify_all();
                return;
            }
            if (reader.HasReady()) {
                // More requests are complete: an idle thread reads on now. It is woken once the
                // lock is free, so that it does not wake only to wait for the lock.
                handOver = true;
            } else {
                // Nobody reads while this thread serves: the watch thread wakes an idle one if
                // this request takes a while.
                m_readerWanted = true;
                m_readerWantedSince = std::chrono::steady_clock::now();
            }
        } else {
            // No predicate is needed: each wake-up, even a spurious one, goes through the whole
            // decision again.
            m_queueChanged.wait(queue);
            continue;
        }
        ++m_serving;
        queue.unlock();
        if (handOver)
            m_queueChanged.notify_one();
        Serve(*received);
        queue.lock();
        --m_serving;
    }
}

// The inner block ends the request before the peer's count is given back. EndRequest must come
// before the request is destroyed, since m_requests holds plain pointers that Stop and the watch
// thread use.
void COrb::Serve(CReceivedRequest& received)
{
    CProcEvent event;
    {
        CServerRequest request(new CReceivedConnection(std::move(received.connection), std::move(received.message)),
                               *this, event);
        BeginRequest(request);
        request.Serve();
        EndRequest(request);
    }
    ReleaseConnection(received.peer);
}

void COrb::DropQueuedRequests()
{
    std::deque<CReceivedRequest> dropped;
    {
        std::lock_guard<std::mutex> queue(m_queueLock);
        dropped.swap(m_queue);
    }
    for (CReceivedRequest& request : dropped) {
        request.connection->Close();
        ReleaseConnection(request.peer);
    }
}

void COrb::BeginRequest(CServerRequest& request)
{
    {
        std::lock_guard<std::mutex> guard(m_requestLock);
        m_requests.push_back(&request);
        // Stop sets the flag and walks the list under this same lock, so a request is either in
        // the list by then or sees the flag here; none slips between.
        if (m_stopRequested)
            request.Abort();
    }
    WakeWatch();
}

void COrb::WakeWatch()
{
    std::lock_guard<std::mutex> watch(m_watchLock);
    if (m_watchAsleep) {
        m_watchAsleep = false;
        m_watchChanged.notify_one();
    }
}

void COrb::EndWatch()
{
    if (!m_watch.joinable())
        return;
    {
        std::lock_guard<std::mutex> watch(m_watchLock);
        m_watchEnd = true;
        m_watchChanged.notify_one();
    }
    m_watch.join();
}

// Looks around every 2 ms while there is work and sleeps without limit after 500 ms of none. A
// reading left open at 0 ms is not yet due at a look at 1 ms and is passed on at about 3 ms.
void COrb::Watch()
{
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::milliseconds(WatchIntervalMs);
    auto lastBusy = Clock::now();
    std::unique_lock<std::mutex> watch(m_watchLock);
    while (!m_watchEnd) {
        if (Clock::now() - lastBusy >= std::chrono::milliseconds(WatchLingerMs)) {
            // Nothing to look after for a while: sleep until the next request begins.
            m_watchAsleep = true;
            m_watchChanged.wait(watch, [this] { return m_watchEnd || !m_watchAsleep; });
            lastBusy = Clock::now();
            continue;
        }
        // The requests of a busy broker follow each other closely: looking in on them now and
        // then costs less than waking this thread for each of them.
        m_watchChanged.wait_for(watch, interval);
        if (m_watchEnd)
            break;
        // m_watchLock is released before the other locks are taken, as the lock order demands.
        watch.unlock();
        bool busy = false;
        {
            std::lock_guard<std::mutex> guard(m_requestLock);
            busy = !m_requests.empty();
            for (CServerRequest* request : m_requests)
                request->FlushAccepted(WatchIntervalMs);
        }
        {
            std::lock_guard<std::mutex> queue(m_queueLock);
            if (m_readerWanted && !m_reading) {
                busy = true;
                if (Clock::now() - m_readerWantedSince >= interval)
                    m_queueChanged.notify_one();
            }
        }
        if (busy)
            lastBusy = Clock::now();
        watch.lock();
    }
}

void COrb::EndRequest(CServerRequest& request)
{
    std::lock_guard<std::mutex> guard(m_requestLock);
    const auto found = std::find(m_requests.begin(), m_requests.end(), &request);
    if (found != m_requests.end())
        m_requests.erase(found);
}

void COrb::AbortRequests()
{
    std::lock_guard<std::mutex> guard(m_requestLock);
    for (CServerRequest* request : m_requests)
        request->Abort();
}

// Waits without limit for the servants' running calls to return, so it must not be called from one
// of the broker's own threads. Without a running server thread it does nothing.
void COrb::Stop()
{
    std::lock_guard<std::mutex> control(m_controlLock);
    if (!isRunning())
        return;
    GetTracer().Info("Stop server");
    {
        // Requests still open end now, before their servants can see the stop and answer:
        // their waits return as the connections go down. Those that begin later end at once.
        std::lock_guard<std::mutex> guard(m_requestLock);
        m_stopRequested = true;
        for (CServerRequest* request : m_requests)
            request->Abort();
    }
    {
        // The reading thread and those waiting for a request wake up and see the stop.
        std::lock_guard<std::mutex> guard(m_serviceLock);
        if (m_pReader)
            m_pReader->Wake();
    }
    {
        // Threads test the stop flag and fall asleep under this lock. Taking it before notifying
        // ensures that none is between the two and misses the wake-up.
        std::lock_guard<std::mutex> queue(m_queueLock);
        m_queueChanged.notify_all();
    }
    if (!wait(1000)) {
        GetTracer().Warn("Server thread not finished after 1 second");
        while (!wait(200))
            AbortRequests();
    }
    {
        std::lock_guard<std::mutex> guard(m_serviceLock);
        m_pReader.reset();
    }
    GetTracer().Info("All worker threads finished");
}
