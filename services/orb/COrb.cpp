#include "orb/COrb.h"

#include "broker/BrokerErrors.h"
#include "broker/CTcpTransport.h"
#include "klog/CKTracer.h"
#include "orb/CRequestWorker.h"
#include "orb/CServerRequest.h"
#include "orb/IImpl.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace
{
std::atomic<COrb*> g_pOrb{nullptr};

const char* TypeIdOf(IImpl* pServant, std::string& storage)
{
    storage = pServant ? pServant->GetTypeId() : std::string();
    return storage.c_str();
}
} // namespace

COrb& COrb::Instance()
{
    static COrb orb;
    return orb;
}

COrb::COrb()
{
    g_pOrb = this;
    GetTracer().Debug("COrb constructed, maximum number of worker threads is %i", MaxWorkers);
}

COrb::~COrb()
{
    GetTracer().Debug("destructing COrb");
    g_pOrb = nullptr;
    Stop();
    std::lock_guard<std::recursive_mutex> guard(m_serviceLock);
    if (!m_services.empty()) {
        GetTracer().Fatal("Not all services unregistered! (%i)", int(m_services.size()));
        for (const auto& [key, servant] : m_services) {
            std::string typeId;
            GetTracer().Debug("service '%s' not unregistered!", TypeIdOf(servant, typeId));
        }
    }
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
        CKTracer("Network.Orb").Warn("Orb not instantiated, register service '%s' failed", TypeIdOf(pServant, typeId));
        return false;
    }
    return orb->AddService(key, pServant);
}

bool COrb::UnregisterService(IImpl* pServant)
{
    COrb* orb = g_pOrb;
    if (!orb) {
        std::string typeId;
        CKTracer("Network.Orb").Warn("Orb object missing, cannot unregister service '%s'", TypeIdOf(pServant, typeId));
        return false;
    }
    return orb->RemoveService(pServant);
}

bool COrb::AddService(const CKey& key, IImpl* pServant)
{
    std::string typeId;
    GetTracer().Info("Register service '%s'", TypeIdOf(pServant, typeId));
    std::lock_guard<std::recursive_mutex> guard(m_serviceLock);
    return m_services.emplace(key, pServant).second;
}

bool COrb::RemoveService(IImpl* pServant)
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_serviceLock);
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
    std::lock_guard<std::recursive_mutex> guard(m_serviceLock);
    auto found = m_services.find(key);
    if (found == m_services.end()) {
        GetTracer().Error("Failed to access service with key %d, Orb missing", key.GetLength() ? int(key.GetAt(0)) : -1);
        return nullptr;
    }
    IImpl* servant = found->second;
    {
        std::lock_guard<std::mutex> use(m_useLock);
        ++m_inUse[servant];
    }
    servant->AddRef();
    return servant;
}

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
    std::lock_guard<std::recursive_mutex> guard(m_serviceLock);
    return int(m_services.size());
}

CInetAddress COrb::GetListeningAddress() const
{
    std::lock_guard<std::recursive_mutex> guard(m_serviceLock);
    if (m_pListeningTransport) {
        if (const auto* inet = dynamic_cast<const CInetAddress*>(&m_pListeningTransport->GetAddress()))
            return *inet;
    }
    GetTracer().Warn("Orb listening address not set, returning invalid address.");
    return CInetAddress(nullptr, 0);
}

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
        std::lock_guard<std::recursive_mutex> guard(m_serviceLock);
        m_pListeningTransport = std::move(transport);
    }
    m_stopRequested = false;
    m_running = false;
    m_threadEvent.Reset();

    start();
    m_startSemaphore.acquire();
    if (!m_running) {
        wait();
        event.Assign(m_threadEvent);
        return false;
    }
    event.Reset();
    return true;
}

void COrb::run()
{
    ITransport* listening = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(m_serviceLock);
        listening = m_pListeningTransport.get();
    }
    std::vector<std::unique_ptr<CRequestWorker>> workers;
    if (!listening) {
        GetTracer().Error("Cannot start, listening address not set.");
        BrokerError::Set(m_threadEvent, BrokerError::NoListeningAddress);
    } else {
        GetTracer().Info("Accepting connections on %s", listening->GetAddress().ToString().c_str());
        if (listening->Listen(m_threadEvent)) {
            m_running = true;
            for (int i = 0; i < MaxWorkers; ++i) {
                workers.push_back(std::make_unique<CRequestWorker>(*this, *listening));
                workers.back()->start();
            }
        } else {
            GetTracer().Error("Socket error: could not open listening port.");
            GetTracer().Log(m_threadEvent);
        }
    }
    m_startSemaphore.release();

    for (const auto& worker : workers)
        worker->wait();
    workers.clear();
    m_running = false;

    GetTracer().Debug("Orb server thread cleanup");
    if (listening)
        listening->CloseIfOpen();
    GetTracer().Info("Exiting Orb server");
}

void COrb::BeginRequest(CServerRequest& request)
{
    std::lock_guard<std::mutex> guard(m_requestLock);
    m_requests.push_back(&request);
    if (m_stopRequested)
        request.Abort();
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

void COrb::Stop()
{
    std::lock_guard<std::mutex> control(m_controlLock);
    if (!isRunning())
        return;
    GetTracer().Info("Stop server");
    m_stopRequested = true;
    {
        // The workers waiting for a connection wake up and see the stop.
        std::lock_guard<std::recursive_mutex> guard(m_serviceLock);
        if (m_pListeningTransport)
            m_pListeningTransport->Shutdown();
    }
    // Requests still open end now: their waits return as the connections go down.
    AbortRequests();
    if (!wait(1000)) {
        GetTracer().Warn("Server thread not finished after 1 second");
        while (!wait(200))
            AbortRequests();
    }
    GetTracer().Info("All worker threads finished");
}
