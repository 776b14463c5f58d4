/*
 * Ties temporary folders to processes by writing the process id into their names, so that a later
 * run can delete those left behind. The name is the only record the two functions share: the
 * pattern that finds folders must keep matching the template that makes them.
 */
#include "ProcessTempDir.h"

#include "CFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace platform
{
namespace
{
// Whether the process id names a process of the machine (one of another account included).
bool IsRunning(qint64 pid)
{
    // Signal 0 delivers nothing and only tests the id; EPERM still means that the process exists.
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
    const CFolder folder = CFolder::Open(temp.path(), nullptr, CTrustedOwners::Anyone());
    const qint64 self = QCoreApplication::applicationPid();
    int removed = 0;
    for (const SFolderEntry& entry : folder.List(ENameOrder::AsStored, true)) {
        const QRegularExpressionMatch match = name.match(entry.name);
        if (!entry.decoded || !match.hasMatch())
            continue;
        bool ok = false;
        const qint64 pid = match.captured(1).toLongLong(&ok);
        // An id that the system has since given to another process counts as running, so that
        // folder stays for a later call.
        if (!ok || pid <= 0 || pid == self || IsRunning(pid))
            continue;
        SFileStatus status;
        if (!folder.ReadNativeStatus(entry.native, status) || status.kind != EFileKind::Folder
            || status.owner != ::getuid())
            continue;
        // The folder's own entries; a link in it is removed, never followed.
        if (QDir(temp.filePath(entry.name)).removeRecursively())
            ++removed;
    }
    return removed;
}
} // namespace platform
