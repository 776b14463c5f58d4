/*
 * Passes a remote disk query to the program's published monitor and hands back its state and
 * event. Without a monitor the call answers false and leaves the state untouched.
 */
#include "CRemoteResourcesMonitorImpl.h"

#include "IResourcesMonitor.h"
#include "core/procevent/IProcEvent.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"

CRemoteResourcesMonitorImpl::CRemoteResourcesMonitorImpl() = default;

CRemoteResourcesMonitorImpl::~CRemoteResourcesMonitorImpl()
{
    // Done here, not in a base class, so that running calls end while this object's members and
    // override still exist.
    COrb::UnregisterService(this);
}

bool CRemoteResourcesMonitorImpl::GetDiskSpaceStatus(ResourcesMonitor::ELimitExceeded& state, IProcEvent& event)
{
    IResourcesMonitor* pMonitor = m_pMonitor.load();
    if (!pMonitor) {
        try {
            pMonitor = CComponentService::Instance().GetResourcesMonitor();
        } catch (const CEmergencyException&) {
            event.Set(ResourcesMonitor::CODE_COMPONENT_MISSING, USER_INTERVENTION, QStringLiteral("ResourcesMonitor"));
            return false;
        }
        m_pMonitor.store(pMonitor);
    }
    state = pMonitor->GetDiskSpaceStatus(event);
    return true;
}
