#pragma once

// Process-event codes of the event framework and the instrument system
// services. Every code raised here has its text in the English catalogue
// (translations/en/JOV_en.ts, context "ErrorCodes").

// The event logger of the system services.
namespace EventLoggerCode
{
enum : int
{
    ValueChanged = 150102 // INFO, p2 key, p3 new value
};
}

// The system configuration manager ("Log.System", "Log.SystemManager").
namespace SysconfigCode
{
enum : int
{
    Init = 150001,                // INFO, p2 the version text
    Reboot = 150105,              // INFO
    ModuleStopFailed = 150106,    // ERROR, p1 the exit status of the stop
    UnknownNode = 151000,         // ERROR, a node of the XML file no item takes
    InvalidAddress = 151001,      // ERROR, p2 the text
    UnknownLanguage = 151002,     // ERROR, p2 the language
    ClockNotSet = 151003,         // ERROR, p2 the date and time text
    UnknownTimeZone = 151005,     // ERROR, p2 the name
    Saved = 151006,               // INFO
    NotSaved = 151007,            // ERROR
    Loaded = 151008,              // INFO
    NotLoaded = 151009,           // ERROR
    SysconfigNotOpened = 151011,  // INFO reading, ERROR writing; p2 the file name
    SysconfigNotCreated = 151014, // ERROR, p2 the file name
    BackupNotMade = 151015,       // ERROR, p2 the file name
    SysconfigWritten = 151018,    // INFO, p2 the file name
    BackupNotRead = 151019,       // WARNING, p2 the backup's file name
    ForbiddenCharacters = 151021, // ERROR, p2 key, p3 value
    NoXmlFile = 151022            // INFO
};
}

// The resources monitor.
namespace ResourcesMonitor
{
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
}
