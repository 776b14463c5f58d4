#pragma once

#include <QString>

#include <string>

namespace platform
{
// The name of this machine as the system knows it.
QString LocalHostName();

// The name of a host: a literal IPv4 or IPv6 address is looked up in the name service (its
// name, or the address as it stands when it has none); a name is answered as it stands.
std::string HostNameOf(const std::string& host);
}
