#pragma once

#include "IRemoteAssayParameterSetManager.h"
#include "platform/klog/CKTracerSupport.h"
#include "services/orb/CRemoteComponentSkel.h"

namespace AcsEditor
{
// The servant side of "IDL:RemoteAssayParameterSetManager:1.0" (key 10): building it registers
// it with the program's broker, destroying it unregisters it. Each operation reads the caller's
// process event and its arguments and replies with the event, the answer and the results.
class CRemoteAssayParameterSetManagerSkel : public CRemoteComponentSkel<IRemoteAssayParameterSetManager>,
                                            public virtual CKTracerSupport
{
public:
    CRemoteAssayParameterSetManagerSkel();
    ~CRemoteAssayParameterSetManagerSkel() override;

    const char* GetTracerCategory() const override { return "RemoteAssayParameterSetManagerSkel"; }

protected:
    // False for an operation it does not know (the reply is then an exception) or arguments
    // that cannot be read.
    bool DispatchOperation(CServerRequest& request) override;
};
} // namespace AcsEditor
