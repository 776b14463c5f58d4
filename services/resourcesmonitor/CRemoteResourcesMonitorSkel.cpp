/*
 * Turns a remote request into a call of the servant and writes the outcome into the reply. An
 * unknown operation writes nothing and answers false.
 */
#include "CRemoteResourcesMonitorSkel.h"

#include "core/cdr/IEncoder.h"
#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracer.h"
#include "services/orb/CServerRequest.h"

CRemoteResourcesMonitorSkel::CRemoteResourcesMonitorSkel() = default;

CRemoteResourcesMonitorSkel::~CRemoteResourcesMonitorSkel() = default;

bool CRemoteResourcesMonitorSkel::ServeOperation(CServerRequest& request, IRemoteResourcesMonitor& servant)
{
    if (request.GetOperation() != "GetDiskSpaceStatus")
        return false;
    CProcEvent event;
    ResourcesMonitor::ELimitExceeded state = ResourcesMonitor::LIMIT_OK;
    const bool result = servant.GetDiskSpaceStatus(state, event);
    // Event, state text and result go out in this order, and the client must read them so. They
    // are sent for a false result too, so that the event can explain it.
    event.Marshal(request.GetReplyStream());
    request.WriteQString(ResourcesMonitor::ConvertLimitExceededToText(state));
    request.WriteBool(result);
    return true;
}

bool CRemoteResourcesMonitorSkel::DispatchOperation(CServerRequest& request)
{
    const bool served = ServeOperation(request, *this);
    if (!served)
        GetTracer().Error("Unknown operation %s",
                          CKTracer::Printable(QString::fromStdString(request.GetOperation())).constData());
    return served;
}
