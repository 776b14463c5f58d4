#pragma once

#include <QSocketNotifier>

#include <unistd.h>

namespace platform
{
// Stops watching a socket and closes it; false when it was closed already.
inline bool CloseWatchedSocket(int& socket, QSocketNotifier*& notifier)
{
    if (socket < 0)
        return false;
    delete notifier;
    notifier = nullptr;
    ::close(socket);
    socket = -1;
    return true;
}
}
