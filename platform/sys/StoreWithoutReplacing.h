#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform
{
class CFolder;

// The path under which a file is kept in a folder beside a file of its name: the time stamp
// (yyyyMMddHHmmss of the local time) before the last suffix: "Results.xml" ->
// "Results_20080304050607.xml", "bundle.zip" -> "bundle_20080304050607.zip", "README" ->
// "README_20080304050607". When that name is taken, "_2", "_3" ... follow the stamp.
QString TimeStampedPath(const QString& directory, const QString& fileName,
                        const QDateTime& now = QDateTime::currentDateTime());
// The numbered name of those (number 1: the stamp alone, then "_2", "_3" ...).
QString TimeStampedName(const QString& fileName, const QDateTime& now, int number = 1);
// Numbers of such names tried at most.
inline constexpr int MaxTimeStampNumbers = 10000;

// The time-stamped copies of a file that lie beside it (names as TimeStampedPath makes them),
// in name order; at most the first 1000.
QStringList TimeStampedCopies(const QString& path);
// The same in a folder opened by descriptor: the names of the copies of the file of the name.
QStringList TimeStampedCopies(const CFolder& folder, const QString& name);

enum class EStored
{
    AsNamed,   // the file took the name
    SameThere, // the file of the name, or one of its time-stamped copies, holds the same octets:
               // the new file was removed, nothing is lost
    Beside,    // the name was taken: the file is kept beside it under a time-stamped name
    Failed     // the file is still where it was
};

struct SStored
{
    EStored how = EStored::Failed;
    // Where the octets are now (the new name, or the file that holds the same octets).
    QString path;
    QString error;
};

// Moves the file at from (on the target's file system) to the target's name without ever replacing
// anything there: a file, a folder or a link of the name stays as it is.
SStored StoreWithoutReplacing(const QString& from, const QString& target,
                              const QDateTime& now = QDateTime::currentDateTime());
// The same between folders opened by descriptor, from the name fromName in from to targetName in
// to (the same file system); the path stored is to's path joined with the name.
SStored StoreWithoutReplacing(const CFolder& from, const QString& fromName, const CFolder& to,
                              const QString& targetName, const QDateTime& now = QDateTime::currentDateTime());
}
