#pragma once

#include "platform/sys/FileStatus.h"

#include <QDateTime>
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

// Whether path is a folder reached from base through folders of their own: every step below base
// is a folder, none a symbolic link (base itself may be one). Another path, base itself
// included, is asked only whether it is a folder. found: what the first step that is no folder
// is (untouched when a step is missing).
bool IsFolderBelow(const QString& base, const QString& path, platform::EFileKind* found = nullptr);

// Moves a file into the directory under its time-stamped name; false when it could not.
bool MoveTimeStamped(const QString& localPath, const QString& directory);

// "error", "warning", "user intervention", "information", "acknowledgement" or
// "<unknown message type>".
const char* MessageTypeName(int type);
}
