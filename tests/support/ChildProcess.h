#pragma once

#include <QProcess>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// A program that a test starts (the stand-in, the service, a second console) ends with the test
// process, even when the test aborts before it could stop it: the system sends the child SIGKILL
// when the thread that started it ends. Call before start().
inline void EndWithTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

namespace TestSupport
{
// Ends a child process the test forked (SIGKILL) and waits for its end, so that it leaves no
// zombie and what it held is let go; pid is -1 afterwards. Nothing happens where pid is no process.
inline void KillChild(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    pid = -1;
}

// Reads the one byte a child the test forked writes when it is ready, from the reading end of
// their pipe (closed here): whether it came, the byte in what. A child that did not start (pid not
// a process) wrote none.
inline bool ReadReadyByte(pid_t pid, int readFd, char& what)
{
    ssize_t got = 0;
    do
        got = pid > 0 ? ::read(readFd, &what, 1) : 0;
    while (got < 0 && errno == EINTR);
    ::close(readFd);
    return got == 1;
}
} // namespace TestSupport
