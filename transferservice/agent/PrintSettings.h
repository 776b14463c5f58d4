#pragma once

#include "core/procevent/CProcEvent.h"

#include <QVariantMap>
#include <QtGlobal>

#include <vector>

// The service's system-scope settings of printing: the budget of one HTML file in milliseconds
// (PrintTimeLimitMs) and octets of text (PrintSizeLimit), and the bound of the printing child's
// data memory in octets (PrintMemoryLimit). A setting is taken when it is a whole number (digits
// only) within its range; a missing one gives its default. One that is there but is not such a
// number ("64MB", "abc", "-1", "", a number beyond the range), or is below its floor (a memory
// bound under what the child needs to start and print a plain page), gives its default too, and
// one event (310030) names the setting, its value, why and what is used instead.
namespace PrintSettings
{
struct SValues
{
    int timeLimitMs = 0;
    qint64 sizeLimit = 0;
    qint64 memoryLimit = 0;
    // One event for each setting not taken, in the order above.
    std::vector<CProcEvent> notTaken;
};

// settings: the keys of the service's settings file, as Qt's INI reader reads them
// (platform::ReadOwnSettings).
SValues Read(const QVariantMap& settings);
} // namespace PrintSettings
