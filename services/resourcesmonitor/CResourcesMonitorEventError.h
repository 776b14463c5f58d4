#pragma once

#include "core/procevent/CProcEvent.h"
#include "services/dispatcher/CBaseEvent.h"

// The limit event (id 1800) that the monitor thread posts when the disk limit
// state changes: a copy of the check's process event.
class CResourcesMonitorEventError : public CBaseEvent
{
public:
    explicit CResourcesMonitorEventError(const IProcEvent& event);
    CResourcesMonitorEventError(const CResourcesMonitorEventError& other);
    ~CResourcesMonitorEventError() override;

    // The base fields, then the process event.
    void Marshal(IEncoder* pEncoder) const override;
    void Unmarshal(IDecoder* pDecoder) override;
    CBaseEvent* Clone() const override;

    const CProcEvent& GetProcEvent() const { return m_event; }

private:
    CProcEvent m_event;
};
