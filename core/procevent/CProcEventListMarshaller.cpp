/*
 * Carries a list of process events through an encoder or decoder, and lets an operation add its
 * own event to such a list when its scope ends. Both classes keep the caller's list pointer and
 * accept null.
 */
#include "CProcEventListMarshaller.h"

#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"
#include "platform/klog/KSoftCheck.h"

#include <algorithm>

CProcEventListMarshaller::CProcEventListMarshaller(std::list<CProcEvent>* pList) : m_pList(pList) {}

CProcEventListMarshaller::~CProcEventListMarshaller() = default;

void CProcEventListMarshaller::Marshal(IEncoder* pEncoder) const
{
    // The limit keeps the cast below from wrapping: 70000 events are written as 65535, where the
    // bare cast would announce 4464. A null list still writes a count of 0, so the reader finds a
    // complete, empty list.
    const std::size_t count = m_pList ? std::min(m_pList->size(), MaxEvents) : 0;
    pEncoder->WriteUShort(quint16(count));
    if (!KSOFT_CHECK(m_pList))
        return;
    auto event = m_pList->begin();
    for (std::size_t i = 0; i < count; ++i, ++event)
        event->Marshal(pEncoder);
}

void CProcEventListMarshaller::Unmarshal(IDecoder* pDecoder)
{
    const quint16 count = pDecoder->ReadUShort();
    for (quint16 i = 0; i < count && !pDecoder->HasFailed(); ++i) {
        CProcEvent event;
        event.Unmarshal(pDecoder);
        // A partly read event is dropped here rather than appended.
        if (pDecoder->HasFailed())
            break;
        // Without a list the events are still decoded, which moves the decoder past them to
        // whatever follows.
        if (m_pList)
            m_pList->push_back(event);
    }
}

CPendingProcEvent::CPendingProcEvent(std::list<CProcEvent>* pList) : m_pList(pList) {}

CPendingProcEvent::~CPendingProcEvent()
{
    AppendPendingEvent();
}

void CPendingProcEvent::AppendPendingEvent()
{
    if (m_bAppended)
        return;
    // Set before the test, so an event that is not yet set at the first call is not appended later
    // either.
    m_bAppended = true;
    if (m_event.IsSet() && m_pList)
        m_pList->push_back(m_event);
}
