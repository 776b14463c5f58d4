/*
 * Locks a section on construction and unlocks it on destruction; a null section makes both do
 * nothing.
 */
#pragma once

#include "ICriticalSection.h"

// Holds a critical section for its own lifetime.
class CCriticalSectionLocker
{
public:
    explicit CCriticalSectionLocker(ICriticalSection* section) : m_pSection(section)
    {
        if (m_pSection)
            m_pSection->Lock();
    }
    ~CCriticalSectionLocker()
    {
        if (m_pSection)
            m_pSection->Unlock();
    }

    // A copy would unlock the same section twice.
    CCriticalSectionLocker(const CCriticalSectionLocker&) = delete;
    CCriticalSectionLocker& operator=(const CCriticalSectionLocker&) = delete;

private:
    // Not owned; must outlive the locker.
    ICriticalSection* m_pSection;
};
