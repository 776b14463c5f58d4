#pragma once

// Process-event codes of the event framework and the instrument system services. Every code raised
// here has its text in the English catalogue (translations/en/JOV_en.ts, context "ErrorCodes").

// The event logger of the system services.
namespace EventLoggerCode
{
// INFO: a setting was changed; p2 the key, p3 the new value.
inline constexpr int ValueChanged = 150102;
} // namespace EventLoggerCode

// The system configuration manager ("Log.System", "Log.SystemManager").
namespace SysconfigCode
{
// INFO: the system configuration started; p2 the version text.
inline constexpr int Init = 150001;
// INFO: a restart of the instrument was requested.
inline constexpr int Reboot = 150105;
// ERROR: the instrument's modules cannot be stopped; p1 the exit status of the stop.
inline constexpr int ModuleStopFailed = 150106;
// ERROR: a node of the XML file that no item takes.
inline constexpr int UnknownNode = 151000;
// ERROR: not a valid IP address; p2 the text.
inline constexpr int InvalidAddress = 151001;
// ERROR: the language is not known; p2 the language.
inline constexpr int UnknownLanguage = 151002;
// ERROR: the clock cannot be set; p2 the date and time text.
inline constexpr int ClockNotSet = 151003;
// ERROR: the time zone is not known; p2 the name.
inline constexpr int UnknownTimeZone = 151005;
// INFO: the system configuration was saved.
inline constexpr int Saved = 151006;
// ERROR: the system configuration cannot be saved.
inline constexpr int NotSaved = 151007;
// INFO: the system configuration was loaded.
inline constexpr int Loaded = 151008;
// ERROR: the system configuration cannot be loaded.
inline constexpr int NotLoaded = 151009;
// INFO when reading, ERROR when writing: the file cannot be opened; p2 the file name.
inline constexpr int SysconfigNotOpened = 151011;
// ERROR: the file cannot be created; p2 the file name.
inline constexpr int SysconfigNotCreated = 151014;
// ERROR: no backup of the file can be made; p2 the file name.
inline constexpr int BackupNotMade = 151015;
// INFO: the file was written; p2 the file name.
inline constexpr int SysconfigWritten = 151018;
// WARNING: the backup cannot be read; p2 the backup's file name.
inline constexpr int BackupNotRead = 151019;
// ERROR: a value holds characters that are not allowed; p2 the key, p3 the value.
inline constexpr int ForbiddenCharacters = 151021;
// INFO: there is no system configuration file yet.
inline constexpr int NoXmlFile = 151022;
} // namespace SysconfigCode

// The resources monitor.
namespace ResourcesMonitor
{
// USER INTERVENTION: a component is missing; p1 the component ("SystemConfigurationManager").
inline constexpr int CODE_COMPONENT_MISSING = 170001;
// ERROR: the monitor thread did not start.
inline constexpr int CODE_THREAD_NOT_STARTED = 170002;
// ERROR: a figure cannot be measured; p1 the figure or volume.
inline constexpr int CODE_MEASUREMENT_FAILED = 170003;
// WARNING: disk space runs low; p1 the quota (percent), p2 the low level in MB.
inline constexpr int CODE_DISK_WARNING = 170030;
// ERROR: disk space is very low; same parameters.
inline constexpr int CODE_DISK_ERROR = 170031;
// USER INTERVENTION: the disk is almost full; same parameters.
inline constexpr int CODE_DISK_FATAL = 170032;
// INFO: disk usage is back to normal; same parameters.
inline constexpr int CODE_DISK_NORMAL = 170033;
} // namespace ResourcesMonitor
