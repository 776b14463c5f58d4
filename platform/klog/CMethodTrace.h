#pragma once

#include "CKTracer.h"
#include "CKTracerSupport.h"

// Traces a method's qualified name on entry and "<name> ends" when the scope is left, at the
// ApiDebug level: to the tracer of a CKTracerSupport class, or to a file's category
// (KLOG_FILE_TRACER(), see KFileTrace.h).
class CMethodTrace
{
public:
    CMethodTrace(const CKTracerSupport& owner, const char* method) : CMethodTrace(owner.GetTracer(), method) {}
    CMethodTrace(const CKTracer& tracer, const char* method) : m_tracer(tracer), m_method(method)
    {
        m_tracer.ApiDebug("%s", m_method);
    }
    ~CMethodTrace() { m_tracer.ApiDebug("%s ends", m_method); }

    CMethodTrace(const CMethodTrace&) = delete;
    CMethodTrace& operator=(const CMethodTrace&) = delete;

private:
    const CKTracer& m_tracer;
    const char* m_method;
};
