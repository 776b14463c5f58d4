/*
 * Keeps the two time-outs behind one mutex and replaces unusable values by the defaults as they
 * are stored, so that the getters return them unchecked.
 */
#include "CMiddlewareSettings.h"

CMiddlewareSettings& CMiddlewareSettings::GetInstance()
{
    static CMiddlewareSettings settings;
    return settings;
}

void CMiddlewareSettings::SetReadTimeout(int timeoutMs)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Zero is a setting of its own here and is kept: -1 gives 5000, 0 stays 0.
    m_readTimeout = timeoutMs < 0 ? DefaultReadTimeout : timeoutMs;
}

int CMiddlewareSettings::GetReadTimeout() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_readTimeout;
}

void CMiddlewareSettings::SetCallTimeout(int timeoutMs)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Zero counts as unusable here, unlike in the read time-out: 0 gives 605000.
    m_callTimeout = timeoutMs > 0 ? timeoutMs : DefaultCallTimeout;
}

int CMiddlewareSettings::GetCallTimeout() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_callTimeout;
}
