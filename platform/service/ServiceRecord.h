#pragma once

#include <QString>

namespace platform
{
// How an installed service starts: with the machine, or only when asked to.
enum EServiceStartupType
{
    SERVICE_AUTO_START = 0,
    SERVICE_MANUAL_START = 1
};

// The record of an installed service: what the service manager of the Windows programs keeps,
// written as a small settings file. The password an installation may be given is never kept:
// on this platform a service runs under an account without logging on.
//
// Records live in the folder that ServiceDirectory names; the process id file of the running
// service lies in the record's run folder.
struct SServiceRecord
{
    QString name;    // "KELMORA FileTransfer Service"
    QString program; // absolute path of the service program
    QString account; // user the service runs as
    QString description;
    EServiceStartupType startupType = SERVICE_AUTO_START;
    bool canBeSuspended = false;
};

// The folder of the service records of this user: $DS_SERVICE_DIR when set, else
// /var/lib/kelmora/services for root and $XDG_STATE_HOME/kelmora/services (or
// ~/.local/state/kelmora/services) for any other user.
QString ServiceDirectory();
// Where a record of the name is looked for: the folder above, then (for a user who is not root
// and without $DS_SERVICE_DIR) the folder of the services root installed.
QStringList ServiceDirectories();
// The file name part of a service name: letters and digits, everything else a '-'.
QString ServiceFileStem(const QString& name);

// The record of an installed service, looked up in ServiceDirectories(); false when none.
bool ReadServiceRecord(const QString& name, SServiceRecord& record, QString* recordPath = nullptr);
// Writes the record into ServiceDirectory() (through a temporary file), makes its run folder
// (owned by the account when root installs for another user) and, where systemd runs and root
// installs into the system folder, a systemd unit enabled for automatic start.
bool WriteServiceRecord(const SServiceRecord& record, QString& error);
// Removes the record, its run folder and its systemd unit.
bool RemoveServiceRecord(const QString& name, QString& error);

// The run folder of a record file and the process id file in it.
QString ServiceRunDirectory(const QString& recordPath);
QString ServicePidFile(const QString& recordPath);

// The login name of the effective user.
QString CurrentAccount();

// Points the system-scope settings of this process at $DS_SYSTEM_SETTINGS_DIR when that is set
// (tests and trial installations); otherwise they stay where Qt keeps them.
void ApplySystemSettingsDirectory();
// The file of the system-scope settings of the organisation and application, as Qt's settings
// name it (in $DS_SYSTEM_SETTINGS_DIR when that is set), found without reading it.
QString SystemSettingsFile(const QString& organisation, const QString& application);
}
