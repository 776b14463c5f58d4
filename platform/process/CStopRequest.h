#pragma once

#include "ProcessExport.h"

namespace platform
{
// The request of the whole process to stop: raised by the stop signals (CStopSignals, or by any
// thread), it makes waits that watch it return at once and long loops over outside data end
// early. Waits watch it only while it is armed: a program that never arms it waits as before.
// There is one request per process, in this library: the console, the plug-ins it loads and the
// modules they load see the same one.
class KPROCESS_EXPORT CStopRequest
{
public:
    // Waits of this process watch the request from now on.
    static void Arm();
    // Waits no longer watch the request (a test that armed it ends).
    static void Disarm();
    static bool IsArmed();

    // Safe inside a signal handler: sets the flag and makes the descriptor readable.
    static void Raise();
    static bool IsRaised();
    // Clears a request that has been handled, or that the program declined (it goes on): the
    // descriptor is no longer readable and waits wait again.
    static void Clear();

    // A descriptor that becomes readable once the request is raised, for poll(); -1 when the
    // process could not make one (then only the flag tells).
    static int Descriptor();
};
}
