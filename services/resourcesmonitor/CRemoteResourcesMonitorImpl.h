#pragma once

#include "CRemoteResourcesMonitorSkel.h"

#include <atomic>

class IResourcesMonitor;

// The servant of the remote resources monitor: answers with the disk check
// of the program's published resources monitor.
class CRemoteResourcesMonitorImpl : public CRemoteResourcesMonitorSkel
{
public:
    CRemoteResourcesMonitorImpl();
    // Waits for calls still running in the servant.
    ~CRemoteResourcesMonitorImpl() override;

    // False, with 170001, when no resources monitor is published.
    bool GetDiskSpaceStatus(ResourcesMonitor::ELimitExceeded& state, IProcEvent& event) override;

private:
    std::atomic<IResourcesMonitor*> m_pMonitor{nullptr};
};
