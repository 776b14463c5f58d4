#include "orb/CRequestWorker.h"

#include "broker/ITransport.h"
#include "klog/CKTracer.h"
#include "orb/COrb.h"
#include "orb/CServerRequest.h"
#include "procevent/CProcEvent.h"

CRequestWorker::CRequestWorker(COrb& orb, ITransport& listening)
    : m_orb(orb)
    , m_listening(listening)
{
}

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
    CProcEvent event;
    while (!m_orb.IsStopRequested()) {
        ITransport* connection = m_listening.Accept(event);
        if (!connection) {
            if (m_orb.IsStopRequested())
                break;
            GetTracer().Warn("Socket error: could not accept");
            GetTracer().Log(event);
            // Out of descriptors and the like: do not spin.
            QThread::msleep(50);
            continue;
        }
        if (event.IsSet())
            event.Reset();
        CServerRequest request(connection, m_orb, event);
        m_orb.BeginRequest(request);
        request.Serve();
        m_orb.EndRequest(request);
    }
}
