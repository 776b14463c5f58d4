#pragma once

// Process-event codes of the transfer configuration: the model and the configuration plug-in. Every
// code has its text in the English catalogue (translations/en/JOV_en.ts, context "ErrorCodes").
namespace TransferConfigEvents
{
// ERROR: the schema of the configuration file is missing; p1 the schema path.
inline constexpr int SCHEMA_NOT_FOUND = 510000;
// WARNING: a restart is asked while the service is not installed or not running; p1 the service.
inline constexpr int SERVICE_NOT_RUNNING_FOR_RESTART = 510001;
// WARNING: a start or restart did not leave the service running; p1 the service, p2 the reason.
inline constexpr int SERVICE_START_FAILED = 510002;
// WARNING: a start is asked while the service runs; p1 the service.
inline constexpr int SERVICE_ALREADY_RUNNING = 510003;
// WARNING: a stop is asked while the service is not installed or not running; p1 the service.
inline constexpr int SERVICE_NOT_RUNNING_FOR_STOP = 510004;
// WARNING: the service still runs after the stop; p1 the service, p2 the reason.
inline constexpr int SERVICE_STOP_FAILED = 510005;
// WARNING: the system-scope settings of the service cannot be written, so the root directory is
// not recorded for the service; p1 the root directory, p2 the settings file, p3 the cause found.
inline constexpr int SETTINGS_NOT_WRITABLE = 510006;
// WARNING: the configuration file cannot be written; p1 the file path.
inline constexpr int CONFIGURATION_NOT_SAVED = 510007;
// WARNING: the service program is missing, or the change of the startup type failed; p1 the service.
inline constexpr int SERVICE_NOT_INSTALLABLE = 510008;
// WARNING: the stored password of an instrument cannot be deciphered (made under another key or
// damaged); p1 the instrument name, p2 its host name.
inline constexpr int PASSWORD_UNDECIPHERABLE = 510009;
// INFO: the service was started; p1 the service.
inline constexpr int SERVICE_STARTED = 510010;
// INFO: the service was restarted; p1 the service.
inline constexpr int SERVICE_RESTARTED = 510011;
// INFO: the service was stopped; p1 the service.
inline constexpr int SERVICE_STOPPED = 510012;
// INFO: the hint on the rights that service control needs.
inline constexpr int SERVICE_RIGHTS_HINT = 510013;
// ERROR: a folder name of the configuration is absolute or leads out of the folder it names a
// part of (so out of the base directory); p1 the name, p2 the instrument name. The service
// leaves out what uses it, the configuration page does not save.
inline constexpr int FOLDER_NAME_OUTSIDE = 510014;
// WARNING: the configuration file was read, but not whole: what could not be read is not shown,
// and the file is kept beside itself before the configuration is saved over it; p1 the file, p2
// what was not read (TransferConfigurationFile::Describe).
inline constexpr int CONFIGURATION_READ_IN_PART = 510015;
// WARNING: the configuration file cannot be read: the configuration shown does not come from it,
// and the file is kept beside itself before the configuration is saved over it; p1 the file, p2
// where the reading stopped (TransferConfigurationFile::Describe).
inline constexpr int CONFIGURATION_NOT_READABLE = 510016;
// INFO: the configuration file that was not read whole is kept as it was under another name
// before the configuration was saved; p1 the file, p2 the name it is kept under.
inline constexpr int CONFIGURATION_KEPT = 510017;
// WARNING: the configuration file that was not read whole cannot be kept beside itself, so the
// configuration is not saved over it; p1 the file, p2 the reason.
inline constexpr int CONFIGURATION_NOT_KEPT = 510018;
// WARNING: a save wrote the configuration file, but the root directory could not be recorded in
// the service's system-scope settings; p1 the configuration file, p2 the root directory, p3 the
// settings file, p4 the cause found.
inline constexpr int ROOT_DIRECTORY_NOT_SAVED = 510019;
// WARNING: a start is asked while a transfer agent that is not the installed service's (run with
// -e) works on the root directory; p1 the service, p2 the root directory, p3 the agent's process id.
inline constexpr int AGENT_WORKS_ON_ROOT = 510020;
} // namespace TransferConfigEvents
