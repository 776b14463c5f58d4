#pragma once

#include "IRemoteResourcesMonitor.h"
#include "platform/klog/CKTracerSupport.h"
#include "services/orb/CRemoteComponentSkel.h"

// The servant side of "IDL:RemoteResourcesMonitor:1.1" (key 0x14): it
// registers with the program's broker when it is built.
class CRemoteResourcesMonitorSkel : public CRemoteComponentSkel<IRemoteResourcesMonitor>, public CKTracerSupport
{
public:
    CRemoteResourcesMonitorSkel();
    ~CRemoteResourcesMonitorSkel() override;

    // Serves "GetDiskSpaceStatus" of the servant: the reply is the process
    // event, the state's text and the result. False for any other operation.
    static bool ServeOperation(CServerRequest& request, IRemoteResourcesMonitor& servant);

    const char* GetTracerCategory() const override { return "RemoteResourcesMonitorSkel"; }

protected:
    bool DispatchOperation(CServerRequest& request) override;
};
