#pragma once

#include "ProcessExport.h"

#include <mutex>

// The broker settings of the whole process: the read time-out of every request, and the time one
// remote call may take as a whole, which every stub gives its requests as their deadline. The
// user gives them to the console once (its read time-out option), and every call of the process
// waits by them: the console's, each plug-in's and each module's. They live in the process
// library for that reason, as the stop request does; a library that compiled its own copy would
// wait by the defaults whatever the option says (tests/build checks that none does).
// A global class: its callers throughout the suite spell it so.
class KPROCESS_EXPORT CMiddlewareSettings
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
