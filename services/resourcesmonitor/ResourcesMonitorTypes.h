#pragma once

#include "editor/model/serialize/CEnumConverter.h"

#include <QString>

// The disk limit state of the resources monitor, its texts and the codes of
// the monitor's process events.
namespace ResourcesMonitor
{
enum ELimitExceeded : int
{
    LIMIT_OK = 0,
    LIMIT_WARNING = 1,
    LIMIT_ERROR = 2,
    LIMIT_FATAL = 3
};

// Process-event codes of the monitor.
enum ECode : int
{
    CODE_COMPONENT_MISSING = 170001,  // USER INTERVENTION, p1 the missing component ("SystemConfigurationManager")
    CODE_THREAD_NOT_STARTED = 170002, // ERROR, the monitor thread did not start
    CODE_MEASUREMENT_FAILED = 170003, // ERROR, p1 the figure or volume that could not be measured
    CODE_DISK_WARNING = 170030,       // WARNING, p1 quota (percent), p2 the low level in MB
    CODE_DISK_ERROR = 170031,         // ERROR, same parameters
    CODE_DISK_FATAL = 170032,         // USER INTERVENTION, same parameters
    CODE_DISK_NORMAL = 170033         // INFO, same parameters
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
