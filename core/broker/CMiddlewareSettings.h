#pragma once

#include <mutex>

// The broker settings of this program: the read time-out of every request.
class CMiddlewareSettings
{
public:
    static constexpr int DefaultReadTimeout = 5000;

    static CMiddlewareSettings& GetInstance();

    // Milliseconds; 0 lifts every waiting limit of later requests. A negative value is not a
    // time-out anybody means and gives the default.
    void SetReadTimeout(int timeoutMs);
    int GetReadTimeout() const;

private:
    CMiddlewareSettings() = default;

    mutable std::mutex m_lock;
    int m_readTimeout = DefaultReadTimeout;
};
