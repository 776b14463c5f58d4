/*
 * Carries an application event's id and system through CDR. Marshal and Unmarshal must keep the
 * same order and widths.
 */
#include "CBaseEvent.h"

#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"

CBaseEvent::CBaseEvent(int eventId, int system) : QEvent(EventType), m_nEventId(eventId), m_nSystem(system) {}

CBaseEvent::CBaseEvent(const CBaseEvent& other) = default;

CBaseEvent::~CBaseEvent() = default;

CBaseEvent& CBaseEvent::operator=(const CBaseEvent& other) = default;

void CBaseEvent::Marshal(IEncoder* pEncoder) const
{
    pEncoder->WriteShort(static_cast<qint16>(m_nEventId));
    pEncoder->WriteShort(static_cast<qint16>(m_nSystem));
}

void CBaseEvent::Unmarshal(IDecoder* pDecoder)
{
    const int eventId = pDecoder->ReadShort();
    // The own id is narrowed as Marshal narrows it, so ids beyond 16 bits still match: 40000
    // travels as -25536 and is compared with -25536.
    if (pDecoder->HasFailed() || eventId != static_cast<qint16>(m_nEventId)) {
        pDecoder->SetFailed();
        return;
    }
    const int system = pDecoder->ReadShort();
    if (!pDecoder->HasFailed())
        m_nSystem = system;
}
