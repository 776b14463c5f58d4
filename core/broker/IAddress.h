#pragma once

#include <string>

class ITransport;

// An endpoint of the broker.
class IAddress
{
public:
    // "inet" for kind 0, "inet-dgram" for kind 1, empty for any other kind.
    virtual std::string GetKind() const = 0;
    // The kind, a colon, the host, a colon and the port in decimal.
    virtual std::string ToString() const = 0;
    // A new, unconnected transport for this address; the caller owns it.
    virtual ITransport* CreateTransport() const = 0;
    // Whether the endpoint is a secured one; no address of this broker is.
    virtual bool IsSecure() const = 0;
    // Whether the host names the machine this program runs on.
    virtual bool IsLocal() const = 0;
    virtual ~IAddress() = default;
};
