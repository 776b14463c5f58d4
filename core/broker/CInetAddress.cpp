/*
 * Holds a host, a port and a kind, and turns them into text, a transport or an answer about
 * locality. The kind changes the text but not the transport that is made; SetFromSockaddr replaces
 * host and port and leaves the kind alone.
 */
#include "CInetAddress.h"

#include "CTcpTransport.h"

#include "platform/sys/HostNames.h"

#include <arpa/inet.h>
#include <netinet/in.h>

CInetAddress::CInetAddress() = default;

CInetAddress::CInetAddress(const char* host, int port) : m_host(host ? host : ""), m_port(port) {}

CInetAddress::CInetAddress(const std::string& host, int port) : m_host(host), m_port(port) {}

CInetAddress::CInetAddress(const CInetAddress& other) = default;
CInetAddress& CInetAddress::operator=(const CInetAddress& other) = default;
CInetAddress::~CInetAddress() = default;

std::string CInetAddress::GetKind() const
{
    switch (m_kind) {
    case KIND_INET: return "inet";
    case KIND_INET_DGRAM: return "inet-dgram";
    default: return std::string();
    }
}

std::string CInetAddress::ToString() const
{
    // An unknown kind yields an empty prefix, so host box and port 80 give :box:80 instead of
    // inet:box:80.
    return GetKind() + ":" + m_host + ":" + std::to_string(m_port);
}

ITransport* CInetAddress::CreateTransport() const
{
    // Every kind talks TCP.
    return new CTcpTransport(*this);
}

bool CInetAddress::IsSecure() const
{
    return false;
}

bool CInetAddress::IsLocal() const
{
    return GetHostName(true) == platform::LocalHostName().toStdString();
}

std::string CInetAddress::GetHostName(bool resolve) const
{
    if (!resolve)
        return m_host;
    return platform::HostNameOf(m_host);
}

void CInetAddress::SetFromSockaddr(const sockaddr_in& address)
{
    // Dotted decimal as inet_ntop writes it, without its formatted printing: every accepted
    // connection comes through here.
    const quint32 host = ntohl(address.sin_addr.s_addr);
    // Sixteen characters hold the longest text, 15 characters, and no terminator is written
    // because assign takes a range.
    char text[INET_ADDRSTRLEN];
    char* end = text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned part = (host >> shift) & 0xFF;
        if (part >= 100)
            *end++ = char('0' + part / 100);
        // Testing the whole part rather than the digit keeps inner zeros: 105 gives 1, then 105 /
        // 10 % 10 = 0, then 5.
        if (part >= 10)
            *end++ = char('0' + part / 10 % 10);
        *end++ = char('0' + part % 10);
        if (shift > 0)
            *end++ = '.';
    }
    m_host.assign(text, end);
    m_port = ntohs(address.sin_port);
}
