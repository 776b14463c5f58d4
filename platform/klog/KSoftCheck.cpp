/*
 * Traces a failed soft check as an Error entry, printing null texts as empty because %s cannot
 * take them.
 */
#include "KSoftCheck.h"

#include "CKLog.h"
#include "CKTracer.h"

bool KSoftCheckFailed(const char* file, int line, const char* condition)
{
    static const CKTracer& tracer = CKLog::GetCategory("SoftCheck");
    tracer.Error("%s:%d: check failed: %s", file ? file : "", line, condition ? condition : "");
    return false;
}
