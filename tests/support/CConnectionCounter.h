/*
 * The constructor binds and listens before it starts the thread, so a client can connect as soon
 * as the object exists. The thread then polls, accepts and counts until the destructor sets the
 * stop flag. Only the two atomics change while both threads run.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

// A loopback listener on its own thread that counts connections and closes
// them at once, so a client that does connect fails fast instead of waiting.
class CConnectionCounter
{
public:
    CConnectionCounter()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The port is still 0 here, so the system picks a free one and getsockname reads it back.
        // If a step fails, Port() stays 0 and no thread starts.
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0
            || ::listen(m_socket, 8) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd fd{m_socket, POLLIN, 0};
                // The 20 ms timeout lets the loop see m_stop even when no client comes.
                if (::poll(&fd, 1, 20) > 0) {
                    const int client = ::accept(m_socket, nullptr, nullptr);
                    if (client >= 0) {
                        ++m_connections;
                        ::close(client);
                    }
                }
            }
        });
    }
    ~CConnectionCounter()
    {
        m_stop = true;
        // Joined before the socket is closed, since the thread still polls it; not joinable after
        // a failed setup.
        if (m_thread.joinable())
            m_thread.join();
        if (m_socket >= 0)
            ::close(m_socket);
    }
    int Port() const { return m_port; }
    // Counts accepted connections, so it can briefly lag behind a client whose connect has already
    // returned.
    int Connections() const { return m_connections; }

private:
    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};
