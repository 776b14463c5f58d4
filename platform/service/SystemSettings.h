#pragma once

#include <QList>
#include <QString>

namespace platform
{
// A system-scope settings file that a program does not read, and why: the step the owner rule
// refused with its owner and mode, what stands at the name instead of a plain file, or the
// error that kept it from being read whole.
struct SRefusedSettings
{
    QString file;
    QString why;
};

// The system-scope settings that every settings object of the program falls back to where the
// user's own files hold no value (QSettings() of the organisation and application: the files
// <folder>/<organisation>/<application>.conf and <folder>/<organisation>.conf of the system's
// settings folder, $DS_SYSTEM_SETTINGS_DIR where that is set, as SystemSettingsFile names them),
// read only as a program reads a file it needs to run: under the owner rule (ReadOwnFile), the
// same rule by which the suite's key reader reads the same file. Where none is refused, Qt's
// system scope of this process is pointed at that folder, whose files no other account can change.
// A file that is refused gives none of its values to any setting of the program: Qt's system scope
// then reads copies of the files that were not refused, in a private folder of the process, or
// nothing at all. The files refused are answered with why, for the program to name once. Call it
// before the first settings object is made.
QList<SRefusedSettings> ConfineSystemSettings(const QString& organisation, const QString& application);
} // namespace platform
