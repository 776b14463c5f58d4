/*
 * Carries signals from the handler to the Qt event loop through a pipe. The handler writes the
 * signal's number as one byte, the socket notifier wakes the loop, and ReadSignals emits Requested
 * or Received outside the handler. The pipe, the list of caught signals and their earlier handlers
 * are static, because a handler gets no object; an open pipe therefore also marks that an object
 * is active.
 */
#include "CStopSignals.h"

#include "CStopRequest.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace platform
{
namespace
{
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The stop signals and the others a program may ask for: SIGUSR1 and SIGUSR2 (room for all).
constexpr std::size_t kMostSignals = 8;

int s_pipe[2] = {-1, -1};
int s_caught[kMostSignals];
std::size_t s_caughtCount = 0;
struct sigaction s_previous[kMostSignals];

bool IsStopSignal(int signal)
{
    return std::find(std::begin(kStopSignals), std::end(kStopSignals), signal) != std::end(kStopSignals);
}

// Runs as the signal handler, so it keeps to calls that are allowed there: atomic stores and
// write(), with no allocation and no Qt.
void WriteSignal(int signal)
{
    const int saved = errno;
    if (IsStopSignal(signal))
        CStopRequest::Raise();
    const unsigned char number = static_cast<unsigned char>(signal);
    // The pipe does not block, so a full one drops the byte instead of hanging the process inside
    // the handler; a stop signal has raised the stop request by then.
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &number, 1);
    errno = saved;
}
} // namespace

CStopSignals::CStopSignals(QObject* pParent) : CStopSignals({}, pParent) {}

CStopSignals::CStopSignals(std::initializer_list<int> others, QObject* pParent) : QObject(pParent)
{
    // The order of the test matters: with a pipe open already, pipe2 is not called and the active
    // object's descriptors stay as they are. This object then has no notifier and stays inactive.
    if (s_pipe[0] >= 0 || ::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (s_pipe[0] < 0)
            s_pipe[0] = s_pipe[1] = -1;
        return;
    }
    m_pNotifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CStopSignals::ReadSignals);
    // The list is filled before any handler is installed; {SIGUSR1, SIGUSR2} gives five entries,
    // the three stop signals first.
    s_caughtCount = 0;
    for (const int signal : kStopSignals)
        s_caught[s_caughtCount++] = signal;
    for (const int signal : others) {
        // A signal that cannot be caught, or one named twice, is left as it is.
        const bool known = std::find(s_caught, s_caught + s_caughtCount, signal) != s_caught + s_caughtCount;
        if (signal > 0 && signal < NSIG && signal != SIGKILL && signal != SIGSTOP && !known
            && s_caughtCount < kMostSignals)
            s_caught[s_caughtCount++] = signal;
    }
    struct sigaction action = {};
    action.sa_handler = WriteSignal;
    ::sigemptyset(&action.sa_mask);
    // Interrupted system calls that can be restarted go on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    // Installed last, when the pipe is open, so that the first signal has somewhere to write.
    // s_previous uses the same index as s_caught, which the destructor relies on.
    for (std::size_t i = 0; i < s_caughtCount; ++i)
        ::sigaction(s_caught[i], &action, &s_previous[i]);
}

CStopSignals::~CStopSignals()
{
    // An inactive object changed nothing, and must not take the pipe or handlers from the active
    // one.
    if (!m_pNotifier)
        return;
    // The handlers go back before the pipe is closed; otherwise a late signal would write to a
    // closed descriptor, or to another file that got its number.
    for (std::size_t i = 0; i < s_caughtCount; ++i)
        ::sigaction(s_caught[i], &s_previous[i], nullptr);
    s_caughtCount = 0;
    m_pNotifier->setEnabled(false);
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    // Lets a later object become active.
    s_pipe[0] = s_pipe[1] = -1;
}

bool CStopSignals::IsActive() const
{
    return m_pNotifier != nullptr;
}

void CStopSignals::ReadSignals()
{
    unsigned char number = 0;
    // Every signal that arrived is told; the pipe holds at most what the signals wrote.
    while (::read(s_pipe[0], &number, 1) == 1) {
        if (IsStopSignal(number))
            emit Requested(int(number));
        else
            emit Received(int(number));
    }
}
} // namespace platform

#include "moc_CStopSignals.cpp"
