#pragma once

#include "CProcEvent.h"
#include "core/cdr/IRemoteClass.h"

#include <list>

// A caller's list of process events as one marshallable value: a 16-bit count, then each
// event's own wire form from the front of the list to its back. The list is not owned and
// must outlive the marshaller.
class CProcEventListMarshaller : public IRemoteClass
{
public:
    static constexpr std::size_t MaxEvents = 0xffff;

    explicit CProcEventListMarshaller(std::list<CProcEvent>* pList);

    // Writes the count and the events. The count has 16 bits: of a longer list only the first
    // MaxEvents events are written (callers never pass one).
    void Marshal(IEncoder* pEncoder) const override;
    // Appends the events read to the list (it is not cleared first). Reading stops at the
    // first event the decoder cannot read; the events read up to then stay.
    void Unmarshal(IDecoder* pDecoder) override;
    ~CProcEventListMarshaller() override;

private:
    std::list<CProcEvent>* m_pList;
};

// The local event of a list operation, paired with the caller's list: when the pair goes (at
// every way out of the operation), the event is appended to the list if it is set.
class CPendingProcEvent
{
public:
    explicit CPendingProcEvent(std::list<CProcEvent>* pList);
    ~CPendingProcEvent();

    CPendingProcEvent(const CPendingProcEvent&) = delete;
    CPendingProcEvent& operator=(const CPendingProcEvent&) = delete;

    CProcEvent& GetEvent() { return m_event; }
    // Appends a copy of the event when its code is not 0; only the first call appends.
    void AppendPendingEvent();

private:
    CProcEvent m_event;
    std::list<CProcEvent>* m_pList;
    bool m_bAppended = false;
};
