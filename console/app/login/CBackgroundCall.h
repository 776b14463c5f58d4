#pragma once

#include <functional>

class QObject;

// Runs a remote call (a logout, a session query) on a thread of its own, so that a slow or
// stalled instrument never freezes the window; what follows the call runs afterwards on the
// thread of a context object, and not at all once that object is gone.
class CBackgroundCall
{
public:
    // Starts work on a new thread; done (may be empty) runs on context's thread once work ended.
    static void Start(QObject* context, std::function<void()> work, std::function<void()> done = {});
    // Waits at most timeoutMs for the calls still running; true when none is left.
    static bool WaitForAll(int timeoutMs);
    // The number of calls still running.
    static int Running();
};
