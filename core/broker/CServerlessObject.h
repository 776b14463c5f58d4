#pragma once

#include <mutex>

// Reference-counted base of the client's objects. The count starts at 1; the client never
// raises it. Whoever gets true from Release deletes the object.
class CServerlessObject
{
public:
    CServerlessObject() = default;
    CServerlessObject(const CServerlessObject&) = delete;
    CServerlessObject& operator=(const CServerlessObject&) = delete;

    virtual CServerlessObject* Clone() const = 0;
    virtual ~CServerlessObject();

    // Drops one reference; true when none is left.
    bool Release();
    int GetReferenceCount() const;

private:
    int m_referenceCount = 1;
    mutable std::mutex m_lock;
};
