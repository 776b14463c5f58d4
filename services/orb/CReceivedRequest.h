#pragma once

#include "core/broker/CTcpTransport.h"

#include <QByteArray>

#include <memory>
#include <string>

// A connection whose request message has arrived whole, on its way from the broker's reader to
// a worker: the connection, the message (header and body) and the peer it came from.
struct CReceivedRequest
{
    std::unique_ptr<CTcpTransport> connection;
    QByteArray message;
    std::string peer;
};
