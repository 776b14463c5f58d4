#pragma once

class IProcEvent;
class QString;

// Volumes held as reals and written as whole unsigned numbers, rounded half
// away from zero (2.5 -> 3). A volume never wraps: a negative one, or one
// whose rounded form exceeds 4294967295, cannot be written and is refused with
// the event XmlBindingCode::VolumeOutOfRange.
namespace UnsignedVolume
{
// Whether the value is not negative and, rounded, at most 4294967295 (NaN is not).
bool IsWritable(double value);
// The rounded value; only for a writable one.
unsigned int Rounded(double value);
// Sets the refusal (VolumeOutOfRange, ERROR) on the element name and the value,
// given as read or as held.
void SetRefusal(IProcEvent& event, const char* name, const QString& value);
void SetRefusal(IProcEvent& event, const char* name, double value);
} // namespace UnsignedVolume
