#pragma once

#include "core/broker/BrokerErrors.h"
#include "core/broker/CInetAddress.h"
#include "core/broker/CKey.h"
#include "core/broker/CPdu.h"
#include "core/broker/CTcpTransport.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"
#include "core/procevent/CProcEvent.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <functional>
#include <string>
#include <vector>

// Every message a server answers to one request sent by hand, until it closes the connection:
// the message types, reply statuses and body sizes in order (for a reply to "_is_a", the
// boolean it holds instead of the size).
struct RawExchange
{
    std::vector<int> types;
    std::vector<quint32> statuses;
    std::vector<quint32> bodySizes;
    bool closed = false;
};

inline RawExchange ExchangeRaw(const CInetAddress& address, const std::string& operation, quint8 key,
                               const std::function<void(IEncoder&)>& arguments = {})
{
    RawExchange exchange;
    CTcpTransport transport(address);
    CProcEvent event;
    EXPECT_TRUE(transport.Connect(event));
    CPdu pdu(CKey(key), &transport, operation);
    if (arguments)
        arguments(pdu.GetEncoder());
    EXPECT_TRUE(pdu.Send(event));
    for (;;) {
        const int type = pdu.Receive(event, 3000, -1);
        if (type < 0) {
            exchange.closed = event.GetCode() == BrokerError::PeerClosed;
            break;
        }
        exchange.types.push_back(type);
        exchange.statuses.push_back(pdu.GetReplyStatus());
        exchange.bodySizes.push_back(pdu.GetDecoder().GetBuffer()->GetUnreadSize());
        if (type == CPdu::MSG_REPLY && operation == "_is_a")
            exchange.bodySizes.back() = pdu.GetDecoder().ReadBoolean() ? 1 : 0;
    }
    return exchange;
}
