/*
 * Fetches the disk state of a remote monitor with one request: the type of the event argument is
 * checked, the call invoked, and the reply decoded and verified before the state is touched.
 */
#include "CRemoteResourcesMonitorStub.h"

#include "platform/klog/CKTracer.h"

CRemoteResourcesMonitorStub::CRemoteResourcesMonitorStub(const IAddress& address)
    : CRemoteComponentStub<IRemoteResourcesMonitor>(address)
{}

CRemoteResourcesMonitorStub::~CRemoteResourcesMonitorStub() = default;

bool CRemoteResourcesMonitorStub::GetDiskSpaceStatus(ResourcesMonitor::ELimitExceeded& state, IProcEvent& event)
{
    if (!CheckType(event))
        return false;
    CRequestPtr request = NewRequest("GetDiskSpaceStatus");
    if (!Invoke(*request, event))
        return false;
    // The reads must keep the reply's order: process event, state text, result.
    event.Unmarshal(request->GetDecoder());
    const QString stateText = request->ReadQString();
    const bool result = request->ReadBoolean();
    if (!request->CheckReply(event))
        return false;
    if (!ResourcesMonitor::ConvertLimitExceededFromText(stateText, state))
        GetTracer().Warn("Unknown disk limit status '%s' in the reply", CKTracer::Printable(stateText).constData());
    return result;
}
