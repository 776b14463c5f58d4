#pragma once

#include "COrb.h"
#include "CServerRequest.h"
#include "IImpl.h"
#include "core/broker/CInetAddress.h"
#include "core/broker/CKey.h"
#include "core/broker/CObject.h"
#include "core/broker/CObjectRef.h"
#include "core/procevent/CProcEvent.h"
#include "services/registry/CEmergencyException.h"

#include <string>

// The servant base of a remote interface I (which names I::TypeId and I::ObjectKey). Building
// a skeleton registers it with the program's broker under the interface's key; destroying it
// unregisters it. "_is_a" and "GetTypeId" are answered here; every other operation is first
// acknowledged with an accepted message and then handed to DispatchOperation.
//
// A servant that is destroyed while its broker runs should call COrb::UnregisterService(this)
// first in its own destructor: that waits for dispatches still running in it.
template<class I>
class CRemoteComponentSkel : public IImpl, public I
{
public:
    CRemoteComponentSkel()
    {
        const CInetAddress address = COrb::Instance().GetListeningAddress();
        this->SetObjectRef(new CObjectRef(I::TypeId, address, CKey(I::ObjectKey)));
        COrb::RegisterService(CKey(I::ObjectKey), this);
    }
    ~CRemoteComponentSkel() override { COrb::UnregisterService(this); }

    bool Dispatch(CServerRequest& request) override
    {
        const std::string operation = request.GetOperation();
        if (operation == "_is_a") {
            const std::string typeId = request.ReadString();
            if (!request.ArgumentsValid())
                return false;
            request.WriteBool(typeId == I::TypeId);
            return true;
        }
        if (operation == "GetTypeId") {
            request.WriteString(I::TypeId);
            return true;
        }
        // Only whether the accepted message left counts; the worker thread keeps one event
        // for it instead of building a fresh one per request.
        thread_local CProcEvent acceptedEvent;
        if (acceptedEvent.IsSet())
            acceptedEvent.Reset();
        if (!request.SendAccepted(acceptedEvent))
            return false;
        try {
            return DispatchOperation(request) && request.ArgumentsValid();
        } catch (const CEmergencyException&) {
            throw;
        } catch (...) {
            return false;
        }
    }

    std::string GetTypeId() const override { return I::TypeId; }

protected:
    // Serves the operations of I; false for an operation it does not know.
    virtual bool DispatchOperation(CServerRequest& request) = 0;
};
