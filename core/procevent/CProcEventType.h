#pragma once

#include "CProcEvent.h"
#include "IVariantType.h"

// Process event parameter holding a nested process event by value.
class CProcEventType : public IVariantType
{
public:
    CProcEventType();
    explicit CProcEventType(const CProcEvent& event);
    CProcEventType(const CProcEventType& other);
    CProcEventType& operator=(const CProcEventType& other) = default;
    ~CProcEventType() override;

    int GetKind() const override;
    IVariantType* Clone() const override;
    void Marshal(IEncoder* pEncoder) const override;
    // Reads the nested event; fails the decoder when nesting gets deeper
    // than IDecoder::MaxNestingDepth.
    void Unmarshal(IDecoder* pDecoder) override;
    void Clear() override;

    const CProcEvent& GetEvent() const { return m_event; }
    CProcEvent& GetEvent() { return m_event; }

private:
    CProcEvent m_event;
};
