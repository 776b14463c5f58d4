#pragma once

#include "tests/support/ChildProcess.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Another account (uid and gid 65534) that may write a folder exchanges its file there with its
// FIFO, again and again, for the life of the object: the FIFO waits in a folder of its own beside
// (so that no listing of the folder ever shows the file under another name), and the account's
// process exchanges the two names (renameat2 with RENAME_EXCHANGE) as fast as it can, so that the
// file's name is now the file, now the FIFO. A reader that opens the name as it found it in a
// listing then meets the FIFO sooner or later. The folder is made writable by every account and
// the file given to that account. Needs root; Unavailable says why it cannot run. At the end the
// process is killed, the file is back under its name and the FIFO is gone.
class CFifoExchange
{
public:
    static constexpr uid_t kOtherAccount = 65534;

    CFifoExchange(const QString& folder, const QString& fileName)
        : m_folder(folder), m_fifoFolder(folder + QStringLiteral(".fifo")), m_fileName(QFile::encodeName(fileName))
    {
        if (::geteuid() != 0) {
            m_unavailable = QStringLiteral("only root can act as another account");
            return;
        }
        const QByteArray folderPath = QFile::encodeName(m_folder);
        const QByteArray fifoPath = QFile::encodeName(m_fifoFolder);
        if (::mkdir(fifoPath.constData(), 0777) != 0 || ::chmod(fifoPath.constData(), 0777) != 0
            || ::chmod(folderPath.constData(), 0777) != 0
            || ::chown(QFile::encodeName(m_folder + QLatin1Char('/') + fileName).constData(), kOtherAccount,
                       kOtherAccount)
                   != 0) {
            m_unavailable = QStringLiteral("the folders cannot be prepared");
            return;
        }
        // Reached by descriptor: the other account need not pass the test's private folders.
        m_folderFd = ::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        m_fifoFd = ::open(fifoPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        int ready[2] = {-1, -1};
        if (m_folderFd < 0 || m_fifoFd < 0 || ::pipe2(ready, O_CLOEXEC) != 0) {
            m_unavailable = QStringLiteral("the folders cannot be opened");
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            const gid_t group = kOtherAccount;
            if (::setgroups(1, &group) != 0 || ::setresgid(group, group, group) != 0
                || ::setresuid(kOtherAccount, kOtherAccount, kOtherAccount) != 0
                || ::mkfifoat(m_fifoFd, m_fileName.constData(), 0666) != 0)
                ::_exit(3);
            const char started = 1;
            if (::write(ready[1], &started, 1) != 1)
                ::_exit(4);
            for (;;)
                ::renameat2(m_folderFd, m_fileName.constData(), m_fifoFd, m_fileName.constData(), RENAME_EXCHANGE);
        }
        ::close(ready[1]);
        char started = 0;
        if (!TestSupport::ReadReadyByte(m_pid, ready[0], started))
            m_unavailable = QStringLiteral("the other account's process did not start");
    }
    ~CFifoExchange()
    {
        Stop();
        if (m_folderFd >= 0)
            ::close(m_folderFd);
        if (m_fifoFd >= 0)
            ::close(m_fifoFd);
        QDir(m_fifoFolder).removeRecursively();
    }
    CFifoExchange(const CFifoExchange&) = delete;
    CFifoExchange& operator=(const CFifoExchange&) = delete;

    QString Unavailable() const { return m_unavailable; }

    // Ends the exchanges: the process is killed, the file is back under its name.
    void Stop()
    {
        TestSupport::KillChild(m_pid);
        struct stat at
        {};
        if (m_folderFd >= 0 && ::fstatat(m_folderFd, m_fileName.constData(), &at, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISFIFO(at.st_mode))
            ::renameat2(m_folderFd, m_fileName.constData(), m_fifoFd, m_fileName.constData(), RENAME_EXCHANGE);
        if (m_fifoFd >= 0)
            ::unlinkat(m_fifoFd, m_fileName.constData(), 0);
    }

private:
    QString m_folder;
    QString m_fifoFolder;
    QByteArray m_fileName;
    QString m_unavailable;
    int m_folderFd = -1;
    int m_fifoFd = -1;
    pid_t m_pid = -1;
};
