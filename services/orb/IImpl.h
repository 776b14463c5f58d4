#pragma once

#include "CServantBase.h"

#include <string>

class CServerRequest;

// The servant side of a remote interface.
class IImpl : public CServantBase
{
public:
    // Serves the request's operation; false makes the reply an exception (status 1).
    virtual bool Dispatch(CServerRequest& request) = 0;
    // The repository id, such as "IDL:RemoteResourcesMonitor:1.1".
    virtual std::string GetTypeId() const = 0;
};
