#pragma once

#include "tests/support/ChildProcess.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Another account (uid and gid 65534) that may write a shared folder changes a file of its own
// there, again and again, for the life of the object: it writes the file under a temporary name
// and renames it into place, changesPerSecond times a second, as a lab's script that drops a file
// now and then, or one that never stops. The folder is made writable by every account and reached
// by descriptor (the other account need not pass the test's private folders). Needs root;
// Unavailable says why it cannot run. The process is killed at the end.
class COutsideWriter
{
public:
    static constexpr uid_t kOtherAccount = 65534;

    COutsideWriter(const QString& folder, int changesPerSecond)
    {
        if (::geteuid() != 0) {
            m_unavailable = QStringLiteral("only root can act as another account");
            return;
        }
        const QByteArray path = QFile::encodeName(folder);
        if (::chmod(path.constData(), 0777) != 0) {
            m_unavailable = QStringLiteral("the folder cannot be shared");
            return;
        }
        const int folderFd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        int ready[2] = {-1, -1};
        if (folderFd < 0 || ::pipe2(ready, O_CLOEXEC) != 0) {
            m_unavailable = QStringLiteral("the folder cannot be opened");
            if (folderFd >= 0)
                ::close(folderFd);
            return;
        }
        const long pauseNs = 1000000000L / (changesPerSecond > 0 ? changesPerSecond : 1);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            const gid_t group = kOtherAccount;
            if (::setgroups(1, &group) != 0 || ::setresgid(group, group, group) != 0
                || ::setresuid(kOtherAccount, kOtherAccount, kOtherAccount) != 0)
                ::_exit(3);
            const char started = 1;
            if (::write(ready[1], &started, 1) != 1)
                ::_exit(4);
            for (unsigned long n = 0;; ++n) {
                const int fd = ::openat(folderFd, "outside-drop.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd >= 0) {
                    char line[32];
                    const int length = std::snprintf(line, sizeof line, "%lu\n", n);
                    (void)!::write(fd, line, size_t(length));
                    ::close(fd);
                    ::renameat(folderFd, "outside-drop.tmp", folderFd, "outside-drop.txt");
                }
                const timespec pause{pauseNs / 1000000000L, pauseNs % 1000000000L};
                ::nanosleep(&pause, nullptr);
            }
        }
        ::close(folderFd);
        ::close(ready[1]);
        char started = 0;
        if (!TestSupport::ReadReadyByte(m_pid, ready[0], started))
            m_unavailable = QStringLiteral("the other account's process did not start");
    }
    ~COutsideWriter() { Stop(); }
    COutsideWriter(const COutsideWriter&) = delete;
    COutsideWriter& operator=(const COutsideWriter&) = delete;

    QString Unavailable() const { return m_unavailable; }

    void Stop() { TestSupport::KillChild(m_pid); }

private:
    QString m_unavailable;
    pid_t m_pid = -1;
};
