/*
 * Turns SIGTERM, SIGINT and SIGHUP into a Qt signal by way of a pipe. The handler raises the stop
 * request and writes the signal's number; a notifier on the event loop then reads it and emits
 * Requested. The pipe and the previous handlers are static because a handler is given no object.
 */
#include "CStopSignals.h"

#include "CStopRequest.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform
{
namespace
{
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

int s_pipe[2] = {-1, -1};
struct sigaction s_previous[std::size(kSignals)];

void WriteSignal(int signal)
{
    // The interrupted code may be about to read errno, which the write can change.
    const int saved = errno;
    CStopRequest::Raise();
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &number, 1);
    errno = saved;
}
} // namespace

CStopSignals::CStopSignals(QObject* pParent) : QObject(pParent)
{
    // An open pipe belongs to another object and is left alone; without a notifier, this object's
    // destructor does nothing.
    if (s_pipe[0] >= 0 || ::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (s_pipe[0] < 0)
            s_pipe[0] = s_pipe[1] = -1;
        return;
    }
    m_pNotifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CStopSignals::ReadSignals);
    struct sigaction action = {};
    action.sa_handler = WriteSignal;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &s_previous[i]);
}

CStopSignals::~CStopSignals()
{
    if (!m_pNotifier)
        return;
    // The handlers go back before the pipe closes, so that no late signal writes to a closed
    // descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &s_previous[i], nullptr);
    m_pNotifier->setEnabled(false);
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void CStopSignals::ReadSignals()
{
    unsigned char number = 0;
    // Every signal that arrived is told; the pipe holds at most what the signals wrote.
    while (::read(s_pipe[0], &number, 1) == 1)
        emit Requested(int(number));
}
} // namespace platform

#include "moc_CStopSignals.cpp"
