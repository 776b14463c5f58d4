#pragma once

#include "core/cdr/CLocalTimeCache.h"

#include <string_view>

class QDateTime;

// Reads the date-time form the writer gives, "yyyyMMdd HH:mm:ss.zzz" or
// "yyyyMMdd HH:mm:ss", straight from the UTF-8 bytes into a local time. It
// answers false, leaving the value alone, for every other text and for every
// value the general parser might see otherwise: a date or time that does not
// exist, a local time skipped by a clock change, and a local time that a
// clock change makes occur twice. The caller then asks the general parser.
//
// The offsets from UTC it looks up to tell such local times apart are kept
// for a few hours of the clock; Forget drops them (once per document).
class CDateTimeReader
{
public:
    bool Read(std::string_view text, QDateTime* value);
    void Forget();

private:
    CLocalTimeCache m_localTimes;
};
