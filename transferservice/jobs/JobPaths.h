#pragma once

#include "platform/sys/CFolder.h"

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

// Moves the file of the name from the folder into the folder to under its time-stamped name (the
// first free one, platform::MoveFileToFreeName); false when it could not.
bool MoveTimeStamped(const platform::CFolder& from, const QString& name, const platform::CFolder& to);

// "error", "warning", "user intervention", "information", "acknowledgement" or
// "<unknown message type>".
const char* MessageTypeName(int type);
}
