/*
 * Counts references under a lock; Release decrements and tests in one step, so no thread sees a
 * stale count.
 */
#include "CServerlessObject.h"

CServerlessObject::~CServerlessObject() = default;

bool CServerlessObject::Release()
{
    std::lock_guard<std::mutex> guard(m_lock);
    --m_referenceCount;
    return m_referenceCount < 1;
}

int CServerlessObject::GetReferenceCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_referenceCount;
}
