/*
 * Asks the system for this machine's name and the name service for the name behind a literal
 * address.
 */
#include "HostNames.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace platform
{
QString LocalHostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    // The last byte is kept out of the call and stays zero, so the name is terminated even if cut
    // short.
    if (::gethostname(name, sizeof name - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(name);
}

std::string HostNameOf(const std::string& host)
{
    sockaddr_storage address{};
    socklen_t length = 0;
    // Both views share one storage; the parse that succeeds decides family and length.
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    if (::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        length = sizeof *v4;
    } else if (::inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        length = sizeof *v6;
    } else {
        return host;
    }
    char name[NI_MAXHOST] = {};
    // NI_NAMEREQD makes an address without a name fail, so the caller's own spelling returns, not
    // a reformatted one.
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, name, sizeof name, nullptr, 0, NI_NAMEREQD)
        != 0)
        return host;
    return name;
}
}
