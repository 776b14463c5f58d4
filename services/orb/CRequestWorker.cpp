#include "CRequestWorker.h"

#include "COrb.h"
#include "CReceivedConnection.h"
#include "CServerRequest.h"
#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracer.h"

CRequestWorker::CRequestWorker(COrb& orb) : m_orb(orb) {}

CRequestWorker::~CRequestWorker()
{
    wait();
}

const char* CRequestWorker::GetTracerCategory() const
{
    return "Network.Orb.Server";
}

void CRequestWorker::run()
{
    while (std::optional<CReceivedRequest> received = m_orb.TakeRequest()) {
        CProcEvent event;
        {
            CServerRequest request(
                new CReceivedConnection(std::move(received->connection), std::move(received->message)), m_orb, event);
            m_orb.BeginRequest(request);
            request.Serve();
            m_orb.EndRequest(request);
        }
        m_orb.ReleaseConnection(received->peer);
    }
}
