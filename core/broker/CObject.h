#pragma once

#include <memory>
#include <string>

class CObjectRef;
class CRequest;

// Base of remote objects (stubs and skeletons): owns the object's reference.
class CObject
{
public:
    CObject();
    virtual ~CObject();

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    // Keeps the reference and deletes the one held before.
    void SetObjectRef(CObjectRef* pObjectRef);
    CObjectRef* GetObjectRef() const { return m_pObjectRef.get(); }

    // A new request on the held reference (reference count 1): a new connection, a new
    // request id. Release it when done (CRequestPtr does).
    CRequest* CreateRequest(const std::string& operation) const;

private:
    std::unique_ptr<CObjectRef> m_pObjectRef;
};
