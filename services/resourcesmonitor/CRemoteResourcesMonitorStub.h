#pragma once

#include "IRemoteResourcesMonitor.h"
#include "core/stubs/CRemoteComponentStub.h"
#include "platform/klog/CKTracerSupport.h"

// Client of another system's remote resources monitor
// ("IDL:RemoteResourcesMonitor:1.1", key 0x14).
class CRemoteResourcesMonitorStub : public CRemoteComponentStub<IRemoteResourcesMonitor>, public CKTracerSupport
{
public:
    explicit CRemoteResourcesMonitorStub(const IAddress& address);
    ~CRemoteResourcesMonitorStub() override;

    // The remote state and process event; the state stays as it was when the
    // reply names an unknown state. False with the broker's code on failure.
    bool GetDiskSpaceStatus(ResourcesMonitor::ELimitExceeded& state, IProcEvent& event) override;

    const char* GetTracerCategory() const override { return "RemoteResourcesMonitorStub"; }
};
