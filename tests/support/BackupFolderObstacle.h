#pragma once

#include "tests/support/CWithoutPermissionOverride.h"
#include "tests/support/FolderState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// A backup folder that cannot take an older version of a set, each with what the reason given to
// the user says of it: a link that leads nowhere, a link to a file, a plain file at its name, a
// folder without write permission and a link to one. (A link to a folder that can take the file
// is used as that folder.)
namespace BackupFolderObstacle
{
inline const char* const kKinds[] = {"dangling link", "link to a file", "plain file", "read-only folder",
                                     "link to a read-only folder"};

// The words of the reason that name the cause; folders under root are named by their paths.
inline QString Cause(const QString& kind, const QString& root)
{
    if (kind == QLatin1String("dangling link"))
        return QStringLiteral("is a link to %1/gone, which does not exist").arg(root);
    if (kind == QLatin1String("link to a file"))
        return QStringLiteral("is a link to %1/file.xml, which is not a folder").arg(root);
    if (kind == QLatin1String("plain file"))
        return QStringLiteral("the backup folder is not a folder");
    return QStringLiteral("no rights (permission denied)");
}

// Whether the kind is a folder without write permission (through a link or not).
inline bool IsReadOnly(const QString& kind)
{
    return kind.endsWith(QLatin1String("read-only folder"));
}

// How the reason given to the user begins: a backup folder that cannot be used at all refuses the
// save with its code (200315) before any file is moved; one that is used but cannot take the file
// names the file.
inline QString ReasonStart(const QString& kind, const QString& fileName, const QString& backupDir)
{
    if (IsReadOnly(kind))
        return QStringLiteral("The file %1 could not be moved to the backup folder %2: ").arg(fileName, backupDir);
    return QStringLiteral("The backup folder %1 cannot be used: ").arg(backupDir);
}

// Another account (uid and gid 65534) that may make names in the folder holding the set folder
// (made a shared sticky folder, 1777, as a lab keeps each user's set folder) makes the backup
// folder's name first: as its own folder, writable by every account ("folder"), or as its link to
// a folder of its own ("link"). Needs root (Unavailable says why not); the cause the reason names.
inline const char* const kForeignKinds[] = {"folder", "link"};

inline QString ForeignUnavailable()
{
    return ::geteuid() == 0 ? QString() : QStringLiteral("only root can act as another account");
}

inline bool PlaceForeign(const QString& kind, const QString& root, const QString& backupDir)
{
    constexpr uid_t other = 65534;
    const QByteArray holder = QFile::encodeName(QFileInfo(backupDir).absolutePath());
    const QByteArray backup = QFile::encodeName(backupDir);
    if (::chmod(holder.constData(), 01777) != 0)
        return false;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(backupDir) && ::chmod(backup.constData(), 0777) == 0
               && ::chown(backup.constData(), other, other) == 0;
    const QString theirs = root + QStringLiteral("/theirs");
    return QDir().mkdir(theirs) && ::chmod(QFile::encodeName(theirs).constData(), 0777) == 0
           && ::chown(QFile::encodeName(theirs).constData(), other, other) == 0 && QFile::link(theirs, backupDir)
           && ::lchown(backup.constData(), other, other) == 0;
}

inline QString ForeignCause(const QString& kind, const QString& backupDir)
{
    return kind == QLatin1String("folder")
               ? backupDir
                     + QStringLiteral(" is a folder of mode 0777 that neither this program's account nor root owns (it "
                                      "belongs to the user id 65534)")
               : backupDir
                     + QStringLiteral(" is a symbolic link of mode 0777 that neither this program's account nor root "
                                      "made (it belongs to the user id 65534)");
}

// Puts the obstacle of that kind at backupDir; what a link leads to is made under root.
inline bool Place(const QString& kind, const QString& root, const QString& backupDir)
{
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    if (kind == QLatin1String("dangling link"))
        return QFile::link(root + QStringLiteral("/gone"), backupDir);
    if (kind == QLatin1String("link to a file"))
        return WriteAll(root + QStringLiteral("/file.xml"), "a file")
               && QFile::link(root + QStringLiteral("/file.xml"), backupDir);
    if (kind == QLatin1String("plain file"))
        return WriteAll(backupDir, "not a folder");
    if (kind == QLatin1String("link to a read-only folder"))
        return QDir().mkdir(root + QStringLiteral("/elsewhere"), readOnly)
               && QFile::link(root + QStringLiteral("/elsewhere"), backupDir);
    return QDir().mkdir(backupDir, readOnly);
}

// Runs the save without the right to ignore file permissions and answers its result; nothing
// when this process writes into the read-only folder all the same (the case cannot be shown).
// The folder gets its write permission back afterwards, so that it can be removed.
inline std::optional<bool> Save(const QString& kind, const QString& backupDir, const std::function<bool()>& save)
{
    std::optional<bool> result;
    {
        CWithoutPermissionOverride withoutOverride;
        QFile probe(backupDir + QStringLiteral("/probe"));
        if (IsReadOnly(kind) && probe.open(QIODevice::WriteOnly))
            probe.remove();
        else
            result = save();
    }
    if (IsReadOnly(kind))
        QFile::setPermissions(backupDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return result;
}
} // namespace BackupFolderObstacle
