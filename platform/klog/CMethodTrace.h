#pragma once

#include "CKTracerSupport.h"

// Traces a method's qualified name on entry and "<name> ends" when the scope is left.
class CMethodTrace
{
public:
    CMethodTrace(const CKTracerSupport& tracer, const char* method) : m_tracer(tracer), m_method(method)
    {
        m_tracer.TraceMethodBegin(m_method);
    }
    ~CMethodTrace() { m_tracer.TraceMethodEnd(m_method); }

    CMethodTrace(const CMethodTrace&) = delete;
    CMethodTrace& operator=(const CMethodTrace&) = delete;

private:
    const CKTracerSupport& m_tracer;
    const char* m_method;
};
