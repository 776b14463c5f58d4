#include "broker/CInetAddress.h"

#include "broker/CTcpTransport.h"

#include <QHostInfo>

#include <arpa/inet.h>
#include <netinet/in.h>

CInetAddress::CInetAddress() = default;

CInetAddress::CInetAddress(const char* host, int port)
    : m_host(host ? host : "")
    , m_port(port)
{
}

CInetAddress::CInetAddress(const std::string& host, int port)
    : m_host(host)
    , m_port(port)
{
}

CInetAddress::CInetAddress(const CInetAddress& other) = default;
CInetAddress& CInetAddress::operator=(const CInetAddress& other) = default;
CInetAddress::~CInetAddress() = default;

std::string CInetAddress::GetKind() const
{
    switch (m_kind) {
    case KIND_INET:
        return "inet";
    case KIND_INET_DGRAM:
        return "inet-dgram";
    default:
        return std::string();
    }
}

std::string CInetAddress::ToString() const
{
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
    return GetHostName(true) == QHostInfo::localHostName().toStdString();
}

std::string CInetAddress::GetHostName(bool resolve) const
{
    if (!resolve)
        return m_host;
    const QHostInfo info = QHostInfo::fromName(QString::fromStdString(m_host));
    return info.hostName().toLatin1().toStdString();
}

void CInetAddress::SetFromSockaddr(const sockaddr_in& address)
{
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
    m_host = text;
    m_port = ntohs(address.sin_port);
}
