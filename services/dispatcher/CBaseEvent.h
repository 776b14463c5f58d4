#pragma once

#include "core/cdr/IRemoteClass.h"

#include <QEvent>

// An application event of the component framework: a Qt event of type 1000
// with an event id (what happened, the subscription key) and the system it
// belongs to (0 for an event of this process). The dispatcher posts clones.
class CBaseEvent : public QEvent, public IRemoteClass
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(1000);

    explicit CBaseEvent(int eventId, int system = 0);
    CBaseEvent(const CBaseEvent& other);
    ~CBaseEvent() override;

    // Writes event id and system as CDR 16-bit integers.
    void Marshal(IEncoder* pEncoder) const override;
    // Reads the event id, which must be this event's own, then the system.
    // A foreign id marks the decoder as failed and changes nothing.
    void Unmarshal(IDecoder* pDecoder) override;

    // A new heap copy of the full derived event (the caller owns it).
    virtual CBaseEvent* Clone() const = 0;

    int GetEventId() const { return m_nEventId; }
    int GetSystem() const { return m_nSystem; }
    void SetSystem(int system) { m_nSystem = system; }

protected:
    CBaseEvent& operator=(const CBaseEvent& other);

private:
    int m_nEventId;
    int m_nSystem;
};
