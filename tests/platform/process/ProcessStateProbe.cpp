// A library loaded at run time, as a plug-in is: what it sees of the process's stop request.

#include "platform/process/CStopRequest.h"

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

PROBE_EXPORT bool ProcessStateProbeIsArmed()
{
    return platform::CStopRequest::IsArmed();
}

PROBE_EXPORT bool ProcessStateProbeIsRaised()
{
    return platform::CStopRequest::IsRaised();
}

PROBE_EXPORT int ProcessStateProbeDescriptor()
{
    return platform::CStopRequest::Descriptor();
}

PROBE_EXPORT void ProcessStateProbeRaise()
{
    platform::CStopRequest::Raise();
}

PROBE_EXPORT void ProcessStateProbeClear()
{
    platform::CStopRequest::Clear();
}
