/*
 * Carries a copy of a process event in the dispatcher's event format, writing and reading the base
 * fields first and the process event after them.
 */
#include "CResourcesMonitorEventError.h"

#include "ResourcesMonitorTypes.h"
#include "core/cdr/IDecoder.h"

CResourcesMonitorEventError::CResourcesMonitorEventError(const IProcEvent& event)
    : CBaseEvent(ResourcesMonitor::EVENT_DISK_LIMIT, 0)
{
    m_event.Assign(event);
}

CResourcesMonitorEventError::CResourcesMonitorEventError(const CResourcesMonitorEventError& other) = default;

CResourcesMonitorEventError::~CResourcesMonitorEventError() = default;

void CResourcesMonitorEventError::Marshal(IEncoder* pEncoder) const
{
    CBaseEvent::Marshal(pEncoder);
    m_event.Marshal(pEncoder);
}

void CResourcesMonitorEventError::Unmarshal(IDecoder* pDecoder)
{
    CBaseEvent::Unmarshal(pDecoder);
    // Once the base fields have failed to decode, the stream position means nothing, so m_event
    // keeps its old content.
    if (!pDecoder->HasFailed())
        m_event.Unmarshal(pDecoder);
}

CBaseEvent* CResourcesMonitorEventError::Clone() const
{
    return new CResourcesMonitorEventError(*this);
}
