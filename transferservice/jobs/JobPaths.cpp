#include "JobPaths.h"

#include "platform/sys/StoreWithoutReplacing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace JobPaths
{
QString Join(const QString& base, const QString& second, const QString& third)
{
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

bool IsFolderBelow(const QString& base, const QString& path, platform::EFileKind* found)
{
    const QString prefix = base + QLatin1Char('/');
    if (base.isEmpty() || !path.startsWith(prefix))
        return QFileInfo(path).isDir();
    QString step = base;
    for (const QString& name : path.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        step += QLatin1Char('/') + name;
        platform::SFileStatus status;
        if (!platform::ReadFileStatus(step, status))
            return false;
        if (status.kind != platform::EFileKind::Folder) {
            if (found)
                *found = status.kind;
            return false;
        }
    }
    return QFileInfo(path).isDir();
}

bool MoveTimeStamped(const QString& localPath, const QString& directory)
{
    if (!QFileInfo(directory).isDir())
        return false;
    return QFile::rename(localPath, MakeTimeStampedPath(directory, QFileInfo(localPath).fileName()));
}

const char* MessageTypeName(int type)
{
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
