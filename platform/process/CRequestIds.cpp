/*
 * Draws request ids from one atomic counter, so that threads need no lock.
 */
#include "CRequestIds.h"

#include <atomic>

namespace platform
{
namespace
{
std::atomic<std::uint32_t> s_next{1};
}

std::int32_t CRequestIds::Next()
{
    // Relaxed order is enough: fetch_add alone keeps the ids distinct, and no other data is
    // published through them. After 2147483647 the cast goes on with negative ids.
    return static_cast<std::int32_t>(s_next.fetch_add(1, std::memory_order_relaxed));
}
}
