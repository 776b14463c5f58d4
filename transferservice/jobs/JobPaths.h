#pragma once

#include "platform/sys/FileStatus.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace JobPaths
{
// base + "/" + second, and "/" + third when third is not empty.
QString Join(const QString& base, const QString& second, const QString& third = QString());

// The PC directory of a configured transfer directory: <base>/<instrument>/<directory>, or
// <base>/<instrument> when the directory name is empty.
QString TransferDirectory(const QString& base, const QString& instrumentName, const QString& directoryName);

// The path of a file moved into a directory with a time stamp (yyyyMMddHHmmss of the local
// time) before its last suffix: "Results.xml" -> "Results_20080304050607.xml", "bundle.zip" ->
// "bundle_20080304050607.zip", "README" -> "README_20080304050607". When that name is taken,
// "_2", "_3" ... follow the stamp.
QString MakeTimeStampedPath(const QString& directory, const QString& fileName,
                            const QDateTime& now = QDateTime::currentDateTime());

// What a folder the configuration names is, looked at step by step below the base directory.
struct SFolderCheck
{
    enum class EResult
    {
        Folder,     // a folder, reached through folders and links that may be followed
        Missing,    // a step is missing, or a followed link leads nowhere
        NotAFolder, // a step is something other than a folder (kind), or a followed link leads to one
        ForeignLink // a step is a symbolic link of another account (owner)
    };
    EResult result = EResult::Missing;
    QString step;                                           // the step that is no folder or no followed link
    platform::EFileKind kind = platform::EFileKind::Folder; // NotAFolder: what the step (or its link's end) is
    quint32 owner = 0;                                      // ForeignLink: the link's owner
};

// The accounts whose symbolic links in a folder's place are followed: the running account (the
// service's) and root, who make the installation's links (the configuration and key files may be
// links too).
QList<quint32> OwnAccounts();

// Whether path is a folder reached from base: every step below base is a folder or a symbolic
// link that one of the followed owners made and that leads to a folder (base itself may be any
// link). Another path, base itself included, is asked only whether it is a folder. A link of
// another account is not followed: whoever may change a transfer folder's parent could otherwise
// send the service's files anywhere.
SFolderCheck CheckFolderBelow(const QString& base, const QString& path, const QList<quint32>& followedOwners);

// Moves a file into the directory under its time-stamped name; false when it could not.
bool MoveTimeStamped(const QString& localPath, const QString& directory);

// "error", "warning", "user intervention", "information", "acknowledgement" or
// "<unknown message type>".
const char* MessageTypeName(int type);
}
