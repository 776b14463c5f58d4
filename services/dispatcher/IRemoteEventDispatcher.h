#pragma once

class CBaseEvent;
class IProcEvent;

// The event dispatcher of another instrument system, as this process's
// dispatcher calls it (entered with CEventDispatcher::SetPartner, for example
// by a stub over the broker).
class IRemoteEventDispatcher
{
public:
    virtual ~IRemoteEventDispatcher() = default;

    // Ends the partner's forwarding of eventId to localSystem.
    virtual bool CancelRemoteSubscription(int eventId, int localSystem, IProcEvent& event) = 0;
    // Hands a local event to the partner, coming from localSystem.
    virtual bool PostRemoteEvent(const CBaseEvent& baseEvent, int localSystem, IProcEvent& event) = 0;
};
