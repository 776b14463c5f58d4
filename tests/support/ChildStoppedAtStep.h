#pragma once

#include "tests/support/ChildProcess.h"

#include "platform/sys/MoveFile.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// A process cut off in the middle of its work, for real: a child of the test (fork) does the
// work given and stops when it reaches the step of a move into another file system the n-th time
// (the observer of the moves is installed in the child alone), or where the work calls StopHere;
// the test looks at what the running child has made, then kills it with SIGKILL, as an outside
// kill of the program would, and looks at what it left.
class CChildStoppedAtStep
{
public:
    CChildStoppedAtStep(platform::EMoveStep step, int occurrence, const std::function<void()>& work)
    {
        Start(step, occurrence, work);
    }
    // A child that stops only where the work calls StopHere.
    explicit CChildStoppedAtStep(const std::function<void()>& work)
    {
        Start(platform::EMoveStep::BeforeCopy, -1, work);
    }
    ~CChildStoppedAtStep() { Kill(); }
    CChildStoppedAtStep(const CChildStoppedAtStep&) = delete;
    CChildStoppedAtStep& operator=(const CChildStoppedAtStep&) = delete;

    // Whether the child reached the step and waits there.
    bool Stopped() const { return m_stopped; }
    // Kills the child with SIGKILL and waits for its end.
    void Kill() { TestSupport::KillChild(m_pid); }

    // In the child: tells the test that it stopped, and waits for its end.
    static void StopHere()
    {
        const char reached = 1;
        if (::write(s_report, &reached, 1) != 1)
            ::_exit(2);
        for (;;)
            ::pause();
    }

    // The hidden names of a folder (a temporary file of a save among them).
    static QStringList HiddenNames(const QString& folder)
    {
        QStringList names = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        names.removeIf([](const QString& name) { return !name.startsWith(QLatin1Char('.')); });
        return names;
    }

private:
    void Start(platform::EMoveStep step, int occurrence, const std::function<void()>& work)
    {
        int ends[2] = {-1, -1};
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ends[0]);
            s_step = step;
            s_remaining = occurrence;
            s_report = ends[1];
            platform::SetMoveStepObserver(&StopAtStep);
            work();
            // The work ended without reaching the step.
            ::_exit(0);
        }
        ::close(ends[1]);
        char reached = 0;
        // Nothing read: the child ended (or was never made).
        m_stopped = TestSupport::ReadReadyByte(m_pid, ends[0], reached);
        if (!m_stopped)
            Kill();
    }

    static void StopAtStep(platform::EMoveStep step)
    {
        if (step == s_step && --s_remaining == 0)
            StopHere();
    }

    static inline platform::EMoveStep s_step = platform::EMoveStep::BeforeCopy;
    static inline int s_remaining = 0;
    static inline int s_report = -1;

    pid_t m_pid = -1;
    bool m_stopped = false;
};
