/*
 * Takes, drops and looks up a process id file whose lock, not its content, tells whether the
 * program runs. Acquire opens the file in a checked folder, locks it, makes sure that the locked
 * file still stands at the name, and only then writes the id. The descriptor, folder and name are
 * kept together until Release, which needs all three. RunningProcessId works without an object and
 * asks the system who holds the lock.
 */
#include "CPidFile.h"

#include "platform/sys/CFolderLock.h"
#include "platform/sys/SystemError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/file.h>
#include <unistd.h>

namespace platform
{
CPidFile::~CPidFile()
{
    Release();
}

bool CPidFile::Acquire(const QString& path, QString& error)
{
    // An object holds one file at most, so an earlier one is given up even if this attempt fails.
    Release();
    QString folderPath;
    QString name;
    // Made absolute first, so that a bare file name also has a folder to open.
    SplitPath(QFileInfo(path).absoluteFilePath(), folderPath, name);
    SFolderOpening opening;
    const CFolder folder = CFolder::OpenHolding(folderPath, 0, &opening);
    if (!folder.IsOpen()) {
        error =
            QStringLiteral("cannot open %1: %2").arg(path, OpeningFaultText(opening, QStringLiteral("its account")));
        return false;
    }
    return Acquire(folder, name, error);
}

bool CPidFile::Acquire(const CFolder& from, const QString& name, QString& error)
{
    Release();
    const QString path = from.PathOf(name);
    // The object's own handle on the folder: Release can remove the file later, whatever the
    // caller does with its folder.
    CFolder folder = from.Duplicate();
    if (!folder.IsOpen()) {
        error = QStringLiteral("cannot open %1: %2").arg(path, SystemErrorText(errno));
        return false;
    }
    SFolderOpening refused;
    if (!folder.HoldsOwnFiles(&refused)) {
        error =
            QStringLiteral("cannot open %1: %2").arg(path, OpeningFaultText(refused, QStringLiteral("its account")));
        return false;
    }
    // Another round is needed only when the file was replaced between open and lock; three rounds
    // keep a busy name from holding the caller for ever.
    for (int attempt = 0; attempt < 3; ++attempt) {
        CDescriptor fd;
        SFolderOpening opening;
        if (folder.OpenOwnToWrite(fd, name, 0644, &opening) != 0) {
            error = QStringLiteral("cannot open %1: %2")
                        .arg(path, OpeningFaultText(opening, QStringLiteral("its account")));
            return false;
        }
        // Does not wait: a lock held elsewhere ends the attempt at once.
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            error = QStringLiteral("the service is running already (%1)").arg(path);
            return false;
        }
        // The holder before may have removed its file between this open and this lock: only the
        // lock on the file that stands at the name counts.
        SFileStatus held;
        SFileStatus current;
        // Locking a file that has lost its name would let a second process lock the new file
        // there, and both would count as running. The descriptor is local to the round, so the
        // useless lock goes before the next try.
        if (!ReadDescriptorStatus(fd.Get(), held) || !folder.ReadStatus(name, current) || !SameFile(held, current))
            continue;
        const QByteArray id = QByteArray::number(qint64(::getpid())) + '\n';
        // Emptied only under the lock, so that a running holder's id is never wiped. Without
        // emptying, "77" and a line end written over "12345" and its line end would leave "45" as
        // a second line.
        if (::ftruncate(fd.Get(), 0) != 0 || ::write(fd.Get(), id.constData(), size_t(id.size())) != id.size()) {
            error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        // Takes the descriptor out of its local owner, which would otherwise close it on return
        // and so drop the lock.
        m_fd = fd.Release();
        m_folder = std::move(folder);
        m_name = name;
        return true;
    }
    error = QStringLiteral("cannot lock %1").arg(path);
    return false;
}

void CPidFile::Release()
{
    // Makes a second call, or one on an object that never held a file, do nothing; a file held by
    // someone else is not removed.
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no other process can take the file in between.
    m_folder.Remove(m_name);
    ::close(m_fd);
    m_fd = -1;
    m_folder = CFolder();
    m_name.clear();
}

qint64 CPidFile::RunningProcessId(const QString& path)
{
    QString name;
    const CFolder folder = OpenFolderOf(path, name);
    return RunningProcessId(folder, name);
}

qint64 CPidFile::RunningProcessId(const CFolder& folder, const QString& name)
{
    SFileStatus status;
    // A missing file, or something other than a plain file at the name, means that no program
    // runs.
    if (!folder.ReadStatus(name, status) || !status.IsPlain())
        return 0;
    // The holder as the system lists it: no lock of the look's own that could keep the program
    // from taking the file at the same moment.
    bool listed = false;
    const std::vector<SLockHolder> holders = FileLockHolders(status, &listed);
    // Only an exclusive first holder counts as the program; a shared lock, such as the one tried
    // below, gives 0.
    if (listed)
        return !holders.empty() && holders.front().exclusive ? holders.front().process : 0;
    QFile file;
    if (folder.OpenPlainFile(file, name) != EPlainOpen::Opened)
        return 0;
    // Used when the list cannot be read: a shared lock that would have to wait shows a holder
    // without its id, hence -1. A lock obtained here goes when the local file is closed.
    return ::flock(file.handle(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK ? -1 : 0;
}
}
