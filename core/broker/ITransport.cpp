#include "ITransport.h"

#include "BrokerErrors.h"
#include "core/cdr/CCdrBuffer.h"

int ITransport::SendMessage(const quint8* header, quint32 headerSize, CCdrBuffer& body, IProcEvent& event)
{
    // Header and body leave together, put together in one buffer sized once.
    const quint32 bodySize = body.GetUnreadSize();
    CCdrBuffer message;
    message.Reset(headerSize + bodySize);
    if (!message.Append(header, headerSize) || !message.Append(body.GetReadPointer(), bodySize)) {
        BrokerError::Set(event, BrokerError::SendIncomplete, headerSize + bodySize);
        return -1;
    }
    body.Skip(bodySize);
    return Send(message, event);
}
