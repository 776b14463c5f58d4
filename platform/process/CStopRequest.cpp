/*
 * Keeps the stop request twice: as an atomic flag for code that asks, and as an eventfd for code
 * that sleeps in poll(). Raise sets both and Clear resets both, while arming is a separate flag
 * that neither of them touches.
 */
#include "CStopRequest.h"

#include <atomic>
#include <cerrno>
#include <cstdint>

#include <sys/eventfd.h>
#include <unistd.h>

namespace platform
{
namespace
{
std::atomic<bool> s_armed{false};
std::atomic<bool> s_raised{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set inside a signal handler");
// Made when the library is loaded, so that a signal handler never has to make it.
const int s_descriptor = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
} // namespace

void CStopRequest::Arm()
{
    s_armed = true;
}

void CStopRequest::Disarm()
{
    s_armed = false;
}

bool CStopRequest::IsArmed()
{
    return s_armed;
}

void CStopRequest::Raise()
{
    // A handler can interrupt code between a failed call and its look at errno, so the value is
    // put back at the end.
    const int saved = errno;
    // The flag goes first, so that a wait woken by the descriptor finds it set.
    s_raised = true;
    if (s_descriptor >= 0) {
        const std::uint64_t one = 1;
        // The result can be ignored: the write never blocks, and it fails for a full counter only
        // when the descriptor is readable already.
        [[maybe_unused]] const ssize_t written = ::write(s_descriptor, &one, sizeof(one));
    }
    errno = saved;
}

bool CStopRequest::IsRaised()
{
    return s_raised;
}

void CStopRequest::Clear()
{
    s_raised = false;
    if (s_descriptor >= 0) {
        std::uint64_t count = 0;
        // One read takes the whole count, so three raises are cleared at once; with nothing raised
        // it returns at once, since the descriptor does not block.
        [[maybe_unused]] const ssize_t read = ::read(s_descriptor, &count, sizeof(count));
    }
}

int CStopRequest::Descriptor()
{
    return s_descriptor;
}
}
