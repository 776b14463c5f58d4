// A module carrying the services library as a plug-in does: it answers the address of the
// registry it sees, and lets the test publish a component in that registry.

#include "services/registry/CComponentService.h"

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

PROBE_EXPORT void* ProbeRegistry()
{
    return &CComponentService::Instance();
}

PROBE_EXPORT void ProbePublishFileManager(void* pComponent)
{
    CComponentService::Instance().SetFileManager(static_cast<IFileManager*>(pComponent));
}
