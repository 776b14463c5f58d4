#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// A real value written as an unsigned whole number: rounded half away from
// zero, truncated to a 64-bit integer whose low 32 bits are the result (so -1
// gives 4294967295, as the files have always held). Values beyond the 64-bit
// range take its nearest end; NaN gives 0.
inline unsigned int RoundHalfAwayToUInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = value >= 0.0 ? value + 0.5 : value - 0.5;
    std::int64_t whole = 0;
    if (rounded >= 9.2233720368547758e18)
        whole = std::numeric_limits<std::int64_t>::max();
    else if (rounded <= -9.2233720368547758e18)
        whole = std::numeric_limits<std::int64_t>::min();
    else
        whole = static_cast<std::int64_t>(rounded);
    return static_cast<unsigned int>(static_cast<std::uint64_t>(whole) & 0xFFFFFFFFu);
}
