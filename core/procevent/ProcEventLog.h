#pragma once

#include "platform/klog/KLogLevel.h"

class CKLogger;
class CKTracer;
class IProcEvent;

// Process events in kLog's named logs and traces: each event is one entry,
// its log text in the tracer's printable form (CKTracer::Printable). A named log keeps the event's own time stamp (events may come
// from the instrument); traces rely on the time of the entry.

// The level of the event's message type: errors at Error, warnings at Warn,
// everything else at Info.
EKLogLevel LogLevelOf(const IProcEvent& event);

// The event at the level of its message type.
void LogEvent(const CKLogger& log, const IProcEvent& event);
void TraceEvent(const CKTracer& tracer, const IProcEvent& event);
// The event at the given level.
void TraceEvent(const CKTracer& tracer, EKLogLevel level, const IProcEvent& event);
