/*
 * Holds the object's reference and builds requests from it, so SetObjectRef must come before
 * CreateRequest is called.
 */
#include "CObject.h"

#include "CObjectRef.h"
#include "CRequest.h"

CObject::CObject() = default;
CObject::~CObject() = default;

void CObject::SetObjectRef(CObjectRef* pObjectRef)
{
    m_pObjectRef.reset(pObjectRef);
}

CRequest* CObject::CreateRequest(const std::string& operation) const
{
    return new CRequest(*m_pObjectRef, operation);
}
