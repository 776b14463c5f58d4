#pragma once

#include "tests/support/ChildProcess.h"

#include <QString>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// What another account (uid and gid 65534) does in the tests: a child process of the test that
// takes that account's user and group before it acts, so that what it makes is that account's
// and what it may do is what that account may do. Needs root (Unavailable says so). The work
// runs in the forked child: it uses system calls only (no Qt object, no allocation the parent's
// threads could hold a lock of).
namespace OtherAccount
{
constexpr uid_t kAccount = 65534;

inline QString Unavailable()
{
    return ::geteuid() == 0 ? QString() : QStringLiteral("only root can act as another account");
}

// Takes the account in the child; false when it cannot.
inline bool Become()
{
    const gid_t group = kAccount;
    return ::setgroups(1, &group) == 0 && ::setresgid(group, group, group) == 0
           && ::setresuid(kAccount, kAccount, kAccount) == 0;
}

// Runs work as the other account and waits for it: work's result (0 to 125), or -1 when the
// child could not run it.
inline int Run(const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0)
        ::_exit(Become() ? (work() & 0x7f) : 126);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) && WEXITSTATUS(status) < 126 ? WEXITSTATUS(status) : -1;
}

// A process of the other account that did something (took a lock, say) and holds on until the
// object goes (it is killed then, and with the test should the test end first).
class CHolder
{
public:
    // setUp runs as the other account; true when it did what it was to.
    explicit CHolder(const std::function<bool()>& setUp)
    {
        int ready[2] = {-1, -1};
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(ready[0]);
            const char done = Become() && setUp() ? 1 : 0;
            if (::write(ready[1], &done, 1) != 1 || done == 0)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char done = 0;
        m_bReady = TestSupport::ReadReadyByte(m_pid, ready[0], done) && done == 1;
    }
    ~CHolder() { Stop(); }
    CHolder(const CHolder&) = delete;
    CHolder& operator=(const CHolder&) = delete;

    bool IsReady() const { return m_bReady; }
    pid_t Process() const { return m_pid; }
    // Ends the process: what it held is let go.
    void Stop() { TestSupport::KillChild(m_pid); }

private:
    pid_t m_pid = -1;
    bool m_bReady = false;
};
} // namespace OtherAccount
