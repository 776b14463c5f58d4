#pragma once

#include "CRemoteComponentStub.h"
#include "IRemoteSystemManagement.h"

// Client of the instrument's system management ("IDL:RemoteSystemManagement:1.2", key 0x09).
class CRemoteSystemManagementStub : public CRemoteComponentStub<IRemoteSystemManagement>
{
public:
    explicit CRemoteSystemManagementStub(const IAddress& address);
    ~CRemoteSystemManagementStub() override;

    bool ReloadAdapterCountList(IProcEvent& event) override;
    // Sends no event and reads none: the event only receives failures of the call.
    bool GetVersion(quint32& major, quint32& minor, quint32& patch, quint32& build, IProcEvent& event) override;
};
