/*
 * Lets a whole process event act as a parameter of another one: cloning copies the nested event,
 * and marshalling hands over to its own wire form, so events can nest recursively.
 */
#include "CProcEventType.h"

#include "core/cdr/IDecoder.h"

CProcEventType::CProcEventType() = default;

CProcEventType::CProcEventType(const CProcEvent& event)
{
    m_event = event;
}

CProcEventType::CProcEventType(const CProcEventType& other) = default;

CProcEventType::~CProcEventType() = default;

int CProcEventType::GetKind() const
{
    return KindProcEvent;
}

IVariantType* CProcEventType::Clone() const
{
    return new CProcEventType(*this);
}

void CProcEventType::Marshal(IEncoder* pEncoder) const
{
    m_event.Marshal(pEncoder);
}

void CProcEventType::Unmarshal(IDecoder* pDecoder)
{
    // A refused level returns without LeaveNesting, which only pairs with a successful
    // EnterNesting; the nested event then keeps its former content.
    if (!pDecoder->EnterNesting())
        return;
    m_event.Unmarshal(pDecoder);
    pDecoder->LeaveNesting();
}

void CProcEventType::Clear() {}
