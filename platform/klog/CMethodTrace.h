#pragma once

#include "CKTracer.h"
#include "CKTracerSupport.h"

// Traces a method's qualified name on entry and "<name> ends" when the scope is left, at the
// ApiDebug level: to the tracer of a CKTracerSupport class, or to a file's category
// (KLOG_FILE_TRACER(), see KFileTrace.h).
//
//     CMethodTrace trace(*this, "CSet::Save");                // "CSet::Save" ... "CSet::Save ends"
//
// The end line can carry the method's boolean result, or be kept for a method that succeeded:
//
//     CMethodTrace trace(*this, "CSet::Check");
//     if (...)
//         return trace.Result(false);                         // ... "CSet::Check ends, result false"
//
//     CMethodTrace trace(*this, "CSet::Sign", CMethodTrace::EndOnSuccess);
//     if (!Sign())
//         return false;                                       // no end line
//     trace.Succeeded();                                      // ... "CSet::Sign ends"
class CMethodTrace
{
public:
    // Which of the two lines are written.
    enum EKind
    {
        BeginAndEnd,  // the entry line, and the end line on every way out
        EndOnSuccess, // the entry line, and the end line only once Succeeded() was called
        EndOnly       // no entry line; the end line on every way out
    };

    CMethodTrace(const CKTracerSupport& owner, const char* method, EKind kind = BeginAndEnd)
        : CMethodTrace(owner.GetTracer(), method, kind)
    {}
    CMethodTrace(const CKTracer& tracer, const char* method, EKind kind = BeginAndEnd)
        : m_tracer(tracer), m_method(method), m_writeEnd(kind != EndOnSuccess)
    {
        if (kind != EndOnly)
            m_tracer.ApiDebug("%s", m_method);
    }
    ~CMethodTrace()
    {
        if (!m_writeEnd)
            return;
        if (m_result == ResultNone)
            m_tracer.ApiDebug("%s ends", m_method);
        else
            m_tracer.ApiDebug("%s ends, result %s", m_method, m_result == ResultTrue ? "true" : "false");
    }

    CMethodTrace(const CMethodTrace&) = delete;
    CMethodTrace& operator=(const CMethodTrace&) = delete;

    // The method succeeded: the end line is written when the scope is left (of every kind).
    void Succeeded() { m_writeEnd = true; }
    // The end line names the result ("<name> ends, result true"); answers the result, so that a
    // method can return it. Counts as success only when the result is true.
    bool Result(bool result)
    {
        m_result = result ? ResultTrue : ResultFalse;
        if (result)
            m_writeEnd = true;
        return result;
    }

private:
    enum EResult
    {
        ResultNone,
        ResultTrue,
        ResultFalse
    };

    const CKTracer& m_tracer;
    const char* m_method;
    bool m_writeEnd;
    EResult m_result = ResultNone;
};
