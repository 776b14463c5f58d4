#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

// A program that a test starts (the stand-in, the service, a second console) ends with the test
// process, even when the test aborts before it could stop it: the system sends the child SIGKILL
// when the thread that started it ends. Call before start().
inline void EndWithTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}
