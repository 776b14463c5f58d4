#include "JobPaths.h"

#include "platform/sys/StoreWithoutReplacing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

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

QList<quint32> OwnAccounts()
{
    const quint32 own = quint32(::geteuid());
    return own == 0 ? QList<quint32>{0} : QList<quint32>{own, 0};
}

SFolderCheck CheckFolderBelow(const QString& base, const QString& path, const QList<quint32>& followedOwners)
{
    using EResult = SFolderCheck::EResult;
    SFolderCheck check;
    const QString prefix = base + QLatin1Char('/');
    if (base.isEmpty() || !path.startsWith(prefix)) {
        check.result = QFileInfo(path).isDir() ? EResult::Folder : EResult::Missing;
        return check;
    }
    QString step = base;
    for (const QString& name : path.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        step += QLatin1Char('/') + name;
        check.step = step;
        platform::SFileStatus status;
        if (!platform::ReadFileStatus(step, status))
            return check;
        if (status.kind == platform::EFileKind::Link) {
            if (!followedOwners.contains(status.owner)) {
                check.result = EResult::ForeignLink;
                check.kind = status.kind;
                check.owner = status.owner;
                return check;
            }
            // A link of the installation's own: what it leads to must be a folder.
            if (!platform::ReadFileStatus(step, status, platform::ELinks::Followed))
                return check;
        }
        if (status.kind != platform::EFileKind::Folder) {
            check.result = EResult::NotAFolder;
            check.kind = status.kind;
            return check;
        }
    }
    check.step.clear();
    check.result = QFileInfo(path).isDir() ? EResult::Folder : EResult::Missing;
    return check;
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
