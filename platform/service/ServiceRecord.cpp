/*
 * Stores each service as an ini file whose path is computed from the service name, and derives the
 * run folder, the process id file and the systemd unit from the same name or path. The effective
 * user and DS_SERVICE_DIR decide where records are written and searched; reading may fall back to
 * root's folder, writing goes to the first folder only. Writing checks the account, replaces the
 * record, prepares the run folder and then the unit. Removal looks the record up first and deletes
 * it last.
 */
#include "ServiceRecord.h"

#include "platform/sys/CFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
// ServiceRunDirectory cuts this suffix off by its length, so a record path must end in it.
const char* const kRecordSuffix = ".service.ini";
const char* const kSystemDirectory = "/var/lib/kelmora/services";

bool IsRoot()
{
    return ::geteuid() == 0;
}

bool OverriddenDirectory()
{
    // A variable set to an empty text counts as unset. When it has a value, even root's
    // installations leave systemd alone.
    return !qEnvironmentVariableIsEmpty("DS_SERVICE_DIR");
}

// systemd is the init system and root installs into the system folder.
bool UsesSystemd()
{
    // The folder exists only while systemd is the running init, not where it is merely present on
    // disk.
    return IsRoot() && !OverriddenDirectory() && QFileInfo(QStringLiteral("/run/systemd/system")).isDir();
}

QString UnitPath(const QString& name)
{
    // "KELMORA FileTransfer Service" becomes kelmora-filetransfer-service.service; the record's
    // file name keeps its capitals.
    return QStringLiteral("/etc/systemd/system/%1.service").arg(ServiceFileStem(name).toLower());
}

QString RecordPath(const QString& directory, const QString& name)
{
    return QDir(directory).filePath(ServiceFileStem(name) + QLatin1String(kRecordSuffix));
}

// A word of a unit file's command line, quoted as systemd reads it.
QString UnitQuoted(const QString& text)
{
    QString quoted = text;
    // Backslashes are doubled first; the other way round, the ones added before quotes would be
    // doubled too. a"b\c becomes "a\"b\\c".
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool WriteUnit(const SServiceRecord& record, QString& error)
{
    // QSaveFile puts the new text in place only on commit, so a failed write leaves an earlier
    // unit as it was.
    QSaveFile unit(UnitPath(record.name));
    if (!unit.open(QIODevice::WriteOnly)) {
        error = unit.errorString();
        return false;
    }
    // The three values go in with one arg call, so a "%2" inside a description stays text instead
    // of being replaced by the program.
    const QString text = QStringLiteral("[Unit]\nDescription=%1\nAfter=network-online.target\n\n"
                                        "[Service]\nType=simple\nExecStart=%2\nUser=%3\nKillSignal=SIGTERM\n"
                                        "TimeoutStopSec=30\n\n[Install]\nWantedBy=multi-user.target\n")
                             .arg(record.description.isEmpty() ? record.name : record.description,
                                  UnitQuoted(record.program), record.account);
    unit.write(text.toUtf8());
    if (!unit.commit()) {
        error = unit.errorString();
        return false;
    }
    const QString unitName = QFileInfo(unit.fileName()).fileName();
    // The reload comes before enabling so that systemd works with the new text. Enabling arranges
    // the start at boot; it does not start the service now.
    QProcess::execute(QStringLiteral("systemctl"), {QStringLiteral("daemon-reload")});
    QProcess::execute(QStringLiteral("systemctl"),
                      {record.startupType == SERVICE_AUTO_START ? QStringLiteral("enable") : QStringLiteral("disable"),
                       QStringLiteral("--quiet"), unitName});
    return true;
}
} // namespace

void ApplySystemSettingsDirectory()
{
    const QString directory = qEnvironmentVariable("DS_SYSTEM_SETTINGS_DIR");
    if (!directory.isEmpty()) {
        // setPath affects only QSettings objects made afterwards, so this must run before the
        // first one that reads the system scope.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, directory);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, directory);
    }
}

QString SystemSettingsFile(const QString& organisation, const QString& application)
{
    QString directory = qEnvironmentVariable("DS_SYSTEM_SETTINGS_DIR");
    if (directory.isEmpty())
        directory = QLibraryInfo::path(QLibraryInfo::SettingsPath);
    // cleanPath removes the doubled slash of a folder given with one at its end: "/tmp/s/", "Org"
    // and "App" give /tmp/s/Org/App.conf.
    return QDir::cleanPath(directory + QLatin1Char('/') + organisation + QLatin1Char('/') + application
                           + QStringLiteral(".conf"));
}

QString ServiceDirectory()
{
    if (OverriddenDirectory())
        return qEnvironmentVariable("DS_SERVICE_DIR");
    if (IsRoot())
        return QString::fromLatin1(kSystemDirectory);
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/kelmora/services");
}

QStringList ServiceDirectories()
{
    // The order is the precedence: a user's own record hides one of the same name that root
    // installed.
    QStringList directories{ServiceDirectory()};
    if (!OverriddenDirectory() && !IsRoot())
        directories << QString::fromLatin1(kSystemDirectory);
    return directories;
}

QString ServiceFileStem(const QString& name)
{
    QString stem;
    // isLetterOrNumber accepts letters of other scripts as well, hence the limit of 128: "Büro 2"
    // becomes "B-ro-2". Different names can share a stem ("A B" and "A-B"), so the stem does not
    // identify a service. The fallback serves an empty name only; "!!" gives "--".
    for (const QChar c : name)
        stem += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QLatin1Char('-');
    return stem.isEmpty() ? QStringLiteral("service") : stem;
}

QString ServiceRunDirectory(const QString& recordPath)
{
    QString base = recordPath;
    // /d/A.service.ini becomes /d/A.run. The ending is not checked, so only paths of record files
    // may be passed.
    base.chop(int(qstrlen(kRecordSuffix)));
    return base + QStringLiteral(".run");
}

QString ServicePidFile(const QString& recordPath)
{
    return ServiceRunDirectory(recordPath) + QStringLiteral("/pid");
}

QString CurrentAccount()
{
    const passwd* entry = ::getpwuid(::geteuid());
    // A user id without an account entry is given as its number.
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::geteuid());
}

bool ReadServiceRecord(const QString& name, SServiceRecord& record, QString* recordPath)
{
    for (const QString& directory : ServiceDirectories()) {
        const QString path = RecordPath(directory, name);
        if (!QFileInfo(path).isFile())
            continue;
        QSettings file(path, QSettings::IniFormat);
        // The file name is only a stem, so the stored name must match exactly; on a mismatch the
        // search goes on in the next folder.
        if (file.value(QStringLiteral("Service/Name")).toString() != name)
            continue;
        record.name = name;
        record.program = file.value(QStringLiteral("Service/Program")).toString();
        record.account = file.value(QStringLiteral("Service/Account")).toString();
        record.description = file.value(QStringLiteral("Service/Description")).toString();
        // Any text but "auto", a missing value included, reads as manual.
        record.startupType = file.value(QStringLiteral("Service/StartupType")).toString() == QLatin1String("auto")
                                 ? SERVICE_AUTO_START
                                 : SERVICE_MANUAL_START;
        record.canBeSuspended = file.value(QStringLiteral("Service/CanBeSuspended")).toBool();
        if (recordPath)
            *recordPath = path;
        return true;
    }
    return false;
}

bool WriteServiceRecord(const SServiceRecord& record, QString& error)
{
    // The entry lies in static storage that another getpwnam or getpwuid call may overwrite, and
    // it is used again for the chown below. No such call, CurrentAccount included, may come in
    // between.
    const passwd* account = ::getpwnam(record.account.toLocal8Bit().constData());
    if (!account) {
        error = QStringLiteral("the account %1 does not exist").arg(record.account);
        return false;
    }
    // Compares user ids, not names, so another login name of the same user is accepted.
    if (!IsRoot() && account->pw_uid != ::geteuid()) {
        error = QStringLiteral("only root can install a service that runs as another user");
        return false;
    }
    const QString directory = ServiceDirectory();
    if (!QDir().mkpath(directory)) {
        error = QStringLiteral("cannot create %1").arg(directory);
        return false;
    }
    const QString path = RecordPath(directory, record.name);
    // Written into a file of the same folder first, then renamed into place.
    const QString temporary = path + QStringLiteral(".new");
    // QSettings would merge the new values into a file left by an interrupted write and keep its
    // stale keys.
    QFile::remove(temporary);
    {
        QSettings file(temporary, QSettings::IniFormat);
        file.setValue(QStringLiteral("Service/Name"), record.name);
        file.setValue(QStringLiteral("Service/Program"), record.program);
        file.setValue(QStringLiteral("Service/Account"), record.account);
        file.setValue(QStringLiteral("Service/Description"), record.description);
        file.setValue(QStringLiteral("Service/StartupType"),
                      record.startupType == SERVICE_AUTO_START ? QStringLiteral("auto") : QStringLiteral("manual"));
        file.setValue(QStringLiteral("Service/CanBeSuspended"), record.canBeSuspended);
        // Writes now, so that status can report a failure before the old record is replaced. The
        // block ends the QSettings object before the rename, so it cannot write to the temporary
        // name later.
        file.sync();
        if (file.status() != QSettings::NoError) {
            QFile::remove(temporary);
            error = QStringLiteral("cannot write %1").arg(temporary);
            return false;
        }
    }
    if (platform::RenamePath(temporary, path, platform::EReplace::Replace) != 0) {
        QFile::remove(temporary);
        error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    const QString run = ServiceRunDirectory(path);
    QDir().mkpath(run);
    // The service keeps its process id file here, so the folder must belong to the account it runs
    // as. Without root no change is needed: the account was checked to be the current user.
    if (IsRoot() && ::chown(QFile::encodeName(run).constData(), account->pw_uid, account->pw_gid) != 0) {
        error = QStringLiteral("cannot hand %1 to %2").arg(run, record.account);
        return false;
    }
    ::chmod(QFile::encodeName(run).constData(), 0755);
    return !UsesSystemd() || WriteUnit(record, error);
}

bool RemoveServiceRecord(const QString& name, QString& error)
{
    QString path;
    SServiceRecord record;
    // The path found here decides what is deleted below, whichever folder the record came from.
    if (!ReadServiceRecord(name, record, &path)) {
        error = QStringLiteral("the service %1 is not installed").arg(name);
        return false;
    }
    // A record can exist without a unit, for instance one written while systemd was not in use.
    if (UsesSystemd() && QFileInfo::exists(UnitPath(name))) {
        const QString unitName = QFileInfo(UnitPath(name)).fileName();
        // Disabling comes while the unit file still exists; the reload after its removal makes
        // systemd forget it.
        QProcess::execute(QStringLiteral("systemctl"),
                          {QStringLiteral("disable"), QStringLiteral("--quiet"), unitName});
        QFile::remove(UnitPath(name));
        QProcess::execute(QStringLiteral("systemctl"), {QStringLiteral("daemon-reload")});
    }
    // The record goes last and alone decides the result: if it cannot be removed, the service is
    // still found and the removal can be repeated.
    QDir(ServiceRunDirectory(path)).removeRecursively();
    if (!QFile::remove(path)) {
        error = QStringLiteral("cannot remove %1").arg(path);
        return false;
    }
    return true;
}
}
