#include "JobPaths.h"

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
    const QString stamp = now.toString(QStringLiteral("yyyyMMddHHmmss"));
    // The last suffix; a leading dot starts no suffix.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString suffix = dot > 0 ? fileName.mid(dot) : QString();
    QString path = directory + QLatin1Char('/') + base + QLatin1Char('_') + stamp + suffix;
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = directory + QLatin1Char('/') + base + QLatin1Char('_') + stamp + QLatin1Char('_')
               + QString::number(number) + suffix;
    return path;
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
