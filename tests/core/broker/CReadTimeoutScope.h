#pragma once

#include "platform/process/CMiddlewareSettings.h"

// Sets the program's read time-out for one test and puts the old value back.
class CReadTimeoutScope
{
public:
    explicit CReadTimeoutScope(int timeoutMs) : m_previous(CMiddlewareSettings::GetInstance().GetReadTimeout())
    {
        CMiddlewareSettings::GetInstance().SetReadTimeout(timeoutMs);
    }
    ~CReadTimeoutScope() { CMiddlewareSettings::GetInstance().SetReadTimeout(m_previous); }

private:
    int m_previous;
};
