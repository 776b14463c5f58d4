/*
 * Answers the remote disk space call with a resources monitor that the servant owns. Requests
 * enter through Serve, which hands them to the skeleton together with this object.
 */
#include "CStandinResourcesMonitor.h"

#include "services/resourcesmonitor/CRemoteResourcesMonitorSkel.h"
#include "services/resourcesmonitor/CResourcesMonitor.h"
#include "services/sysconfig/CSystemConfigurationManager.h"

// The configuration is declared before the monitor, so it is built first and destroyed last.
CStandinResourcesMonitor::CStandinResourcesMonitor(CStandinContext& context)
    : CStandinServant<IRemoteResourcesMonitor>(context)
    , m_pConfiguration(std::make_unique<CSystemConfigurationManager>())
    , m_pMonitor(std::make_unique<CResourcesMonitor>())
{}

CStandinResourcesMonitor::~CStandinResourcesMonitor()
{
    // No call may still use the monitor when it goes.
    COrb::UnregisterService(this);
}

bool CStandinResourcesMonitor::GetDiskSpaceStatus(ResourcesMonitor::ELimitExceeded& state, IProcEvent& event)
{
    // The call itself succeeds whatever the state; the monitor reports through state and event.
    state = m_pMonitor->GetDiskSpaceStatus(event);
    return true;
}

bool CStandinResourcesMonitor::Serve(CServerRequest& request)
{
    return CRemoteResourcesMonitorSkel::ServeOperation(request, *this);
}
