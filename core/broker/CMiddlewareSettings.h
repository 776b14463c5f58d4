#pragma once

#include <mutex>

// The broker settings of this program: the read time-out of every request, and the time one
// remote call may take as a whole, which every stub gives its requests as their deadline.
class CMiddlewareSettings
{
public:
    static constexpr int DefaultReadTimeout = 5000;
    // The first wait and one whole wait after an accepted message (CRequest::DefaultReplyTimeout).
    static constexpr int DefaultCallTimeout = DefaultReadTimeout + 600000;

    static CMiddlewareSettings& GetInstance();

    // Milliseconds; 0 lifts every waiting limit of later requests. A negative value is not a
    // time-out anybody means and gives the default.
    void SetReadTimeout(int timeoutMs);
    int GetReadTimeout() const;

    // Milliseconds one remote call may last from connecting to the last octet of its reply, the
    // accepted messages and every wait included; a value that is not positive gives the default.
    void SetCallTimeout(int timeoutMs);
    int GetCallTimeout() const;

private:
    CMiddlewareSettings() = default;

    mutable std::mutex m_lock;
    int m_readTimeout = DefaultReadTimeout;
    int m_callTimeout = DefaultCallTimeout;
};
