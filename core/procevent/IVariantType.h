#pragma once

class IEncoder;
class IDecoder;

// One parameter of a process event: a QVariant value (kind 0) or a nested
// process event (kind 1).
class IVariantType
{
public:
    enum
    {
        KindVariant = 0,
        KindProcEvent = 1
    };

    virtual ~IVariantType() = default;                  // slot 0
    virtual int GetKind() const = 0;                    // slot 1
    virtual IVariantType* Clone() const = 0;            // slot 2 (caller owns)
    virtual void Marshal(IEncoder* pEncoder) const = 0; // slot 3
    virtual void Unmarshal(IDecoder* pDecoder) = 0;     // slot 4
    virtual void Clear() = 0;                           // slot 5
};
