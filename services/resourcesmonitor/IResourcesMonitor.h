#pragma once

#include "ResourcesMonitorTypes.h"

#include <QList>

class CProcEvent;
class IProcEvent;

// The resources monitor as other components reach it through the component
// registry: the disk limit state and the memory figures of the system.
// Keep the operations in this order.
class IResourcesMonitor
{
public:
    // Starts what the system type needs (servant, partner stub, monitor
    // thread); failures are appended to the list.
    virtual bool Init(QList<CProcEvent>& events) = 0;
    // Asks that the next disk check report LIMIT_OK.
    virtual void RequestLimitReset() = 0;
    // The reset request, cleared by the call.
    virtual bool TakeLimitReset() = 0;
    // Checks the disk now; the event receives the check's process event.
    virtual ResourcesMonitor::ELimitExceeded GetDiskSpaceStatus(IProcEvent& event) = 0;
    // Total, used and free memory in kB; a failure is appended to the list.
    virtual bool GetMemoryInfo(double& total, double& used, double& free, QList<CProcEvent>& events) = 0;
    virtual ~IResourcesMonitor() = default;
};
