#pragma once

namespace platform
{
// The request of the whole process to stop: raised by the stop signals of a service (or by any
// thread), it makes waits that watch it return at once and long loops over outside data end
// early. Waits watch it only while it is armed: a program that never arms it waits as before.
class CStopRequest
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
    // Clears a request that has been handled (the descriptor is no longer readable).
    static void Clear();

    // A descriptor that becomes readable once the request is raised, for poll(); -1 when the
    // process could not make one (then only the flag tells).
    static int Descriptor();
};
}
