#pragma once

#include <QString>

#include <cmath>

namespace IcCalculator
{
// A volume of the result as the page shows it and the report prints it: rounded half up to one
// decimal and written in fixed form with that decimal, in the C locale (12.25 gives "12.3", 12.24999
// "12.2", 7 "7.0", -0.04 "0.0", never "-0.0"). The rounding is done on the tenths in double
// precision, so that large volumes keep their last decimal.
inline QString VolumeText(double value)
{
    const double tenths = value * 10.0;
    double rounded = std::floor(tenths);
    if (tenths - rounded >= 0.5)
        rounded += 1.0;
    // Adding zero turns a negative zero into zero.
    return QString::number(rounded / 10.0 + 0.0, 'f', 1);
}
} // namespace IcCalculator
