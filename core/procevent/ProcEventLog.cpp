#include "ProcEventLog.h"

#include "IProcEvent.h"
#include "ProcEventEnums.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"

namespace
{
// The log text is made only when the entry is written somewhere. Its parameters often come from
// outside (file names, the instrument's texts): the entry is written in the tracer's printable
// form, so that it stays one line.
template<typename Log>
void Write(const Log& log, EKLogLevel level, const IProcEvent& event, bool withTime)
{
    if (log.IsEnabled(level))
        log.Write(level, CKTracer::Printable(event.GetLogText(withTime, 0)).constData());
}
}

EKLogLevel LogLevelOf(const IProcEvent& event)
{
    switch (event.GetType()) {
    case ERROR: return EKLogLevel::Error;
    case WARNING: return EKLogLevel::Warn;
    default: return EKLogLevel::Info;
    }
}

void LogEvent(const CKLogger& log, const IProcEvent& event)
{
    Write(log, LogLevelOf(event), event, true);
}

void TraceEvent(const CKTracer& tracer, const IProcEvent& event)
{
    Write(tracer, LogLevelOf(event), event, false);
}

void TraceEvent(const CKTracer& tracer, EKLogLevel level, const IProcEvent& event)
{
    Write(tracer, level, event, false);
}
