#pragma once

// A lock that can be taken and released again (recursively).
class ICriticalSection
{
public:
    virtual void Lock() = 0;               // slot 0
    virtual void Unlock() = 0;             // slot 1
    virtual ~ICriticalSection() = default; // slot 2
};
