#pragma once

#include "tests/support/CWithoutPermissionOverride.h"
#include "tests/support/FolderState.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

// A backup folder that cannot take an older version of a set: a link to a folder elsewhere, a
// plain file at its name, or a folder without write permission.
namespace BackupFolderObstacle
{
inline const char* const kKinds[] = {"link elsewhere", "plain file", "read-only folder"};

// Puts the obstacle of that kind at backupDir; "elsewhere" is made under root for the link.
inline bool Place(const QString& kind, const QString& root, const QString& backupDir)
{
    if (kind == QLatin1String("link elsewhere"))
        return QDir(root).mkdir(QStringLiteral("elsewhere"))
               && QFile::link(root + QStringLiteral("/elsewhere"), backupDir);
    if (kind == QLatin1String("plain file"))
        return WriteAll(backupDir, "not a folder");
    return QDir().mkdir(backupDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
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
        if (kind == QLatin1String("read-only folder") && probe.open(QIODevice::WriteOnly))
            probe.remove();
        else
            result = save();
    }
    if (kind == QLatin1String("read-only folder"))
        QFile::setPermissions(backupDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return result;
}
} // namespace BackupFolderObstacle
