#include "CKTracerSupport.h"

#include "CKLog.h"
#include "CKTracer.h"

CKTracer& CKTracerSupport::GetTracer() const
{
    CKTracer* tracer = m_pTracer.load(std::memory_order_acquire);
    if (!tracer) {
        // Tracers of a category are shared and live until the process ends,
        // so a race only stores the same pointer twice.
        tracer = &CKLog::GetCategory(GetTracerCategory());
        m_pTracer.store(tracer, std::memory_order_release);
    }
    return *tracer;
}

void CKTracerSupport::TraceMethodBegin(const char* method) const
{
    GetTracer().ApiDebug("%s", method);
}

void CKTracerSupport::TraceMethodEnd(const char* method) const
{
    GetTracer().ApiDebug("%s ends", method);
}

bool CKTracerSupport::TraceMethodEndWithBool(const char* method, bool result) const
{
    GetTracer().ApiDebug("%s ends, result %s", method, result ? "true" : "false");
    return result;
}
