#pragma once

// Base of every servant. Servants are not reference counted: their owners delete them (after
// stopping the broker or unregistering them).
class CServantBase
{
public:
    virtual ~CServantBase() = default;
    // Servants of this broker carry no further interfaces and never stand for a local object.
    virtual void* GetExtension() { return nullptr; }
    virtual bool IsLocalOnly() const { return false; }
    virtual void AddRef() {}
    virtual void Release() {}
};
