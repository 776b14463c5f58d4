#include "ProcessTempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
// Whether the process id names a process of the machine (one of another account included).
bool IsRunning(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
} // namespace

std::unique_ptr<QTemporaryDir> MakeProcessTempDir(const QString& prefix)
{
    return std::make_unique<QTemporaryDir>(
        QDir::temp().filePath(QStringLiteral("%1-%2-XXXXXX").arg(prefix).arg(QCoreApplication::applicationPid())));
}

int RemoveAbandonedTempDirs(const QString& prefix)
{
    const QRegularExpression name(QStringLiteral("^%1-(\\d{1,10})-[^/]{6}$").arg(QRegularExpression::escape(prefix)));
    const QDir temp = QDir::temp();
    const qint64 self = QCoreApplication::applicationPid();
    int removed = 0;
    const QStringList entries = temp.entryList({prefix + QStringLiteral("-*")},
                                               QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const qint64 pid = match.captured(1).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == self || IsRunning(pid))
            continue;
        const QString path = temp.filePath(entry);
        struct stat status = {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
            || status.st_uid != ::getuid())
            continue;
        // The folder's own entries; a link in it is removed, never followed.
        if (QDir(path).removeRecursively())
            ++removed;
    }
    return removed;
}
} // namespace platform
