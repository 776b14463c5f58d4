#pragma once

class IEncoder;
class IDecoder;

// A record that travels through the broker by writing and reading itself.
class IRemoteClass
{
public:
    virtual void Marshal(IEncoder* pEncoder) const = 0;
    virtual void Unmarshal(IDecoder* pDecoder) = 0;
    virtual ~IRemoteClass() = default;
};
