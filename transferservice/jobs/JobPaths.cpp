/*
 * Builds the PC paths of transfer directories, moves files under time-stamped names and names
 * message types. The stamping itself is left to the platform functions.
 */
#include "JobPaths.h"

#include "platform/sys/MoveFile.h"
#include "platform/sys/StoreWithoutReplacing.h"

namespace JobPaths
{
QString Join(const QString& base, const QString& second, const QString& third)
{
    // The parts are joined as given, so "in", "A" and an empty third part give "in/A".
    QString path = base + QLatin1Char('/') + second;
    if (!third.isEmpty())
        path += QLatin1Char('/') + third;
    return path;
}

QString TransferDirectory(const QString& base, const QString& instrumentName, const QString& directoryName)
{
    return directoryName.isEmpty() ? Join(base, instrumentName) : Join(base, instrumentName, directoryName);
}

QString MakeTimeStampedPath(const QString& directory, const QString& fileName, const QDateTime& now)
{
    return platform::TimeStampedPath(directory, fileName, now);
}

bool MoveTimeStamped(const platform::CFolder& from, const QString& name, const platform::CFolder& to)
{
    // The time is read once, so that every number tried for a free name follows the same stamp.
    const QDateTime now = QDateTime::currentDateTime();
    return !platform::MoveFileToFreeName(from, name, to, platform::MaxTimeStampNumbers, [&](int number) {
                return platform::TimeStampedName(name, now, number);
            }).path.isEmpty();
}

const char* MessageTypeName(int type)
{
    // The texts are literals, so the pointer stays valid and the caller must not free it.
    switch (type) {
    case 0: return "error";
    case 1: return "warning";
    case 2: return "user intervention";
    case 3: return "information";
    case 4: return "acknowledgement";
    default: return "<unknown message type>";
    }
}
}
