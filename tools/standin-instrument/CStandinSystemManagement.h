#pragma once

#include "CStandinServant.h"

#include "core/stubs/IRemoteSystemManagement.h"

// System management of the stand-in instrument ("IDL:RemoteSystemManagement:1.2", key 0x09):
// reports the software version of the command line (4.1.0.33 unless told otherwise).
class CStandinSystemManagement : public CStandinServant<IRemoteSystemManagement>
{
public:
    explicit CStandinSystemManagement(CStandinContext& context);
    ~CStandinSystemManagement() override;

    bool ReloadAdapterCountList(IProcEvent& event) override;
    bool GetVersion(quint32& major, quint32& minor, quint32& patch, quint32& build, IProcEvent& event) override;

protected:
    bool Serve(CServerRequest& request) override;
};
