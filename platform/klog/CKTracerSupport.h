#pragma once

#include "KLogExport.h"

#include <atomic>

class CKTracer;

// Base of every class that traces. The derived class names its tracer
// category; the tracer is looked up on first use (never in a constructor).
// Traced methods write their qualified name ("CMainWindow::ReadSettings") on
// entry and the same name followed by " ends" on exit, at the ApiDebug level.
class KLOG_EXPORT CKTracerSupport
{
public:
    CKTracerSupport() = default;
    CKTracerSupport(const CKTracerSupport&) {}
    CKTracerSupport& operator=(const CKTracerSupport&) { return *this; }
    virtual ~CKTracerSupport() = default;

    // Dotted category of the class's traces ("Core.ComponentService").
    virtual const char* GetTracerCategory() const = 0;

    CKTracer& GetTracer() const;

    void TraceMethodBegin(const char* method) const;
    void TraceMethodEnd(const char* method) const;
    // Writes "<method> ends" with the result and answers the result.
    bool TraceMethodEndWithBool(const char* method, bool result) const;

private:
    mutable std::atomic<CKTracer*> m_pTracer{nullptr};
};
