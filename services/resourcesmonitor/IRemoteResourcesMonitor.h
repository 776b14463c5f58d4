#pragma once

#include "ResourcesMonitorTypes.h"
#include "core/broker/CObject.h"

#include <cstdint>

class IProcEvent;

// The resources monitor as one instrument system offers it to another: the
// disk limit state of the sample-preparation system.
class IRemoteResourcesMonitor : public virtual CObject
{
public:
    static constexpr const char* TypeId = "IDL:RemoteResourcesMonitor:1.1";
    static constexpr std::uint8_t ObjectKey = 0x14;

    // The state (written by the call) and the check's process event.
    virtual bool GetDiskSpaceStatus(ResourcesMonitor::ELimitExceeded& state, IProcEvent& event) = 0;
};
