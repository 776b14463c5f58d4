#pragma once

#include "core/CoreCodes.h"

#include <QVariant>

class IProcEvent;

// Setting the broker's codes (core/CoreCodes.h) on an event.
namespace BrokerError
{
// Fills the event with the code, its message type and up to three parameters.
void Set(IProcEvent& event, int code, const QVariant& p1 = QVariant(), const QVariant& p2 = QVariant(),
         const QVariant& p3 = QVariant());

// True for every code of the broker range (210000 to 210022).
bool IsBrokerCode(int code);

// True for the codes of a call that did not reach the instrument or got no whole answer from it in
// time (no address, no connection, nothing sent, no answer, a connection closed): the instrument
// cannot be used now, and a further call would fail or wait the same way.
bool IsConnectionFailure(int code);
}
