#pragma once

#include "core/broker/BrokerErrors.h"
#include "core/broker/CKey.h"
#include "core/broker/CObjectRef.h"
#include "core/broker/CRequest.h"
#include "core/cdr/IDecoder.h"
#include "core/procevent/IProcEvent.h"
#include "platform/process/CMiddlewareSettings.h"

#include <QDeadlineTimer>
#include <QString>

#include <string>

class IAddress;

// The client's proxy of one remote interface I. I derives virtually from CObject and names
// its repository id (I::TypeId) and one-octet object key (I::ObjectKey). Every operation of a
// stub first asks the remote object for its type ("_is_a"), then sends the operation; each
// request has a connection of its own.
template<class I>
class CRemoteComponentStub : public I
{
public:
    explicit CRemoteComponentStub(const IAddress& address)
    {
        this->SetObjectRef(new CObjectRef(I::TypeId, address, CKey(I::ObjectKey)));
    }
    ~CRemoteComponentStub() override = default;

    // True when the remote object is of this stub's type; otherwise 210002 with the expected
    // and the object's type id ("unknown" when the object does not tell), or the failure.
    virtual bool CheckType(IProcEvent& event)
    {
        CRequestPtr request = NewRequest("_is_a");
        request->WriteString(I::TypeId);
        if (!Invoke(*request, event))
            return false;
        const bool isA = request->ReadBoolean();
        if (!request->CheckReply(event))
            return false;
        if (isA)
            return true;

        std::string objectType;
        if (!GetTypeId(objectType, event)) {
            if (event.GetCode() != BrokerError::ReplyException)
                return false;
            objectType = "unknown";
        }
        BrokerError::Set(event, BrokerError::TypeMismatch, QString::fromLatin1(I::TypeId),
                         QString::fromStdString(objectType));
        return false;
    }

    // The repository id the remote object reports.
    virtual bool GetTypeId(std::string& typeId, IProcEvent& event)
    {
        CRequestPtr request = NewRequest("GetTypeId");
        if (!Invoke(*request, event))
            return false;
        std::string answer = request->ReadString();
        if (!request->CheckReply(event))
            return false;
        typeId = std::move(answer);
        return true;
    }

    // Runs the request; a reply with a non-zero status gives 210001 (the code alone).
    virtual bool Invoke(CRequest& request, IProcEvent& event)
    {
        if (!request.Invoke(event))
            return false;
        if (request.IsException()) {
            event.SetCode(BrokerError::ReplyException);
            return false;
        }
        return true;
    }

    // Runs a request whose arguments end with the caller's event and whose reply holds the
    // instrument's event and the operation's result, the common form of the instrument's
    // operations; answers the result, false on any failure.
    bool InvokeWithEvent(CRequest& request, IProcEvent& event)
    {
        event.Marshal(request.GetEncoder());
        if (!Invoke(request, event))
            return false;
        event.Unmarshal(request.GetDecoder());
        const bool result = request.ReadBoolean();
        return request.CheckReply(event) && result;
    }

    // Bounds every later call of this stub as a whole (both of its connections); each request
    // is bounded by the broker's call time-out as well.
    void SetDeadline(const QDeadlineTimer& deadline) { m_deadline = deadline; }

protected:
    // A request whose deadline is the broker's call time-out from now, or the stub's deadline
    // when that comes first.
    CRequestPtr NewRequest(const char* operation) const
    {
        CRequestPtr request(this->CreateRequest(operation));
        const QDeadlineTimer call(CMiddlewareSettings::GetInstance().GetCallTimeout());
        request->SetDeadline(m_deadline < call ? m_deadline : call);
        return request;
    }

private:
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
};
