/*
 * Runs the broker's ServeRequests with a reader it does not own; broker and reader must outlive
 * it.
 */
#include "CRequestWorker.h"

#include "COrb.h"
#include "platform/klog/CKTracer.h"

CRequestWorker::CRequestWorker(COrb& orb, CRequestReader& reader) : m_orb(orb), m_reader(reader) {}

CRequestWorker::~CRequestWorker()
{
    // Blocks until run has returned.
    wait();
}

const char* CRequestWorker::GetTracerCategory() const
{
    return "Network.Orb.Server";
}

void CRequestWorker::run()
{
    m_orb.ServeRequests(m_reader);
}
