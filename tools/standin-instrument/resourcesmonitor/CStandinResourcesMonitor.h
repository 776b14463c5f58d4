#pragma once

#include "tools/standin-instrument/CStandinServant.h"

#include "services/resourcesmonitor/IRemoteResourcesMonitor.h"

#include <memory>

class CResourcesMonitor;
class CSystemConfigurationManager;

// The remote resources monitor of the stand-in instrument ("IDL:RemoteResourcesMonitor:1.1",
// key 0x14): a sample-preparation system with the built-in configuration whose disk check
// judges the volume of the stand-in's application folder. The servant owns the system
// configuration and the resources monitor it answers with; both are published in the
// stand-in's component registry while it lives.
class CStandinResourcesMonitor : public CStandinServant<IRemoteResourcesMonitor>
{
public:
    explicit CStandinResourcesMonitor(CStandinContext& context);
    ~CStandinResourcesMonitor() override;

    bool GetDiskSpaceStatus(ResourcesMonitor::ELimitExceeded& state, IProcEvent& event) override;

    CResourcesMonitor& GetMonitor() { return *m_pMonitor; }

protected:
    bool Serve(CServerRequest& request) override;

private:
    std::unique_ptr<CSystemConfigurationManager> m_pConfiguration;
    std::unique_ptr<CResourcesMonitor> m_pMonitor;
};
