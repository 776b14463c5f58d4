#pragma once

#include "IAddress.h"

#include <string>

struct sockaddr_in;

// A TCP endpoint: host name or dotted IPv4 address, and port.
class CInetAddress : public IAddress
{
public:
    enum EKind
    {
        KIND_INET = 0,
        KIND_INET_DGRAM = 1
    };

    CInetAddress();
    // A null host gives an empty host; the kind is "inet".
    CInetAddress(const char* host, int port);
    CInetAddress(const std::string& host, int port);
    CInetAddress(const CInetAddress& other);
    CInetAddress& operator=(const CInetAddress& other);
    ~CInetAddress() override;

    std::string GetKind() const override;
    std::string ToString() const override;
    ITransport* CreateTransport() const override;
    bool IsSecure() const override;
    bool IsLocal() const override;

    // The stored host, or with resolve the name a host look-up of it reports.
    std::string GetHostName(bool resolve = false) const;
    int GetPort() const { return m_port; }
    void SetPort(int port) { m_port = port; }
    int GetKindValue() const { return m_kind; }
    void SetKindValue(int kind) { m_kind = kind; }

    // Takes host (dotted text) and port (host order) from an IPv4 socket address.
    void SetFromSockaddr(const sockaddr_in& address);

private:
    std::string m_host;
    int m_port = 0;
    int m_kind = KIND_INET;
};
