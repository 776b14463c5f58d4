#pragma once

#include <QString>

#include <cmath>

namespace IcCalculator
{
// A volume of the result as the page shows it and the report prints it: rounded half up to one
// decimal and written in fixed form with that decimal, in the C locale (12.25 gives "12.3", 12.24999
// "12.2", 7 "7.0", -0.04 "0.0", never "-0.0").
// The rounding is done on the decimal value the inputs mean, not on the binary double: the inputs
// are given in tenths and hundredths of a µl, and their products and sums carry binary noise far
// below a millionth of a µl (3.5 x 0.7 is 2.4499999999999997 in binary, and means 2.45). The volume
// is first rounded to whole millionths of a µl, which takes that noise away, and those are then
// rounded half up to tenths. Volumes up to 10^9 µl keep every decimal this needs.
inline QString VolumeText(double value)
{
    constexpr double kMillionths = 1e6;
    constexpr double kMillionthsPerTenth = 1e5;
    const double millionths = std::round(value * kMillionths);
    const double tenths = std::floor((millionths + kMillionthsPerTenth / 2) / kMillionthsPerTenth);
    // Adding zero turns a negative zero into zero.
    return QString::number(tenths / 10.0 + 0.0, 'f', 1);
}
} // namespace IcCalculator
