#pragma once

#include "ProcessExport.h"

#include <cstdint>

namespace platform
{
// The ids of the broker's requests, counted once for the whole process: no two requests that
// any library of the process sends carry the same id (a reply is matched to its request by it,
// and the traces of the instrument and of the console name requests by it).
class KPROCESS_EXPORT CRequestIds
{
public:
    // The next id; the first is 1. After 2^32 requests the count starts again.
    static std::int32_t Next();
};
}
