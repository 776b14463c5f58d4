#pragma once

#include "core/serialize/CEnumConverter.h"
#include "services/ServicesCodes.h"

#include <QString>

// The disk limit state of the resources monitor and its texts (the codes of
// the monitor's process events are in services/ServicesCodes.h).
namespace ResourcesMonitor
{
enum ELimitExceeded : int
{
    LIMIT_OK = 0,
    LIMIT_WARNING = 1,
    LIMIT_ERROR = 2,
    LIMIT_FATAL = 3
};

// Id of the limit event (CResourcesMonitorEventError) at the event dispatcher.
inline constexpr int EVENT_DISK_LIMIT = 1800;

// The text of each state; "<unknown disk limit status>" for any other value.
using CLimitExceededConverter = CEnumConverter<ELimitExceeded>;
const CLimitExceededConverter& LimitExceededConverter();

QString ConvertLimitExceededToText(ELimitExceeded state);
// Compares the text with each state's text in value order and stores the
// first match; false (state unchanged) when none matches.
bool ConvertLimitExceededFromText(const QString& text, ELimitExceeded& state);
}
