/*
 * Rounds real volumes to whole unsigned numbers and reports those that do not fit; check and
 * conversion share one rounding, so they agree at the limit.
 */
#include "UnsignedVolume.h"

#include "core/CoreCodes.h"
#include "core/procevent/IProcEvent.h"
#include "core/procevent/ProcEventEnums.h"

#include <QString>

#include <cmath>
#include <limits>

namespace UnsignedVolume
{
namespace
{
double RoundHalfAway(double value)
{
    return std::trunc(value >= 0.0 ? value + 0.5 : value - 0.5);
}
} // namespace

bool IsWritable(double value)
{
    // 4294967295.4 rounds to 4294967295 and passes, 4294967295.5 rounds to 4294967296 and fails;
    // NaN fails the first comparison.
    return value >= 0.0 && RoundHalfAway(value) <= std::numeric_limits<unsigned int>::max();
}

unsigned int Rounded(double value)
{
    return IsWritable(value) ? static_cast<unsigned int>(RoundHalfAway(value)) : 0u;
}

void SetRefusal(IProcEvent& event, const char* name, const QString& value)
{
    event.Set(XmlBindingCode::VolumeOutOfRange, ERROR, QString::fromLatin1(name ? name : ""), value);
}

void SetRefusal(IProcEvent& event, const char* name, double value)
{
    // 17 significant digits identify a double exactly.
    SetRefusal(event, name, QString::number(value, 'g', 17));
}
} // namespace UnsignedVolume
