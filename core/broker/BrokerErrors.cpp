/*
 * Fills events with broker codes and sorts those codes into groups for callers.
 */
#include "BrokerErrors.h"

#include "core/procevent/IProcEvent.h"

namespace BrokerError
{
void Set(IProcEvent& event, int code, const QVariant& p1, const QVariant& p2, const QVariant& p3)
{
    const int type = code == MalformedMessage ? INFO : ERROR;
    event.Set(code, type, p1, p2, p3, QVariant(), QStringList());
}

bool IsBrokerCode(int code)
{
    // A pure range test, so unassigned numbers such as 210003 count as well.
    return code >= 210000 && code <= 210022;
}

bool IsConnectionFailure(int code)
{
    switch (code) {
    case Lookup:
    case SocketCreate:
    case ConnectFailed:
    case SendFailed:
    case WaitFailed:
    case TimedOut:
    case ReceiveFailed:
    case PeerClosed:
    case SendIncomplete:
    case TransportClosed: return true;
    // Exceptions in replies, type mismatches and failures of the listening side, such as
    // BindFailed, end here.
    default: return false;
    }
}
}
